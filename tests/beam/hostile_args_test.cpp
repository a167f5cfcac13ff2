// Every public routine of the Gaussian-beam series called with hostile arguments (not a number,
// infinities, zero, negative, 1e-300, 1e9, counts beyond memory): none throws, and each gives its
// refusal or finite values.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../support/HostileArgs.h"
#include "beam/ApproxSum.h"
#include "beam/DebyeBeam.h"
#include "beam/Factorials.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using hostile::AllFinite;
using hostile::Finite;
using numerics::AmplitudeArray;

// Looks at the two parts separately, because a complex value can be infinite or not a number in
// one part while the other is still ordinary.
bool finiteCplx(beam::Cplx c) { return std::isfinite(c.real()) && std::isfinite(c.imag()); }

// A beam of the dialog's defaults with one quantity changed.
struct BeamCall {
    // Left as the geometry's own defaults; each of the makers below overwrites a single field, so
    // a failing row points at one quantity. The size x and the wavelength are set independently,
    // so changing one does not rescale the other.
    beam::BeamGeometry b;
    double x = 5, m = 1.33;
};
BeamCall withX(double x)
{
    BeamCall c;
    c.x = x;
    return c;
}
BeamCall withW0(double w0)
{
    BeamCall c;
    c.b.w0 = w0;
    return c;
}
BeamCall withOffset(double y0)
{
    BeamCall c;
    c.b.y0 = y0;
    return c;
}
BeamCall withIndex(double m)
{
    BeamCall c;
    c.m = m;
    return c;
}
BeamCall withWavelength(double lambda)
{
    BeamCall c;
    c.b.wavelength = lambda;
    return c;
}

// 45 degrees, so the indices 1 to 5 used below cover 0, 45, 90, 135 and 180 degrees. Arrays of six
// entries are enough because index 0 is not an angle.
constexpr double kHostileStep = numerics::kPi / 2 / 2;  // three points per 90 degrees

// True when the routine returns false or when both amplitude arrays are finite. The || stops at a
// refusal, so the arrays are examined only for an accepted beam. The index always carries an
// imaginary part of 0.01, whatever value m is given.
bool seriesAnswers(const BeamCall& c)
{
    AmplitudeArray S1(6), S2(6);
    return !beam::GaussianAmplitudes(c.b, c.x, {c.m, 0.01}, kHostileStep, false, 1, 5, S1, S2) ||
           (AllFinite(S1) && AllFinite(S2));
}

// Same rule as seriesAnswers. The list {1, 1} is indexed by the term number, so it switches on the
// terms p = 0 and p = 1.
bool debyeSeriesAnswers(const BeamCall& c)
{
    AmplitudeArray S1(6), S2(6);
    return !beam::DebyeGaussianAmplitudes(c.b, c.x, {c.m, 0.01}, {1, 1}, kHostileStep, false, 1, 5, S1, S2) ||
           (AllFinite(S1) && AllFinite(S2));
}

// This routine takes a real index, so c.m is passed without the 0.01, and it reports a refusal in
// the result's refused field instead of a bool.
bool approximationAnswers(const BeamCall& c)
{
    AmplitudeArray S1(6), S2(6);
    beam::ApproxOptions o;
    o.angleStep = kHostileStep;
    const beam::ApproxResult r = beam::Mie_Gaussian2(c.b, c.x, c.m, o, 1, 5, S1, S2);
    return r.refused || (AllFinite(S1) && AllFinite(S2));
}

// The refused test has to come first: back() on an empty BesselArg is undefined, so an accepted
// beam must have at least one entry there.
bool derivedAnswers(const BeamCall& c)
{
    const beam::BeamDerived d = beam::DeriveBeam(c.b, c.x);
    return d.refused ||
           (Finite(d.s) && finiteCplx(d.Q) && d.Lmax >= 0 && d.Mmax >= 0 && finiteCplx(d.BesselArg.back()));
}

// Builds one row per routine for the quantity that make changes. The row functions outlive this
// call, so they capture make by value.
template <class Make>
std::vector<hostile::Row> beamRows(const char* what, Make make)
{
    const auto name = [what](const char* routine) {
        // A deque keeps its elements in place when more are added at the end. In a vector, growth
        // would move the strings and leave the pointers returned earlier dangling.
        static std::deque<std::string> names;  // the rows keep pointers into it
        names.push_back(std::string(routine) + " " + what);
        return names.back().c_str();
    };
    return {
        {name("GaussianAmplitudes"), [make](double v) { return seriesAnswers(make(v)); }},
        {name("DebyeGaussianAmplitudes"), [make](double v) { return debyeSeriesAnswers(make(v)); }},
        {name("Mie_Gaussian2"), [make](double v) { return approximationAnswers(make(v)); }},
        {name("DeriveBeam"), [make](double v) { return derivedAnswers(make(v)); }},
    };
}

