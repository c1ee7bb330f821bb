// The console's exchanges with the receivables-financing service, note by
// note through the database package.
#include "edocs/nfe/SupplierPayNFe.h"

#include "edocs/console/U_eDoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMensagemErro.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace vorta {

namespace {

// The selected notes of clients analysed by the service. With
// :FILTRAR_AUTORIZADA 1, the notes it may be told of: authorised ones, and
// those issued in FS-DA once authorised or, when the client's analysis type
// takes them so, already in processing.
const char* const kSqlSupplierPayClientes = R"sql(
SELECT NF.ID_NOTA_FISCAL, V.ESPECIE || ' ' || V.NUMERO_DOCUMENTO DOCUMENTO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_FIN.CLIENTE CL, VORTA_FIN.TIPO_ANALISE_CREDITO TA
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND TA.ID_TIPO_ANALISE_CREDITO (+) = CL.ID_TIPO_ANALISE_CREDITO
   AND CL.FORMA_ANALISE_CREDITO = 2
   AND (:FILTRAR_AUTORIZADA = 0
        OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5)
        OR (NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0)
        OR (NF.SITUACAO IN ('P', 'A') AND NF.FORMA_EMISSAO = 5
            AND TA.SUPPLIER_ENVIO_NFE_FSDA = 1))
 ORDER BY V.NUMERO_DOCUMENTO
)sql";

// A cancelled note the service financed and has not been told of.
const char* const kSqlSupplierNotaCancelamento = R"sql(
SELECT NF.ID_NOTA_FISCAL, V.ESPECIE || ' ' || V.NUMERO_DOCUMENTO DOCUMENTO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND PD.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL
   AND NF.DATA_CANCELAMENTO IS NOT NULL
   AND NF.SUPPLIER_DATA_CANCELAMENTO IS NULL
   AND CL.FORMA_ANALISE_CREDITO = 2
)sql";

const char* const kSqlSupplierPayPreAutorizacao = R"sql(
BEGIN VORTA_VEN.PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO(:P_ID_NOTA_FISCAL); END;
)sql";

const char* const kSqlSupplierPayFaturamento = R"sql(
BEGIN VORTA_VEN.PKG_SUPPLIER_PAY.ENVIARFATURAMENTO(:P_ID_NOTA_FISCAL); END;
)sql";

const char* const kSqlSupplierPayBoletos = R"sql(
BEGIN VORTA_VEN.PKG_SUPPLIER_PAY.SOLICITARBOLETOS(:P_ID_NOTA_FISCAL); END;
)sql";

const char* const kSqlSupplierPayCancelamento = R"sql(
BEGIN VORTA_VEN.PKG_SUPPLIER_PAY.CANCELARFATURAMENTO(:P_ID_NOTA_FISCAL); END;
)sql";

Owned<TQuery> Clientes(int filtrarAutorizada) {
  return AbreQuery(kSqlSupplierPayClientes, {{"FILTRAR_AUTORIZADA", Variant(filtrarAutorizada)}});
}

// Each exchange is saved as soon as the service answered it.
void Chama(const char* bloco, const Variant& nota) {
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(bloco, {{"P_ID_NOTA_FISCAL", nota}});
  });
}

}  // namespace

void TSupplierPayNFe::validarPreAutorizacoesSupplierPay() {
  Owned<TQuery> notas = Clientes(0);
  for (notas->First(); !notas->Eof(); notas->Next()) {
    c_.exibirLog("Supplier Pay - Validando Pré-Autorizações..." +
                 notas->FieldByName("DOCUMENTO")->AsString());
    try {
      Chama(kSqlSupplierPayPreAutorizacao, notas->FieldByName("ID_NOTA_FISCAL")->Value());
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw Exception(TraduzMensagemErro(e.what()));
    }
    c_.exibirLog("");
    c_.exibirLog("Supplier Pay - Pré-Autorizações - Ok", clGreen);
  }
}

void TSupplierPayNFe::enviarFaturamentoSupplierPay() {
  Owned<TQuery> notas = Clientes(1);
  for (notas->First(); !notas->Eof(); notas->Next()) {
    const Variant id = notas->FieldByName("ID_NOTA_FISCAL")->Value();
    c_.exibirLog("Supplier Pay - Enviando Faturamento ..." +
                 notas->FieldByName("DOCUMENTO")->AsString());
    try {
      Chama(kSqlSupplierPayFaturamento, id);
      c_.exibirLog("Supplier Pay - Faturamento OK", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      if (MarcaNota) MarcaNota(ValorOuZero(id));
      c_.exibirLog(TraduzMensagemErro(e.what()), clRed);
    }
  }
}

void TSupplierPayNFe::solicitarBoletosSupplierPay() {
  Owned<TQuery> notas = Clientes(1);
  for (notas->First(); !notas->Eof(); notas->Next()) {
    c_.exibirLog("Supplier Pay - Solicitando Boletos ..." +
                 notas->FieldByName("DOCUMENTO")->AsString());
    try {
      Chama(kSqlSupplierPayBoletos, notas->FieldByName("ID_NOTA_FISCAL")->Value());
      c_.exibirLog("Supplier Pay - Boletos Ok", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      c_.exibirLog(TraduzMensagemErro(e.what()), clRed);
    }
  }
}

void TSupplierPayNFe::cancelarFaturamentoSupplierPay(double IdNotaFiscal) {
  Owned<TQuery> nota =
      AbreQuery(kSqlSupplierNotaCancelamento, {{"ID_NOTA_FISCAL", Variant(IdNotaFiscal)}});
  if (nota->IsEmpty()) return;
  c_.exibirLog("Supplier Pay - Solicitando Cancelamento ..." +
               nota->FieldByName("DOCUMENTO")->AsString());
  try {
    Chama(kSqlSupplierPayCancelamento, Variant(IdNotaFiscal));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(TraduzMensagemErro(e.what()));
  }
  c_.exibirLog("Supplier Pay - Cancelamento Ok", clGreen);
}

}  // namespace vorta
