#pragma once
// The plant-scale database: the demo grown into years of a plant's history,
// so that the screens can be tried (and measured) on the amount of data an
// installation carries.
//
// Before the demo's own romaneios (kept on today's date) come `Years` of
// days, each with its work: romaneios loaded and weighed, their orders and
// items with their lots, the notes with their NF-e rows and items, one
// receivable title per note, freight documents and CT-e with their notes
// and payable titles, re-deliveries, MDF-e, wholesaler distributions, price
// releases, the closed billing day, grouped romaneios, and the purchases:
// incoming notes of the plant's suppliers with their items, payable titles
// and taxes, a few complements of earlier notes and, for the notes the plant
// issues itself, their NF-e with its items; and the cattle bought: purchase
// orders of the slaughter line with their items, payment forms, receptions
// (some through a receipt order), weighings, and batches with their prices
// and carcass weighings (the next two weeks' orders still open), and the
// calculated orders' settlements. The electronic documents (NF-e, CT-e,
// MDF-e) stand in every situation: authorised, a few cancelled or denied,
// the last days' also typed, in processing or in contingency; a note and
// its title follow their NF-e. The
// last days before today also hold approved orders still waiting for a
// romaneio. Clients, representatives, carriers, vehicles and products are
// added in the numbers a plant keeps. The rates (about 30 romaneios a day,
// 4 orders a romaneio, 4 items an order; 15 incoming notes a day, 3.5 items
// and 2 titles a note, one in eight with the plant's NF-e; 10 cattle
// purchase orders a day with 2 items and 45 heads) give, for 10 years,
// 110,000 romaneios, 440,000 orders, notes and titles, 1.75 million order
// items, 55,000 incoming notes with 190,000 items, 110,000 payable titles and
// 6,500 NF-e, and 36,000 cattle purchase orders with 73,000 items, 35,000
// batches and 1.6 million carcass weighings.
//
// The same seed on the same day gives the same rows (the demo user's salted
// password aside). The file is built aside, in a new folder beside the
// target, and takes its name only when complete: a failure (a full disk, a
// file size limit) leaves nothing behind, and a file that exists is never
// touched.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace vorta {

struct PlantOptions {
  double Years = 10;
  std::uint64_t Seed = 1;
  int RomaneiosPerDay = 30;  // on average
  double Today = 0;          // the demo's day as a TDateTime; 0: the clock's day
};

// Builds a new database file at `path`; progress lines go to `progress`
// when given. Raises Exception with the reason on failure.
void BuildPlantDatabase(const std::string& path, const PlantOptions& options,
                        std::ostream* progress = nullptr);

}  // namespace vorta
