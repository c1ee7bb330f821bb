/*
 * Fills one registry with the database routines that C++ functions answer for, by handing the same
 * PackageRegistry reference to each area's register function in turn. Nothing is returned or kept
 * here; the registry is the only state that passes between the calls. An area joins the system
 * through two lines, its header above and its call in RegisterAllPackages, and an area without the
 * call leaves its names unregistered even though its code is linked in.
 */
#include "database/packages/AllPackages.h"

#include "database/packages/BoletoPackages.h"
#include "database/packages/LayoutPackages.h"
#include "database/packages/CTePackages.h"
#include "database/packages/CheckoutPackages.h"
#include "database/packages/EdocsPackages.h"
#include "database/packages/FramePackages.h"
#include "database/packages/IncomingConferencePackages.h"
#include "database/packages/IncomingCostPackages.h"
#include "database/packages/IncomingItemPackages.h"
#include "database/packages/IncomingOrderPackages.h"
#include "database/packages/IncomingPackages.h"
#include "database/packages/InvoicingPackages.h"
#include "database/packages/LayoutsAvulsasPackages.h"
#include "database/packages/LayoutsDevolucaoPackages.h"
#include "database/packages/LayoutsNotasSaidaPackages.h"
#include "database/packages/LivestockAdvancePackages.h"
#include "database/packages/LivestockBatchPackages.h"
#include "database/packages/LivestockForecastPackages.h"
#include "database/packages/LivestockMonitoringPackages.h"
#include "database/packages/LivestockOrderLinkPackages.h"
#include "database/packages/LivestockPackages.h"
#include "database/packages/LivestockRomaneioPackages.h"
#include "database/packages/LivestockSettlementPackages.h"
#include "database/packages/LivestockSituacaoPackages.h"
#include "database/packages/NFSePackages.h"
#include "database/packages/NFeTextoPackages.h"
#include "database/packages/OrderDetailPackages.h"
#include "database/packages/OrdersPackages.h"
#include "database/packages/PayablesPackages.h"
#include "database/packages/PdvPackages.h"
#include "database/packages/ReceivablesPackages.h"
#include "database/packages/ReceivablesSettlementPackages.h"
#include "database/packages/RetencaoIvaPackages.h"
#include "database/packages/StandalonePackages.h"

namespace vorta {

// One line per area's stand-ins.
void RegisterAllPackages(PackageRegistry& registry) {
  RegisterFramePackages(registry);
  RegisterIncomingPackages(registry);
  RegisterInvoicingPackages(registry);
  RegisterOrdersPackages(registry);
  RegisterEdocsPackages(registry);
  RegisterOrderDetailPackages(registry);
  RegisterCheckoutPackages(registry);
  // The areas follow the screens and documents they serve, not the database schemas: this call
  // registers names under VORTA_FIS, VORTA_NFE and VORTA_FIN. Look for a routine by its full name,
  // not by its schema.
  RegisterCTePackages(registry);
  RegisterIncomingItemPackages(registry);
  RegisterNFeTextoPackages(registry);
  RegisterPdvPackages(registry);
  RegisterNFSePackages(registry);
  RegisterIncomingCostPackages(registry);
  RegisterIncomingConferencePackages(registry);
  RegisterIncomingOrderPackages(registry);
  RegisterRetencaoIvaPackages(registry);
  RegisterLivestockPackages(registry);
  RegisterLivestockRomaneioPackages(registry);
  RegisterLivestockAdvancePackages(registry);
  RegisterLivestockMonitoringPackages(registry);
  RegisterLivestockForecastPackages(registry);
  RegisterLivestockSituacaoPackages(registry);
  RegisterLivestockOrderLinkPackages(registry);
  RegisterLivestockBatchPackages(registry);
  RegisterPayablesPackages(registry);
  RegisterLivestockSettlementPackages(registry);
  RegisterStandalonePackages(registry);
  // Shares the package VORTA_FIN.PKG_TITULO_RECEBER with the CT-e area, which registers
  // VALOR_RECEBIDO_TODOS there. Registering only stores names and functions; the SQL inside them,
  // which itself calls database functions such as VALOR_ABERTO, runs when a routine is called, so
  // those names must be resolvable by then.
  RegisterBoletoPackages(registry);
  RegisterReceivablesPackages(registry);
  RegisterReceivablesSettlementPackages(registry);
  RegisterLayoutPackages(registry);
  RegisterLayoutsAvulsasPackages(registry);
  RegisterLayoutsDevolucaoPackages(registry);
  RegisterLayoutsNotasSaidaPackages(registry);
}

}  // namespace vorta
