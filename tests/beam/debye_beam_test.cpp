// The Debye form of the Gaussian-beam series: its terms add up to the Gaussian-beam Mie
// series, and in the limit of a wide beam on the axis each term is the plane-wave Debye term.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Amplitudes.h"
#include "beam/DebyeBeam.h"
#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using beam::Cplx;
using numerics::AmplitudeArray;
using numerics::kPi;

using beam_tests::at;

beam::BeamGeometry debyeBeamAt(double x0, double y0, double w0, double tiltDeg)
{
    beam::BeamGeometry b;
    b.x0 = x0;
    b.y0 = y0;
    b.w0 = w0;
    b.phi = tiltDeg * kPi / 180;
    b.wavelength = 0.65;
    return b;
}

std::vector<int> only(int p)
{
    std::vector<int> s(std::size_t(std::max(p, 50)) + 1, 0);
    s[std::size_t(p)] = 1;
    return s;
}

// Published plane-wave Debye intensities of x = 10, m = 1.33 (0.1 degree grid).
TEST(DebyeGaussian, WideBeamOnTheAxisGivesThePlaneWaveTerms)
{
    struct Case {
        int p;
        double deg, i1, i2;
    };
    const double step = kPi / 1800;
    for (const Case c : {Case{1, 60, 18.915603, 27.539848}, Case{2, 137.9, 5.6114539, 3.0449883},
                         Case{2, 180, 15.087145, 15.087145}}) {
        const int j = int(std::lround(c.deg * 10)) + 1;
        AmplitudeArray S1(std::size_t(j) + 1, {0.0, 0.0}), S2 = S1;
        beam::DebyeGaussianAmplitudes(debyeBeamAt(0, 0, 1000, 90), 10, Cplx(1.33, 0), only(c.p), step, false, j, j, S1, S2);
        EXPECT_NEAR(std::norm(at(S1, j)), c.i1, 1e-3 * c.i1) << c.p << " " << c.deg;
        EXPECT_NEAR(std::norm(at(S2, j)), c.i2, 1e-3 * c.i2) << c.p << " " << c.deg;
    }
}

TEST(DebyeGaussian, TermsAddUpToTheMieSeriesOfTheBeam)
{
    const double step = 10 * kPi / 180;
    std::vector<int> all(1001, 1);
    for (const bool lock : {false, true}) {
        for (const double tilt : {90.0, 30.0}) {
            const beam::BeamGeometry b = debyeBeamAt(0.5, -0.5, 3, tilt);
            AmplitudeArray M1(20, {0.0, 0.0}), M2 = M1, D1 = M1, D2 = M1;
            beam::GaussianAmplitudes(b, 10, Cplx(1.33, 0), step, false, 1, 19, M1, M2, lock);
            beam::DebyeGaussianAmplitudes(b, 10, Cplx(1.33, 0), all, step, false, 1, 19, D1, D2, lock);
            double peak = 0;
            for (int j = 1; j <= 19; ++j) peak = std::max({peak, std::abs(at(M1, j)), std::abs(at(M2, j))});
            for (int j = 1; j <= 19; ++j) {
                EXPECT_LT(std::abs(at(D1, j) - at(M1, j)), 1e-3 * peak) << lock << " " << tilt << " " << j;
                EXPECT_LT(std::abs(at(D2, j) - at(M2, j)), 1e-3 * peak) << lock << " " << tilt << " " << j;
            }
        }
    }
}

// R22 - 1 + T21 T12 / (1 - R11) is -2 a_n (e set) and -2 b_n (m set), at every order, for a
// transparent and an absorbing sphere; p = 0 alone is R22 - 1, p = 2 is p = 1 times R11.
TEST(DebyeGaussian, CoefficientsRebuildTheMieCoefficients)
{
    for (const Cplx m : {Cplx(1.33, 0), Cplx(1.5, 0.01)}) {
        const double x = 10;
        const int N = beam::DebyeBeamNStop(x);
        beam::DebyeBeamTables t;
        beam::DebyeBeamCoefficients(x, m, N, N + 5, t);
        std::vector<Cplx> an, bn;
        beam::ChenAnBn(x, m, N, N, an, bn);
        for (int n = 1; n <= N; ++n) {
            const std::size_t k = std::size_t(n);
            const Cplx ea = t.R22e[k] - 1.0 + t.T21e[k] * t.T12e[k] / (1.0 - t.R11e[k]);
            const Cplx eb = t.R22m[k] - 1.0 + t.T21m[k] * t.T12m[k] / (1.0 - t.R11m[k]);
            EXPECT_LT(std::abs(ea + 2.0 * an[k]), 1e-13) << m << " " << n;
            EXPECT_LT(std::abs(eb + 2.0 * bn[k]), 1e-13) << m << " " << n;
        }
        beam::DebyeTermSequence seq(t);
        std::vector<Cplx> A0, B0, A1, B1, A2, B2, A7, B7;
        seq.Term(0, A0, B0);
        seq.Term(1, A1, B1);
        seq.Term(2, A2, B2);
        seq.Term(7, A7, B7);
        for (int n = 1; n <= N; ++n) {
            const std::size_t k = std::size_t(n);
            EXPECT_LT(std::abs(A0[k] - (t.R22e[k] - 1.0)), 1e-15);
            EXPECT_LT(std::abs(A1[k] - t.T21e[k] * t.T12e[k]), 1e-15);
            EXPECT_LT(std::abs(A2[k] - A1[k] * t.R11e[k]), 1e-14);
            EXPECT_LT(std::abs(B7[k] - B1[k] * std::pow(t.R11m[k], 6.0)), 1e-12);
        }
        EXPECT_EQ(A0[std::size_t(N + 3)], Cplx(0, 0));  // rows above the computed orders stay 0
    }
}

}  // namespace
