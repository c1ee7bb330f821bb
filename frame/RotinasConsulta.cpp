/*
 * Looks up single values and rows by building small SELECTs on "Data_Base". Names cannot be bound,
 * so they pass ExigeIdentificador before being joined to the text, while key values go in as
 * params. BuscaValorCampo and BuscaRegistro share ConsultaPorChave and differ in how they bind the
 * key and in what they bring back.
 */
#include "frame/RotinasConsulta.h"

#include <string>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The integration's resource, when its service has an address.
constexpr const char* kSqlIntegracaoAtiva = R"sql(
select 1
  from vorta_mat.integracao_api ia, vorta_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%')
   and ia.url is not null
)sql";

// "*" or names separated by commas.
void ExigeColunas(const std::string& colunas) {
  if (Trim(colunas) == "*") return;
  std::string::size_type inicio = 0;
  for (;;) {
    auto virgula = colunas.find(',', inicio);
    // Each name is checked on its own, so an empty one, as in "a,,b", goes to the check too. For
    // the last name virgula is npos, and the length is then large enough to take the rest of the
    // text.
    ExigeIdentificador(Trim(colunas.substr(inicio, virgula - inicio)));
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
}

// A table, or a list of tables joined by the lookup's condition.
void ExigeTabelas(const std::string& tabelas) {
  // ExigeColunas lets a lone "*" through, which is right for columns but not for tables. Checking
  // the first name here makes "*" fail as an identifier.
  ExigeIdentificador(Trim(tabelas) == "*" ? tabelas : Trim(tabelas.substr(0, tabelas.find(','))));
  ExigeColunas(tabelas);
}

Owned<TQuery> ConsultaPorChave(const std::string& Tabela, const std::string& Campo,
                               const std::string& CampoChave, const std::string& Condicao) {
  ExigeColunas(Campo);
  ExigeTabelas(Tabela);
  ExigeIdentificador(CampoChave);
  std::vector<std::string> linhas{"SELECT " + Campo + " FROM " + Tabela + " WHERE " + CampoChave +
                                  " = :1"};
  // The parentheses keep an OR inside the condition from getting round the key test.
  if (!Condicao.empty()) linhas.push_back("AND (" + Condicao + ")");
  return NovaQuery(linhas);
}

}  // namespace

Variant ValorConfiguracao(const std::string& Coluna) {
  ExigeIdentificador(Coluna);
  auto q = NovaQuery({"SELECT " + Coluna + " FROM VORTA.CONFIG_VORTA"});
  q->Open();
  if (q->IsEmpty()) return Variant();
  return q->Fields(0)->Value();
}

Variant BuscaValorCampo(const std::string& Tabela, const std::string& Campo,
                        const std::string& CampoChave, const Variant& Valor,
                        const std::string& Condicao) {
  auto q = ConsultaPorChave(Tabela, Campo, CampoChave, Condicao);
  q->ParamByName("1").SetAsString(Valor.AsString());
  q->Open();
  if (q->IsEmpty()) return Variant();
  return q->Fields(0)->Value();
}

std::unique_ptr<TParams> BuscaRegistro(const std::string& Tabela, const std::string& Campo,
                                       const std::string& CampoChave, const Variant& Valor,
                                       const std::string& Condicao) {
  auto q = ConsultaPorChave(Tabela, Campo, CampoChave, Condicao);
  // Bound with the variant's own type, whereas BuscaValorCampo binds its text.
  q->ParamByName("1").SetValue(Valor);
  q->Open();
  if (q->IsEmpty()) return nullptr;
  auto params = std::make_unique<TParams>();
  for (int i = 0; i < q->FieldCount(); ++i) {
    TField* field = q->Fields(i);
    TParam& param = params->CreateParam(field->DataType(), field->FieldName(), ptInputOutput);
    // The values are copied out because the query and its fields are freed on return. A null
    // column becomes "", so the caller cannot tell it from an empty text.
    param.SetValue(Variant(field->IsNull() ? std::string() : field->AsString()));
  }
  return params;
}

// The resource name must match whole, while the API name may be just a part of the registered one;
// neither minds case. A service without an address yields no row, hence false.
bool IntegracaoAtiva(const std::string& NomeApi, const std::string& NomeRecurso) {
  auto q = NovaQuery(kSqlIntegracaoAtiva);
  q->ParamByName("NomeRecurso").SetAsString(NomeRecurso);
  q->ParamByName("nomeApi").SetAsString(NomeApi);
  q->Open();
  return !q->IsEmpty();
}

}  // namespace vorta
