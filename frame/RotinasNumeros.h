#pragma once
// Rounding money and amounts as each screen of the system rounds them.
#include <cstdint>
#include <string>

#include "platform/core/Currency.h"

namespace vorta {

// Valor x 10^Decimais rounded with halves to the even neighbour, divided back
// (10.125 -> 10.12, 10.375 -> 10.38). Ties are ties of the stored binary
// value: 10.135 is stored just below the half and gives 10.13.
double Arredonda(int Decimais, double Valor);
// Whole part, plus one when the fraction is 0.5 or more; negative values
// lose their fraction (-2.7 -> -2).
int64_t ArredondaInteiro(Currency Valor);
// A float argument first becomes a currency value (four decimals).
int64_t ArredondaInteiro(double Valor);
// The incoming screens round money three ways, each where its screen does:
// Arredonda(2, v) above (halves to the even neighbour: the figures the item
// and mapping screens compute), ArredondaFormato (the value written with
// "0.00" and read back: halves away from zero on its decimal digits) and
// ArredondaBanco (the database's ROUND: halves away from zero).
double ArredondaFormato(double Valor);
double ArredondaBanco(int Decimais, double Valor);
// Money compared in whole cents, so that sums that print alike are equal
// however their floats were added: halves away from zero. A percentage with
// two decimals compares the same way, in hundredths.
int64_t Centavos(double Valor);
// A quantity (kilograms, units) compared in thousandths, the same way.
int64_t Milesimos(double Valor);
// A supplier document's amount (digits with a decimal point, as the layouts
// write it) in whole cents, halves away from zero; EConvertError when the
// text is no such number.
int64_t CentavosTextoXML(const std::string& Texto);
// Percentual % (taken to four decimals, as the database keeps it) of an
// amount in whole cents, in whole cents with halves away from zero, worked
// on the decimal values: 1 % of 404,50 is 4,045 and gives 4,05, where the
// binary product lies just below the half.
int64_t CentavosPercentual(double Percentual, int64_t TotalCentavos);

}  // namespace vorta
