#pragma once
// The demo's banks beyond the two it pays and collects with: every bank the
// payment-modality form has a tab for, each with the payment forms, document
// and TED purposes and service complements of its own payment file where
// its tab lists them from the database (see DemoBancos.cpp).

namespace vorta {

class Connection;

void InsertDemoBancos(Connection& connection);

}  // namespace vorta
