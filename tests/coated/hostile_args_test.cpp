// Every public routine of the coated sphere called with hostile arguments (not a number,
// infinities, zero, negative, 1e-300, 1e9, counts beyond memory): none throws, and each gives its
// refusal (no coefficients) or finite values.
#include <gtest/gtest.h>

#include <vector>

#include "../support/HostileArgs.h"
#include "coated/Coated.h"

namespace {

using hostile::AllFinite;
using hostile::Finite;
using numerics::AmplitudeArray;

// Tells whether a coefficient set is an answer a caller can use. Empty a and b pass, since a
// refusal returns no coefficients, and the modulus of a complex number shows an infinity or a NaN
// in either of its parts.
bool finiteCoefficients(const coated::Coefficients& c)
{
    for (std::size_t n = 0; n < c.a.size(); ++n)
        if (!std::isfinite(std::abs(c.a[n])) || !std::isfinite(std::abs(c.b[n]))) return false;
    // One slot per order from 0 to kCoatedMaxOrder: a hostile order count must be refused or
    // capped, never answered with arrays of its own length.
    return c.a.size() == c.b.size() && c.a.size() <= std::size_t(coated::kCoatedMaxOrder) + 1;
}
bool finiteEfficiencies(const coated::Efficiencies& e)
{
    return Finite(e.Qext) && Finite(e.Qsca) && Finite(e.Qback) && Finite(e.g);
}

// The rows below fill this by position, {3, y} setting xOuter and {3, 5, m} setting mCore, so a
// field moved or inserted here silently changes which argument a row attacks.
struct Sphere {
    double xCore = 3, xOuter = 5;
    double mCore = 1.5, mShell = 1.33;
    int nang = 3;
};

// The hostile value reaches the real part of an index only; the imaginary part stays 0.01. The
// angles stay 1 to 5, the full grid of nang 3 (2 * 3 - 1), even when a row changes nang.
bool layeredAnswers(const Sphere& s)
{
    AmplitudeArray S1, S2;
    coated::SeriesContext ctx;
    const coated::BhcoatResult r =
        coated::BHCOAT(s.xCore, s.xOuter, {s.mCore, 0.01}, {s.mShell, 0.01}, s.nang, S1, S2, 1, 5, ctx);
    return finiteCoefficients(r.coef) && finiteEfficiencies(r.eff) && AllFinite(S1) && AllFinite(S2);
}

// Real indices and 10 orders, with coefficients as the only result to check.
bool coreShellAnswers(const Sphere& s)
{
    coated::CoatedSettings settings;
    const coated::Coefficients c = coated::CoreShellCoefficients(s.xCore, s.xOuter, s.mCore, s.mShell, 10, 1, settings);
    return finiteCoefficients(c);
}

// The whole real-index calculation from radii in the medium and a wavelength.
bool debyeAnswers(double core, double mCore, double shell, double lambda, int nang = 3)
{
    // `shell` is the thickness of the coating, not its outer radius: 0.3 and 0.2 make a sphere of
    // radius 0.5.
    AmplitudeArray S1, S2;
    coated::SeriesContext ctx;
    const coated::CoatedResult r =
        coated::CoatedSphereDebye(core, mCore, shell, 1.33, lambda, nang, S1, S2, 1, 5, {}, ctx);
    return finiteCoefficients(r.coef) && finiteEfficiencies(r.eff) && AllFinite(S1) && AllFinite(S2);
}

// One argument per row goes hostile while the others keep ordinary values, so a failure names its
// cause. The BHCOAT core row must stay first: the test picks it by index for the edge values.
const std::vector<hostile::Row> kArguments{
    {"BHCOAT core", [](double x) { return layeredAnswers({x}); }},
    {"BHCOAT outer",
     [](double y) {
         // With the core held at 3, a small or negative y also gives an outer size below the
         // core's.
         return layeredAnswers({3, y});
     }},
    {"BHCOAT core index",
     [](double m) {
         return layeredAnswers({3, 5, m});
     }},
    {"CoreShellCoefficients core", [](double x) { return coreShellAnswers({x}); }},
    {"CoreShellCoefficients outer",
     [](double y) {
         return coreShellAnswers({3, y});
     }},
    {"CoreShellCoefficients shell index",
     [](double m) {
         // The 1.5 repeats the default of mCore only to reach mShell by position.
         return coreShellAnswers({3, 5, 1.5, m});
     }},
    {"CoatedSphereDebye core radius", [](double a) { return debyeAnswers(a, 1.5, 0.2, 0.65); }},
    {"CoatedSphereDebye core index", [](double m) { return debyeAnswers(0.3, m, 0.2, 0.65); }},
    {"CoatedSphereDebye shell", [](double t) { return debyeAnswers(0.3, 1.5, t, 0.65); }},
    {"CoatedSphereDebye wavelength", [](double lambda) { return debyeAnswers(0.3, 1.5, 0.2, lambda); }},
    {"CoatedOrders", [](double y) { return coated::CoatedOrders(y) >= 0; }},
    {"CoatedSizesOf",
     [](double lambda) {
         const coated::CoatedSizes s = coated::CoatedSizesOf(0.3, 0.2, lambda, true);
         return s.NMax >= 0 && s.NLast >= 0;
     }},
    {"AutomaticRecursion",
     [](double rc) {
         const int r = coated::AutomaticRecursion(rc, 1, 1.5, 1.33);
         // Even a NaN has to end in one of the two recursions.
         return r == 1 || r == 2;
     }},
    {"EfficienciesOf",
     [](double y) {
         // Slot 0 is filler, as orders count from 1; these ordinary values leave y as the only
         // source of trouble.
         coated::Coefficients c;
         c.a = {0, {0.5, 0.1}};
         c.b = {0, {0.2, 0.1}};
         const coated::Efficiencies e = coated::EfficienciesOf(c, y);
         // Finite values are demanded from y = 1e-150 up. Efficiencies divide by y squared, and
         // 1e-300 squared is zero in a double; !(y > 0) lets NaN through along with zero and
         // negatives.
         return finiteEfficiencies(e) || !(y > 0) || !std::isfinite(y) || y < 1e-150;
     }},
};

const std::vector<hostile::CountRow> kCounts{
    {"LayeredCoefficients orders",
     [](int n) {
         return finiteCoefficients(coated::LayeredCoefficients(3, 5, {1.5, 0.01}, {1.33, 0.01}, n));
     }},
    {"CoreShellCoefficients orders",
     [](int n) { return finiteCoefficients(coated::CoreShellCoefficients(3, 5, 1.5, 1.33, n, 1, {})); }},
    {"BHCOAT grid",
     [](int nang) {
         return layeredAnswers({3, 5, 1.5, 1.33, nang});
     }},
    {"CoatedSphereDebye grid", [](int nang) { return debyeAnswers(0.3, 1.5, 0.2, 0.65, nang); }},
    {"ValidPath", [](int n) { return coated::ValidPath(n, 1, 1) || !coated::ValidPath(n, 1, 1); }},
    {"PathDegeneracy", [](int n) { return coated::PathDegeneracy(n, n, n) >= 1; }},
};

}  // namespace

TEST(HostileArguments, CoatedSphereRoutinesRefuseOrGiveFiniteValues)
{
    hostile::Expect(kArguments, hostile::kValues);
    hostile::Expect(std::vector<hostile::Row>{kArguments[0]}, hostile::kEdgeValues);
    // The first kCounts is the table of rows above, the second the shared list of hostile counts.
    hostile::Expect(kCounts, hostile::kCounts);
}
