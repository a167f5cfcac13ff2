/*
 * Computes refractive indices from dispersion formulas, built-in tables and loaded data files,
 * together with the square root, division and interpolation they rest on. The functions keep no
 * state, and those that can fail return an empty optional, so the caller decides what a missing
 * value means. Table lookups find an interval that brackets the wavelength and interpolate n and k
 * in it; metals and data files can use a cubic through four rows instead of the straight line. The
 * size correction for small metal particles takes such a table value, works on its dielectric
 * function and returns to an index by a root.
 */
#include "materials/index_models.h"

#include <cmath>

#include "materials/water_tables.h"
#include "numerics/Complex.h"
#include "numerics/Interp.h"

namespace materials {

namespace {

using numerics::kTwoPi;
constexpr double kPlanckEvSeconds = 4.135667e-15;  // h, eV s
constexpr double kTwoPiC = 1884955592.153874;      // 2 pi c with c = 3e8 m/s

// Principal root (real part >= 0, imaginary part with the sign of e2), without cancellation.
ComplexIndex PrincipalRoot(double e1, double e2)
{
    double r = std::hypot(e1, e2);
    // Without this exit the first branch would divide 0 by 0.
    if (r == 0.0) return {0.0, 0.0};
    // Each branch takes the root of a sum of two non-negative terms and gets the other part by
    // division, so nearly equal numbers are not subtracted. For 3 + 4i, r is 5, n is 2 and k is 4
    // / 4 = 1.
    if (e1 >= 0.0) {
        double n = std::sqrt((r + e1) / 2.0);
        return {n, e2 / (2.0 * n)};
    }
    // For -3 + 4i, r is 5, kAbs is 2 and n is 4 / 4 = 1. With e1 below 0, kAbs cannot be 0, so the
    // next division is defined.
    double kAbs = std::sqrt((r - e1) / 2.0);
    double n = std::fabs(e2) / (2.0 * kAbs);
    return {n, std::copysign(kAbs, e2)};
}

double Lerp(double y0, double y1, double f) { return y0 + f * (y1 - y0); }

}  // namespace

// ---- Helpers ------------------------------------------------------------------------------

std::optional<ComplexIndex> ComplexDivide(ComplexIndex a, ComplexIndex b)
{
    // A zero divisor is the caller's "undefined" case, not an arithmetic error to report.
    if (b.n == 0.0 && b.k == 0.0) return std::nullopt;
    ComplexIndex q{};
    numerics::ComplexDiv(a.n, a.k, b.n, b.k, q.n, q.k);
    return q;
}

ComplexIndex RootNonNegativeImag(double e1, double e2)
{
    ComplexIndex p = PrincipalRoot(e1, e2);
    // The principal root has a negative k here, so the opposite root is returned: 3 - 4i has the
    // root 2 - i and gives -2 + i.
    if (e2 < 0.0) return {-p.n, -p.k};
    // An e2 of minus zero is not below 0, yet copysign passes its sign on to k; fabs removes it.
    return {p.n, std::fabs(p.k)};
}

std::optional<double> Cubic(const double (&x)[4], const double (&y)[4], double xAt)
{
    double v = 0.0;
    if (!numerics::CubicInterpolate(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], xAt, v)) return std::nullopt;
    return v;
}

// ---- Formula materials --------------------------------------------------------------------

std::optional<double> SellmeierIndex(const std::array<double, 3>& B, const std::array<double, 3>& C, double lambda)
{
    double L2 = lambda * lambda;
    double n2 = 1.0;
    for (int i = 0; i < 3; ++i) n2 += B[i] * L2 / (L2 - C[i]);
    // The negated comparison also rejects NaN. At a pole, where L2 equals a C, the sum is infinite
    // or NaN and the finite test catches it.
    if (!(n2 >= 0.0) || !std::isfinite(n2)) return std::nullopt;
    return std::sqrt(n2);
}

