#pragma once
// The first due date proposed for a new payable title of an incoming note,
// counted from the note's issue date: by the payment schedule of the
// purchase processes whose orders the note delivered, or, for a return
// through occurrence bulletins, by the payment conditions of the sales
// orders the caller listed under key 70 of VORTA.CLAUSULA_IN.
#include <string>

#include "finance/payables/AberturaTituloPagar.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

// The key of VORTA.CLAUSULA_IN under which the bulletins' sales orders are
// handed over.
inline constexpr int kClausulaPedidosBoletim = 70;

// The date as short-date text, empty when nothing proposes one (no issue
// date, no schedule or condition that gives a date, and, for orders, no
// minimum term of the company's financial parameters).
std::string VencimentoPropostoNotaEntrada(bool PorOrdemCompra, const Variant& SequencialNota,
                                          const Variant& CodigoEmpresa, const Variant& DataEmissao);

// The due date and the contract discount a new payable title of an incoming
// note is proposed with, the same on both note details.

// The largest contract discount of the sales orders behind the note's
// occurrence bulletins; the details keep it as their Q_TaxaDescontoContratual.
inline constexpr const char* kSqlTaxaDescontoContratualNotaEntrada = R"sql(
SELECT MAX(NVL(IP.DESCONTO_CONTRATUAL, 0)) DESCONTO_CONTRATUAL
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
       VORTA_VEN.ITEM_PEDIDO IP
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
   AND IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
HAVING COUNT(*) > 0
)sql";

struct TVencimentoTituloNotaEntrada {
  TDateTime Vencimento;
  // "S" when a schedule or condition proposed the date, else empty: the
  // payables detail leaves an unproposed date for the clerk to type.
  std::string InsereDataVencimento;
  // The contract discount's percentage, 0 when the title gets none.
  double Desconto = 0;
  TDateTime DataDesconto;

  // The title's due dates and, with a discount, its three discount fields.
  void AcrescentaCampos(TCamposTitulo& Campos) const;
};

// For the note (its key, company, issue and entry dates and total): a return
// through occurrence bulletins falls due by its bulletins' sales orders, a
// purchase by the schedule of the orders it delivered, never before the
// company's minimum term from the entry date. Boletins is the note's Q_BO,
// Ordens its delivered orders; TaxaDesconto is reopened for the note.
TVencimentoTituloNotaEntrada VencimentoTituloNotaEntrada(TDataSet& Nota, TDataSet* Boletins,
                                                         TDataSet* Ordens, TQuery& TaxaDesconto);

}  // namespace vorta
