/*
 * Finds the size parameters x inside a window x1..x2 at which a sphere's TE or TM partial waves
 * resonate, one candidate per order n and mode number l. MieResonance checks the request and runs
 * one pass per polarisation; a pass walks n and l, takes a start value from the asymptotic series,
 * brackets a sign change of the chosen criterion around it and bisects. Roots inside the window
 * are appended to the shared result and reported through the context's callbacks. A stop request
 * ends the search but keeps the entries found so far.
 */
#include "numerics/Resonance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/Airy.h"
#include "numerics/Complex.h"
#include "numerics/MieAnBn.h"

namespace numerics {

// Sums a series in falling powers of nu^(1/3), from nu / m down to nu^(-8/3). The negated test on
// m also turns a NaN into a NaN result, and m > 1 keeps q positive for the roots and divisions
// below. Any pol other than TM is treated as TE.
double ResonanceAsymptotic(std::int64_t n, int l, double m, int pol)
{
    if (!(m > 1.0) || l < 1 || n < 0) return std::numeric_limits<double>::quiet_NaN();
    const bool tm = pol == kResonanceTM;
    const double nu = static_cast<double>(n) + 0.5;
    // Zeros 1..150 from the table, higher mode numbers computed.
    const double a = AiryZero(l);
    const double a3 = a * a * a;
    const double q = m * m - 1.0;
    const double p = tm ? 1.0 / (m * m) : 1.0;
    const double m2 = m * m, m4 = m2 * m2, m6 = m4 * m2, m8 = m4 * m4, m10 = m8 * m2, m12 = m8 * m4, m14 = m12 * m2,
                 m16 = m8 * m8;
    const double c13 = std::cbrt(2.0), c23 = c13 * c13;  // 2^(1/3), 2^(2/3)

    // These corrections stay 0 for TE, so the N[4] to N[8] formulas below serve both
    // polarisations.
    double Q4 = 0, Q5 = 0, Q6 = 0, Q7 = 0, Q8 = 0;
    if (tm) {
        Q4 = q * (m8 + 12 * m4 - 8) / m8;
        Q5 = 7000 * q / m6 * (2 * m10 - 7 * m8 - 16 * m6 + 56 * m4 - m2 - 28);
        Q6 = q / m8 *
             (5 * (4 * m12 + 62 * m10 - 99 * m8 - 226 * m6 + 526 * m4 - 32 * m2 - 200) +
              2 * (m12 - 2 * m10 - 366 * m8 - 424 * m6 + 744 * m4 + 272 * m2 - 400) * a3);
        Q7 = -269500 * q / m8 * (4 * m14 - 15 * m12 + 165 * m10 - 186 * m8 - 447 * m6 + 543 * m4 + 160 * m2 - 232);
        Q8 = q / m10 * a *
             (-10 * (7060 * m16 - 21542 * m14 - 209039 * m12 + 717562 * m10 - 433952 * m8 - 1305476 * m6 +
                     1360312 * m4 + 286000 * m2 - 459200) +
              3 *
                  (2395 * m16 - 7664 * m14 - 72488 * m12 - 505696 * m10 + 306416 * m8 + 891008 * m6 - 626496 * m4 -
                   441600 * m2 + 336000) *
                  a3);
    }
    double N[9];
    N[0] = -p;
    N[1] = 3 * c13 * q * a * a / (20 * m);
    N[2] = -c23 * m2 * p * (2 * p * p - 3) * a / 6;
    N[3] = (350 * m4 * (1 - p) * p * (p * p + p - 1) + q * q * (a3 + 10)) / (700 * m);
    N[4] = -c13 * m2 * a * a * ((4 - m2) + Q4) / 20;
    N[5] = a * (40 * (351 * m6 - 3 * m4 + 3 * m2 - 1) - 479 * q * q * q * a3 - Q5) / (c13 * 2 * 63000 * m);
    N[6] = (5 * m2 * (4 * m4 - 16 * m2 - 13) + 2 * m2 * (m4 - 4 * m2 + 128) * a3 - Q6) / 1400;
    N[7] = a * a * (100 * (10229 * m8 - 73256 * m6 - 3306 * m4 + 2204 * m2 - 551) - 20231 * q * q * q * q * a3 + Q7) /
           (c23 * 16170000 * m);
    N[8] = (m2 * a *
                (10 * (7060 * m6 - 288 * m4 + 44271 * m2 + 11082) -
                 3 * (2395 * m6 - 11496 * m4 + 48432 * m2 + 52544) * a3) +
            Q8) /
           (c13 * 8 * 141750);  // 2^(10/3) = 8 * 2^(1/3)

    // Term j is N[j] / (nu^(j/3) q^((j+1)/2)): j = 3 divides by nu q^2, j = 2 by nu^(2/3) and the
    // cube of sqrt(q). As q shrinks towards 0 the later terms grow fastest.
    auto term = [&](int j) {
        const double denNu = j == 0 ? 1.0 : std::pow(nu, j / 3.0);
        double denQ;
        if ((j + 1) % 2 == 0) denQ = std::pow(q, (j + 1) / 2);  // whole power for odd j
        else denQ = std::pow(std::sqrt(q), j + 1);
        return N[j] / (denNu * denQ);
    };
    double x = term(0);
    x += nu / m - (a / m) * std::cbrt(nu / 2.0);
    for (int j = 1; j <= 8; ++j) x += term(j);
    return x;
}

// A narrower window gets more decimals: a width of 0.01 gives 5 + 2 = 7, while a width of 1000
// gives 2, raised to 4.
int ResonanceLabelDecimals(double x1, double x2)
{
    int d = CLng(5.0 - Log10Safe(x2 - x1));
    return std::clamp(d, 4, 10);
}

namespace {

// Holds references only, so the search, context and result must outlive it.
class Finder {
public:
    Finder(const ResonanceSearch& s, const ResonanceContext& c, ResonanceResult& r) : s_(s), c_(c), r_(r) {}

