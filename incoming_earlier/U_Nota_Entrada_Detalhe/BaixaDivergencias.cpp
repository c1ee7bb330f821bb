// Writing off the note's divergences ("&Baixar Divergências"): refused for
// a physical reception the stock control settles, confirmed by a listed
// purchasing user where the company asks for it, then either sent to the
// approval workflow or, justified, closing the note at once.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/RegrasDivergenciasNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

constexpr const char* kSqlBaixaRecepcaoFisica = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND TIPO_DIVERGENCIA = 'RF'
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe::b_baixarClick(TObject*) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // A request's save is no closing to report. Assigned by count: GCC 12
  // misreads the copy of a literal here as overlapping (-Wrestrict).
  EnviaWebHooks.assign(1, 'N');
  if (ValorOuZero(ValorConfiguracao("VERSAO_CONTROLE_ESTOQUE")) == 2 &&
      !AbreQuery(kSqlBaixaRecepcaoFisica, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->IsEmpty())
    Recusa("Não é possível baixar divergências do tipo Recepção Física.");
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  ConfirmaUsuarioBaixaDivergencias(empresa);
  if (FormaBaixarDivergenciasNotaEntrada(empresa) != 0) {
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  verificaAdvertenciaObrigatoria();
  BaixaDivergenciasNaNota(*n, EnviaWebHooks, Tipo_Operacao, [this] { Grava(); });
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
}

}  // namespace vorta
