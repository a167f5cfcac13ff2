// Mie coefficients a_n and b_n of one order for one sphere, without angles,
// sums or amplitudes (the "Mie An Bn" graph and the resonance finder).
#pragma once

#include <functional>
#include <string>

#include "numerics/Complex.h"

namespace numerics {

// What the single-order routine reads from and reports to its caller. All
// members are optional; a default-constructed context only records.
struct MieAnBnContext {
    // Out: the order at which the downward recurrence of D_n started.
    int NMx = 0;
    // Called with the exact text and title of a refusal ("nt2 > NMX",
    // "Error in Mie_An_Bn sub-routine"); the last one is also kept below.
    std::function<void(const std::string& text, const std::string& title)> reportError;
    // Called on the same refusal: the order box of the dialog turns red.
    std::function<void()> markOrderInvalid;
    std::string lastErrorText;
    std::string lastErrorTitle;
};

// Largest order (and |m x|) the Mie routines accept.
inline constexpr int kMieMaxOrder = 200000;

// Start order of the downward recurrence of the logarithmic derivative D_n(m x)
// for a series summed up to order nTerms: deep enough above both nTerms and
// |m x| that D_n has converged for every order summed. An |m x| that is NaN or negative counts
// as 0, one above kMieMaxOrder as kMieMaxOrder.
int MieStartOrder(int nTerms, double mxAbs);

// a_n and b_n of order CLng(nt1) for size parameter x and relative index
// m = RefRel1 + i RefRel2, written to AN and BN (index 0 real, 1 imaginary).
// Returns true when AN and BN were written. An order above the start order,
// or |m x| above kMieMaxOrder, is refused through ctx and writes neither; an
// order of 0 or less runs no order and writes neither (returns false). A size, index or order
// that is not a finite number is refused like a size too large.
bool Mie_An_Bn(double x, double RefRel1, double RefRel2, double nt1, ComplexPair& AN, ComplexPair& BN,
               MieAnBnContext* ctx = nullptr);

}  // namespace numerics
