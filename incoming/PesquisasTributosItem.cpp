// The tax-code searches of the incoming-note item forms.
#include "incoming/PesquisasTributosItem.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasDataSet.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// A null :TIPO_NATUREZA lifts the kind filter and lists every entry operation; OPERACAO = 'E'
// holds either way.
constexpr const char* kSqlPesquisaCfop = R"sql(
SELECT N.NOME "Descrição", N.CODIGO_NATUREZA_OPERACAO "Código"
  FROM VORTA_MAT.NATUREZA_OPERACAO N
 WHERE N.OPERACAO = 'E'
   AND (:TIPO_NATUREZA IS NULL OR N.TIPO_NATUREZA = :TIPO_NATUREZA)
 ORDER BY N.NOME
)sql";

constexpr const char* kSqlPesquisaICMS = R"sql(
SELECT S.DESCRICAO "Descrição", S.CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA S
 ORDER BY S.DESCRICAO
)sql";

constexpr const char* kSqlPesquisaIPI = R"sql(
SELECT S.DESCRICAO "Descrição", S.CODIGO_SITUACAO_IPI "Código"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI S
 WHERE S.OPERACAO = 'E'
 ORDER BY S.DESCRICAO
)sql";

// The grid search over the codes, its search box on the description.
Variant Pesquisa(const char* sql, const TF_PesquisaGlobal2::Parametros& params = {}) {
  return PesquisaGlobal2(sql, 2, pgWordSearch, 1, 1, params);
}

// A null data set or an absent column gives an empty text, so the state comparison needs no checks
// of its own.
std::string TextoCampo(TDataSet* d, const char* campo) {
  TField* f = d ? d->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

}  // namespace

Variant PesquisaCfopEntradaItem(TDataSet* nota) {
  Variant tipo;
  // On a freight note tipo stays Null, which is what opens the search to all kinds.
  if (NumeroCampo(nota, "EH_FRETE") != 1) {
    const std::string origem = TextoCampo(nota, "UF_CLIENTE_FORNECEDOR");
    // Equality is tested first: company SP with supplier SP gives DE, supplier EX gives EI,
    // supplier MG gives FE. The codes must match TIPO_NATUREZA as stored.
    tipo = Variant(TextoCampo(nota, "UF_EMPRESA") == origem ? "DE" : origem == "EX" ? "EI" : "FE");
  }
  return Pesquisa(kSqlPesquisaCfop, {{"TIPO_NATUREZA", tipo}});
}

Variant PesquisaSituacaoICMSItem() { return Pesquisa(kSqlPesquisaICMS); }

Variant PesquisaSituacaoIPIItem() { return Pesquisa(kSqlPesquisaIPI); }

}  // namespace vorta
