// Integration of the intensity over the angle grid into a cross-section.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numerics/CrossSection.h"
#include "numerics/Mie.h"

using namespace numerics;

namespace {
struct Grid {
    AmplitudeArray S1, S2;
    double Qsca = 0;
};

Grid mieGrid(double x, double m, int N)
{
    Grid g;
    double Qext, Qback, Gsca;
    int NANG = N;
    BHMIE(x, m, 0, NANG, g.S1, g.S2, Qext, g.Qsca, Qback, Gsca, 1, 2 * N - 1);
    return g;
}
}  // namespace

TEST(CrossSection, ApproachesQscaAsTheGridIsRefined)
{
    // A sphere of x = 5.213 in water: lambda 0.5 um, n_medium 1.333.
    const double x = 5.213, lambda = 0.5, nMedium = 1.333;
    const double radius = x * lambda / (kTwoPi * nMedium);
    double previousError = 1e9;
    double qsca = 0;
    for (int N : {46, 181, 901, 3601}) {
        SCOPED_TRACE(N);
        const Grid g = mieGrid(x, 1.55, N);
        qsca = g.Qsca;
        CrossSectionInputs in;
        in.S1Amp = &g.S1;
        in.S2Amp = &g.S2;
        in.PointsPer90 = N;
        in.AngleStep = GridAngleStep(N);
        in.Wavelength = lambda;
        in.MediumRI = nMedium;
        in.sizeValue = radius;
        in.sizeMode = SizeEntryMode::Radius;
        const CrossSectionResult r = CrossSection(in);
        const double error = std::fabs(r.Efficiency - g.Qsca);
        EXPECT_LT(error, previousError);
        previousError = error;
        EXPECT_NEAR(r.C, r.Efficiency * kPi * radius * radius, 1e-12 * r.C);

        // The same sphere given by diameter or by size parameter.
        in.sizeValue = 2 * radius;
        in.sizeMode = SizeEntryMode::Diameter;
        EXPECT_NEAR(CrossSection(in).Efficiency, r.Efficiency, 1e-12 * r.Efficiency);
        in.sizeValue = x;
        in.sizeWavelength = lambda;
        in.sizeMode = SizeEntryMode::SizeParameter;
        EXPECT_NEAR(CrossSection(in).Efficiency, r.Efficiency, 1e-12 * r.Efficiency);
    }
    EXPECT_LT(previousError, 1e-5 * qsca);
}

TEST(CrossSection, EndsOfTheGridCarryNoWeightAndNinetyDegreesCountsOnce)
{
    const int N = 91;
    AmplitudeArray S1(2 * N, ComplexPair{0, 0}), S2(2 * N, ComplexPair{0, 0});
    S1[1] = {1e6, 0};          // 0 degrees
    S1[2 * N - 1] = {1e6, 0};  // 180 degrees
    CrossSectionInputs in;
    in.S1Amp = &S1;
    in.S2Amp = &S2;
    in.PointsPer90 = N;
    in.AngleStep = GridAngleStep(N);
    in.Wavelength = kTwoPi;  // k = 1
    in.sizeValue = 1;
    EXPECT_NEAR(CrossSection(in).Sum, 0, 1e-3);  // sin 0 and sin(pi15) are (almost) zero
    S1[1] = S1[2 * N - 1] = {0, 0};
    S1[N] = {2, 0};  // |S1|^2 = 4 at 90 degrees: mean intensity 2, weight 1
    const CrossSectionResult r = CrossSection(in);
    EXPECT_DOUBLE_EQ(r.Sum, 2);
    // Step in radians: C = 2 * 2 pi * (pi / 180) for a 1 degree grid with k = 1.
    EXPECT_NEAR(r.C, 2 * kTwoPi * kDegree, 1e-15);
}
