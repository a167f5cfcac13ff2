// Mie resonances: their asymptotic positions and the search for them in a range of
// size parameters. The search is pure: the window passes the settings in, receives
// every resonance through a callback (where it draws the mark) and gets the list back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace numerics {

inline constexpr int kResonanceTE = 0;  // mode of b_n, first (perpendicular) curve
inline constexpr int kResonanceTM = 1;  // mode of a_n, second (parallel) curve

// Approximate size parameter of the resonance of order n and mode number l (>= 1) for a
// sphere of real relative index m > 1, polarisation 0 (TE) or 1 (TM): the asymptotic series
// in nu = n + 1/2 down to the term in nu^(-8/3), built on the zero a_l of Ai.
// Returns NaN where the series is not defined (m <= 1, l < 1, n < 0).
double ResonanceAsymptotic(std::int64_t n, int l, double m, int pol);

enum class ResonanceCriterion {
    Coefficients,  // Im b_n (TE) or Im a_n (TM) changes sign
    R11,           // Im R121 (internal reflection coefficient) changes sign
};

struct ResonanceEntry {
    double x = 0.0;      // resonant size parameter
    std::int64_t n = 0;  // order
    int l = 0;           // mode number
    double r121 = 0.0;   // Re R121 at x; written only for entries that got a labelled mark
    int kind = kResonanceTE;
};

// What to search. The window fills it from its controls when the search starts.
struct ResonanceSearch {
    double refRel1 = 1.0, refRel2 = 0.0;  // relative index m
    double x1 = 0.0, x2 = 0.0;            // displayed size-parameter range, x1 < x2
    std::int64_t nStop = 0;               // highest order searched
    int lMax = 4;                         // highest mode number searched (below 1: nothing)
    ResonanceCriterion criterion = ResonanceCriterion::R11;
    bool searchTE = true;        // false for "Parallel" or "An only"
    bool searchTM = true;        // false for "Perpendicular" or "Bn only"
    bool teSingleOrder = false;  // "Bn only": TE searches only singleOrder
    bool tmSingleOrder = false;  // "An only": TM searches only singleOrder
    double singleOrder = 0.0;    // Val of the partial-wave dialog's order box
};

struct ResonanceContext {
    // R121 of order n at x for polarisation pol (0 TE, 1 TM), as (re, im); false when it
    // cannot be computed. The R11 criterion needs it; without it the search with that
    // criterion does not run (criterionAvailable = false). For the coefficient criterion it
    // only supplies the R121 value recorded for labelled entries (0 without it).
    std::function<bool(double x, double refRel1, double refRel2, std::int64_t n, int pol, double& re, double& im)>
        debyeR11;
    // Called once for every accepted resonance with the entry (r121 still 0), its 1-based
    // position in the list and Re R121. Returns true when it drew the labelled size-axis
    // mark: the entry then records r121 and the search yields once.
    std::function<bool(const ResonanceEntry& entry, std::size_t index, double r121)> onFound;
    // Lets pending window events run (after each labelled mark).
    std::function<void()> yield;
    // Checked before every (order, mode, polarisation); true ends the search.
    std::function<bool()> stopRequested;
};

struct ResonanceResult {
    std::vector<ResonanceEntry> entries;  // TE entries (by n, then l) before TM entries
    int decimals = 5;                     // decimals of the "x = " label
    bool stopped = false;                 // ended by the stop request
    bool criterionAvailable = true;       // false: R11 criterion asked without debyeR11
};

// Decimals of the "x = " label: CLng(5 - log10(x2 - x1)), limited to 4 .. 10.
int ResonanceLabelDecimals(double x1, double x2);

// Highest number of widening rounds of a bracket before the (n, l) is given up.
inline constexpr int kResonanceMaxWidening = 1000;

// Finds the resonances of orders max(1, Int(x1)) .. nStop and modes 1 .. lMax whose
// positions lie in (x1, x2) (TM: [x1, x2]), as sign changes of the criterion near the
// asymptotic position. No search for m <= 1; orders above kMieMaxOrder are not searched.
ResonanceResult MieResonance(const ResonanceSearch& search, const ResonanceContext& ctx = {});

}  // namespace numerics
