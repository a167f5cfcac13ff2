// The Debye-series form of the Gaussian-beam series: the reflection and transmission
// coefficients of every order, and the p-th Debye term of a_n, b_n that replaces the Mie
// coefficients in the beam sums. Pure numerics.
#pragma once

#include <vector>

#include "beam/GaussianCore.h"

namespace beam {

// Per order n = 0 .. rows - 1 (orders above NTerms hold 0). Suffix m: the set with mu = m
// (b_n); suffix e: mu = 1/m (a_n). R11 internal, R22 external reflection, T21 into and T12
// out of the sphere.
struct DebyeBeamTables {
    int NTerms = 0;
    std::vector<Cplx> R11m, R11e, R22m, R22e, T21m, T21e, T12m, T12e;
    std::vector<Cplx> Term0m, Term0e;  // (R22 - 1) / 2, formed without the subtraction
};

// The series length of the Debye form: round(x + 2 + 4.3 x^(1/3)), halves to even.
int DebyeBeamLmax(double x);
// The orders whose coefficients are formed: round(x + 4 x^0.3333 + 2), halves to even.
int DebyeBeamNStop(double x);

// The coefficients of orders 1 .. NTerms (order 0 holds 0), from the coefficient routine of
// the plane-wave Debye series for complex indices, stable for every size and absorption.
void DebyeBeamCoefficients(double x, Cplx m, int NTerms, int rows, DebyeBeamTables& t);

// The p-th Debye terms, advanced over ascending p: the power R11^(p-1) is kept between calls.
class DebyeTermSequence {
public:
    explicit DebyeTermSequence(const DebyeBeamTables& t) : t_(t) {}
    // MieAn, MieBn of term p (each -2 times the term of a_n, b_n); p must not decrease
    // between calls.
    void Term(int p, std::vector<Cplx>& MieAn, std::vector<Cplx>& MieBn);

private:
    const DebyeBeamTables& t_;
    int power_ = -1;  // exponent held in pe_, pm_
    std::vector<Cplx> pe_, pm_;
};

// The Debye terms of the beam series: a_n^p = -MieAn / 2 is what takes the place of a_n.
inline std::vector<Cplx> TermOfMie(const std::vector<Cplx>& mieCoefficient)
{
    std::vector<Cplx> r(mieCoefficient.size());
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = -0.5 * mieCoefficient[k];
    return r;
}

// The whole Debye-form calculation for a beam with computed limits: the amplitudes of the
// terms p flagged in `selected` (index p) added into S1, S2 for indices nMin .. nMax. For
// tests and benchmarks. False, with S1 and S2 untouched, outside BeamAmplitudesDomain.
bool DebyeGaussianAmplitudes(const BeamGeometry& b, double x, Cplx m, const std::vector<int>& selected,
                             double angleStep, bool shifted, int nMin, int nMax, numerics::AmplitudeArray& S1,
                             numerics::AmplitudeArray& S2, bool lock = false);

}  // namespace beam