double KayeLabyIndex(double lambda)
{
    // Only the wavelength in nm is rounded to single precision; its powers and the polynomial stay
    // in double.
    double w = static_cast<float>(lambda * 1000.0);
    double w2 = w * w;
    return 1.4933565 - 0.0008604994 * w + 1.8281655e-6 * w2 - 1.8160727e-9 * w2 * w + 6.9245792e-13 * w2 * w2;
}

std::optional<double> IapwsIndex(double lambda, float relTemp, float relDensity)
{
    double r = lambda / 0.589;
    double L = r * r;
    double T = relTemp;
    double rho = relDensity;
    double A = 0.244257733 + 0.00974634476 * rho - 0.00373234996 * T + 0.000268678472 * L * T + 0.0015892057 / L +
               0.00245934259 / (L - 0.052533557) + 0.90070492 / (L - 29.51680445) - 0.0166626219 * rho * rho;
    double Q = rho * A;
    // This is the Lorentz-Lorenz relation (n2 - 1) / (n2 + 2) = Q solved for n2. It has a pole at
    // Q = 1, and beyond that n2 turns negative; the test below covers both.
    double n2 = (1.0 + 2.0 * Q) / (1.0 - Q);
    if (!(n2 >= 0.0) || !std::isfinite(n2)) return std::nullopt;
    return std::sqrt(n2);
}

double KellDensity(double T)
{
    double T2 = T * T, T3 = T2 * T, T4 = T3 * T, T5 = T4 * T;
    return (0.99983952 + 0.016945176 * T - 7.9870401E-06 * T2 - 4.6170461E-08 * T3 + 1.0556302E-10 * T4 -
            2.8054253E-13 * T5) /
           (1.0 + 0.01687985 * T);
}

std::optional<Message> WaterTemperatureError(double T)
{
    if (T < 0.0) return Message{"Minimum temperature = 0", "Input error"};
    if (T > 100.0) return Message{"Maximum temperature = 100", "Input error"};
    // NaN fails both range comparisons above, so it needs its own test and shares the message of
    // the lower limit. Exactly 0 and exactly 100 are accepted.
    if (std::isnan(T)) return Message{"Minimum temperature = 0", "Input error"};
    return std::nullopt;
}

std::optional<double> AirIndex(double lambda, float t, double p)
{
    double s2 = (1.0 / lambda) / lambda;
    // N is the refractivity n - 1 in units of 1e-8 before pressure and temperature enter through
    // F. At 0.589 um, s2 is about 2.883 and N about 27715, which stands for n - 1 of about
    // 0.000277.
    double N = 8342.54 + 2406147.0 / (130.0 - s2) + 15998.0 / (38.9 - s2);
    double tc = t;
    double P = p * (1.0 + 1e-10 * p * (60.1 - 0.972 * tc));
    double F = P / (96095.43 * (1.0 + 0.003661 * tc));
    double n = 1.0 + N * 1e-8 * F;
    if (!std::isfinite(n)) return std::nullopt;
    return n;
}

ComplexIndex DielectricIndex(double epsReal, double epsImag) { return PrincipalRoot(epsReal, epsImag); }

std::optional<double> TiO2Index(double lambda)
{
    // At 0.589 um the divisor is about 0.2666, so n2 is about 6.829 and n about 2.613. Just below
    // the pole the quotient is large and negative, which makes n2 negative and the result empty.
    double n2 = 5.913 + 0.2441 / (lambda * lambda - 0.0803);
    if (!(n2 > 0.0) || !std::isfinite(n2)) return std::nullopt;
    return std::sqrt(n2);
}

std::optional<double> UserIndex(const std::array<float, 4>& lambdas, const std::array<float, 4>& indices, double lambda)
{
    double x[4], y[4];
    for (int j = 0; j < 4; ++j) {
        x[j] = lambdas[j];
        y[j] = indices[j];
    }
    return Cubic(x, y, lambda);
}

// ---- Water tables ---------------------------------------------------------------------------

