/*
 * Computes the two scattering amplitudes of a sphere in a focused Gaussian beam as a double sum
 * over l and m. GaussianAmplitudes shows the order of work: limits from DeriveBeam, one beam
 * factor per l, shape tables for both signs of m, the sphere's coefficients an and bn, then the
 * sum over the angles. SeriesLimits passes through these steps, and BeamShapeCoeff1 clamps it in
 * place, so the later steps must use it after that call. Numbers are held either as plain doubles
 * or as a mantissa with a separate natural exponent. The long loops call the caller's hooks, and a
 * stop leaves finished parts in place.
 */
#include "beam/GaussianCore.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "beam/Factorials.h"
#include "numerics/Bessel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/MieAnBn.h"

namespace beam {

namespace {

using numerics::kPi;
using numerics::kTwoPi;

// Room for n objects of T, left unset: a table of a large sphere is written where the loops
// write it, its pages first touched there, between yields, not all at once before the first.
template <class T>
class UnsetTable {
public:
    // make_unique_for_overwrite leaves the bytes unset, where make_unique would zero them and so
    // touch the whole block. p_ is taken from store_, so store_ has to stay declared before it:
    // members are initialised in the order of declaration.
    explicit UnsetTable(std::size_t n)
        : store_(std::make_unique_for_overwrite<std::byte[]>(n * sizeof(T))),
          p_(reinterpret_cast<T*>(store_.get())),
          bytes_(n * sizeof(T))
    {}
    // No destructor of T runs here, so T has to be a type that needs none, as the complex numbers,
    // doubles and plain structs of this file are.
    ~UnsetTable() { GiveBackApart(bytes_, std::move(store_)); }
    UnsetTable(const UnsetTable&) = delete;
    UnsetTable& operator=(const UnsetTable&) = delete;
    // The const belongs to the table, not to its elements: a const table can still be written
    // through this. The index is not checked, and an element must be written before it is read.
    T& operator[](std::size_t i) const { return p_[i]; }
    T* data() const { return p_; }

private:
    std::unique_ptr<std::byte[]> store_;
    T* p_;
    // Kept because a unique_ptr to an array does not know its length, and the release needs it.
    std::size_t bytes_;
};

Cplx powDirect(Cplx z, int n)
{
    double re = 0, im = 0;
    numerics::ComplexPow(z.real(), z.imag(), n, re, im);
    return {re, im};
}

// z^n = mantissa e^E with the mantissa's modulus in [1, e); a zero base gives 1 for n = 0.
struct Scaled {
    Cplx m{1, 0};
    double E = 0;
};
// The logarithm of the modulus is multiplied by n, so the power itself is never formed and cannot
// overflow. For z = 10 and n = 3, L = 6.908, E = 6 and the mantissa is exp(0.908) = 2.479, and
// 2.479 e^6 = 1000.
Scaled powScaled(Cplx z, int n)
{
    if (n == 0) return {};
    const double r = std::abs(z);
    // Taken out before the logarithm, which would be minus infinity. This is the one case where
    // the mantissa is below 1.
    if (r == 0) return {{0, 0}, 0};
    double r1 = 0, angle = 0;
    numerics::RectangularPolar(z.real(), z.imag(), r1, angle);
    const double L = n * std::log(r);
    const double E = std::floor(L);
    const double e = std::exp(L - E);
    return {{e * std::cos(n * angle), e * std::sin(n * angle)}, E};
}

// sign(c) exp(ln|c| + e) part by part; a zero part stays zero.
double scalePart(double c, double e)
{
    if (c == 0) return 0;
    // The logarithms are added before the one exponential, so e may be far outside what exp could
    // take alone. With c = 1e-200 and e = 800, e^800 would overflow, but ln c + e = 339.5 gives a
    // result near 1e147.
    return std::copysign(std::exp(std::log(std::fabs(c)) + e), c);
}
Cplx scaleBy(Cplx c, double e) { return {scalePart(c.real(), e), scalePart(c.imag(), e)}; }

// Both tests are written negated so that a NaN, which fails every comparison, ends at INT32_MIN
// and never reaches the conversion.
std::int32_t clampedLong(double v)
{
    if (!(v > -2147483648.0)) return INT32_MIN;
    if (!(v < 2147483647.0)) return INT32_MAX;
    return numerics::CLng(v);
}

// Lazily filled powers of one base in either form.
struct PowerCache {
    Cplx base;
    bool scaled;
    std::vector<Cplx> direct;
    std::vector<Scaled> sc;
    PowerCache(Cplx b, bool s) : base(b), scaled(s) {}
    // Both lists belong to the old base and must go together. clear() keeps their capacity, so the
    // next order refills them without new allocations.
    void reset(Cplx b)
    {
        base = b;
        direct.clear();
        sc.clear();
    }
    // Fills every power from the present size up to n, so n must not be negative. The reference
    // points into the vector and ends with the next call that grows it or with reset().
    const Cplx& d(int n)
    {
        while (int(direct.size()) <= n) direct.push_back(powDirect(base, int(direct.size())));
        return direct[std::size_t(n)];
    }
    const Scaled& s(int n)
    {
        while (int(sc.size()) <= n) sc.push_back(powScaled(base, int(sc.size())));
        return sc[std::size_t(n)];
    }
};

// The two lists grow in step, and the size of frac stands for both. The results are copied out, so
// a second get() that grows the lists does not disturb the values of the first.
struct LogFactorialCache {
    std::vector<double> frac;
    std::vector<std::int32_t> whole;
    void get(int n, double& f, std::int32_t& w)
    {
        while (int(frac.size()) <= n) {
            double a = 0;
            std::int32_t b = 0;
            LogFactorial(int(frac.size()), a, b);
            frac.push_back(a);
            whole.push_back(b);
        }
        f = frac[std::size_t(n)];
        w = whole[std::size_t(n)];
    }
};

}  // namespace

// Gives the angle between 0 and 2 pi. The arctangent covers the right half plane only, so x0 < 0
// adds pi, and a negative result then adds 2 pi. For (-1, -1): pi/4 + pi = 5 pi/4; for (1, -1):
// -pi/4 + 2 pi = 7 pi/4.
double BeamAzimuthOf(double x0, double y0)
{
    double a;
    if (x0 != 0) {
        a = std::atan(y0 / x0);
        if (x0 < 0) a += kPi;
    } else {
        // On the y axis the quotient y0 / x0 has no value. A y0 not above 0 gives -pi/2, which the
        // next step turns into 3 pi/2; a centred beam gets that angle too.
        a = y0 > 0 ? kPi / 2 : -kPi / 2;
    }
    if (a < 0) a += kTwoPi;
    return a;
}

// The number of azimuthal orders grows with the root of the argument. For a = 100 + 50i it is (1 +
// 6.5) * 10 = 75. Below a real part of 6.5, and for a NaN, it is 7. The caller still clamps it to
// Lmax.
int MmaxOf(Cplx a)
{
    if (a.real() >= 6.5) return clampedLong((2 * std::fabs(a.imag()) / a.real() + 6.5) * std::sqrt(a.real()));
    return 7;
}

// Entry l is (l + 0.5) g Q with g = 2 s rho0 / w0, and entry 0 stays zero. With s = 0.05 and rho0
// = w0, g = 0.1 and entry 9 is 0.95 Q. There is at least one entry even for Lmax <= 0, so the last
// one can be read without a test.
void FillBesselArg(BeamDerived& d, const BeamGeometry& b, int Lmax)
{
    d.BesselArg.assign(std::size_t(std::max(Lmax, 0)) + 1, Cplx{0, 0});
    const double g = 2 * d.s * std::sqrt((b.x0 * b.x0 + b.y0 * b.y0) / (b.w0 * b.w0));
    for (int l = 1; l <= Lmax; ++l) {
        double re = 0, im = 0;
        numerics::ComplexMul((l + 0.5) * g, 0, d.Q.real(), d.Q.imag(), re, im);
        d.BesselArg[std::size_t(l)] = {re, im};
    }
}

BeamDerived DeriveBeam(const BeamGeometry& b, double x)
{
    BeamDerived d;
    // Tested before anything is divided by a length. The sphere's index does not enter the beam,
    // so 1 stands in for it and the test bounds x alone.
    if (!BeamSeriesDomain(b, x, Cplx{1, 0})) {
        d.refused = true;
        d.Lmax = d.NStop = d.Mmax = 0;
        d.BesselArg.assign(1, Cplx{0, 0});
        return d;
    }
    d.rho0 = std::sqrt(b.x0 * b.x0 + b.y0 * b.y0);
    d.azimuth = BeamAzimuthOf(b.x0, b.y0);
    d.k = kTwoPi * b.mediumIndex / b.wavelength;
    d.s = 1 / (d.k * b.w0);
    double qr = 0, qi = 0;
    // Q = 1 / (1 - 2 i s z0 / w0), which is 1 when the focus lies at z0 = 0. With s = 0.05 and z0
    // = 10 w0 it is 1 / (1 - i) = 0.5 + 0.5i.
    numerics::ComplexDiv(1, 0, 1, -2 * d.s * b.z0 / b.w0, qr, qi);
    d.Q = {qr, qi};
    // The series runs a little past the size parameter: for x = 1000 the sum is 1000 + 40.5 + 2 =
    // 1042.5 before rounding.
    d.NStop = clampedLong(x + 4.05 * std::pow(x, 1.0 / 3) + 2);
    d.Lmax = d.NStop;
    FillBesselArg(d, b, d.Lmax);
    // P_l^m vanishes for m > l: no azimuthal order beyond Lmax adds to any sum.
    d.Mmax = std::clamp(MmaxOf(d.BesselArg[std::size_t(std::max(d.Lmax, 0))]), 0, std::max(d.Lmax, 0));
    return d;
}

// Only reports: no value here changes the calculation, and nothing is refused. The inputs are
// divided by, so the lengths and the index must not be zero.
BeamWarnings CheckBeam(const BeamGeometry& b, double radius)
{
    BeamWarnings r;
    const double lambda = b.wavelength / b.mediumIndex;  // the wavelength in the medium
    const double s = 1 / ((kTwoPi * b.mediumIndex / b.wavelength) * b.w0);
    // The lower bound is the waist at which s is just 0.1, the limit of the confinement flag: s =
    // lambda / (2 pi w0) = 1 / 10 for w0 = 5 lambda / pi. The upper bound gives s = 1 / 15.
    r.recommendedLow = 5 * lambda / kPi;
    r.recommendedHigh = 7.5 * lambda / kPi;
    r.confinement = s > 0.1;
    const double zR = b.w0 * b.w0 * (kPi / lambda);
    // The waist whose Rayleigh range zR equals the radius, from pi w0^2 / lambda = radius.
    r.minimumW0 = std::sqrt(radius * lambda / kPi);
    // Set when the sphere, from -radius to radius along the axis, reaches outside z0 - zR .. z0 +
    // zR. For z0 = 0 that means zR < radius.
    r.spreading = b.z0 + zR < radius || b.z0 - zR > -radius;
    return r;
}

// C(l) = Q exp(-Q rho0^2 / w0^2) exp(-i k z0) exp(-Q t^2) with t = (l + 0.5) s. The factors
// without l are formed once in fr and fi. Entry 0 stays zero, as the sums start at l = 1.
std::vector<Cplx> BeamOrderFactors(const BeamGeometry& b, const BeamDerived& d, int Lmax)
{
    // The empty vector is the sign of refusal: BeamShapeCoeff1 finds it too short and refuses in
    // turn.
    if (Lmax > kBeamMaxOrder) return {};
    std::vector<Cplx> C(std::size_t(std::max(Lmax, 0)) + 1, Cplx{0, 0});
    const Cplx Q = d.Q;
    double ur = 0, ui = 0;
    numerics::ComplexMul(-Q.real(), -Q.imag(), (b.x0 * b.x0 + b.y0 * b.y0) / (b.w0 * b.w0), 0, ur, ui);
    double er = 0, ei = 0, fr = 0, fi = 0, pr = 0, pi = 0;
    numerics::ComplexExp(ur, ui, er, ei);
    numerics::ComplexMul(er, ei, Q.real(), Q.imag(), fr, fi);
    numerics::ComplexExp(0, -b.z0 / (d.s * b.w0), pr, pi);
    numerics::ComplexMul(fr, fi, pr, pi, fr, fi);
    for (int l = 1; l <= Lmax; ++l) {
        // t passes 1 near l = 1 / s, and beyond that the Gaussian cuts the orders off. With Q = 1
        // and s = 0.1, l = 30 has t = 3.05 and a factor exp(-9.3), about 9e-5.
        const double t = (l + 0.5) * d.s;
        double cr = 0, ci = 0, xr = 0, xi = 0;
        numerics::ComplexExp(-Q.real() * t * t, -Q.imag() * t * t, xr, xi);
        numerics::ComplexMul(fr, fi, xr, xi, cr, ci);
        C[std::size_t(l)] = {cr, ci};
    }
    return C;
}

void ReleaseTables(BeamShapeCoefficients& B)
{
    GiveBackApart(BytesHeld(B.Sum, B.Diff, B.SumNeg, B.DiffNeg), std::move(B.Sum), std::move(B.Diff),
                  std::move(B.SumNeg), std::move(B.DiffNeg));
    // A moved-from vector is valid but its content is unspecified, so clear() makes sure that the
    // tables are empty. GaussianSeries then refuses them by their size.
    B.Sum.clear(), B.Diff.clear(), B.SumNeg.clear(), B.DiffNeg.clear();
}

void ReleaseTables(AngularTables& t)
{
    GiveBackApart(BytesHeld(t.E, t.F, t.G, t.I) + BytesHeld(t.H, t.J), std::move(t.E), std::move(t.F), std::move(t.G),
                  std::move(t.I), std::move(t.H), std::move(t.J));
    t.E.clear(), t.F.clear(), t.G.clear(), t.I.clear(), t.H.clear(), t.J.clear();
}

// For each (l, m) the terms T(j, m - 1) and T(j, m + 1) are summed over j: S1 is their sum, S2
// their difference. Multiplied by K C(l), they become the entries of Sum and Diff, or of SumNeg
// and DiffNeg for negative m. L is also an output: its limits come back clamped, and Jmax reports
// where the last sum over j was cut off.
BeamShapeCoefficients BeamShapeCoeff1(const BeamGeometry& b, const BeamDerived& d, const std::vector<Cplx>& C,
                                      SeriesLimits& L, const BeamShapeProgress* progress)
{
    BeamShapeCoefficients B;
    // The tables hold m = 0 .. Lmax (P_l^m vanishes beyond); no order below 0.
    L.Lmax = std::max(L.Lmax, 0);
    L.Mmax = std::clamp(L.Mmax, 0, L.Lmax);
    // One column more than m = 0 .. Mmax needs. GaussianSeries works out the same size from B.Mmax
    // when it checks the tables, so the two formulas must change together.
    const std::size_t n = (std::size_t(L.Lmax) + 1) * (std::size_t(L.Mmax) + 2);
    if (L.Lmax > kBeamMaxOrder || C.size() < std::size_t(L.Lmax) + 1 || n > kBeamMaxShapeEntries) {
        B.refused = true;
        return B;
    }
    B.Lmax = L.Lmax;
    B.Mmax = L.Mmax;
    auto asked = [progress] { return progress && progress->stopRequested && progress->stopRequested(); };
    try {
        // Tables of a large drop take up to gigabytes: they are cleared a slice at a time, Stop
        // asked between slices. Once it is heard nothing more is cleared and the tables are given
        // back empty, at no more cost than what was cleared (the series refuses tables of
        // another size).
        std::array<std::vector<Cplx>*, 4> tables{&B.Sum, &B.Diff, &B.SumNeg, &B.DiffNeg};
        // All four are reserved before any is cleared: a lack of memory shows at once, and the
        // resizes below never have to move what is already there.
        for (std::vector<Cplx>* t : tables) t->reserve(n);
        for (std::size_t done = 0; done < n;) {
            done = std::min(n, done + kBeamShapeClearSlice);
            for (std::vector<Cplx>* t : tables) t->resize(done, Cplx{0, 0});
            if (done < n && asked()) {
                ReleaseTables(B);
                return B;
            }
        }
    } catch (const std::bad_alloc&) {
        // A fresh object is returned, so the tables reserved before the failure are freed with B
        // and the limits read 0.
        return BeamShapeCoefficients{0, 0, true, {}, {}, {}, {}};
    }
    const double eps = L.cutoff;
    const bool scaled = L.scaled();
    // v is the conjugate of u. For a centred beam both are 0, and in the scaled form, where 0^0 =
    // 1, only j = 0 with nu = 0 adds to the sums: m = 1 and m = -1 alone are left.
    const Cplx u = Cplx(b.x0, b.y0) / b.w0;
    const Cplx v = Cplx(b.x0, -b.y0) / b.w0;
    PowerCache up(u, scaled), vp(v, scaled), tp({0, 0}, scaled);
    LogFactorialCache lf;
    // The table ends at 98!, about 9.4e153. The product of two such entries, 8.9e307, still fits a
    // double; with 99! it would not.
    double fact[99];
    for (int k = 0; k < 99; ++k) fact[k] = Factorial(k);
    std::vector<Cplx> uv(99 * 99);
    std::vector<char> known(99 * 99, 0);

    // T(j, nu) = t^j v^(j - sigma) u^sigma / ((j - sigma)! sigma!), sigma = (j - nu) / 2.
    auto term = [&](int j, int nu) -> Cplx {
        // The powers are sigma = (j - nu) / 2 of u and a = (j + nu) / 2 of v: j = 5 and nu = 1
        // give 2 and 3. hasTerm must hold first, or the halves are not whole or are negative.
        const int sigma = (j - nu) / 2;
        const int a = j - sigma;
        if (!scaled) {
            // Past the factorial table a term counts as zero.
            if (sigma >= 99 || a >= 99) return {0, 0};
            // u^sigma v^a / (a! sigma!) does not depend on l: formed once per call.
            const std::size_t k = std::size_t(a) * 99 + std::size_t(sigma);
            if (!known[k]) {
                const Cplx V = vp.d(a) / (fact[a] * fact[sigma]);
                uv[k] = up.d(sigma) * V;
                known[k] = 1;
            }
            // Only the power of t changes with l, so uv outlives the reset of tp. The bases of up
            // and vp must stay fixed for the whole call.
            return uv[k] * tp.d(j);
        }
        double fa = 0, fb = 0;
        std::int32_t Na = 0, Nb = 0;
        lf.get(a, fa, Na);
        lf.get(sigma, fb, Nb);
        const Scaled& Sv = vp.s(a);
        const Scaled& Su = up.s(sigma);
        const Scaled& St = tp.s(j);
        // The two fractions add up to less than 2, so dividing by them here keeps the mantissa of
        // ordinary size. M has a modulus between e^-2 and e^3, or is zero.
        const Cplx Mv = scaleBy(Sv.m, -(fa + fb));
        const Cplx M = (Su.m * Mv) * St.m;
        // The whole exponents are added up before any exponential is taken, so large powers and
        // large factorials cancel here instead of overflowing one by one.
        const double E = Sv.E + St.E + Su.E - double(Na) - double(Nb);
        return scaleBy(M, E);
    };
    // A term exists when j reaches |nu| and has its parity. For m = 2, nu = 1 has j = 1, 3, 5 and
    // so on, and nu = 3 starts at j = 3.
    auto hasTerm = [](int j, int nu) { return j >= std::abs(nu) && ((j - nu) & 1) == 0; };

    // Pass 0 covers m = 0 .. Mmax, pass 1 covers m = -1 .. -Mmax. With Mmax = 0 the second pass
    // has no m to do but still reports its orders.
    for (int pass = 0; pass < 2; ++pass) {
        for (int l = 1; l <= L.Lmax; ++l) {
            // t = (l + 0.5) s Q belongs to this l alone, so the powers of the order before must be
            // dropped.
            tp.reset(Cplx((l + 0.5) * d.s, 0) * d.Q);
            const int mFirst = pass == 0 ? 0 : -1;
            const int mLast = pass == 0 ? L.Mmax : -L.Mmax;
            const int step = pass == 0 ? 1 : -1;
            for (int m = mFirst; pass == 0 ? m <= mLast : m >= mLast; m += step) {
                Cplx S1{0, 0}, S2{0, 0};
                // Stays 0 when the sum runs to Jmax1 without meeting the cutoff.
                L.Jmax = 0;
                for (int j = 0; j <= L.Jmax1; ++j) {
                    Cplx T1{0, 0};
                    if (hasTerm(j, m - 1)) {
                        T1 = term(j, m - 1);
                        S1 += T1;
                        S2 += T1;
                    }
                    // The cutoff is tested only where m + 1 has a term. For m = 3, j = 2 adds T(2,
                    // 2) alone, and the first test comes at j = 4. The terms of that j have
                    // already been added when the loop ends.
                    if (!hasTerm(j, m + 1)) continue;
                    const Cplx T2 = term(j, m + 1);
                    S1 += T2;
                    S2 -= T2;
                    if (std::fabs(T1.real()) <= eps && std::fabs(T1.imag()) <= eps && std::fabs(T2.real()) <= eps &&
                        std::fabs(T2.imag()) <= eps) {
                        L.Jmax = j;
                        break;
                    }
                }
                const int am = std::abs(m);
                Cplx K;
                if (m == 0) {
                    // The product passes the 32-bit range from l = 32768 on, hence the wider type.
                    // For l = 1, K = (4 / 3) i.
                    const long long twoLL = 2LL * l * (l + 1);
                    K = {0, double(twoLL) / (2 * l + 1)};
                } else {
                    // (-i / (l + 0.5))^(|m| - 1): the same factor for m and -m. It shrinks quickly
                    // with |m| and may underflow to zero.
                    K = powDirect(Cplx(0, -1 / (l + 0.5)), am - 1);
                }
                const Cplx P = K * C[std::size_t(l)];
                const Cplx P1(P.imag(), -P.real());  // P / i
                // A factor that has underflowed to zero gives a zero entry without the product,
                // since zero times an infinite sum would be NaN.
                const Cplx sum = (P.real() == 0 && P.imag() == 0) ? Cplx{0, 0} : P * S1;
                const Cplx diff = (P1.real() == 0 && P1.imag() == 0) ? Cplx{0, 0} : P1 * S2;
                if (pass == 0) {
                    B.Sum[B.at(l, am)] = sum;
                    B.Diff[B.at(l, am)] = diff;
                } else {
                    // Negative orders are filed under |m|. Column 0 of these two tables keeps its
                    // zeros, as this pass starts at m = -1.
                    B.SumNeg[B.at(l, am)] = sum;
                    B.DiffNeg[B.at(l, am)] = diff;
                }
                // On a stop the tables go back as far as they are filled, with zeros beyond and
                // without being marked as refused. The caller has to remember that it asked for
                // the stop.
                if (asked()) return B;
            }
            if (progress && progress->orderDone) progress->orderDone(pass, l, L.Jmax);
        }
        if (progress && progress->passDone) progress->passDone(pass, L.Jmax);
    }
    return B;
}

bool AngularFunctions(double theta, int Lmax, int Mmax, int Mmax1, AngularTables& t,
                      const std::function<bool(std::int64_t)>& columnDone)
{
    // Rows n = 0 .. Lmax + 1 hold m <= n only: an m beyond Lmax has no row of its own.
    Lmax = std::max(Lmax, 0);
    Mmax = std::clamp(Mmax, 0, Lmax);
    t.Lmax = Lmax;
    t.Mmax = Mmax;
    t.scaled = Mmax >= Mmax1;
    const std::size_t rows = std::size_t(Lmax + 2), cols = std::size_t(Mmax + 2);
    t.E.assign(rows, 0.0);
    t.F.assign(rows, 0.0);
    // The zeros matter: the recurrence for order m reads G(m - 1, m), which is never written, as
    // its value 0.
    t.G.assign(rows * cols, 0.0);
    t.I.assign(rows * cols, 0.0);
    if (t.scaled) {
        t.H.assign(rows * cols, 0);
        t.J.assign(rows * cols, 0);
    } else {
        t.H.clear();
        t.J.clear();
    }
    const double s = std::sin(theta), c = std::cos(theta);
    t.SinTheta = s;
    t.CosTheta = c;
    auto& E = t.E;
    auto& F = t.F;
    E[0] = 1;
    E[1] = c;
    // The three-term recurrence of the Legendre polynomials and that of their derivatives. For n =
    // 1 it gives E[2] = 1.5 c^2 - 0.5; for n = 2, F[2] = 2 c + c = 3 c.
    for (int n = 1; n <= Lmax; ++n) {
        E[std::size_t(n + 1)] =
            (double(2 * n + 1) / (n + 1)) * c * E[std::size_t(n)] - (double(n) / (n + 1)) * E[std::size_t(n - 1)];
        F[std::size_t(n)] = n * E[std::size_t(n - 1)] + c * F[std::size_t(n - 1)];
        t.I[t.at(n, 0)] = -s * F[std::size_t(n)];
    }
    // The functions of order m done: true to go on.
    const auto carryOn = [&columnDone, Lmax](int m) { return !columnDone || columnDone(std::int64_t(Lmax - m + 1)); };
    if (!carryOn(0)) return false;
    auto& G = t.G;
    auto& I = t.I;
    if (!t.scaled) {
        for (int m = 1; m <= Mmax; ++m) {
            // The column starts from (2m - 1)!! s^(m - 1): for m = 3 that is 15 s^2. Dividing by
            // the sine in advance keeps G finite at theta = 0, where P_n^m / sin(theta) could not
            // be formed.
            G[t.at(m, m)] = Factorial2(2 * m - 1) * (m == 1 ? 1.0 : std::pow(s, m - 1));
            for (int n = m; n <= Lmax; ++n) {
                const double gn = G[t.at(n, m)], gp = G[t.at(n - 1, m)];
                G[t.at(n + 1, m)] = (double(2 * n + 1) / (n - m + 1)) * c * gn - (double(n + m) / (n - m + 1)) * gp;
                I[t.at(n, m)] = n * c * gn - (n + m) * gp;
            }
            if (!carryOn(m)) return false;
        }
        return true;
    }
    auto& H = t.H;
    auto& J = t.J;
    for (int m = 1; m <= Mmax; ++m) {
        double L2 = 0;
        LogFactorial2(2 * m - 1, L2);
        // s^0 = 1 also at s = 0, so that G(1, 1) = 1 there as in the direct form.
        double tt = L2, sign = 1;
        if (m > 1) {
            if (s > 0) tt = (m - 1) * std::log(s) + L2;
            else if (s < 0) {
                // The sine is negative for the negative angles. Its logarithm is taken of -s, and
                // an odd power gets its sign back through sign.
                tt = (m - 1) * std::log(-s) + L2;
                sign = (m - 1) % 2 ? -1 : 1;
            } else {
                // At s = 0 every power above the zeroth vanishes. The huge negative logarithm
                // fails the test below, so the start value stays zero.
                tt = -1e300;
            }
        }
        // A start value below e^-700, about 1e-304, is left at zero, and the recurrence then keeps
        // the whole column at zero.
        if (tt > -700) {
            const double h = std::floor(tt);
            H[t.at(m, m)] = std::int32_t(h);
            G[t.at(m, m)] = sign * std::exp(tt - h);
        }
        for (int n = m; n <= Lmax; ++n) {
            const std::size_t cur = t.at(n, m), prev = t.at(n - 1, m), next = t.at(n + 1, m);
            // Brings the previous value to the exponent of the current one, so that the two
            // mantissas can be combined. A zero has no exponent of its own and is left out.
            const double gp = G[prev] == 0 ? 0.0 : G[prev] * std::exp(double(H[prev]) - double(H[cur]));
            double wv = (double(2 * n + 1) / (n - m + 1)) * c * G[cur] - (double(n + m) / (n - m + 1)) * gp;
            // The logarithm is taken of nonzero values only; a zero keeps the zeros of assign().
            // The floor splits the result again into a whole exponent and a mantissa in [1, e).
            if (wv != 0) {
                const double tv = std::log(std::fabs(wv)) + H[cur];
                const double h = std::floor(tv);
                H[next] = std::int32_t(h);
                G[next] = std::copysign(std::exp(tv - h), wv);
            }
            // The derivative uses the same rescaled gp but gets its own exponent in J, since it
            // may differ much in size from G.
            wv = n * c * G[cur] - (n + m) * gp;
            if (wv != 0) {
                const double tv = std::log(std::fabs(wv)) + H[cur];
                const double h = std::floor(tv);
                J[cur] = std::int32_t(h);
                I[cur] = std::copysign(std::exp(tv - h), wv);
            }
        }
        if (!carryOn(m)) return false;
    }
    return true;
}

// The second kind grows with n and is stable when run upward. The first kind falls off beyond n =
// x and would lose its digits that way, so it comes from the library routine. x must not be zero.
void Besh(double x, int N, int /*startOrder*/, std::vector<double>& j, std::vector<double>& y)
{
    // At least two entries, because y[1] is written even for N = 0.
    const int top = std::max(N, 1);
    y.assign(std::size_t(top) + 1, 0.0);
    y[0] = -std::cos(x) / x;
    y[1] = y[0] / x - std::sin(x) / x;
    for (int n = 2; n <= top; ++n)
        y[std::size_t(n)] = ((2.0 * n - 1) / x) * y[std::size_t(n - 1)] - y[std::size_t(n - 2)];

    numerics::SphericalBesselJ(x, top, j);
}

// Finds the sphere's coefficients from the logarithmic derivatives D of the inner field at m x and
// the spherical Bessel functions at x. Both results have Lmax + 1 entries with entry 0 left zero.
void ChenAnBn(double x, Cplx m, int NStop, int Lmax, std::vector<Cplx>& an, std::vector<Cplx>& bn)
{
    const Cplx mx = m * x;
    if (!std::isfinite(x) || !std::isfinite(std::abs(mx)) || std::abs(mx) > numerics::kMieMaxOrder || Lmax < 0 ||
        Lmax > numerics::kMieMaxOrder) {
        // No recurrence can start beyond the longest series: no coefficients.
        an.assign(std::size_t(std::clamp(Lmax, 0, numerics::kMieMaxOrder)) + 1, Cplx{0, 0});
        bn = an;
        return;
    }
    // The downward recurrence starts from an arbitrary 0, and the error of that dies out on the
    // way. For Lmax = NStop = 1042 and |m x| = 1500 it starts at 1700.
    const double start = std::floor(std::max({double(Lmax), double(NStop), std::abs(mx)})) + 200;
    const std::int32_t N1 = std::int32_t(std::min(start, 2147483000.0));
    std::vector<Cplx> D(std::size_t(Lmax) + 1, Cplx{0, 0});
    Cplx Dn{0, 0};
    // Orders above Lmax serve only to settle the recurrence, so they are not stored. The last
    // step, n = Lmax + 1, yields D of Lmax.
    for (std::int32_t n = N1; n >= Lmax + 1; --n) Dn = double(n) / mx - 1.0 / (Dn + double(n) / mx);
    D[std::size_t(Lmax)] = Dn;
    for (int n = Lmax; n >= 1; --n) D[std::size_t(n - 1)] = double(n) / mx - 1.0 / (D[std::size_t(n)] + double(n) / mx);
    std::vector<double> jn, yn;
    const int startOrder = int(std::floor(std::sqrt(x + 101))) + Lmax;
    Besh(x, Lmax, startOrder, jn, yn);
    an.assign(std::size_t(Lmax) + 1, Cplx{0, 0});
    bn.assign(std::size_t(Lmax) + 1, Cplx{0, 0});
    // Entries after the break keep their zeros from assign().
    for (int n = 1; n <= Lmax; ++n) {
        // Beyond the range of y_n the coefficients are far below any double.
        if (!std::isfinite(yn[std::size_t(n)]) || !std::isfinite(yn[std::size_t(n - 1)])) break;
        const double jc = jn[std::size_t(n)], jp = jn[std::size_t(n - 1)];
        // The usual formulas use x j_n and x h_n. The factor x cancels between numerator and
        // denominator, so the plain functions j + i y serve here.
        const Cplx hc(jc, yn[std::size_t(n)]), hp(jp, yn[std::size_t(n - 1)]);
        const Cplx A = D[std::size_t(n)] / m + double(n) / x;
        const Cplx Bc = m * D[std::size_t(n)] + double(n) / x;
        an[std::size_t(n)] = (A * jc - jp) / (A * hc - hp);
        bn[std::size_t(n)] = (Bc * jc - jp) / (Bc * hc - hp);
    }
}

// Adds the sums for the angles nMin .. nMax onto S1 and S2, so the caller clears them first if it
// wants the sums alone. False means either that the sizes do not fit, with nothing touched, or
// that a stop was asked for, with the finished angles already added.
bool GaussianSeries(const BeamGeometry& b, const SeriesLimits& L, const BeamShapeCoefficients& B,
                    const std::vector<Cplx>& an, const std::vector<Cplx>& bn, const SeriesOptions& o, int nMin,
                    int nMax, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, const SeriesHooks& hooks)
{
    const int Lmax = L.Lmax, Mmax = L.Mmax;
    const std::size_t shape = (std::size_t(std::max(Lmax, 0)) + 1) * (std::size_t(std::max(B.Mmax, 0)) + 2);
    // The loops below index without checks and rely on this test, which covers the amplitudes, the
    // coefficients and all four shape tables. An empty table, as after a refusal or a stop during
    // clearing, fails here.
    const bool fits = std::isfinite(o.angleStep * std::max(nMax, 1)) && nMin >= 0 && nMax <= kBeamMaxAngleIndex &&
                      S1.size() > std::size_t(std::max(nMax, 0)) && S2.size() > std::size_t(std::max(nMax, 0)) &&
                      Lmax >= 0 && Mmax >= 0 && Lmax <= B.Lmax && Mmax <= B.Mmax && an.size() > std::size_t(Lmax) &&
                      bn.size() > std::size_t(Lmax) && B.Sum.size() >= shape && B.Diff.size() >= shape &&
                      B.SumNeg.size() >= shape && B.DiffNeg.size() >= shape;
    if (!fits) return false;
    const std::size_t cols = std::size_t(Mmax + 1);
    // The angle-independent factors of the six contributions: per (l, m) the coefficient that
    // multiplies tau (or pi) of that angle. k1: term 1 (m = 0), k2/k3: terms 2 and 3.
    // The tables of terms 2 and 3 are written wherever they are read (0 < m <= min(l, Mmax)) and
    // left unset elsewhere.
    std::vector<Cplx> k1a(std::size_t(Lmax) + 1), k1b(std::size_t(Lmax) + 1);
    const std::size_t cells = std::size_t(Lmax + 1) * cols;
    // One block holds four tables of (Lmax + 1) by (Mmax + 1) entries, laid end to end with l as
    // the outer index.
    const UnsetTable<Cplx> kStore(4 * cells);
    Cplx* const k2a = kStore.data();
    Cplx* const k2b = k2a + cells;
    Cplx* const k3a = k2b + cells;
    Cplx* const k3b = k3a + cells;
    const Cplx i1(0, 1);
    // The factors of a large sphere take as long as many angles: the window is asked per order.
    const auto stopping = [&hooks] { return hooks.stopRequested && hooks.stopRequested(); };
    // The terms done since the last yield; a yield after kBeamTermsPerYield of them, and after
    // every angle. False: a stop was asked for.
    std::int64_t sinceYield = 0;
    const auto yieldNow = [&] {
        sinceYield = 0;
        if (hooks.yield) hooks.yield();
        return !stopping();
    };
    // Adds to the count and returns true without calling the window until the count is full.
    // Callers must leave at once on false.
    const auto worked = [&](std::int64_t terms) {
        sinceYield += terms;
        return sinceYield < kBeamTermsPerYield || yieldNow();
    };
    // A factor of (l, m) costs about four terms of a sum: two phase factors and a dozen products.
    for (int l = 1; l <= Lmax; ++l) {
        // The stop is asked for at every order, even when no yield is due.
        if (stopping() || !worked(4 * (std::min(l, Mmax) + 1))) return false;
        // (2l + 1) / (2l (l + 1)): 3/4 for l = 1 and 5/12 for l = 2. The wider type keeps the
        // product within range for large l.
        const double El = double(2 * l + 1) / double(2LL * l * (l + 1));
        const Cplx a = an[std::size_t(l)], bb = bn[std::size_t(l)];
        const Cplx T0 = B.Sum[B.at(l, 0)], U0 = B.Diff[B.at(l, 0)];
        k1a[std::size_t(l)] = El * (U0 * bb);
        k1b[std::size_t(l)] = El * ((o.lock ? T0 : U0) * a);
        for (int m = 1; m <= std::min(l, Mmax); ++m) {
            // The phases of m and -m. Both signs are folded into one factor here, so the sums over
            // the angles run over positive m only.
            const Cplx e = std::polar(1.0, m * b.phi), ec = std::polar(1.0, -m * b.phi);
            const Cplx T = B.Sum[B.at(l, m)], U = B.Diff[B.at(l, m)];
            const Cplx Tn = B.SumNeg[B.at(l, m)], Un = B.DiffNeg[B.at(l, m)];
            const std::size_t k = std::size_t(l) * cols + std::size_t(m);
            k2a[k] = (i1 * (m * El) * a) * (Tn * ec - T * e);
            k2b[k] = (El * a) * (o.lock ? T * e + Tn * ec : -std::conj(U) * e - std::conj(Un) * ec);
            k3a[k] = (El * bb) * (U * e + Un * ec);
            k3b[k] = (i1 * (m * El) * bb) * (o.lock ? U * e - Un * ec : std::conj(Tn) * ec - std::conj(T) * e);
        }
    }
    using Conv = SeriesOptions::Convergence;
    // The sums of one angle go into the amplitudes; then the window may run and stop the loop.
    auto finishAngle = [&](int j, Cplx s1, Cplx s2) {
        S1[std::size_t(j)][0] += s1.real();
        S1[std::size_t(j)][1] += s1.imag();
        S2[std::size_t(j)][0] += s2.real();
        S2[std::size_t(j)][1] += s2.imag();
        return yieldNow();
    };
    // Direct arithmetic without convergence recording: the associated functions are run up in
    // n for each m and summed as they come, with the recurrence factors of the call and the
    // four coefficients of (l, m) side by side in m-major order.
    if (!L.scaled() && o.convergence == Conv::Off) {
        // a goes into S1 and b into S2; the digit is the number of the term.
        struct K4 {
            Cplx a2, b2, a3, b3;
        };
        const std::size_t rows = std::size_t(Lmax) + 1;
        // Written for l >= m, where they are read.
        const UnsetTable<K4> K(rows * cols);
        const UnsetTable<double> ra(rows * cols), rb(rows * cols);
        // Holds (2m - 1)!! alone; the power of the sine is multiplied in for each angle.
        std::vector<double> start(cols);
        for (int m = 1; m <= Mmax; ++m) {
            if (stopping() || !worked(Lmax - m + 1)) return false;
            start[std::size_t(m)] = Factorial2(2 * m - 1);
            for (int l = m; l <= Lmax; ++l) {
                // k runs over l within one m, the order in which the inner loop below reads; q is
                // the place in the tables above, which run over m within one l.
                const std::size_t k = std::size_t(m) * rows + std::size_t(l),
                                  q = std::size_t(l) * cols + std::size_t(m);
                // Terms and amplitudes that are switched off become zero factors, so the innermost
                // loop needs no tests.
                K[k] = {o.skipS1 || !o.term2 ? Cplx{0, 0} : k2a[q], o.skipS2 || !o.term2 ? Cplx{0, 0} : k2b[q],
                        o.skipS1 || !o.term3 ? Cplx{0, 0} : k3a[q], o.skipS2 || !o.term3 ? Cplx{0, 0} : k3b[q]};
                // The recurrence factors do not depend on the angle. For m = 1 and l = 2 they are
                // 5/2 and 3/2.
                ra[k] = double(2 * l + 1) / (l - m + 1);
                rb[k] = double(l + m) / (l - m + 1);
            }
        }
        for (int j = nMin; j <= nMax; ++j) {
            if (hooks.progress) hooks.progress(j - nMin, nMax - nMin);
            // Index 1 is the angle 0 and index 0 lies one step before it. The shifted form takes
            // pi off, which gives negative angles and sines.
            double theta = (j - 1) * o.angleStep;
            if (o.shifted) theta -= numerics::kPi;
            const double sn = std::sin(theta), c = std::cos(theta);
            Cplx s1{0, 0}, s2{0, 0};
            if (o.term1) {
                double Ep = 1, Ec = c, Fp = 0;  // P_(n-1), P_n, P'_(n-1)
                for (int l = 1; l <= Lmax; ++l) {
                    const double Fc = l * Ep + c * Fp;
                    const double En = (double(2 * l + 1) / (l + 1)) * c * Ec - (double(l) / (l + 1)) * Ep;
                    const double tau = -sn * Fc;
                    if (!o.skipS1) s1 += k1a[std::size_t(l)] * tau;
                    if (!o.skipS2) s2 += k1b[std::size_t(l)] * tau;
                    Ep = Ec;
                    Ec = En;
                    Fp = Fc;
                }
                if (!worked(Lmax)) return false;
            }
            if (o.term2 || o.term3) {
                double s1r = 0, s1i = 0, s2r = 0, s2i = 0;
                for (int m = 1; m <= Mmax; ++m) {
                    // gp = 0 is the function of degree m - 1, which vanishes.
                    double gp = 0, gc = start[std::size_t(m)] * (m == 1 ? 1.0 : std::pow(sn, m - 1));
                    const std::size_t base = std::size_t(m) * rows;
                    for (int l = m; l <= Lmax; ++l) {
                        const std::size_t k = base + std::size_t(l);
                        // Needs the values of degrees l and l - 1, so it comes before the step
                        // that moves gp and gc on.
                        const double tau = l * c * gc - (l + m) * gp;
                        const double pi = gc;
                        const K4& q = K[k];
                        s1r += q.a2.real() * pi + q.a3.real() * tau;
                        s1i += q.a2.imag() * pi + q.a3.imag() * tau;
                        s2r += q.b2.real() * tau + q.b3.real() * pi;
                        s2i += q.b2.imag() * tau + q.b3.imag() * pi;
                        const double gn = ra[k] * c * gc - rb[k] * gp;
                        gp = gc;
                        gc = gn;
                    }
                    if (!worked(Lmax - m + 1)) return false;
                }
                s1 += Cplx(s1r, s1i);
                s2 += Cplx(s2r, s2i);
            }
            if (!finishAngle(j, s1, s2)) return false;
        }
        return true;
    }
    AngularTables t;
    const ReleasedOnExit<AngularTables> released{t};
    for (int j = nMin; j <= nMax; ++j) {
        if (hooks.progress) hooks.progress(j - nMin, nMax - nMin);
        double theta = (j - 1) * o.angleStep;
        if (o.shifted) theta -= numerics::kPi;
        // The counter is passed in as columnDone, so the window also gets its turns while the
        // tables of one angle are being filled.
        if (!AngularFunctions(theta, Lmax, Mmax, L.Mmax1, t, worked)) return false;
        Cplx s1{0, 0}, s2{0, 0};
        // Stores the size of one contribution under (l, m). Each angle overwrites the one before,
        // so the last angle remains. Cells outside the caller's table are skipped.
        auto record = [&](int term, int row, int m, Cplx c1, Cplx c2) {
            if (o.convergence != Conv::LvM || !o.convLvMRecords || !o.conv[term]) return;
            auto& tab = *o.conv[term];
            if (row < 0 || std::size_t(row) >= tab.size() || std::size_t(m) >= tab[std::size_t(row)].size()) return;
            if (o.convPerp ? o.skipS1 : o.skipS2) return;
            tab[std::size_t(row)][std::size_t(m)] = std::abs(o.convPerp ? c1 : c2);
        };
        // Relates the sum of one order m to the running total of the angle. It must be called
        // after that sum has been added to s1 and s2. A total of zero leaves the cell as it was.
        auto ratio = [&](int term, int m, Cplx sumPerp, Cplx sumPar) {
            if (o.convergence != Conv::AngleVM || !o.conv[term]) return;
            const double r = std::abs(o.convPerp ? sumPerp : sumPar);
            const double q = std::abs(o.convPerp ? s1 : s2);
            auto& tab = *o.conv[term];
            const int row = j - nMin;
            if (q > 0 && row >= 0 && std::size_t(row) < tab.size() && std::size_t(m) < tab[std::size_t(row)].size())
                tab[std::size_t(row)][std::size_t(m)] = r / q;
        };
        if (o.term1) {
            Cplx p{0, 0}, q{0, 0};
            for (int l = 1; l <= Lmax; ++l) {
                const double tau = t.I[t.at(l, 0)];
                const Cplx c1 = o.skipS1 ? Cplx{0, 0} : k1a[std::size_t(l)] * tau;
                const Cplx c2 = o.skipS2 ? Cplx{0, 0} : k1b[std::size_t(l)] * tau;
                p += c1;
                q += c2;
                record(0, l, 0, c1, c2);
            }
            s1 += p;
            s2 += q;
            ratio(0, 0, p, q);
            if (!worked(Lmax)) return false;
        }
        for (int term = 1; term <= 2; ++term) {
            if (term == 1 ? !o.term2 : !o.term3) continue;
            const auto& ka = term == 1 ? k2a : k3a;  // S1 factor: pi (term 2) or tau (term 3)
            const auto& kb = term == 1 ? k2b : k3b;  // S2 factor: tau (term 2) or pi (term 3)
            for (int m = 1; m <= Mmax; ++m) {
                Cplx p{0, 0}, q{0, 0};
                for (int l = m; l <= Lmax; ++l) {
                    const std::size_t k = std::size_t(l) * cols + std::size_t(m);
                    const std::size_t a = t.at(l, m);
                    Cplx c1{0, 0}, c2{0, 0};
                    if (!t.scaled) {
                        const double pi = t.G[a], tau = t.I[a];
                        if (!o.skipS1) c1 = ka[k] * (term == 1 ? pi : tau);
                        if (!o.skipS2) c2 = kb[k] * (term == 1 ? tau : pi);
                    } else {
                        const double pi = t.G[a], tau = t.I[a];
                        const double ePi = t.H[a], eTau = t.J[a];
                        // The exponent is applied to the finished product, so a tiny coefficient
                        // and a huge angular function can meet without either overflowing.
                        if (!o.skipS1) c1 = scaleBy(ka[k] * (term == 1 ? pi : tau), term == 1 ? ePi : eTau);
                        if (!o.skipS2) c2 = scaleBy(kb[k] * (term == 1 ? tau : pi), term == 1 ? eTau : ePi);
                    }
                    p += c1;
                    q += c2;
                    record(term, l, m, c1, c2);
                }
                s1 += p;
                s2 += q;
                ratio(term, m, p, q);
                if (!worked(Lmax - m + 1)) return false;
            }
        }
        if (!finishAngle(j, s1, s2)) return false;
    }
    return true;
}

bool BeamSeriesDomain(const BeamGeometry& b, double x, Cplx m)
{
    // Lengths are squared and phases taken of them: beyond kBeamMaxLength no digit is left.
    auto held = [](double v) { return std::fabs(v) <= kBeamMaxLength; };
    // The comparisons are false for a NaN, so a NaN in any of these fields is refused as well.
    const bool geometry = held(b.x0) && held(b.y0) && held(b.z0) && held(b.phi) && held(b.w0) && b.w0 > 0 &&
                          std::isfinite(b.wavelength) && b.wavelength > 0 && std::isfinite(b.mediumIndex) &&
                          b.mediumIndex > 0;
    if (!geometry) return false;
    const double s = 1 / (kTwoPi * b.mediumIndex / b.wavelength * b.w0);
    // s = 0: the wave number k = 2 pi n / lambda is beyond the double range.
    return std::isfinite(s) && s > 0 && s <= kBeamMaxS && std::isfinite(x) && x > 0 && std::isfinite(m.real()) &&
           std::isfinite(m.imag()) && std::abs(m) * x <= numerics::kMieMaxOrder;
}

bool BeamAmplitudesDomain(const BeamGeometry& b, double x, Cplx m, double angleStep, int nMin, int nMax)
{
    return BeamSeriesDomain(b, x, m) && std::isfinite(angleStep) && nMin >= 0 && nMax >= nMin &&
           nMax <= kBeamMaxAngleIndex;
}

// Runs the whole chain for one beam and sphere. False means that the input was outside the domain,
// and S1 and S2 are then untouched. Mmax1 is the number of azimuthal orders from which the scaled
// form of the angular functions is used.
bool GaussianAmplitudes(const BeamGeometry& b, double x, Cplx m, double angleStep, bool shifted, int nMin, int nMax,
                        numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2, bool lock, int Mmax1)
{
    if (!BeamAmplitudesDomain(b, x, m, angleStep, nMin, nMax)) return false;
    BeamDerived d = DeriveBeam(b, x);
    SeriesLimits L;
    L.NStop = d.NStop;
    L.Lmax = d.Lmax;
    L.Mmax = d.Mmax;
    L.Mmax1 = Mmax1;
    const std::vector<Cplx> C = BeamOrderFactors(b, d, L.Lmax);
    // Must come before the steps below, since it may lower the limits in L that they read.
    const BeamShapeCoefficients B = BeamShapeCoeff1(b, d, C, L);
    std::vector<Cplx> an, bn;
    ChenAnBn(x, m, L.NStop, L.Lmax, an, bn);
    SeriesOptions o;
    o.lock = lock;
    o.angleStep = angleStep;
    o.shifted = shifted;
    // Grown only if too short. New entries start at zero, while entries already there are kept and
    // added to.
    if (S1.size() <= std::size_t(nMax)) S1.resize(std::size_t(nMax) + 1, numerics::ComplexPair{0.0, 0.0});
    if (S2.size() <= std::size_t(nMax)) S2.resize(std::size_t(nMax) + 1, numerics::ComplexPair{0.0, 0.0});
    GaussianSeries(b, L, B, an, bn, o, nMin, nMax, S1, S2, {});
    return true;
}

}  // namespace beam
