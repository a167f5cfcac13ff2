#include "beam/DebyeBeam.h"

#include <algorithm>
#include <cmath>

#include "numerics/Complex.h"

namespace beam {

namespace {

std::int32_t roundedLong(double v)
{
    if (!(v < 2147483647.0)) return 2147483647;
    return numerics::CLng(v);
}

// j_n(z), n = 0 .. N, by the downward recurrence from well above both N and |z|, scaled to
// the closed form of j_0 or j_1 (whichever is the larger, so that a zero of one does not
// spoil the scale).
std::vector<Cplx> sphericalJ(Cplx z, int N)
{
    const double az = std::abs(z);
    const int M = int(std::max(double(N), az) + 15 * std::cbrt(az) + 20);
    std::vector<Cplx> u(std::size_t(M) + 2, Cplx{0, 0});
    u[std::size_t(M)] = 1e-250;
    for (int n = M; n >= 1; --n) {
        u[std::size_t(n - 1)] = (double(2 * n + 1) / z) * u[std::size_t(n)] - u[std::size_t(n + 1)];
        if (std::abs(u[std::size_t(n - 1)]) > 1e200)
            for (int k = n - 1; k <= M; ++k) u[std::size_t(k)] *= 1e-200;
    }
    const Cplx s = std::sin(z), c = std::cos(z);
    const Cplx j0 = s / z, j1 = s / (z * z) - c / z;
    const Cplx scale = std::abs(j0) >= std::abs(j1) ? j0 / u[0] : j1 / u[1];
    std::vector<Cplx> j(std::size_t(N) + 1);
    for (int n = 0; n <= N; ++n) j[std::size_t(n)] = u[std::size_t(n)] * scale;
    j[0] = j0;
    if (N >= 1) j[1] = j1;
    return j;
}

struct Riccati {
    std::vector<Cplx> xi, dxi, zeta, dzeta;
};

// xi_n = psi_n + i w y_n, zeta_n = psi_n - i w y_n and their derivatives, n = 0 .. N.
Riccati riccati(Cplx w, int N)
{
    const std::vector<Cplx> j = sphericalJ(w, N);
    std::vector<Cplx> y(std::size_t(N) + 1);
    const Cplx s = std::sin(w), c = std::cos(w);
    y[0] = -c / w;
    if (N >= 1) y[1] = -c / (w * w) - s / w;
    for (int n = 2; n <= N; ++n)
        y[std::size_t(n)] = (double(2 * n - 1) / w) * y[std::size_t(n - 1)] - y[std::size_t(n - 2)];
    Riccati r;
    r.xi.resize(std::size_t(N) + 1);
    r.zeta.resize(r.xi.size());
    r.dxi.resize(r.xi.size());
    r.dzeta.resize(r.xi.size());
    const Cplx I(0, 1);
    for (int n = 0; n <= N; ++n) {
        const Cplx psi = w * j[std::size_t(n)], chi = w * y[std::size_t(n)];
        r.xi[std::size_t(n)] = psi + I * chi;
        r.zeta[std::size_t(n)] = psi - I * chi;
    }
    r.dxi[0] = c + I * s;
    r.dzeta[0] = c - I * s;
    for (int n = 1; n <= N; ++n) {
        r.dxi[std::size_t(n)] = r.xi[std::size_t(n - 1)] - double(n) * r.xi[std::size_t(n)] / w;
        r.dzeta[std::size_t(n)] = r.zeta[std::size_t(n - 1)] - double(n) * r.zeta[std::size_t(n)] / w;
    }
    return r;
}

void powerStep(std::vector<Cplx>& pw, const std::vector<Cplx>& R, int by)
{
    if (by <= 0) return;
    for (std::size_t n = 0; n < pw.size(); ++n) {
        if (by <= 16) {
            for (int k = 0; k < by; ++k) pw[n] *= R[n];
        } else {
            pw[n] *= std::pow(R[n], double(by));
        }
    }
}

}  // namespace

int DebyeBeamLmax(double x) { return roundedLong(x + 2 + 4.3 * std::pow(x, 1.0 / 3)); }
int DebyeBeamNStop(double x) { return roundedLong(x + 4 * std::pow(x, 0.3333) + 2); }

void DebyeBeamCoefficients(double x, Cplx m, int NTerms, int rows, DebyeBeamTables& t)
{
    const int N = std::max(NTerms, 1);
    rows = std::max(rows, N + 1);
    for (auto* v : {&t.R11m, &t.R11e, &t.R22m, &t.R22e, &t.T21m, &t.T21e, &t.T12m, &t.T12e})
        v->assign(std::size_t(rows), Cplx{0, 0});
    t.NTerms = NTerms;
    const Riccati X = riccati(Cplx(x, 0), N), Z = riccati(m * x, N);
    const Cplx I2(0, 2);
    for (int n = 0; n <= NTerms; ++n) {
        const std::size_t k = std::size_t(n);
        const Cplx xi = X.xi[k], dxi = X.dxi[k], ze = X.zeta[k], dze = X.dzeta[k];
        const Cplx xiz = Z.xi[k], dxiz = Z.dxi[k], zez = Z.zeta[k], dzez = Z.dzeta[k];
        for (int set = 0; set < 2; ++set) {
            const Cplx mu = set == 0 ? m : 1.0 / m;
            const Cplx D = dxi * zez - mu * xi * dzez;
            const Cplx R11 = -(dxi * xiz - mu * xi * dxiz) / D;
            const Cplx R22 = -(dze * zez - mu * ze * dzez) / D;
            const Cplx T21 = I2 / D, T12 = I2 * mu / D;
            (set == 0 ? t.R11m : t.R11e)[k] = R11;
            (set == 0 ? t.R22m : t.R22e)[k] = R22;
            (set == 0 ? t.T21m : t.T21e)[k] = T21;
            (set == 0 ? t.T12m : t.T12e)[k] = T12;
        }
    }
}

void DebyeTermSequence::Term(int p, std::vector<Cplx>& MieAn, std::vector<Cplx>& MieBn)
{
    const std::size_t rows = t_.R11e.size();
    MieAn.assign(rows, Cplx{0, 0});
    MieBn.assign(rows, Cplx{0, 0});
    if (p == 0) {
        for (int n = 0; n <= t_.NTerms; ++n) {
            MieAn[std::size_t(n)] = t_.R22e[std::size_t(n)] - 1.0;
            MieBn[std::size_t(n)] = t_.R22m[std::size_t(n)] - 1.0;
        }
        return;
    }
    const std::size_t used = std::size_t(t_.NTerms) + 1;
    if (power_ < 0) {
        pe_.assign(used, Cplx{1, 0});
        pm_.assign(used, Cplx{1, 0});
        power_ = 0;
    }
    const std::vector<Cplx> R11e(t_.R11e.begin(), t_.R11e.begin() + std::ptrdiff_t(used));
    const std::vector<Cplx> R11m(t_.R11m.begin(), t_.R11m.begin() + std::ptrdiff_t(used));
    powerStep(pe_, R11e, p - 1 - power_);
    powerStep(pm_, R11m, p - 1 - power_);
    power_ = std::max(power_, p - 1);
    for (std::size_t n = 0; n < used; ++n) {
        MieAn[n] = t_.T21e[n] * t_.T12e[n] * pe_[n];
        MieBn[n] = t_.T21m[n] * t_.T12m[n] * pm_[n];
    }
}

void DebyeGaussianAmplitudes(const BeamGeometry& b, double x, Cplx m, const std::vector<int>& selected,
                             double angleStep, bool shifted, int nMin, int nMax, numerics::AmplitudeArray& S1,
                             numerics::AmplitudeArray& S2, bool lock)
{
    BeamDerived d = DeriveBeam(b, x);
    SeriesLimits L;
    L.Lmax = DebyeBeamLmax(x);
    FillBesselArg(d, b, L.Lmax);
    L.Mmax = MmaxOf(d.BesselArg[std::size_t(L.Lmax)]);
    L.NStop = DebyeBeamNStop(x);
    const std::vector<Cplx> C = BeamOrderFactors(b, d, L.Lmax);
    const BeamShapeCoefficients B = BeamShapeCoeff1(b, d, C, L);
    const int NTerms = L.NStop;
    DebyeBeamTables t;
    DebyeBeamCoefficients(x, m, NTerms, std::max(NTerms, L.Lmax) + 1, t);
    SeriesOptions o;
    o.lock = lock;
    o.angleStep = angleStep;
    o.shifted = shifted;
    if (S1.size() <= std::size_t(nMax)) S1.resize(std::size_t(nMax) + 1, numerics::ComplexPair{0.0, 0.0});
    if (S2.size() <= std::size_t(nMax)) S2.resize(std::size_t(nMax) + 1, numerics::ComplexPair{0.0, 0.0});
    DebyeTermSequence seq(t);
    std::vector<Cplx> A, Bn;
    for (int p = 0; p < int(selected.size()); ++p) {
        if (selected[std::size_t(p)] != 1) continue;
        seq.Term(p, A, Bn);
        GaussianSeries(b, L, B, TermOfMie(A), TermOfMie(Bn), o, nMin, nMax, S1, S2, {});
    }
}

}  // namespace beam
