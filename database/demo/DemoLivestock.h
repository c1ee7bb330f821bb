#pragma once
// The demo's cattle purchasing and settlement (see DemoLivestock.cpp).
#include <string>

namespace vorta {

class Connection;

// Draws `ultimo` numbers of the sequence, so that new rows take numbers
// after the demo's own.
void AdvanceDemoSequence(Connection& connection, const std::string& sequencia, int ultimo);
// The purchase orders, their items, approvals, parties and slaughter batches.
void InsertDemoCattleOrders(Connection& connection);
// The orders' advances, after the numbers the orders took.
void InsertDemoCattleAdvances(Connection& connection);
// The orders released to settlement and settled for real, and the service
// notes of the settlement's incoming-note list.
void InsertDemoSettlement(Connection& connection);

}  // namespace vorta
