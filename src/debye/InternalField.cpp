#include "debye/InternalField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/Bessel.h"

namespace debye {

namespace {

// i^n as a rotation of (a, b).
inline ComplexPair timesIPower(int n, double a, double b)
{
    switch (n & 3) {
        case 1: return {-b, a};
        case 2: return {-a, -b};
        case 3: return {b, -a};
        default: return {a, b};
    }
}

// pi_n and tau_n of cos theta, orders 0 .. nStop.
void angularFunctions(double mu, int nStop, std::vector<double>& pi, std::vector<double>& tau)
{
    pi.resize(std::size_t(nStop) + 1);
    tau.resize(std::size_t(nStop) + 1);
    pi[0] = 0;
    tau[0] = 0;
    if (nStop < 1) return;
    pi[1] = 1;
    for (int n = 2; n <= nStop; ++n)
        pi[std::size_t(n)] =
            ((2.0 * n - 1) / (n - 1)) * mu * pi[std::size_t(n - 1)] - (double(n) / (n - 1)) * pi[std::size_t(n - 2)];
    for (int n = 1; n <= nStop; ++n)
        tau[std::size_t(n)] = n * mu * pi[std::size_t(n)] - (n + 1) * pi[std::size_t(n - 1)];
}

}  // namespace

bool CnGoesWithBn(const CoefficientContext& ctx)
{
    if (ctx.debyeMethod) return true;
    return ctx.equations == InternalEquations::BH456 || ctx.equations == InternalEquations::ArrudaJOSAA ||
           ctx.equations == InternalEquations::Lock418;
}

bool SphereCoefficients(double x, double RefRel1, double RefRel2, int nStop, DebyeTables& t, CoefficientContext& ctx,
                        SphereFieldCoefficients& out)
{
    nStop = std::max(nStop, 2);
    const bool real = UsesRealRoutine(RefRel1, RefRel2);
    if (real) Debye_Coefficients_Real(x, RefRel1, RefRel2, nStop, t, ctx);
    else Debye_Coefficients_Complex(x, RefRel1, RefRel2, nStop, t, ctx);
    out.nStop = nStop;
    out.m = RefRel1;
    out.withAn.assign(std::size_t(nStop) + 1, ComplexPair{0.0, 0.0});
    out.withBn.assign(std::size_t(nStop) + 1, ComplexPair{0.0, 0.0});
    if (!real) return false;
    const bool cnWithBn = CnGoesWithBn(ctx);
    const std::size_t n = std::min({std::size_t(nStop) + 1, t.MieCn.size(), t.MieDn.size()});
    for (std::size_t k = 0; k < n; ++k) {
        out.withAn[k] = cnWithBn ? t.MieDn[k] : t.MieCn[k];
        out.withBn[k] = cnWithBn ? t.MieCn[k] : t.MieDn[k];
    }
    return true;
}

ComplexPair FieldAt(const SphereFieldCoefficients& c, double x, double rho, double theta, FieldForm form,
                    FieldTerms terms, FieldWork& work)
{
    const int nStop = c.nStop;
    const double z = c.m * x * rho;
    if (nStop < 1 || !(z > 0) || (!terms.radial && !terms.polar)) return {0.0, 0.0};
    const double mu = std::cos(theta), s = std::sin(theta);
    numerics::SphericalBesselJ(z, nStop, work.jn);
    angularFunctions(mu, nStop, work.pi, work.tau);
    const std::vector<double>& j = work.jn;
    double r1 = 0, i1 = 0, r2 = 0, i2 = 0;
    for (int n = 1; n <= nStop; ++n) {
        const std::size_t k = std::size_t(n);
        const double jnv = j[k];
        const double jprev = j[k - 1];
        if (jnv == 0 && jprev == 0) break;  // every later order is below the smallest double
        const double psi = z * jnv;
        const double dpsi = z * jprev - n * jnv;  // psi'_n = psi_(n-1) - n psi_n / z
        const double P = s * work.pi[k];          // associated Legendre function P_n^1
        const double En = (2.0 * n + 1) / (double(n) * (n + 1));
        const ComplexPair& a = c.withAn[k];
        const ComplexPair& b = c.withBn[k];
        // Both forms are the expansion E = sum E_n (c_n M_o1n - i d_n N_e1n) at azimuth 0 with
        // E_n = i^n (2n + 1) / (n (n + 1)); they differ in the radial functions they carry.
        if (terms.radial) {
            double w;
            if (form == FieldForm::Lock) w = (2.0 * n + 1) * (jnv / z) * P;  // (2n+1) j_n / z P_n
            else w = En * (double(n) * (n + 1)) * (psi / (z * z)) * P;       // E_n n(n+1) psi_n / z^2 P_n
            const ComplexPair t = timesIPower(n, w * a[0], w * a[1]);
            r1 += t[0];
            i1 += t[1];
        }
        if (terms.polar) {
            double ur, ui, vr, vi;
            if (form == FieldForm::Lock) {
                const double u = jnv * work.pi[k], v = (dpsi / z) * work.tau[k];
                ur = u * b[0];
                ui = u * b[1];
                vr = v * a[0];
                vi = v * a[1];
            } else {
                const double u = (psi / z) * work.pi[k], v = (dpsi / z) * work.tau[k];
                ur = u * b[0];
                ui = u * b[1];
                vr = v * a[0];
                vi = v * a[1];
            }
            // e = u - i v, times E_n and i^n.
            const ComplexPair t = timesIPower(n, En * (ur + vi), En * (ui - vr));
            r2 += t[0];
            i2 += t[1];
        }
    }
    // Term 1 carries the factor -i: (a, b) -> (b, -a).
    return {i1 + r2, -r1 + i2};
}

}  // namespace debye
