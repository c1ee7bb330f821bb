/*
 * Ties the dotted names of the outgoing invoicing routines to the C++ handlers that answer them.
 * No handler is defined here: they come from the invoicing namespace through StandIns.h, and the
 * list is grouped by the source file named above each block. Control passes through once, when the
 * registry is filled; after that a call is matched by its name, so this table is the link between
 * the SQL text of the callers and the C++ code.
 */
#include "database/packages/InvoicingPackages.h"

#include "database/packages/PackageHelpers.h"
#include "database/packages/invoicing/StandIns.h"

namespace vorta {

// The using directive stays inside the function so that short handler names such as Invoice or
// Volumes are not pulled into the wider vorta namespace by this source. A new routine needs its
// handler declared in StandIns.h and an entry in this list.
void RegisterInvoicingPackages(PackageRegistry& registry) {
  using namespace invoicing;
  // The schema is part of the name and must be kept: PKG_NOTA_SAIDA appears under VORTA_VEN for
  // invoicing and under VORTA_MAT for opening and closing the billing date. A mistyped handler
  // stops the build, while a mistyped name in quotes still compiles. A Function entry also states
  // the field type of its result, which must fit what the handler returns: counts, balances and 1
  // or 0 answers are ftFloat, texts are ftString, and DATA_FATURAMENTO is the one ftDateTime. A
  // Procedure has no result type and can answer only through its arguments or the tables.
  RegisterStandIns(
      registry,
      {
          // Invoicing.cpp
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO", Invoice),
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_VAZODAZO", InvoiceDistribution),
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO", InvoiceInAdvance),
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO", UndoInvoice),
          Function("VORTA_MAT.GERAR_NUMERO_NFE", ftFloat, NextNfeNumber),
          Procedure("VORTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA", CancelNote),
          Function("VORTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", ftDateTime, BillingDateOf),
          Procedure("VORTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO", OpenBillingDate),
          Procedure("VORTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO", CloseBillingDate),
          // Notes.cpp
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO", NoteTaxes),
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO", NoteTitle),
          Procedure("VORTA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B", NoteWeight),
          Procedure("VORTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO", IssuePrescriptions),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL", UpdateDigitableLines),
          Procedure("VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO", CreateManifest),
          Function("VORTA_VEN.QUANTIDADE_NOTAS_ROMANEIO", ftFloat, RomaneioNotes),
          Function("VORTA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO", ftFloat, RomaneioOrders),
          Function("VORTA_VEN.CODIGO_NATUREZA", ftString, NatureCode),
          Function("VORTA_VEN.DESCRICAO_NATUREZA", ftString, NatureDescription),
          // Freight.cpp
          Procedure("VORTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE", GenerateFreight),
          Procedure("VORTA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE", CancelFreight),
          Procedure("VORTA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA", UndoFreightNotes),
          Procedure("VORTA_PEC.PKG_FRETE_CTRC.GERA_NOTA", GenerateFreightNotes),
          Function("VORTA_MAT.GERAR_NUMERO_CTE", ftFloat, NextCteNumber),
          Procedure("VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL", FreightByHand),
          Procedure("VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO", FreightFromTable),
          Function("VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE", ftFloat, CteOrderBalance),
          Function("VORTA_FRO.DESCRICAO_EQUIPAMENTO", ftString, EquipmentDescription),
          // Shipping.cpp
          Procedure("VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO", UpdateItemFromLots),
          Function("VORTA_VEN.PESO_BRUTO_PRODUTO", ftFloat, GrossWeight),
          Function("VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES", ftString, Volumes),
          Function("VORTA_VEN.CONCATENA_ROMANEIO", ftString, WeighingRomaneios),
          Procedure("VORTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA", ValidateReceptionFile),
          Procedure("VORTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA", ImportReceptionFile),
          Procedure("VORTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA", UndoReceptionFile),
          // Customers.cpp
          Function("VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE", ftString, ClientName),
          Function("VORTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA", ftString, ClientDeliveryAddress),
          Function("VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO", ftFloat, ClientCreditLimit),
          Function("VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO", ftFloat, ClientDebtValue),
          Function("VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES", ftFloat, ClientPendingOrders),
          Procedure("VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE", RefreshCreditHistory),
          Function("VORTA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR", ftFloat,
                   PayableDueDateReleased),
          Function("VORTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER", ftString,
                   ReceivableTitleNumber),
          Function("VORTA.PERMISSAO_EMPRESA", ftFloat, CompanyAllowed),
          Function("VORTA.SO_NUMERO", ftString, DigitsOnly),
          Function("VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", ftFloat, AccountHasChildren),
      });
}

}  // namespace vorta