const std::vector<hostile::Row> kArguments{
    {"BeamAzimuthOf", [](double x0) { return std::isnan(x0) || Finite(beam::BeamAzimuthOf(x0, 1)); }},
    {"CheckBeam",
     [](double radius) {
         // The recommended low value must be finite for every radius tried. minimumW0 may be
         // infinite but not NaN, and is exempt altogether when the radius is NaN or negative.
         const beam::BeamWarnings w = beam::CheckBeam({}, radius);
         return Finite(w.recommendedLow) && (std::isnan(radius) || radius < 0 || !std::isnan(w.minimumW0));
     }},
    {"DebyeBeamLmax", [](double x) { return beam::DebyeBeamLmax(x) >= 0; }},
    {"DebyeBeamNStop", [](double x) { return beam::DebyeBeamNStop(x) >= 0; }},
    {"BesselJ02Scaled",
     [](double re) {
         beam::Cplx J0, J2;
         beam::BesselJ02Scaled({re, 1}, J0, J2);
         return !std::isfinite(re) || (finiteCplx(J0) && finiteCplx(J2));
     }},
    {"BesselI0I1Scaled", [](double x) { return !std::isfinite(x) || x < 0 || Finite(beam::BesselI0I1Scaled(x)); }},
    {"AngularFunctions",
     [](double theta) {
         beam::AngularTables t;
         beam::AngularFunctions(theta, 10, 5, 70, t);
         return !std::isfinite(theta) || (AllFinite(t.G) && AllFinite(t.I));
     }},
    {"Besh",
     [](double x) {
         // !(x > 0) is also true for NaN, which x <= 0 would let through. Only j has to be finite
         // for a usable x; y is not examined.
         std::vector<double> j, y;
         beam::Besh(x, 10, 20, j, y);
         return !(x > 0) || !std::isfinite(x) || AllFinite(j);
     }},
    {"ChenAnBn",
     [](double x) {
         std::vector<beam::Cplx> a, b;
         beam::ChenAnBn(x, {1.33, 0.01}, 10, 10, a, b);
         // The first coefficient that is not finite decides the row: it is accepted if x was zero,
         // negative or not finite, and a failure otherwise. The loop runs over the size of a, so b
         // must have at least as many entries.
         for (std::size_t k = 0; k < a.size(); ++k)
             if (!finiteCplx(a[k]) || !finiteCplx(b[k])) return !(x > 0) || !std::isfinite(x);
         return true;
     }},
};

// The beam of the dialog's defaults at x = 5 and its factors and shape coefficients.
struct DefaultBeam {
    // b must stay declared before d, because members are initialised in declaration order and d is
    // computed from b.
    beam::BeamGeometry b;
    beam::BeamDerived d = beam::DeriveBeam(b, 5);
};

// The series over the default beam's coefficients with one angle argument changed: refused, or
// finite amplitudes.
bool seriesOverAngles(int nMin, int nMax, double step)
{
    // Runs the stages of the series by hand: derived limits, order factors up to Lmax, shape
    // coefficients, then an and bn. All of these stay valid, so only the angle arguments can cause
    // a refusal or a bad amplitude. The arrays keep six entries even when nMax is far larger.
    const DefaultBeam g;
    beam::SeriesLimits L;
    L.NStop = g.d.NStop;
    L.Lmax = g.d.Lmax;
    L.Mmax = g.d.Mmax;
    const beam::BeamShapeCoefficients B = beam::BeamShapeCoeff1(g.b, g.d, beam::BeamOrderFactors(g.b, g.d, L.Lmax), L);
    std::vector<beam::Cplx> an, bn;
    beam::ChenAnBn(5, {1.33, 0}, L.NStop, L.Lmax, an, bn);
    beam::SeriesOptions o;
    o.angleStep = step;
    AmplitudeArray S1(6), S2(6);
    return !beam::GaussianSeries(g.b, L, B, an, bn, o, nMin, nMax, S1, S2, {}) || (AllFinite(S1) && AllFinite(S2));
}

