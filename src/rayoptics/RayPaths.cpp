#include "rayoptics/RayPaths.h"

#include <cmath>
#include <functional>

#include "numerics/Constants.h"
#include "numerics/Trig.h"

namespace rayoptics {

using numerics::ArcCos;
using numerics::ArcSin;
using numerics::kPi;
using numerics::kTwoPi;

namespace {

// One end of a branch.
struct Entry {
    double b, D;
};

// The scattering angle 0 .. pi of a deflection: ArcCos(cos D), formed as the distance of D from
// the nearest whole turn, which costs no trigonometry in the bisection's inner loop.
double foldedAngle(double D) { return std::fabs(D - kTwoPi * std::nearbyint(D / kTwoPi)); }

double deflectionAt(int p, double m, double b) { return RayDeflection(p, ArcSin(b), ArcSin(b / m)); }

// The ray of raw deflection target between a (larger deflection) and c.
double impactOf(int p, double m, double target, double a, double c, RayGeometry& g)
{
    int flag = 0;
    double impact = 0, i1 = 0, r1 = 0;
    GOAngleCalc(0, p, m, target, a, c, impact, i1, r1, flag, g.DeviationAngle);
    return impact;
}

// The unmirrored entries of order p, m > 1.
std::vector<Entry> entriesAbove1(RayGeometry& g, int p, double m, const std::function<bool()>& stop)
{
    if (p == 0) return {{0, kPi}, {1, 0}};
    g.IncidenceAngle2 = kPi / 2;
    g.RefractionAngle2 = ArcSin(1 / m);
    const double Dg = RayDeflection(p, g.IncidenceAngle2, g.RefractionAngle2);
    if (p == 1) return {{0, 0}, {1, Dg}};

    const double c = std::sqrt((m * m - 1) / (double(p) * p - 1));
    g.RainbowSinI = std::sin(ArcCos(c));
    g.IncidenceAngle = ArcSin(g.RainbowSinI);
    g.RefractionAngle = ArcSin(g.RainbowSinI / m);
    g.RainbowDeviation = RayDeflection(p, g.IncidenceAngle, g.RefractionAngle);
    const double axial = (p - 1) * kPi;
    // No rainbow (m >= p): one branch, rising from the axial ray to the grazing one, which
    // stays below p pi.
    if (g.RainbowSinI == 0) return {{0, axial}, {1, Dg}};

    std::vector<Entry> e{{0, axial}};
    const double Dr = g.RainbowDeviation, br = g.RainbowSinI;
    const int K = int(std::floor(Dr / kPi)) + 1;  // the lowest multiple of pi above the rainbow
    // Inner branch, falling from the axial ray to the rainbow ray: cut at each multiple of pi.
    for (int L = p - 2; L >= K; --L) {
        if (stop && stop()) return {};
        g.TargetDeflection = L * kPi;
        const double b = impactOf(p, m, g.TargetDeflection, 0, br, g);
        e.push_back({b, deflectionAt(p, m, b)});
    }
    e.push_back({br, Dr});
    // Outer branch, rising from the rainbow ray to the grazing ray: likewise.
    for (int L = K; L * kPi < Dg; ++L) {
        if (stop && stop()) return {};
        g.TargetDeflection = L * kPi;
        e.push_back({impactOf(p, m, g.TargetDeflection, 1, br, g), g.TargetDeflection});
    }
    e.push_back({1, Dg});
    return e;
}

// The unmirrored entries of order p, m <= 1: rays beyond b = m are totally reflected.
std::vector<Entry> entriesAtMost1(RayGeometry& g, int p, double m, const std::function<bool()>& stop)
{
    if (p == 0) return {{0, kPi}, {1, 0}};
    std::vector<Entry> e{{0, (p - 1) * kPi}};
    for (int k = 1; k <= p - 1; ++k) {
        if (stop && stop()) return {};
        const double D = (p - 1 - k) * kPi;
        e.push_back({impactOf(p, m, D, 0, m, g), D});
    }
    e.push_back({m, 2 * ArcSin(m) - kPi});
    return e;
}

void store(RayGeometry& g, const std::vector<Entry>& e, std::size_t at)
{
    for (std::size_t k = 0; k < e.size(); ++k) {
        g.BranchImpact[at + k] = e[k].b;
        g.BranchDeflection[at + k] = e[k].D;
    }
}

}  // namespace

double RayDeflection(int p, double i, double r)
{
    if (p > 0) return 2 * i - 2 * p * r + (p - 1) * kPi;
    return kPi - 2 * i;
}

void GOAngleCalc(int k1, int p, double RefInd, double Deflection0, double& ImpactA, double& ImpactB, double& Impact,
                 double& i1, double& r1, int& FlagG, double& DeviationAngle)
{
    // Halving a bracket of doubles collapses it within some 1100 steps; a bracket or an index
    // that is not a number never compares equal and would never end the search.
    for (int step = 0; step < 2200; ++step) {
        Impact = (ImpactA + ImpactB) / 2;
        i1 = ArcSin(Impact);
        r1 = ArcSin(Impact / RefInd);
        if (!std::isfinite(Impact) || !std::isfinite(RefInd) || !std::isfinite(Deflection0)) break;
        // A collapsed bracket ends the search, also one whose midpoint is one of its ends.
        if (ImpactA == ImpactB || Impact == ImpactA || Impact == ImpactB) break;
        double D = RayDeflection(p, i1, r1);
        if (p > 0 && k1 == 1 && FlagG <= 0) D = foldedAngle(D);
        DeviationAngle = D;
        if (std::fabs(D - Deflection0) < 1e-9) break;
        if (!(D - Deflection0 < 0)) ImpactA = Impact;
        else ImpactB = Impact;
    }
    if (FlagG == 2) FlagG = 1;
}

bool BuildBranchTable(RayGeometry& g, int p, double m, const std::function<bool()>& stop)
{
    const bool beam = g.BeamRayMode == 1;
    if (p > kMaxRayOrder || !std::isfinite(m)) {
        g.NumRays = 0;
        g.RayFamilyCount = -1;
        return false;
    }
    g.RainbowSinI = 0;
    g.RainbowDeviation = 0;
    if (beam && p == 0 && m > 1) {
        // Reflection on both sides of the axis: D = pi + 2i from b = -1 to 1.
        const std::vector<Entry> e{{-1, 0}, {0, kPi}, {1, kTwoPi}};
        g.NumRays = 1;
        g.RayFamilyCount = 1;
        store(g, e, 0);
        return true;
    }
    const std::vector<Entry> e = m > 1 ? entriesAbove1(g, p, m, stop) : entriesAtMost1(g, p, m, stop);
    if (e.empty()) {
        g.NumRays = 0;
        g.RayFamilyCount = -1;
        return false;
    }
    g.NumRays = int(e.size()) - 1;
    const std::size_t need = 2 * e.size() + 1;
    if (g.BranchImpact.size() < need) {
        g.BranchImpact.resize(need, 0.0);
        g.BranchDeflection.resize(need, 0.0);
    }
    if (!beam) {
        store(g, e, 0);
        for (int k = 0; k <= g.NumRays; ++k) g.BranchDeflection[k] = ArcCos(std::cos(g.BranchDeflection[k]));
        g.RayFamilyCount = p == 0 ? 0 : g.NumRays - 1;
        return true;
    }
    if (p == 0) {
        // A bubble's reflection under a beam: one family over the plane-wave table.
        store(g, e, 0);
        g.RayFamilyCount = 0;
        return true;
    }
    // A beam: the table mirrored to negative impact parameters, deflections signed.
    const int n = g.NumRays;
    store(g, e, std::size_t(n));
    for (int k = 0; k < n; ++k) {
        g.BranchImpact[k] = -g.BranchImpact[2 * n - k];
        g.BranchDeflection[k] = (2 * p - 2) * kPi - g.BranchDeflection[2 * n - k];
    }
    g.RayFamilyCount = 2 * n - 1;
    return true;
}

bool LocateRay(RayGeometry& g, int k, int p, double m, double& theta)
{
    if (k < 0 || k > g.RayFamilyCount || std::size_t(k) + 1 >= g.BranchImpact.size()) return false;
    if (!std::isfinite(theta)) return false;
    if (std::fabs(theta) > 100) theta = std::fmod(theta, kTwoPi);
    g.RayImpactA = g.BranchImpact[k];
    g.RayImpactB = g.BranchImpact[k + 1];
    const double Dk = g.BranchDeflection[k], Dk1 = g.BranchDeflection[k + 1];
    if (theta < 0 && g.BeamRayMode == 1) theta += kTwoPi;
    const bool decreasing = Dk >= Dk1;
    if (decreasing) {
        while (theta > Dk) theta -= kTwoPi;
        if (theta > Dk || theta < Dk1) return false;
    } else {
        while (theta < Dk) theta += kTwoPi;
        while (theta > Dk1) theta -= kTwoPi;
        if (theta < Dk || theta > Dk1) return false;
    }
    if (p >= 1) {
        double a = decreasing ? g.RayImpactA : g.RayImpactB;
        double b = decreasing ? g.RayImpactB : g.RayImpactA;
        int flag = g.BeamRayMode;
        GOAngleCalc(1, p, m, theta, a, b, g.RayImpact, g.IncidenceAngle, g.RefractionAngle, flag, g.DeviationAngle);
        g.RayImpactA = decreasing ? a : b;
        g.RayImpactB = decreasing ? b : a;
    } else {
        g.IncidenceAngle = (theta - kPi) / 2;
        g.RayImpact = std::sin(g.IncidenceAngle);
        g.RefractionAngle = ArcSin(g.RayImpact / m);
    }
    return true;
}

}  // namespace rayoptics
