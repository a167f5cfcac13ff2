// Every public routine of the Debye series called with hostile arguments (not a number,
// infinities, zero, negative, 1e-300, 1e9, counts beyond memory): none throws, and each gives its
// refusal or finite values.
#include <gtest/gtest.h>

#include <vector>

#include "../support/HostileArgs.h"
#include "debye/Coefficients.h"
#include "debye/DebyeSeries.h"
#include "debye/InternalField.h"

namespace {

using hostile::AllFinite;
using hostile::Finite;
using numerics::AmplitudeArray;
using numerics::ComplexPair;

// Each helper below makes one call into the Debye routines with fresh tables and context, and
// answers true when the call is refused or the results it checks are finite. The rows of
// kRealArgument and kCount bind one argument of a helper to the hostile value and hold the others
// at ordinary values, and two tests hand these rows to hostile::Expect with lists of values.
// DebyeCall supplies the ordinary values: it is filled by position, so {5, m} changes the index
// and leaves the rest at their defaults. A last test works apart from the rows and follows one
// efficiency towards size zero.
struct DebyeCall {
    double x = 5, m1 = 1.33, m2 = 0.01;
    int nang = 3, rayP = 3;
};

// The terms 0 .. 3 of the series: its refusal is the flag it sets.
bool debyeAnswers(const DebyeCall& c)
{
    debye::DebyeTables t;
    debye::DebyeContext ctx;
    std::vector<int> flags{1, 1, 1, 1};
    ctx.RayP = c.rayP;
    ctx.RaySelected = &flags;
    ctx.tables = &t;
    bool reported = false;
    ctx.reportError = [&](const std::string&, const std::string&) { reported = true; };
    int nang = c.nang;
    AmplitudeArray S1, S2;
    double qe = 0, qs = 0, qb = 0, g = 0;
    debye::DebyeComplex(c.x, c.m1, c.m2, nang, S1, S2, qe, qs, qb, g, 1, hostile::LastGridIndex(nang), ctx);
    // A refusal is a complete answer, so the outputs are examined only when neither the flag nor
    // the message was raised.
    if (ctx.refused || reported) return true;
    return AllFinite(S1) && AllFinite(S2) && Finite(qe) && Finite(qs) && Finite(qb) && Finite(g);
}

// The order count is an int, so there is no finiteness to test; a negative count is the failure.
bool debyeNStopAnswers(double x) { return debye::DebyeNStop(x) >= 0; }

// The index decides which of the two routines runs, so a row reaches the complex one by passing a
// nonzero m2 such as 0.1. Three tables stand for the whole set in the check.
bool coefficientsAnswer(double x, double m1, double m2, int nStop)
{
    debye::DebyeTables t;
    debye::CoefficientContext ctx;
    if (debye::UsesRealRoutine(m1, m2)) debye::Debye_Coefficients_Real(x, m1, m2, nStop, t, ctx);
    else debye::Debye_Coefficients_Complex(x, m1, m2, nStop, t, ctx);
    return ctx.refused || (AllFinite(t.R11e) && AllFinite(t.T21e) && AllFinite(t.Term0m));
}

bool r11Answers(double x, int n)
{
    debye::DebyeTables t;
    debye::CoefficientContext ctx;
    // The outputs start at 0, so any that the routine leaves untouched count as finite.
    double v[6] = {0, 0, 0, 0, 0, 0};
    debye::Debye_R11(x, 1.33, 0.01, n, v[0], v[1], v[2], v[3], v[4], v[5], 0, t, ctx);
    return ctx.refused || AllFinite(v);
}

// A false return from SphereCoefficients is its refusal and ends the check, because there are then
// no coefficients to sum. The radius and angle rows keep x = 5, so their hostile value matters
// only in FieldAt.
bool fieldAnswers(double x, double rho, double theta)
{
    debye::DebyeTables t;
    debye::CoefficientContext ctx;
    debye::SphereFieldCoefficients c;
    if (!debye::SphereCoefficients(x, 1.33, 0, 20, t, ctx, c)) return true;
    debye::FieldWork work;
    const ComplexPair f = debye::FieldAt(c, 5, rho, theta, debye::FieldForm::Lock, {}, work);
    return ctx.refused || Finite(f);
}

// Qback of the terms 0 .. 3 of the default sphere on a grid of the given step (0: the grid's own);
// a refused step counts as the grid's own.
double debyeQback(double step)
{
    debye::DebyeTables t;
    debye::DebyeContext ctx;
    std::vector<int> flags{1, 1, 1, 1};
    ctx.RayP = 3;
    ctx.RaySelected = &flags;
    ctx.tables = &t;
    ctx.AngleStep = step;
    int nang = 3;
    AmplitudeArray S1, S2;
    double qe = 0, qs = 0, qb = 0, g = 0;
    debye::DebyeComplex(5, 1.33, 0.01, nang, S1, S2, qe, qs, qb, g, 1, 5, ctx);
    // A refused step is answered by the value for step 0, which makes the row's difference zero.
    // The recursion ends there, so the default sphere at step 0 has to be accepted.
    if (ctx.refused) return debyeQback(0);
    // NaN carries a failure out through the return value: the row's <= comparison is false for
    // NaN, so the row fails.
    return AllFinite(S1) && AllFinite(S2) && Finite(qe) ? qb : hostile::kNaN;
}

// The angle-step row must stay first, since the test below picks it out as kRealArgument[0].
const std::vector<hostile::Row> kRealArgument{
    // The backward direction does not depend on the grid of the other angles.
    {"DebyeComplex angle step",
     [](double step) { return std::fabs(debyeQback(step) - debyeQback(0)) <= 1e-12 * debyeQback(0); }},
    {"DebyeComplex size", [](double x) { return debyeAnswers({x}); }},
    {"DebyeComplex real index",
     [](double m) {
         return debyeAnswers({5, m});
     }},
    {"DebyeComplex imaginary index",
     [](double k) {
         return debyeAnswers({5, 1.33, k});
     }},
    {"DebyeComplex real index, real sphere",
     [](double m) {
         // The 0 is written out because the default m2 is 0.01, which would make the sphere
         // absorbing.
         return debyeAnswers({5, m, 0});
     }},
    {"DebyeNStop", [](double x) { return debyeNStopAnswers(x); }},
    {"Debye_Coefficients size", [](double x) { return coefficientsAnswer(x, 1.5, 0, 20); }},
    {"Debye_Coefficients_Complex size", [](double x) { return coefficientsAnswer(x, 1.5, 0.1, 20); }},
    {"Debye_Coefficients index", [](double m) { return coefficientsAnswer(5, m, 0.1, 20); }},
    {"Debye_R11 size", [](double x) { return r11Answers(x, 3); }},
    {"SphereCoefficients size", [](double x) { return fieldAnswers(x, 0.5, 1); }},
    {"FieldAt radius", [](double rho) { return fieldAnswers(5, rho, 1); }},
    {"FieldAt angle", [](double theta) { return !std::isfinite(theta) || fieldAnswers(5, 0.5, theta); }},
    {"ApplyPartialWaveRule",
     [](double from) {
         // Only the lower bound is hostile; the upper one keeps its default. The pairs start
         // finite, so the check fails only if the rule itself writes something that is not.
         debye::PartialWaveRule rule;
         rule.option = numerics::PartialWaveOption::Partial;
         rule.from = from;
         ComplexPair a{1, 0}, b{1, 0};
         debye::ApplyPartialWaveRule(rule, 5, 3, a, b);
         return Finite(a) && Finite(b);
     }},
};

const std::vector<hostile::CountRow> kCount{
    {"DebyeComplex grid",
     [](int nang) {
         return debyeAnswers({5, 1.33, 0.01, nang});
     }},
    {"DebyeComplex terms",
     [](int p) {
         // The flag vector keeps its four entries whatever p is, so a p above 3 asks for more
         // terms than there are flags.
         return debyeAnswers({5, 1.33, 0.01, 3, p});
     }},
    {"Debye_Coefficients_Real orders", [](int n) { return coefficientsAnswer(5, 1.5, 0, n); }},
    {"Debye_Coefficients_Complex orders", [](int n) { return coefficientsAnswer(5, 1.5, 0.1, n); }},
    {"Debye_R11 order", [](int n) { return r11Answers(5, n); }},
};

}  // namespace