// The limits and the number of factors come from the caller and need not agree. With 12 factors,
// orders 0 to 11 are covered, so a larger Lmax asks for factors that are not there.
bool shapeAnswers(beam::SeriesLimits L, std::size_t factors)
{
    const DefaultBeam g;
    const std::vector<beam::Cplx> C(factors, beam::Cplx{1, 0});
    const beam::BeamShapeCoefficients B = beam::BeamShapeCoeff1(g.b, g.d, C, L);
    return B.refused || (AllFinite(B.Sum) && AllFinite(B.Diff) && AllFinite(B.SumNeg) && AllFinite(B.DiffNeg));
}

// Kept apart from kArguments because this row is also run over the edge values.
const std::vector<hostile::Row> kAngleStep{
    {"GaussianSeries angle step", [](double step) { return seriesOverAngles(1, 5, step); }},
};

// Factorial may overflow above 170: 170! is about 7.3e306, while 171! is about 1.2e309, beyond the
// largest double of about 1.8e308. Factorial2 may reach infinity but not NaN, whereas both
// logarithmic forms must stay finite for every count.
const std::vector<hostile::CountRow> kCounts{
    {"GaussianSeries first angle", [](int n) { return seriesOverAngles(n, 5, kHostileStep); }},
    {"GaussianSeries last angle", [](int n) { return seriesOverAngles(1, n, kHostileStep); }},
    {"BeamOrderFactors orders",
     [](int n) {
         const DefaultBeam g;
         const std::vector<beam::Cplx> C = beam::BeamOrderFactors(g.b, g.d, n);
         return C.empty() || AllFinite(C);
     }},
    {"BeamShapeCoeff1 orders",
     [](int n) {
         beam::SeriesLimits L;
         L.Lmax = n;
         L.Mmax = 3;
         return shapeAnswers(L, 12);
     }},
    {"BeamShapeCoeff1 azimuthal orders",
     [](int n) {
         beam::SeriesLimits L;
         L.Lmax = 10;
         L.Mmax = n;
         return shapeAnswers(L, 11);
     }},
    {"Factorial", [](int n) { return Finite(beam::Factorial(n)) || n > 170; }},
    {"LogFactorial",
     [](int n) {
         double f = 0;
         std::int32_t w = 0;
         beam::LogFactorial(n, f, w);
         return Finite(f);
     }},
    {"Factorial2", [](int n) { return !std::isnan(beam::Factorial2(n)); }},
    {"LogFactorial2",
     [](int n) {
         double f = 0;
         beam::LogFactorial2(n, f);
         return Finite(f);
     }},
    {"GaussianAmplitudes angle index",
     [](int n) {
         AmplitudeArray S1(6), S2(6);
         return !beam::GaussianAmplitudes({}, 5, {1.33, 0}, kHostileStep, false, 1, n, S1, S2) ||
                (AllFinite(S1) && AllFinite(S2));
     }},
    {"DebyeGaussianAmplitudes angle index",
     [](int n) {
         AmplitudeArray S1(6), S2(6);
         return !beam::DebyeGaussianAmplitudes({}, 5, {1.33, 0}, {1}, kHostileStep, false, 1, n, S1, S2) ||
                (AllFinite(S1) && AllFinite(S2));
     }},
    {"Mie_Gaussian2 angle index",
     [](int n) {
         AmplitudeArray S1(6), S2(6);
         beam::ApproxOptions o;
         o.angleStep = kHostileStep;
         // The result is not consulted here, so the arrays must be finite even when the call is
         // refused.
         beam::Mie_Gaussian2({}, 5, 1.33, o, 1, n, S1, S2);
         return AllFinite(S1) && AllFinite(S2);
     }},
};

}  // namespace

TEST(HostileArguments, BeamSeriesRefuseOrGiveFiniteValues)
{
    // Five quantities with four routines each give twenty rows, every one run over all of kValues.
    for (const auto& rows : {beamRows("size", withX), beamRows("half-width", withW0), beamRows("offset", withOffset),
                             beamRows("index", withIndex), beamRows("wavelength", withWavelength)})
        hostile::Expect(rows, hostile::kValues);
}

TEST(HostileArguments, BeamRoutinesRefuseOrGiveFiniteValues)
{
    hostile::Expect(kArguments, hostile::kValues);
    hostile::Expect(kAngleStep, hostile::kValues);
    hostile::Expect(kAngleStep, hostile::kEdgeValues);
    hostile::Expect(beamRows("wavelength", withWavelength), hostile::kEdgeValues);
    hostile::Expect(kCounts, hostile::kCounts);
}
