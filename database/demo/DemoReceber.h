#pragma once
// The demo's receivable titles as the receivables screens read them (see
// DemoReceber.cpp).

namespace vorta {

class Connection;

void CompleteDemoReceivables(Connection& connection);

}  // namespace vorta
