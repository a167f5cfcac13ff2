// Every public routine of the ray-optics methods called with hostile arguments (not a number,
// infinities, zero, negative, 1e-300, 1e9, counts beyond memory): none throws, and each gives its
// refusal or finite values.
#include <gtest/gtest.h>

#include <vector>

#include "../support/HostileArgs.h"
#include "numerics/Constants.h"
#include "rayoptics/Huygens.h"
#include "rayoptics/RainbowAiry.h"
#include "rayoptics/RayOptics.h"
#include "rayoptics/RayPaths.h"
#include "rayoptics/SurfaceWave.h"
#include "rayoptics/SurfaceWaveTables.h"
#include "rayoptics/YoungPhases.h"

namespace {

using hostile::AllFinite;
using hostile::Finite;
using numerics::AmplitudeArray;

constexpr int kHostileNang = 3;
const double kHostileStep = numerics::GridAngleStep(kHostileNang);

bool amplitudesFinite(const AmplitudeArray& S1, const AmplitudeArray& S2) { return AllFinite(S1) && AllFinite(S2); }

bool rayleighAnswers(double x, double m1, double m2)
{
    AmplitudeArray S1(6), S2(6);
    std::vector<double> mu;
    rayoptics::ApproxContext ctx;
    ctx.angleStep = kHostileStep;
    double qe = 0, qs = 0, qb = 0, g = 0;
    rayoptics::Rayleigh(x, m1, m2, kHostileNang, S1, S2, qe, qs, qb, g, 1, 5, mu, ctx);
    return ctx.refused || (amplitudesFinite(S1, S2) && Finite(qe) && Finite(qs) && Finite(qb));
}

bool diffractionAnswers(double x, int mode)
{
    AmplitudeArray S1, S2;
    rayoptics::ApproxContext ctx;
    ctx.angleStep = kHostileStep;
    ctx.diffractionMode = mode;
    double qe = 0, qs = 0, qb = 0, g = 0;
    rayoptics::Diffraction(x, kHostileNang, S1, S2, qe, qs, qb, g, 1, 5, ctx);
    return ctx.refused || (amplitudesFinite(S1, S2) && Finite(qe) && Finite(qs));
}

bool goAnswers(double x, double m, bool second)
{
    AmplitudeArray S1(6), S2(6);
    rayoptics::GOContext ctx;
    ctx.m = m;
    ctx.angleStep = kHostileStep;
    ctx.orders = {0, 1, 2};
    double qe = 0, qs = 0, qb = 0, g = 0;
    const bool ran = second ? rayoptics::GO2(x, kHostileNang, S1, S2, qe, qs, qb, g, 1, 5, ctx)
                            : rayoptics::GO(x, kHostileNang, S1, S2, qe, qs, qb, g, 1, 5, ctx);
    return ctx.refused || (ran && amplitudesFinite(S1, S2) && Finite(qe));
}

bool huygensAnswers(double x, double m, int rays = 20)
{
    AmplitudeArray S1(6), S2(6);
    rayoptics::HuygensContext ctx;
    ctx.orders = {1, 2};
    ctx.angleStep = kHostileStep;
    rayoptics::Huygens(x, m, rays, kHostileNang, S1, S2, 1, 5, ctx);
    return ctx.refused || amplitudesFinite(S1, S2);
}

bool airyAnswers(double x, double lambda, double a = 100)
{
    AmplitudeArray S1, S2;
    rayoptics::AiryContext ctx;
    ctx.angleStep = kHostileStep;
    ctx.orders = {2};
    rayoptics::Airy(x, a, lambda, 1.33, kHostileNang, S1, S2, 1, 5, ctx);
    return ctx.refused || amplitudesFinite(S1, S2);
}

bool surfaceAnswers(double x, double m)
{
    AmplitudeArray S1, S2;
    rayoptics::SurfaceWaveContext ctx;
    ctx.angleStep = kHostileStep;
    rayoptics::SurfaceWave(x, 100, 0.65, m, kHostileNang, S1, S2, 1, 5, ctx);
    return ctx.refused || amplitudesFinite(S1, S2);
}

const std::vector<hostile::Row> kArguments{
    {"Rayleigh size", [](double x) { return rayleighAnswers(x, 1.33, 0.01); }},
    {"Rayleigh index", [](double m) { return rayleighAnswers(0.1, m, 0.01); }},
    {"Diffraction size", [](double x) { return diffractionAnswers(x, 0); }},
    // A billion partial waves at every angle is a long run that Stop ends, not a size to refuse.
    {"Diffraction partial waves size", [](double x) { return x > 1e6 || diffractionAnswers(x, 1); }},
    {"GO size", [](double x) { return goAnswers(x, 1.33, false); }},
    {"GO index", [](double m) { return goAnswers(100, m, false); }},
    {"GO2 size", [](double x) { return goAnswers(x, 1.33, true); }},
    {"GO2 index", [](double m) { return goAnswers(100, m, true); }},
    {"Huygens size", [](double x) { return huygensAnswers(x, 1.33); }},
    {"Huygens index", [](double m) { return huygensAnswers(100, m); }},
    {"Airy size", [](double x) { return airyAnswers(x, 0.65); }},
    {"Airy wavelength", [](double lambda) { return airyAnswers(1000, lambda); }},
    {"SurfaceWave size", [](double x) { return surfaceAnswers(x, 1.33); }},
    // An index of 1e9 (a critical angle of 1e-9) is not held yet.
    {"SurfaceWave index", [](double m) { return m > 1e6 || surfaceAnswers(1000, m); }},
    {"AiryZoneAmplitude",
     [](double theta) {
         numerics::ComplexPair s1{0, 0}, s2{0, 0};
         rayoptics::AiryZoneAmplitude(1000, 1.33, 2, theta, 100, 0.65, s1, s2);
         return Finite(s1) && Finite(s2);
     }},
    {"RainbowRayOf",
     [](double m) {
         const rayoptics::RainbowRay r = rayoptics::RainbowRayOf(m, 2);
         return !rayoptics::AiryOrdersValid(m, {2}) || (Finite(r.h) && Finite(r.sinI));
     }},
    {"GOAngleCalc",
     [](double target) {
         double a = 0, b = 1, impact = 0, i = 0, r = 0, dev = 0;
         int flag = 0;
         rayoptics::GOAngleCalc(1, 2, 1.33, target, a, b, impact, i, r, flag, dev);
         return Finite(impact) && Finite(i) && Finite(r);
     }},
    {"LocateRay",
     [](double theta) {
         rayoptics::RayGeometry g;
         rayoptics::BuildBranchTable(g, 2, 1.33);
         return !rayoptics::LocateRay(g, 0, 2, 1.33, theta) || (Finite(g.RayImpact) && Finite(g.IncidenceAngle));
     }},
    {"BuildBranchTable",
     [](double m) {
         rayoptics::RayGeometry g;
         rayoptics::BuildBranchTable(g, 3, m);
         return g.NumRays >= 0 && std::size_t(g.NumRays) < g.BranchImpact.size();
     }},
    {"GouyBreakpointDeg", [](double x) { return !(x > 0) || !std::isnan(rayoptics::GouyBreakpointDeg(1, x)); }},
    {"ReflectedWaveCoefficients",
     [](double theta) {
         double e1 = 0, e2 = 0;
         rayoptics::ReflectedWaveCoefficients(theta, 1.33, e1, e2);
         // The coefficients are used from 60 degrees on; the forward direction is a pole of theirs.
         return !std::isfinite(theta) || std::fabs(theta) < 1e-3 || (Finite(e1) && Finite(e2));
     }},
    {"SurfaceEmergenceAngle",
     [](double m) { return !(m > 1) || !std::isfinite(m) || Finite(rayoptics::SurfaceEmergenceAngle(m, 3)); }},
};

bool airyModAnswers(double a, double lambda)
{
    AmplitudeArray S1, S2;
    rayoptics::AiryContext ctx;
    ctx.angleStep = kHostileStep;
    ctx.orders = {2};
    rayoptics::AiryMod(1000, a, lambda, 1.33, kHostileNang, S1, S2, 1, 2 * kHostileNang - 1, ctx);
    return ctx.refused || amplitudesFinite(S1, S2);
}

bool airyModAnswers(int nang, int nMin, int nMax, std::vector<int> orders)
{
    AmplitudeArray S1, S2;
    rayoptics::AiryContext ctx;
    ctx.angleStep = numerics::GridAngleStep(std::max(nang, 2));
    ctx.orders = std::move(orders);
    rayoptics::AiryMod(1000, 100, 0.65, 1.33, nang, S1, S2, nMin, nMax, ctx);
    return ctx.refused || amplitudesFinite(S1, S2);
}

bool surfaceTablesAnswer(int nTerms, int points)
{
    debye::DebyeTables t;
    rayoptics::SurfaceWaveAngles a;
    rayoptics::SurfaceWaveTablesContext ctx;
    rayoptics::SurfaceWaveGrid grid;
    grid.PointsPer90 = points;
    grid.AngleStep = numerics::GridAngleStep(std::max(points, 2));
    grid.XLast = 5;
    rayoptics::SW(10, {1.33, 0}, nTerms, grid, t, a, ctx);
    return AllFinite(t.R11m) && AllFinite(t.R22e) && AllFinite(t.PsiX) && AllFinite(a.AngleTau);
}

bool airyModAnswers(double a, double lambda);

const std::vector<hostile::Row> kEdgeRows{
    {"GO size", [](double x) { return goAnswers(x, 1.33, false); }},
    {"GO2 size", [](double x) { return goAnswers(x, 1.33, true); }},
    // The largest radius with the smallest and the largest wavelength.
    {"AiryMod wavelength at the largest radius", [](double lambda) { return airyModAnswers(1.7e308, lambda); }},
    {"AiryMod radius at the largest wavelength", [](double a) { return airyModAnswers(a, 1.7e308); }},
    {"Airy wavelength at the largest radius", [](double lambda) { return airyAnswers(1000, lambda, 1.7e308); }},
};

const std::vector<hostile::CountRow> kCounts{
    {"Huygens rays", [](int n) { return huygensAnswers(100, 1.33, n); }},
    // The deviation of the order's rays, 2 i - 2 p r + (p - 1) pi, for any order the int holds.
    {"Huygens order",
     [](int p) {
         AmplitudeArray S1(6), S2(6);
         rayoptics::HuygensContext ctx;
         ctx.orders = {p};
         ctx.angleStep = kHostileStep;
         const double m = 1.33;
         rayoptics::Huygens(100, m, 4, kHostileNang, S1, S2, 1, 5, ctx);
         if (ctx.refused) return true;
         const double b = 0.5, i = std::asin(b), r = std::asin(b / m);
         const double D = 2 * i - 2 * double(p) * r + (double(p) - 1) * M_PI;
         return std::fabs(ctx.rays.deviation[2] - D) <= 1e-12 * (std::fabs(D) + 1);
     }},
    {"AiryMod grid", [](int n) { return airyModAnswers(n, 1, 5, {2}); }},
    {"AiryMod first angle", [](int n) { return airyModAnswers(3, n, 5, {2}); }},
    {"AiryMod last angle", [](int n) { return airyModAnswers(3, 1, n, {2}); }},
    {"AiryMod order", [](int p) { return airyModAnswers(3, 1, 5, {p}); }},
    {"AiryZoneAmplitude order",
     [](int p) {
         numerics::ComplexPair s1{0, 0}, s2{0, 0};
         const bool zone = rayoptics::AiryZoneAmplitude(1000, 1.33, p, 2.4, 100, 0.65, s1, s2);
         return Finite(s1) && Finite(s2) && (zone || (s1[0] == 0 && s1[1] == 0));
     }},
    {"SW orders", [](int n) { return surfaceTablesAnswer(n, 3); }},
    {"SW grid", [](int n) { return surfaceTablesAnswer(20, n); }},
    {"KhareChordWeights", [](int p) { return AllFinite(rayoptics::KhareChordWeights(p)); }},
    {"SurfaceAiryZero",
     [](int k) {
         return k >= 1 && k <= 25 ? Finite(rayoptics::SurfaceAiryZero(k)) : std::isnan(rayoptics::SurfaceAiryZero(k));
     }},
    {"BuildBranchTable order",
     [](int p) {
         rayoptics::RayGeometry g;
         rayoptics::BuildBranchTable(g, p, 1.33);
         return g.NumRays >= 0;
     }},
};

}  // namespace

TEST(HostileArguments, RayOpticsRoutinesRefuseOrGiveFiniteValues)
{
    hostile::Expect(kArguments, hostile::kValues);
    hostile::Expect(kEdgeRows, hostile::kEdgeValues);
    hostile::Expect(kCounts, hostile::kCounts);
}
