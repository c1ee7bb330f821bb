#pragma once
// One routine per rounding rule the system uses; never let a float "happen"
// to round.

namespace vorta {

// value x 10^decimals rounded to an integer with halves to the even neighbour
// (computed in extended precision, as the original did), divided back. Each
// routine gives the double nearest the rounded decimal, the one the database
// keeps for it, so a rounded amount compares equal to the stored one.
double RoundHalfEven(double value, int decimals);
// Halves away from zero at the given number of decimals (display rounding).
double RoundHalfAwayFromZero(double value, int decimals);
// Halves up (towards +infinity) at the given number of decimals.
double RoundHalfUp(double value, int decimals);

}  // namespace vorta