    // Criterion at x, or NaN when it cannot be evaluated.
    double f(double x, std::int64_t n, int pol)
    {
        if (s_.criterion == ResonanceCriterion::Coefficients) {
            ComplexPair an{0, 0}, bn{0, 0};
            MieAnBnContext ctx;  // records a refusal, shows nothing
            if (!Mie_An_Bn(x, s_.refRel1, s_.refRel2, static_cast<double>(n), an, bn, &ctx))
                return std::numeric_limits<double>::quiet_NaN();
            // The root sought is a zero of the imaginary part, of b_n for TE and a_n for TM.
            return pol == kResonanceTE ? bn[1] : an[1];
        }
        double re = 0, im = 0;
        if (!c_.debyeR11(x, s_.refRel1, s_.refRel2, n, pol, re, im)) return std::numeric_limits<double>::quiet_NaN();
        return im;
    }

    // One (n, l, polarisation): the root search; NaN when there is none.
    double Locate(std::int64_t n, int l, int pol)
    {
        const bool te = pol == kResonanceTE;
        const double x1 = s_.x1, x2 = s_.x2;
        const double start = ResonanceAsymptotic(n, l, s_.refRel1, pol);
        const double none = std::numeric_limits<double>::quiet_NaN();
        // A start value slightly outside the window is still tried, since the root may lie inside:
        // for 50..60 it may run from 49.9 to 60.12. A NaN start fails this test too.
        if (!(0.998 * x1 < start && start < 1.002 * x2)) return none;
        double lo = 0.999 * start, hi = (te ? 1.001 : 1.002) * start;
        double flo = f(lo, n, pol), fhi = f(hi, n, pol);
        // Widen until the ends differ in sign; capped, so a criterion without a sign change
        // nearby cannot keep the search going.
        for (int round = 0;; ++round) {
            // NaN must be caught first: a NaN product is not > 0 and would pass for a sign change
            // below.
            if (std::isnan(flo) || std::isnan(fhi)) return none;
            if (!(flo * fhi > 0)) break;
            if (round >= kResonanceMaxWidening) return none;
            lo *= 0.999;
            hi *= 1.001;
            flo = f(lo, n, pol);
            fhi = f(hi, n, pol);
        }
        const double w1 = te ? 0.999 : 0.99, w2 = te ? 1.001 : 1.01;
        while (std::fabs(lo - hi) >= 1e-12) {
            if ((lo < x1 && hi < x1) || (lo > x2 && hi > x2)) return none;
            const double mid = (hi + lo) / 2;
            if (mid < w1 * x1 || mid > w2 * x2) return none;
            // From x = 8192 up, neighbouring doubles are over 1e-12 apart, so the width test alone
            // would never end the loop.
            if (mid == lo || mid == hi) break;  // bracket at the resolution of a double
            const double fm = f(mid, n, pol);
            if (std::isnan(fm)) return none;
            // Keeps the sign change between lo and hi. A zero exactly at mid becomes hi, and the
            // interpolation below then returns it.
            if (flo * fm > 0) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
                fhi = fm;
            }
        }
        // A last linear interpolation between the ends; equal values would divide by zero, so lo
        // is taken.
        const double x = (fhi == flo) ? lo : lo - flo * (hi - lo) / (fhi - flo);
        const bool inside = te ? (x1 < x && x < x2) : (x1 <= x && x <= x2);
        return inside ? x : none;
    }