TEST(HostileArguments, DebyeRoutinesOfARealArgumentRefuseOrGiveFiniteValues)
{
    hostile::Expect(kRealArgument, hostile::kValues);
    // The edge values go to the angle-step row alone, the one row that compares two results
    // instead of testing for finiteness.
    hostile::Expect(std::vector<hostile::Row>{kRealArgument[0]}, hostile::kEdgeValues);
}

TEST(HostileArguments, DebyeRoutinesOfACountRefuseOrGiveFiniteValues) { hostile::Expect(kCount, hostile::kCounts); }

// The external reflection term of a small sphere tends to a limit as x goes to 0: below the
// smallest size the tables can hold, the series refuses instead of giving zeros.
TEST(HostileArguments, DebyeTermOfATinySphereKeepsItsLimitOrIsRefused)
{
    // The single flag selects the term p = 0 alone. Each call overwrites refused, so the caller
    // must read it before the next call.
    const auto qext = [](double x, bool& refused) {
        debye::DebyeTables t;
        debye::DebyeContext ctx;
        std::vector<int> flags{1};
        ctx.RaySelected = &flags;
        ctx.tables = &t;
        int nang = 3;
        AmplitudeArray S1, S2;
        double qe = 0, qs = 0, qb = 0, g = 0;
        debye::DebyeComplex(x, 1.33, 0, nang, S1, S2, qe, qs, qb, g, 1, 5, ctx);
        refused = ctx.refused;
        return qe;
    };
    bool refused = false;
    // The value at 1e-8 serves as the limit. At 1e-30 the result must match it to one part in 1e9,
    // so a silent 0 would fail, while at 1e-100 only the refusal is checked and the returned
    // number is dropped.
    const double limit = qext(1e-8, refused);
    ASSERT_FALSE(refused);
    EXPECT_NEAR(qext(1e-30, refused), limit, 1e-9 * limit);
    EXPECT_FALSE(refused);
    qext(1e-100, refused);
    EXPECT_TRUE(refused);
}
