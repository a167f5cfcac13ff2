/*
 * Turns a beam, a size parameter and an index into the scattering amplitudes of chosen Debye
 * terms. The series limits follow from x, the beam shape coefficients from the beam, and the
 * reflection and transmission tables from the plane-wave Debye routine. A term sequence then
 * combines the tables for one p at a time, and GaussianSeries adds each result into S1 and S2. The
 * sequence keeps a running power of R11, so terms have to be asked for in ascending p.
 */
#include "beam/DebyeBeam.h"

#include <algorithm>
#include <cmath>

#include "debye/Coefficients.h"
#include "numerics/Complex.h"

namespace beam {

namespace {

std::int32_t roundedLong(double v)
{
    // The comparison is negated so that a NaN saturates too, along with values too large for 32
    // bits.
    if (!(v < 2147483647.0)) return 2147483647;
    return numerics::CLng(v);
}

// Multiplies each pw[n] by R[n]^by, so R needs at least as many entries as pw. A step of 0 or less
// changes nothing.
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

// For x = 1000: 1000 + 2 + 43 gives an Lmax of 1045, while the NStop form below gives 1041.99,
// rounded to 1042.
int DebyeBeamLmax(double x) { return roundedLong(x + 2 + 4.3 * std::pow(x, 1.0 / 3)); }
int DebyeBeamNStop(double x) { return roundedLong(x + 4 * std::pow(x, 0.3333) + 2); }

void DebyeBeamCoefficients(double x, Cplx m, int NTerms, int rows, DebyeBeamTables& t)
{
    // The routine is asked for at least two orders even when NTerms is smaller; the loop below
    // copies no more than NTerms.
    const int N = std::max(NTerms, 2);
    // Index NTerms is written below, so the tables need NTerms + 1 rows whatever the caller asked
    // for.
    rows = std::max(rows, NTerms + 1);
    for (auto* v : {&t.R11m, &t.R11e, &t.R22m, &t.R22e, &t.T21m, &t.T21e, &t.T12m, &t.T12e, &t.Term0m, &t.Term0e})
        v->assign(std::size_t(rows), Cplx{0, 0});
    t.NTerms = NTerms;
    // The plane-wave coefficient routine: stable for every absorption and size.
    debye::CoefficientContext ctx;
    debye::DebyeTables tables;
    debye::Debye_Coefficients_Complex(x, m.real(), m.imag(), N, tables, ctx);
    const auto cplx = [](const numerics::ComplexPair& p) { return Cplx(p[0], p[1]); };
    for (int n = 1; n <= NTerms; ++n) {
        const std::size_t k = std::size_t(n);
        t.R11m[k] = cplx(tables.R11m[k]), t.R11e[k] = cplx(tables.R11e[k]);
        t.R22m[k] = cplx(tables.R22m[k]), t.R22e[k] = cplx(tables.R22e[k]);
        t.T21m[k] = cplx(tables.T21m[k]), t.T21e[k] = cplx(tables.T21e[k]);
        t.T12m[k] = cplx(tables.T12m[k]), t.T12e[k] = cplx(tables.T12e[k]);
        t.Term0m[k] = cplx(tables.Term0m[k]), t.Term0e[k] = cplx(tables.Term0e[k]);
    }
}

void DebyeTermSequence::Term(int p, std::vector<Cplx>& MieAn, std::vector<Cplx>& MieBn)
{
    const std::size_t rows = t_.R11e.size();
    MieAn.assign(rows, Cplx{0, 0});
    MieBn.assign(rows, Cplx{0, 0});
    // Term0 is (R22 - 1) / 2, so this is R22 - 1. It leaves the kept power alone, and p = 0 may
    // come before any other term.
    if (p == 0) {
        for (int n = 0; n <= t_.NTerms; ++n) {
            MieAn[std::size_t(n)] = 2.0 * t_.Term0e[std::size_t(n)];
            MieBn[std::size_t(n)] = 2.0 * t_.Term0m[std::size_t(n)];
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
    // After p = 1 the held exponent is 0; a following p = 4 multiplies by R11 three times and
    // leaves exponent 3. Skipped terms therefore cost no extra call.
    powerStep(pe_, R11e, p - 1 - power_);
    powerStep(pm_, R11m, p - 1 - power_);
    power_ = std::max(power_, p - 1);
    // Rows above NTerms keep the zeros assigned at the top.
    for (std::size_t n = 0; n < used; ++n) {
        MieAn[n] = t_.T21e[n] * t_.T12e[n] * pe_[n];
        MieBn[n] = t_.T21m[n] * t_.T12m[n] * pm_[n];
    }
}

bool DebyeGaussianAmplitudes(const BeamGeometry& b, double x, Cplx m, const std::vector<int>& selected,
                             double angleStep, bool shifted, int nMin, int nMax, numerics::AmplitudeArray& S1,
                             numerics::AmplitudeArray& S2, bool lock)
{
    if (!BeamAmplitudesDomain(b, x, m, angleStep, nMin, nMax)) return false;
    BeamDerived d = DeriveBeam(b, x);
    SeriesLimits L;
    L.Lmax = DebyeBeamLmax(x);
    // MmaxOf reads the entry at Lmax, so the arguments have to be filled first.
    FillBesselArg(d, b, L.Lmax);
    L.Mmax = MmaxOf(d.BesselArg[std::size_t(L.Lmax)]);
    L.NStop = DebyeBeamNStop(x);
    const std::vector<Cplx> C = BeamOrderFactors(b, d, L.Lmax);
    const BeamShapeCoefficients B = BeamShapeCoeff1(b, d, C, L);
    const int NTerms = L.NStop;
    DebyeBeamTables t;
    // The rows reach the larger of NTerms and Lmax, so a sum running to Lmax finds zeros above
    // NTerms: 1046 rows for x = 1000.
    DebyeBeamCoefficients(x, m, NTerms, std::max(NTerms, L.Lmax) + 1, t);
    SeriesOptions o;
    o.lock = lock;
    o.angleStep = angleStep;
    o.shifted = shifted;
    // Angle indices are used directly, hence nMax + 1 entries. The arrays only grow, and
    // amplitudes already in them are kept.
    if (S1.size() <= std::size_t(nMax)) S1.resize(std::size_t(nMax) + 1, numerics::ComplexPair{0.0, 0.0});
    if (S2.size() <= std::size_t(nMax)) S2.resize(std::size_t(nMax) + 1, numerics::ComplexPair{0.0, 0.0});
    DebyeTermSequence seq(t);
    std::vector<Cplx> A, Bn;
    for (int p = 0; p < int(selected.size()); ++p) {
        if (selected[std::size_t(p)] != 1) continue;
        seq.Term(p, A, Bn);
        GaussianSeries(b, L, B, TermOfMie(A), TermOfMie(Bn), o, nMin, nMax, S1, S2, {});
    }
    return true;
}

}  // namespace beam
