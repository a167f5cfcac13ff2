// The per-order tables of the Debye series of a homogeneous sphere: Riccati-Bessel and
// Riccati-Hankel functions of x and m x, the reflection and transmission coefficients of both
// polarisations, and the partial-wave coefficients a_n, b_n, c_n, d_n.
//
// Pure mathematics: what the routines need of the window (the term of the term box, the
// internal-field equation set, the partial-wave rule) comes in a CoefficientContext.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "numerics/Complex.h"
#include "numerics/Mie.h"

namespace debye {

using numerics::ComplexPair;
using ComplexTable = std::vector<ComplexPair>;  // by order n = 0 .. nStop, (real, imaginary)

// Every table one run of a coefficient routine leaves behind, orders 0 .. nStop.
// Suffix m: the TE wave (builds b_n); suffix e: the TM wave (builds a_n).
struct DebyeTables {
    int nStop = 0;
    // Functions of the real argument x.
    std::vector<double> JnX, YnX;   // j_n(x), y_n(x)
    std::vector<double> PsiX;       // psi_n(x) = x j_n(x)
    std::vector<double> ChiX;       // psi'_n(x)
    std::vector<double> XYnX;       // x y_n(x)          (real-index routine only)
    std::vector<double> XYnDerivX;  // d/dx [x y_n(x)]   (real-index routine only; order 0 stays 0)
    // Functions of z = m x (imaginary parts 0 from the real-index routine). For |Im z| above 300
    // the complex-index routine holds every function of z multiplied by zScale = e^-|Im z|
    // (either Hankel function may then leave the double range in the tables of a large
    // sphere; the coefficients are formed with the sizes kept apart).
    double zScale = 1.0;
    ComplexTable JnMX, YnMX, PsiMX, ChiMX;
    // Riccati-Hankel functions: A xi_n(x), C xi'_n(x), E zeta_n(x), G zeta'_n(x),
    // B xi_n(z), D xi'_n(z), F zeta_n(z), H zeta'_n(z); xi = psi + i t y_n, zeta = psi - i t y_n.
    ComplexTable DebyeCplxA, DebyeCplxB, DebyeCplxC, DebyeCplxD;
    ComplexTable DebyeCplxE, DebyeCplxF, DebyeCplxG, DebyeCplxH;
    // Reflection (R11 internal, R22 external) and transmission (T21 into, T12 out of the sphere).
    ComplexTable R11m, R22m, T21m, T12m;
    ComplexTable R11e, R22e, T21e, T12e;
    // The term p = 0, (R22 - 1) / 2, formed directly (R22 may lie within rounding of 1).
    ComplexTable Term0e, Term0m;
    // Partial-wave coefficients of the last call.
    ComplexTable MieAn, MieBn, MieCn, MieDn;
    int OrderLoop = 0;  // the order counter as the last routine left it
    // The sphere and series length the coefficient tables were last formed for (nStop -1: none,
    // or tables changed since by a routine other than the two coefficient routines).
    struct Source {
        double x = 0, RefRel1 = 0, RefRel2 = 0;
        int nStop = -1;
        bool operator==(const Source&) const = default;
    } source;
};

// The equation sets of "Partial - Internal fields".
enum class InternalEquations {
    BH456,        // "B+H 4.56"
    Grandy522,    // "Grandy 5.22"
    Grandy388,    // "Grandy 3.88"
    Grandy3132,   // "Grandy 3.132"
    Lock215,      // "Lock 2.15"
    Lock418,      // "Lock 4.18": no equation set; the coefficients stay 0
    LockJOSAA,    // "Lock JOSAA 1998"
    ArrudaJOSAA,  // "Arruda JOSAA 2010"
};

// The rule of "Full or partial waves" for one pair of coefficients.
struct PartialWaveRule {
    numerics::PartialWaveOption option = numerics::PartialWaveOption::Full;
    double from = 0.2;     // "Partial": orders from round(x from) ..
    double to = 0.4;       // .. to round(x to)
    double order = 110.0;  // N of "An only" .. "Except Bn" (exact match with n)
    int PartialNMin = 0;   // out: the last "Partial" range (x times a fraction, clamped to
    int PartialNMax = 0;   // the 32-bit range)
};

// Applies the rule at order n of a series for size parameter x to (first, second).
void ApplyPartialWaveRule(PartialWaveRule& rule, double x, int n, ComplexPair& first, ComplexPair& second);

struct CoefficientContext {
    // The Debye method is running: the real-index routine forms the term coefficients of
    // termP; otherwise it forms the whole-sphere coefficients by `equations`.
    bool debyeMethod = true;
    int termP = 0;  // the term of the term box (rounded; 0 for "Multiple")
    InternalEquations equations = InternalEquations::Grandy388;
    PartialWaveRule partial;
    // Only the external reflection (p = 0) is wanted: a gain medium beyond kMaxDebyeGain is
    // taken, since that term never crosses the sphere.
    bool reflectionOnly = false;
    // Out: the last call's arguments lay outside its domain (see DebyeCoefficientsDomain); its
    // tables hold zeros.
    bool refused = false;
};

// The longest tables the coefficient routines form: the Debye series of the largest sphere the
// Mie series takes runs to 1.2 times its order count, and this leaves room for that.
inline constexpr int kMaxDebyeOrder = 2 * numerics::kMieMaxOrder;
// The highest single order R11 is formed for (its tables run 10 orders beyond).
inline constexpr int kMaxR11Order = numerics::kMieMaxOrder - 10;
// The smallest |m| the coefficients take: the TM wave's terms carry n / (x m^2), which leaves the
// double range for the smallest spheres below it.
inline constexpr double kMinDebyeIndex = 1e-100;
// The largest gain x |Im m| of a gain medium (Im m < 0): the waves inside grow by e^(2 x |Im m|),
// and beyond this the transmitted terms and the internal reflection leave the double range.
inline constexpr double kMaxDebyeGain = 350;
// The index part of the domain: a finite index with a real part above 0 and |m| from
// kMinDebyeIndex on, and a gain x |Im m| within kMaxDebyeGain unless only the external
// reflection (p = 0), which never crosses the sphere, is wanted.
inline bool DebyeIndexDomain(double x, double RefRel1, double RefRel2, bool reflectionOnly = false)
{
    return std::isfinite(RefRel1) && RefRel1 > 0 && std::isfinite(RefRel2) &&
           std::hypot(RefRel1, RefRel2) >= kMinDebyeIndex &&
           (reflectionOnly || !(RefRel2 < 0 && -x * RefRel2 > kMaxDebyeGain));
}
// The domain of the coefficient routines: x finite and above 0, an index within
// DebyeIndexDomain, |m x| within kMaxDebyeOrder (the recurrences run from there), and nStop from
// 0 to kMaxDebyeOrder (tables of fewer than 2 orders are formed as 2).
inline bool DebyeCoefficientsDomain(double x, double RefRel1, double RefRel2, int nStop, bool reflectionOnly = false)
{
    return std::isfinite(x) && x > 0 && DebyeIndexDomain(x, RefRel1, RefRel2, reflectionOnly) && nStop >= 0 &&
           nStop <= kMaxDebyeOrder && std::hypot(x * RefRel1, x * RefRel2) <= kMaxDebyeOrder;
}

// Real relative index m = RefRel1 > 1 (RefRel2 = 0): tables of orders 0 .. nStop (>= 2).
void Debye_Coefficients_Real(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t,
                             CoefficientContext& ctx);
// Every other index (absorbing, or real and not above 1): tables of orders 0 .. nStop (>= 2).
// c_n and d_n stay 0.
void Debye_Coefficients_Complex(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t,
                                CoefficientContext& ctx);
// The routine the Debye method and the internal field choose for m.
inline bool UsesRealRoutine(double RefRel1, double RefRel2) { return RefRel2 == 0 && RefRel1 > 1; }

// R11, T21 and T12 of order nt1 (1 .. kMaxR11Order) for polarisation t30 (0 TE, 1 TM; any
// other leaves the outputs), from the complex-index routine with orders up to nt1 + 10. An order
// or argument outside the domain gives zeros and ctx.refused.
void Debye_R11(double x, double RefRel1, double RefRel2, int nt1, double& t21, double& t22, double& t23, double& t24,
               double& t25, double& t26, int t30, DebyeTables& t, CoefficientContext& ctx);

}  // namespace debye
