// Every public routine of the numerical core called with hostile arguments (not a number,
// infinities, zero, negative, 1e-300, 1e9, counts beyond memory): none throws, and each gives its
// refusal or finite values. A routine of one real argument refuses a NaN or an infinite one with
// a NaN (or gives its limit there); every finite argument has a value, infinite where the function
// overflows.
#include <gtest/gtest.h>

#include <vector>

#include "../support/HostileArgs.h"
#include "numerics/Airy.h"
#include "numerics/Bessel.h"
#include "numerics/ContinuedFraction.h"
#include "numerics/CrossSection.h"
#include "numerics/Fft.h"
#include "numerics/Gamma.h"
#include "numerics/Interp.h"
#include "numerics/Mie.h"
#include "numerics/MieAnBn.h"
#include "numerics/MieAngleSums.h"
#include "numerics/Resonance.h"
#include "numerics/Trig.h"

namespace {

using hostile::AllFinite;
using hostile::Finite;
using namespace numerics;

// A scalar function: a NaN for a NaN, and no NaN for a finite argument.
bool scalarAnswer(double arg, double result)
{
    // A NaN must come back as NaN. An infinite argument passes with any result, and a finite one
    // fails only on a NaN, so an overflow to infinity is accepted.
    if (std::isnan(arg)) return std::isnan(result);
    return std::isinf(arg) || !std::isnan(result);
}

// BHMIE on a small grid: its refusal is the message it reports.
bool bhmieAnswers(double x, double m1, double m2, int nang = 3)
{
    // Refusal is seen only through the callback, which sets the local flag; the outputs are
    // examined only when no message was reported.
    MieContext ctx;
    bool refused = false;
    ctx.reportError = [&](const std::string&, const std::string&) { refused = true; };
    AmplitudeArray S1, S2;
    double qe = 0, qs = 0, qb = 0, g = 0;
    BHMIE(x, m1, m2, nang, S1, S2, qe, qs, qb, g, 1, hostile::LastGridIndex(nang), ctx);
    return refused || (AllFinite(S1) && AllFinite(S2) && Finite(qe) && Finite(qs) && Finite(qb) && Finite(g));
}

// A false return is the refusal, and a and b are then not examined. The order n is passed as a
// double, so it can be NaN or infinite like the other arguments.
bool anBnAnswers(double x, double m1, double m2, double n)
{
    ComplexPair a{0, 0}, b{0, 0};
    MieAnBnContext ctx;
    return !Mie_An_Bn(x, m1, m2, n, a, b, &ctx) || (Finite(a) && Finite(b));
}

// The integration over a grid of n points per 90 degrees of amplitudes held for 3.
bool crossSectionAnswers(int n, double lambda, double a)
{
    // Six elements give the indices 0 to 5; the angle ranges used elsewhere in these tables for a
    // grid of 3 run from 1 to 5. The step stays that of a grid of 3 while n varies, so a large n
    // claims more points than the arrays hold, and the result must still be finite.
    AmplitudeArray S1(6, ComplexPair{1, 0}), S2 = S1;
    CrossSectionInputs in;
    in.S1Amp = &S1;
    in.S2Amp = &S2;
    in.PointsPer90 = n;
    in.AngleStep = GridAngleStep(3);
    in.Wavelength = lambda;
    in.sizeValue = a;
    const CrossSectionResult r = CrossSection(in);
    return Finite(r.C) && Finite(r.Efficiency);
}

// The size limit applies for any n and x, so a count such as 1e9 may not become an allocation of
// that length. Y and Yp are left unchecked because the functions of the second kind diverge at 0
// and are not real for negative x.
bool besselJYnAnswers(int n, double x)
{
    std::vector<double> J, Jp, Y, Yp;
    BesselJYn(n, x, J, Jp, Y, Yp);
    return J.size() <= std::size_t(kMieMaxOrder) * 2 + 2 && (std::isnan(x) || (AllFinite(J) && AllFinite(Jp)));
}

// Each row puts the hostile value in one argument and keeps the others ordinary, so a failing row
// names the argument concerned. The function returns true for a refusal or an acceptable result,
// and what counts as a refusal differs from routine to routine.
const std::vector<hostile::Row> kRealArgument{
    {"AiryAi",
     [](double x) {
         // The outputs start at 0, so a routine that left them untouched for a NaN argument would
         // fail the check.
         double ai = 0, aip = 0;
         AiryAi(x, ai, aip);
         return scalarAnswer(x, ai) && scalarAnswer(x, aip);
     }},
    {"AiryAiBi",
     [](double z) {
         double ai = 0, bi = 0;
         AiryAiBi(z, ai, bi);
         // The negated comparison also catches NaN, for which every ordered comparison is false;
         // written as a plain "greater than" it would let NaN through to the next line. Beyond the
         // limit both outputs must be NaN.
         if (!(std::fabs(z) <= kAiryMaclaurinLimit)) return std::isnan(ai) && std::isnan(bi);
         return scalarAnswer(z, ai) && scalarAnswer(z, bi);
     }},
    {"BesselJn",
     [](double x) {
         // Only the first kind is checked, since y0 and y1 are not real for negative x.
         double j0 = 0, j1 = 0, y0 = 0, y1 = 0;
         BesselJn(x, 1, j0, j1, y0, y1);
         return scalarAnswer(x, j0) && scalarAnswer(x, j1);
     }},
    {"BesselJn modified",
     [](double x) {
         double j0 = 0, j1 = 0, y0 = 0, y1 = 0;
         BesselJn(x, 0, j0, j1, y0, y1);
         return scalarAnswer(x, j0) && scalarAnswer(x, j1);
     }},
    {"BesselJYn", [](double x) { return besselJYnAnswers(40, x); }},
    {"BesselMiller",
     [](double x) {
         double J[5] = {0, 0, 0, 0, 0};
         BesselMiller(30, x, J);
         return std::isnan(x) || AllFinite(J);
     }},
    {"BesselI",
     [](double z) {
         std::vector<ComplexPair> I;
         BesselI(20, z, 1.0, I);
         // Only a NaN excuses entries that are not finite; an infinite z is held to the same check
         // as an ordinary one.
         return I.size() <= 2 * std::size_t(kMieMaxOrder) && (std::isnan(z) || AllFinite(I));
     }},
    {"SphericalBesselJ",
     [](double z) {
         std::vector<double> j;
         SphericalBesselJ(z, 50, j);
         return std::isnan(z) || AllFinite(j);
     }},
    {"RecurrenceStartMagnitude", [](double x) { return scalarAnswer(x, RecurrenceStartMagnitude(x, 15)); }},
    {"RecurrenceStartPrecision", [](double x) { return scalarAnswer(x, RecurrenceStartPrecision(x, 10, 15)); }},
    {"ComplexContinuedFraction",
     [](double re) {
         ComplexPair r{0, 0};
         const auto s = ComplexContinuedFraction(5, re, 0.5, r);
         // The value in r counts only when the fraction converged; ending without convergence is
         // the refusal here.
         return !s.converged || Finite(r);
     }},
    {"GammaFunction", [](double x) { return scalarAnswer(x, GammaFunction(x)); }},
    {"ArcSin", [](double x) { return scalarAnswer(x, ArcSin(x)); }},
    {"ArcCos", [](double x) { return scalarAnswer(x, ArcCos(x)); }},
    {"CubicInterpolate",
     [](double x) {
         double y = 0;
         return !CubicInterpolate(0, 1, 1, 2, 2, 3, 3, 4, x, y) || scalarAnswer(x, y);
     }},
    {"CubicPeakInterpolate",
     [](double y) {
         double t = 0, peak = 0;
         CubicPeakInterpolate(1, y, 2, 1, t, peak);
         return scalarAnswer(y, t) && scalarAnswer(y, peak);
     }},
    {"MieNStop", [](double x) { return MieNStop(x) >= 0 || !std::isfinite(x) || x < 0; }},
    {"MieSeriesLengthOf",
     [](double x) {
         MieContext ctx;
         const MieSeriesLength l = MieSeriesLengthOf(ctx, x, 1.33, 0.01);
         // When the series is said to fit, its length must lie in 0 to kMieMaxOrder; for a huge
         // size the routine may instead answer that it does not fit.
         return !l.fits || (l.NTerms >= 0 && l.NTerms <= kMieMaxOrder);
     }},
    {"BHMIE size", [](double x) { return bhmieAnswers(x, 1.33, 0.01); }},
    {"BHMIE real index", [](double m) { return bhmieAnswers(5, m, 0.01); }},
    {"BHMIE imaginary index", [](double k) { return bhmieAnswers(5, 1.33, k); }},
    {"BHMIE angle step",
     [](double step) {
         // The step travels in the context, which bhmieAnswers builds for itself, so this row
         // makes its own call. The angle indices 1 to 5 are the 2 * 3 - 1 points of a grid of 3.
         MieContext ctx;
         ctx.AngleStep = step;
         bool refused = false;
         ctx.reportError = [&](const std::string&, const std::string&) { refused = true; };
         int nang = 3;
         AmplitudeArray S1, S2;
         double qe = 0, qs = 0, qb = 0, g = 0;
         BHMIE(5, 1.33, 0, nang, S1, S2, qe, qs, qb, g, 1, 5, ctx);
         // For a NaN or infinite step it is enough that the call returns; a finite step needs a
         // refusal or finite amplitudes.
         return refused || std::isnan(step) || std::isinf(step) || (AllFinite(S1) && AllFinite(S2));
     }},
    {"Mie_An_Bn size", [](double x) { return anBnAnswers(x, 1.33, 0.01, 2); }},
    {"Mie_An_Bn index", [](double m) { return anBnAnswers(5, m, 0.01, 2); }},
    {"Mie_An_Bn order", [](double n) { return anBnAnswers(5, 1.33, 0.01, n); }},
    {"MieStartOrder", [](double mx) { return MieStartOrder(10, mx) >= 10; }},
    {"ResonanceAsymptotic", [](double m) { return scalarAnswer(m, ResonanceAsymptotic(10, 1, m, 0)) || m <= 1; }},
    {"ResonanceLabelDecimals",
     [](double x2) {
         // This routine has no refusal: the number of decimals must stay within 4 to 10 even when
         // x2 is NaN or lies below the first value, 1.
         const int d = ResonanceLabelDecimals(1, x2);
         return d >= 4 && d <= 10;
     }},
    {"MieResonance",
     [](double x2) {
         // The search starts at 10, so a zero or negative x2 gives a reversed interval and 1e9 an
         // enormous one. An empty list of entries passes; any entry returned must have a finite x.
         ResonanceSearch s;
         s.refRel1 = 1.5;
         s.x1 = 10;
         s.x2 = x2;
         s.nStop = 14;
         s.lMax = 1;
         s.criterion = ResonanceCriterion::Coefficients;
         const ResonanceResult r = MieResonance(s);
         for (const auto& e : r.entries)
             if (!Finite(e.x)) return false;
         return true;
     }},
    {"CrossSection wavelength", [](double lambda) { return crossSectionAnswers(3, lambda, 1); }},
    {"CrossSection size", [](double a) { return crossSectionAnswers(3, 0.65, a); }},
    {"MieAngleSums step",
     [](double step) {
         // The calls depend on their order: setUp fixes the index range 1 to 5 and the step,
         // addOrder contributes one order, and scatter then fills the amplitude arrays, whose six
         // elements cover index 5.
         MieAngleSums s;
         s.setUp(1, 5, 3, step);
         s.addOrder(1, 1, 0, 1, 0);
         AmplitudeArray S1(6), S2(6);
         s.scatter(S1, S2);
         return std::isnan(step) || std::isinf(step) || (AllFinite(S1) && AllFinite(S2));
     }},
};

// The same scheme for integer counts. The remaining arguments are ordinary here, so finite results
// are asked for without the exemption for NaN arguments found in the table above.
const std::vector<hostile::CountRow> kCount{
    {"BesselJYn", [](int n) { return besselJYnAnswers(n, 5); }},
    {"BesselMiller",
     [](int n) {
         // The output array keeps its five elements however large the count is.
         double J[5] = {0, 0, 0, 0, 0};
         BesselMiller(n, 5, J);
         return AllFinite(J);
     }},
    {"BesselI",
     [](int n) {
         std::vector<ComplexPair> I;
         BesselI(n, 5, 1, I);
         return I.size() <= 2 * std::size_t(kMieMaxOrder) + 2 && AllFinite(I);
     }},
    {"SphericalBesselJ",
     [](int n) {
         std::vector<double> j;
         SphericalBesselJ(5, n, j);
         return j.size() <= 2 * std::size_t(kMieMaxOrder) + 2 && AllFinite(j);
     }},
    {"ComplexContinuedFraction",
     [](int n) {
         ComplexPair r{0, 0};
         const auto s = ComplexContinuedFraction(n, 5, 0.5, r);
         return !s.converged || Finite(r);
     }},
    {"AiryZero", [](int s) { return Finite(AiryZero(s)); }},
    {"BHMIE grid", [](int nang) { return bhmieAnswers(5, 1.33, 0.01, nang); }},
    {"MieStartOrder", [](int n) { return MieStartOrder(n, 10) >= 0; }},
    {"FourierTransform",
     [](int n) {
         // A power of two is a valid count: it needs arrays of its length, which 2^30 has not here.
         if (IsPowerOfTwo(n) && n > 8) return true;
         // Larger powers of two were passed over above because these arrays have only 8 elements.
         // What remains is counts that must be refused and lengths up to 8 that fit.
         std::vector<double> re(8, 1), im(8, 0), ro(8), io(8);
         bool reported = false;
         const bool done = FourierTransform(n, re.data(), im.data(), ro.data(), io.data(), false,
                                            [&](const std::string&, const std::string&) { reported = true; });
         // Above 8 a refusal needs both a false return and a report; up to 8, finite values in ro
         // are accepted as well.
         return (!done && reported) || (n <= 8 && AllFinite(ro));
     }},
    {"FrequencyOfIndex", [](int n) { return Finite(FrequencyOfIndex(n, 3)) && Finite(FrequencyOfIndex(8, n)); }},
    {"CrossSection grid", [](int n) { return crossSectionAnswers(n, 0.65, 1); }},
    {"MieAngleSums grid",
     [](int nang) {
         // The index range stays 1 to 5 while the grid size varies, so the two may contradict each
         // other; the amplitudes must be finite all the same.
         MieAngleSums s;
         s.setUp(1, 5, nang, 0.1);
         s.addOrder(1, 1, 0, 1, 0);
         AmplitudeArray S1(6), S2(6);
         s.scatter(S1, S2);
         return AllFinite(S1) && AllFinite(S2);
     }},
    {"MieResonance orders",
     [](int n) {
         // The interval 10 to 10.5 is narrow and only nStop varies. The limit of 100 entries keeps
         // a huge order count from producing a result of matching length.
         ResonanceSearch s;
         s.refRel1 = 1.5;
         s.x1 = 10;
         s.x2 = 10.5;
         s.nStop = n;
         s.lMax = 1;
         s.criterion = ResonanceCriterion::Coefficients;
         return MieResonance(s).entries.size() < 100;
     }},
};

}  // namespace

// A further routine of a real argument is covered by adding a row to kRealArgument; the test body
// stays as it is.
TEST(HostileArguments, NumericalRoutinesOfARealArgumentRefuseOrGiveFiniteValues)
{
    hostile::Expect(kRealArgument, hostile::kValues);
}

// Counts have a table of their own because the row functions take an int, which cannot be NaN or
// infinite; zero, negative and oversized values are the cases left.
TEST(HostileArguments, NumericalRoutinesOfACountRefuseOrGiveFiniteValues) { hostile::Expect(kCount, hostile::kCounts); }