namespace {

// First interval of a single-precision table that brackets the single-precision ls.
template <int N>
std::optional<ComplexIndex> FirstIntervalLookup(const float (&L)[N], const float (&Re)[N], const float (&Im)[N],
                                                float ls, bool complex)
{
    // Both ends of an interval count as inside, so an inner table wavelength fits two intervals.
    // The one that ends there answers, with f = 1, because the loop returns at the first match.
    for (int i = 0; i < N - 1; ++i) {
        if (L[i] <= ls && ls <= L[i + 1]) {
            double f = (static_cast<double>(ls) - L[i]) / (static_cast<double>(L[i + 1]) - L[i]);
            ComplexIndex r{Lerp(Re[i], Re[i + 1], f), 0.0};
            // Without the complex option k stays 0, even where the table holds an absorption
            // value.
            if (complex) r.k = Lerp(Im[i], Im[i + 1], f);
            return r;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ComplexIndex> RayIndex(double lambda, bool complexValues)
{
    return FirstIntervalLookup(RayLambda, RayReal, RayImag, static_cast<float>(lambda), complexValues);
}

std::optional<ComplexIndex> SegelsteinIndex(double lambda, bool complexValues)
{
    return FirstIntervalLookup(SegelsteinLambda, SegelsteinReal, SegelsteinImag, static_cast<float>(lambda),
                               complexValues);
}

std::optional<double> SegelsteinImagForIapws(double lambda)
{
    for (int i = 0; i < kSegelsteinRows - 1; ++i) {
        // The bracket is tested with the double wavelength itself, unlike in FirstIntervalLookup.
        // A wavelength slightly beyond the last row is therefore refused even if rounding to
        // single would bring it back onto that row.
        if (SegelsteinLambda[i] <= lambda && lambda <= SegelsteinLambda[i + 1]) {
            float width = SegelsteinLambda[i + 1] - SegelsteinLambda[i];
            double f = (lambda - SegelsteinLambda[i]) / static_cast<double>(width);
            return Lerp(SegelsteinImag[i], SegelsteinImag[i + 1], f);
        }
    }
    return std::nullopt;
}

std::optional<double> SegelsteinMediumIndex(double lambda)
{
    // Every bracketing interval gives the same value at a grid wavelength, so the first will do.
    auto r = FirstIntervalLookup(SegelsteinLambda, SegelsteinReal, SegelsteinImag, static_cast<float>(lambda), false);
    if (!r) return std::nullopt;
    return r->n;
}

// ---- Metals -------------------------------------------------------------------------------

const MetalRow MetalTable[kMetalRows] = {
    {0.187878f, 0.94f, 1.337f, 1.07f, 1.212f, 1.28f, 1.188f}, {0.191653f, 0.95f, 1.388f, 1.1f, 1.232f, 1.32f, 1.203f},
    {0.195275f, 0.97f, 1.44f, 1.12f, 1.255f, 1.34f, 1.226f},  {0.199356f, 0.98f, 1.493f, 1.14f, 1.277f, 1.33f, 1.251f},
    {0.203278f, 0.9f, 1.55f, 1.15f, 1.296f, 1.33f, 1.277f},   {0.207357f, 1.01f, 1.599f, 1.18f, 1.312f, 1.3f, 1.304f},
    {0.211965f, 1.04f, 1.651f, 1.2f, 1.325f, 1.3f, 1.35f},    {0.216404f, 1.08f, 1.699f, 1.22f, 1.336f, 1.3f, 1.387f},
    {0.221428f, 1.13f, 1.737f, 1.25f, 1.342f, 1.3f, 1.427f},  {0.226277f, 1.18f, 1.768f, 1.26f, 1.344f, 1.31f, 1.46f},
    {0.231343f, 1.23f, 1.792f, 1.28f, 1.357f, 1.3f, 1.497f},  {0.237093f, 1.28f, 1.802f, 1.28f, 1.367f, 1.32f, 1.536f},
    {0.242661f, 1.34f, 1.799f, 1.3f, 1.378f, 1.32f, 1.577f},  {0.248995f, 1.37f, 1.783f, 1.31f, 1.389f, 1.33f, 1.631f},
    {0.255143f, 1.41f, 1.741f, 1.33f, 1.393f, 1.33f, 1.668f}, {0.261603f, 1.41f, 1.691f, 1.35f, 1.387f, 1.35f, 1.749f},
    {0.26898f, 1.45f, 1.668f, 1.38f, 1.372f, 1.38f, 1.803f},  {0.276169f, 1.46f, 1.646f, 1.41f, 1.331f, 1.43f, 1.847f},
    {0.284403f, 1.45f, 1.633f, 1.41f, 1.264f, 1.47f, 1.869f}, {0.292452f, 1.42f, 1.633f, 1.39f, 1.161f, 1.49f, 1.878f},
    {0.30097f, 1.4f, 1.679f, 1.34f, 0.964f, 1.53f, 1.889f},   {0.310776f, 1.38f, 1.729f, 1.13f, 0.616f, 1.53f, 1.893f},
    {0.320413f, 1.38f, 1.783f, 0.81f, 0.392f, 1.54f, 1.898f}, {0.33155f, 1.34f, 1.821f, 0.17f, 0.829f, 1.48f, 1.883f},
    {0.342541f, 1.36f, 1.864f, 0.14f, 1.142f, 1.48f, 1.871f}, {0.354285f, 1.37f, 1.916f, 0.1f, 1.419f, 1.5f, 1.866f},
    {0.367952f, 1.36f, 1.975f, 0.07f, 1.657f, 1.48f, 1.895f}, {0.381537f, 1.33f, 2.045f, 0.05f, 1.864f, 1.46f, 1.933f},
    {0.397435f, 1.32f, 2.116f, 0.05f, 2.07f, 1.47f, 1.952f},  {0.413332f, 1.28f, 2.207f, 0.05f, 2.275f, 1.46f, 1.958f},
    {0.430554f, 1.25f, 2.305f, 0.04f, 2.462f, 1.45f, 1.948f}, {0.450908f, 1.24f, 2.397f, 0.04f, 2.657f, 1.38f, 1.914f},
    {0.471482f, 1.25f, 2.483f, 0.05f, 2.869f, 1.31f, 1.849f}, {0.495999f, 1.22f, 2.564f, 0.05f, 3.093f, 1.04f, 1.833f},
    {0.521007f, 1.18f, 2.608f, 0.05f, 3.324f, 0.62f, 2.081f}, {0.548671f, 1.02f, 2.577f, 0.06f, 3.586f, 0.43f, 2.455f},
    {0.582158f, 0.7f, 2.704f, 0.05f, 3.858f, 0.29f, 2.863f},  {0.616914f, 0.3f, 3.205f, 0.06f, 4.152f, 0.21f, 3.272f},
    {0.659573f, 0.22f, 3.747f, 0.05f, 4.483f, 0.14f, 3.697f}, {0.704544f, 0.21f, 4.205f, 0.04f, 4.838f, 0.13f, 4.103f},
    {0.756096f, 0.24f, 4.665f, 0.03f, 5.242f, 0.14f, 4.542f}, {0.82119f, 0.26f, 5.18f, 0.04f, 5.727f, 0.16f, 5.083f},
    {0.892084f, 0.3f, 5.768f, 0.04f, 6.312f, 0.17f, 5.663f},  {0.984124f, 0.32f, 6.421f, 0.04f, 6.992f, 0.22f, 6.35f},
    {1.08772f, 0.36f, 7.217f, 0.04f, 7.795f, 0.27f, 7.15f},   {1.21568f, 0.48f, 8.245f, 0.09f, 8.828f, 0.35f, 8.145f},
    {1.39325f, 0.6f, 9.439f, 0.13f, 10.1f, 0.43f, 9.519f},    {1.61039f, 0.76f, 11.12f, 0.15f, 11.85f, 0.56f, 11.21f},
    {1.93749f, 1.09f, 13.43f, 0.24f, 14.08f, 0.92f, 13.78f},
};

MetalConstants MetalConstantsOf(Metal m)
{
    switch (m) {
        case Metal::Gold: return {9.08, 1.40e6, 1.1e14};
        case Metal::Silver: return {9.15, 1.39e6, 3.2e13};
        case Metal::Copper: return {8.85, 1.57e6, 1.4e14};
    }
    // Reached only for a value outside the enumeration, which gets the same constants as gold.
    return {9.08, 1.40e6, 1.1e14};
}

namespace {

float MetalN(const MetalRow& r, Metal m)
{
    // Whatever is neither gold nor silver reads the copper column; MetalK follows the same rule,
    // so n and k come from the same metal.
    return m == Metal::Gold ? r.goldN : m == Metal::Silver ? r.silverN : r.copperN;
}
float MetalK(const MetalRow& r, Metal m)
{
    return m == Metal::Gold ? r.goldK : m == Metal::Silver ? r.silverK : r.copperK;
}

}  // namespace

std::optional<ComplexIndex> MetalTableIndex(Metal m, double lambda, bool cubic, std::vector<Message>* messages)
{
    const float ls = static_cast<float>(lambda);
    std::optional<ComplexIndex> result;
    // The loop does not stop at a hit. On an inner table wavelength both neighbouring intervals
    // match and the later one sets the result; a failing cubic could then add its message twice.
    for (int i = 0; i < kMetalRows - 1; ++i) {  // intervals 1..48 of the table
        const MetalRow& a = MetalTable[i];
        const MetalRow& b = MetalTable[i + 1];
        if (!(a.lambda <= ls && ls <= b.lambda)) continue;
        double f = (static_cast<double>(ls) - a.lambda) / (static_cast<double>(b.lambda) - a.lambda);
        ComplexIndex v{Lerp(MetalN(a, m), MetalN(b, m), f), Lerp(MetalK(a, m), MetalK(b, m), f)};
        if (cubic) {
            // The four rows surround the interval where possible and are shifted inwards at the
            // table ends: interval 0 uses rows 0 to 3, interval 10 rows 9 to 12, and the last one,
            // 47, rows 45 to 48.
            int first = i == 0 ? 0 : (i == kMetalRows - 2 ? kMetalRows - 4 : i - 1);
            double x[4], yn[4], yk[4];
            for (int j = 0; j < 4; ++j) {
                x[j] = MetalTable[first + j].lambda;
                yn[j] = MetalN(MetalTable[first + j], m);
                yk[j] = MetalK(MetalTable[first + j], m);
            }
            auto cn = Cubic(x, yn, ls);
            auto ck = Cubic(x, yk, ls);
            // Both fits must succeed. Otherwise v keeps the linear n and k, so the two parts are
            // not mixed from different methods.
            if (cn && ck) v = {*cn, *ck};
            else if (messages) messages->push_back(kCubicEqualX);
        }
        result = v;
    }
    return result;
}

ComplexIndex MetalSizeCorrection(Metal m, ComplexIndex bulk, double lambda, double radius)
{
    // At 0.5 um a radius of 0.03 is corrected, while 0.05 is not, since the limit itself is
    // excluded. A zero, negative or NaN radius also returns the bulk index.
    if (!(radius > 0.0 && radius < lambda / 10.0)) return bulk;
    const MetalConstants c = MetalConstantsOf(m);
    // The velocity is in m/s, so the radius has to be in metres before it divides it below.
    const double am = radius / 1e6;
    const double wp = c.plasmaEnergyEv * kTwoPi / kPlanckEvSeconds;  // Ep / hbar, rad/s
    const double w = kTwoPiC / (lambda * 1e-6);
    // The smaller the particle, the stronger the added damping. For gold with a radius of 0.01 um
    // the extra term is 1.40e6 / 1e-8 = 1.4e14, which raises 1.1e14 to 2.5e14 per second.
    const double gammaSmall = c.bulkDamping + c.fermiVelocity / am;
    const double e1 = bulk.n * bulk.n - bulk.k * bulk.k;
    const double e2 = 2.0 * bulk.n * bulk.k;
    const ComplexIndex wp2{wp * wp, 0.0};
    // Both denominators have a real part w^2 > 0, so the divisions always exist.
    const ComplexIndex drudeBulk = *ComplexDivide(wp2, {w * w, w * c.bulkDamping});
    const ComplexIndex drudeSmall = *ComplexDivide(wp2, {w * w, w * gammaSmall});
    // The Drude term enters the dielectric function with a minus sign. Adding the bulk term
    // therefore removes the bulk free-electron part, and subtracting the small-particle term puts
    // the new one in; with equal damping the two would cancel.
    return RootNonNegativeImag(e1 + drudeBulk.n - drudeSmall.n, e2 + drudeBulk.k - drudeSmall.k);
}

// ---- Data files ------------------------------------------------------------------------------

std::optional<ComplexIndex> FileIndex(const IndexTable& t, double lambda, bool cubic, std::vector<Message>* messages)
{
    const int N = t.rows();
    // The row count comes from the wavelengths alone, so shorter n or k columns are refused before
    // anything indexes them.
    if (N == 0 || static_cast<int>(t.n.size()) < N || static_cast<int>(t.k.size()) < N) return std::nullopt;
    if (N == 1) return ComplexIndex{t.n[0], t.k[0]};
    const float ls = static_cast<float>(lambda);
    std::optional<ComplexIndex> result;
    for (int i = 0; i < N - 1; ++i) {  // interval i+1 of rows 1..N
        const float a = static_cast<float>(t.lambda[i]);
        const float b = static_cast<float>(t.lambda[i + 1]);
        if (!(a <= ls && ls <= b)) continue;
        std::optional<ComplexIndex> v;
        // With 6 rows, intervals 0, 1 and 2 may use the cubic, while 3 and 4 are interpolated
        // linearly.
        if (cubic && i + 4 <= N) {  // 1-based: i + 3 <= N
            int first = i == 0 ? 0 : i - 1;
            double x[4], yn[4], yk[4];
            for (int j = 0; j < 4; ++j) {
                x[j] = t.lambda[first + j];
                yn[j] = t.n[first + j];
                yk[j] = t.k[first + j];
            }
            // The cubic is evaluated at the unrounded wavelength; the rounded one serves for the
            // bracket test and the linear fraction.
            auto cn = Cubic(x, yn, lambda);
            auto ck = Cubic(x, yk, lambda);
            if (cn && ck) v = ComplexIndex{*cn, *ck};
            else if (messages) messages->push_back(kCubicEqualX);
        }
        if (!v) {
            double width = t.lambda[i + 1] - t.lambda[i];
            // Distinct brackets can coincide in single precision, so the width is checked in
            // double before it divides. Skipping keeps the value an earlier interval may have left
            // in result.
            if (!(width > 0.0)) continue;  // zero-width interval: its neighbours give the value
            double f = (static_cast<double>(ls) - t.lambda[i]) / width;
            // ls is rounded but the row wavelengths are not, so f can slightly exceed 1. In the
            // last interval that would extrapolate past the file, so the last row is used as it
            // stands.
            if (f > 1.0 && i == N - 2) v = ComplexIndex{t.n[N - 1], t.k[N - 1]};
            else v = ComplexIndex{Lerp(t.n[i], t.n[i + 1], f), Lerp(t.k[i], t.k[i + 1], f)};
        }
        result = v;
    }
    // These two tests come after the loop and override it. Beyond the file the end row is held
    // constant; a NaN wavelength matches nothing and leaves the result empty.
    if (ls < static_cast<float>(t.lambda[0])) result = ComplexIndex{t.n[0], t.k[0]};
    if (ls > static_cast<float>(t.lambda[N - 1])) result = ComplexIndex{t.n[N - 1], t.k[N - 1]};
    return result;
}

}  // namespace materials
