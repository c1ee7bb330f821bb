#pragma once
// The invoicing stand-ins, one file per concern; InvoicingPackages.cpp
// registers them by their dotted names. Each takes the connection and the
// call's arguments as the block interpreter hands them over.
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta::invoicing {

// ---- shared ------------------------------------------------------------------

// Money rounded to cents, as the packages store it.
double Cents(double value);
// Ties a receivable title to the order and the note it was made for.
void RelateTitle(Connection& c, const Variant& titulo, const Variant& pedido, const Variant& nota);
// The days a payment condition gives until a title is due.
double ConditionDays(Connection& c, const Variant& condicao);
// The billing date a call names (its day), or the company's current one.
Variant BillingDate(Connection& c, const Variant& given, const Variant& empresa);
// With the control on, the company's open billing date; otherwise today.
Variant CurrentBillingDate(Connection& c, const Variant& empresa);
// A new outgoing note's NF-e, in typing, with the note's series, number and
// date; returns its key. Given the note's key, the row names it as its
// document (an NF-e of that outgoing note), as the screens that find an
// NF-e by its note expect.
double NewNfe(Connection& c, const Variant& empresa, const Variant& serie, const Variant& numero,
              const Variant& data, const Variant& nota = Variant());

// ---- Invoicing.cpp: romaneios invoiced and undone, NF-e numbers, billing dates

void Invoice(Connection& c, Args& args);
void InvoiceDistribution(Connection& c, Args& args);
void InvoiceInAdvance(Connection& c, Args& args);
void UndoInvoice(Connection& c, Args& args);
Variant NextNfeNumber(Connection& c, Args& args);
void CancelNote(Connection& c, Args& args);
Variant BillingDateOf(Connection& c, Args& args);
void OpenBillingDate(Connection& c, Args& args);
void CloseBillingDate(Connection& c, Args& args);

// ---- Notes.cpp: notes typed by hand, prescriptions, a romaneio's documents

void NoteTaxes(Connection& c, Args& args);
void NoteTitle(Connection& c, Args& args);
void NoteWeight(Connection& c, Args& args);
void IssuePrescriptions(Connection& c, Args& args);
void UpdateDigitableLines(Connection& c, Args& args);
void CreateManifest(Connection& c, Args& args);
Variant RomaneioNotes(Connection& c, Args& args);
Variant RomaneioOrders(Connection& c, Args& args);
Variant NatureCode(Connection& c, Args& args);
Variant NatureDescription(Connection& c, Args& args);

// ---- Freight.cpp: freight documents and the romaneio's freight

void GenerateFreight(Connection& c, Args& args);
void CancelFreight(Connection& c, Args& args);
void UndoFreightNotes(Connection& c, Args& args);
void GenerateFreightNotes(Connection& c, Args& args);
Variant NextCteNumber(Connection& c, Args& args);
void FreightByHand(Connection& c, Args& args);
void FreightFromTable(Connection& c, Args& args);
Variant CteOrderBalance(Connection& c, Args& args);
Variant EquipmentDescription(Connection& c, Args& args);

// ---- Shipping.cpp: weighed lots, gross weights, the warehouse reception file

void UpdateItemFromLots(Connection& c, Args& args);
Variant GrossWeight(Connection& c, Args& args);
Variant Volumes(Connection& c, Args& args);
Variant WeighingRomaneios(Connection& c, Args& args);
void ValidateReceptionFile(Connection& c, Args& args);
void ImportReceptionFile(Connection& c, Args& args);
void UndoReceptionFile(Connection& c, Args& args);

// ---- Customers.cpp: credit, names, titles and small lookups

Variant ClientName(Connection& c, Args& args);
Variant ClientDeliveryAddress(Connection& c, Args& args);
Variant ClientCreditLimit(Connection& c, Args& args);
Variant ClientDebtValue(Connection& c, Args& args);
Variant ClientPendingOrders(Connection& c, Args& args);
void RefreshCreditHistory(Connection& c, Args& args);
Variant PayableDueDateReleased(Connection& c, Args& args);
Variant ReceivableTitleNumber(Connection& c, Args& args);
Variant CompanyAllowed(Connection& c, Args& args);
Variant DigitsOnly(Connection& c, Args& args);
Variant AccountHasChildren(Connection& c, Args& args);

}  // namespace vorta::invoicing
