#include "incoming/VencimentoPropostoNotaEntrada.h"

#include <algorithm>
#include <cmath>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The days each scheduled payment of the delivered orders' processes gives,
// in the order the schedule falls due; a form that would fall before the
// issue date proposes nothing.
constexpr const char* kSqlVencimentoOrdensCompra = R"sql(
SELECT /*PRG #1754*/ F.DIAS
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.ORDEM_COMPRA O,
       VORTA_MAT.PAGAMENTO_COMPRA P, VORTA_MAT.FORMA_PAGAMENTO F
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND P.ANO_PROCESSO = O.ANO_PROCESSO
   AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO
   AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND F.ID_FORMA_PAGAMENTO = P.ID_FORMA_PAGAMENTO
   AND F.DIAS >= 0
 ORDER BY P.DATA_VENCIMENTO
)sql";

constexpr const char* kSqlDiasMinimoVencimento = R"sql(
SELECT /*PRG #1754*/ NVL(DIAS_MINIMO_VENCIMENTO, 0) DIAS FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The shortest instalment of the payment conditions of the bulletins' sales
// orders.
constexpr const char* kSqlVencimentoPedidosBoletim = R"sql(
SELECT /*PRG #1754*/ MIN(PC.QUANTIDADE_DIAS) DIAS
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CONDICAO_PAGAMENTO C, VORTA_VEN.PARCELA_CONDICAO PC
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT K.NUMERO FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = :CHAVE)
   AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND PC.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO
)sql";

constexpr const char* kSqlDescontoAcordoComercialTitulo = R"sql(
SELECT NVL(GERA_DESC_TIT_ACORDO_COMERCIAL, 0) GERA FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

bool ComLinhasVencimento(TDataSet* ds) { return ds && ds->Active() && !ds->IsEmpty(); }

std::string Dias(const Variant& referencia, const Variant& dias) {
  if (dias.IsNull()) return {};
  return DateToStr(TDateTime(referencia.AsDateTime().Value + dias.AsFloat()));
}

}  // namespace

std::string VencimentoPropostoNotaEntrada(bool PorOrdemCompra, const Variant& SequencialNota,
                                          const Variant& CodigoEmpresa,
                                          const Variant& DataEmissao) {
  if (DataEmissao.IsNull()) return {};
  if (!PorOrdemCompra) {
    auto q = AbreQuery(kSqlVencimentoPedidosBoletim, {{"CHAVE", Variant(kClausulaPedidosBoletim)}});
    return q->IsEmpty() ? std::string() : Dias(DataEmissao, q->FieldByName("DIAS")->Value());
  }
  auto ordens =
      AbreQuery(kSqlVencimentoOrdensCompra, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
  if (!ordens->IsEmpty()) return Dias(DataEmissao, ordens->FieldByName("DIAS")->Value());
  auto minimo = AbreQuery(kSqlDiasMinimoVencimento, {{"CODIGO_EMPRESA", CodigoEmpresa}});
  const double dias = NumeroCampo(minimo.get(), "DIAS");
  return dias > 0 ? Dias(DataEmissao, Variant(dias)) : std::string();
}

void TVencimentoTituloNotaEntrada::AcrescentaCampos(TCamposTitulo& Campos) const {
  Campos.push_back({"DATA_VENCIMENTO_ORIGINAL", Variant(Vencimento)});
  Campos.push_back({"DATA_VENCIMENTO", Variant(Vencimento)});
  if (Desconto <= 0) return;
  Campos.push_back({"DESCONTO", Variant(Desconto)});
  Campos.push_back({"DESC_TIPO_DESCONTO", Variant("%")});
  Campos.push_back({"DATA_DESCONTO", Variant(DataDesconto)});
}

TVencimentoTituloNotaEntrada VencimentoTituloNotaEntrada(TDataSet& Nota, TDataSet* Boletins,
                                                         TDataSet* Ordens, TQuery& TaxaDesconto) {
  const Variant nota = Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant empresa = Nota.FieldByName("CODIGO_EMPRESA")->Value();
  const Variant emissao = Nota.FieldByName("DATA_EMISSAO")->Value();
  // The bulletins' sales orders are handed to the proposal through the
  // clause table; stale keys of an earlier note would skew the condition.
  std::string proposta;
  LimpaClausulaIn(kClausulaPedidosBoletim);
  if (ComLinhasVencimento(Boletins)) {
    for (Boletins->First(); !Boletins->Eof(); Boletins->Next())
      InsereClausulaIn(kClausulaPedidosBoletim,
                       Boletins->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    proposta = VencimentoPropostoNotaEntrada(false, nota, empresa, emissao);
  } else if (ComLinhasVencimento(Ordens)) {
    proposta = VencimentoPropostoNotaEntrada(true, nota, empresa, emissao);
  }

  TVencimentoTituloNotaEntrada r;
  const TDateTime entrada = Nota.FieldByName("DATA_ENTRADA")->AsDateTime();
  const double dias =
      NumeroCampo(AbreQuery(kSqlDiasMinimoVencimento, {{"CODIGO_EMPRESA", empresa}}).get(), "DIAS");
  r.Vencimento = TDateTime(dias > 0 ? entrada.Value + dias : entrada.Value);
  if (!proposta.empty()) {
    r.InsereDataVencimento.push_back('S');
    TDateTime sugerida;
    if (!TryStrToDate(proposta, sugerida)) sugerida = Date();
    if (sugerida.Value > r.Vencimento.Value) r.Vencimento = sugerida;
  }

  // A return's contract discount goes on its title, from its due date on
  // but never from a day already gone.
  if (NumeroCampo(AbreQuery(kSqlDescontoAcordoComercialTitulo, {{"CODIGO_EMPRESA", empresa}}).get(),
                  "GERA") != 1)
    return r;
  TaxaDesconto.Close();
  TaxaDesconto.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  TaxaDesconto.Open();
  if (TaxaDesconto.IsEmpty()) return r;
  const double percentual = ValorOuZero(TaxaDesconto.FieldByName("DESCONTO_CONTRATUAL")->Value());
  const double total = ValorOuZero(Nota.FieldByName("VALOR_TOTAL")->Value());
  if (Arredonda(2, total * percentual / 100) <= 0) return r;
  r.Desconto = percentual;
  r.DataDesconto = TDateTime(std::max(r.Vencimento.Value, std::floor(DataHoraServidor().Value)));
  return r;
}

}  // namespace vorta