    // Records a root and reports it. The entry is stored before onFound runs, so the count passed
    // includes it; the real part re is kept in the entry only if the callback returns true, and is
    // 0 if its evaluation fails.
    void Accept(double x, std::int64_t n, int l, int pol)
    {
        double re = 0, im = 0;
        if (c_.debyeR11 && !c_.debyeR11(x, s_.refRel1, s_.refRel2, n, pol, re, im)) re = 0;
        ResonanceEntry e;
        e.x = x;
        e.n = n;
        e.l = l;
        e.kind = pol;
        r_.entries.push_back(e);
        const bool labelled = c_.onFound ? c_.onFound(e, r_.entries.size(), re) : false;
        if (labelled) {
            r_.entries.back().r121 = re;
            if (c_.yield) c_.yield();
        }
    }

    void Pass(int pol)
    {
        const bool te = pol == kResonanceTE;
        const bool single = te ? s_.teSingleOrder : s_.tmSingleOrder;
        // Orders start at the whole part of x1, so x1 = 50.7 begins at n = 50, and never below 1.
        const std::int64_t first = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(s_.x1)));
        // No order beyond the longest Mie series has coefficients to search.
        const std::int64_t last = std::min<std::int64_t>(s_.nStop, kMieMaxOrder);
        for (std::int64_t n = first; n <= last; ++n) {
            if (single && static_cast<double>(n) != s_.singleOrder) continue;
            for (int l = 1; l <= s_.lMax; ++l) {
                // Polled before every root search, so a stop waits for at most one (n, l) to
                // finish.
                if (c_.stopRequested && c_.stopRequested()) {
                    r_.stopped = true;
                    return;
                }
                const double x = Locate(n, l, pol);
                if (!std::isnan(x)) Accept(x, n, l, pol);
            }
        }
    }

private:
    const ResonanceSearch& s_;
    const ResonanceContext& c_;
    ResonanceResult& r_;
};

}  // namespace

// An empty result with criterionAvailable false means R11 was asked for without its routine;
// unusable ranges return empty without that flag. Entries come TE first, then TM, each by n and
// then l, not sorted by x.
ResonanceResult MieResonance(const ResonanceSearch& search, const ResonanceContext& ctx)
{
    ResonanceResult result;
    result.decimals = ResonanceLabelDecimals(search.x1, search.x2);
    if (search.criterion == ResonanceCriterion::R11 && !ctx.debyeR11) {
        result.criterionAvailable = false;
        return result;
    }
    // The asymptotic start values need m > 1.
    if (!(search.refRel1 > 1.0) || !(search.x1 < search.x2) || search.lMax < 1) return result;
    Finder finder(search, ctx, result);
    if (search.searchTE) finder.Pass(kResonanceTE);
    if (search.searchTM && !result.stopped) finder.Pass(kResonanceTM);
    return result;
}

}  // namespace numerics
