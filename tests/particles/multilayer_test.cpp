// The layered-sphere series against independent values: a sphere of one index must give the
// homogeneous Mie results whatever the layer count, and the default transition profile the
// values of an independent multilayer calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/Constants.h"
#include "particles/Multilayer.h"
#include "particles/Profiles.h"

namespace {

using particles::MultilayerContext;
using particles::MultilayerResult;

// The full angle grid of 0.1 degrees: 901 points per 90 degrees.
constexpr int kNang = 901;
constexpr double kStep = (numerics::kPi / 2) / (kNang - 1);

MultilayerResult run(double a, double lambda, int layers, bool oldCode, const std::function<double(double)>& index,
                     int nMin = 1, int nMax = 2 * kNang - 1)
{
    numerics::AmplitudeArray S1, S2;
    MultilayerContext ctx;
    ctx.oldCode = oldCode;
    ctx.AngleStep = kStep;
    MultilayerResult r;
    EXPECT_TRUE(particles::Inhomogeneous(a, layers, lambda, S1, S2, kNang, nMin, nMax, index, ctx, r));
    return r;
}

double constant133(double) { return 1.33; }

double defaultProfile(double t)
{
    particles::ProfileParams p;  // linear 1.5 to 1.3333 between r/a = 0.4 and 0.7
    double n = 0;
    particles::ProfileIndex(p, t, n);
    return n;
}

struct Expect {
    double Qext, Qback, g, tol;
};

void expectNear(const MultilayerResult& r, const Expect& e)
{
    EXPECT_NEAR(r.Qext / e.Qext, 1, e.tol) << r.Qext;
    EXPECT_NEAR(r.Qsca / e.Qext, 1, e.tol) << r.Qsca;  // real index: Qsca = Qext
    EXPECT_NEAR(r.Qback / e.Qback, 1, e.tol) << r.Qback;
    EXPECT_NEAR(r.G / e.g, 1, e.tol) << r.G;
}

// Homogeneous-sphere Mie values for m = 1.33.
TEST(Multilayer, OneIndexGivesTheHomogeneousSphereForEveryLayerCountAndVersion)
{
    const Expect x11{1.8008771, 0.074085432, 0.61716544, 1e-7};  // a = 1, lambda = 0.55: x = 11.42397
    for (int layers : {2, 128, 8192})
        for (bool oldCode : {false, true}) {
            SCOPED_TRACE(testing::Message() << layers << " layers, old code " << oldCode);
            expectNear(run(1, 0.55, layers, oldCode, constant133), x11);
        }
}

TEST(Multilayer, SizeParameterNearAMultipleOfHalfPi)
{
    // a = 1, lambda = 0.5: x within 2e-14 of 4 pi, where tan x vanishes.
    const MultilayerResult r = run(1, 0.5, 128, false, constant133);
    expectNear(r, {1.905335853, 0.1303305887, 0.695352445, 1e-7});
}

TEST(Multilayer, LargeSphereNeedsDeepRecurrenceStarts)
{
    const MultilayerResult r = run(100, 0.65, 128, false, constant133);
    expectNear(r, {2.0225808, 0.39481148, 0.88140439, 1e-6});
}

TEST(Multilayer, DefaultTransitionProfileEitherVersion)
{
    for (bool oldCode : {false, true}) {
        SCOPED_TRACE(oldCode ? "old code" : "new code");
        const MultilayerResult r = run(10, 0.65, 128, oldCode, defaultProfile);
        expectNear(r, {2.0422211, 2.6676349, 0.81039854, 1e-6});
    }
    // The series length: nE = 118, the outermost shell's inner argument 1.3333 x = 128.9.
    EXPECT_EQ(run(10, 0.65, 128, false, defaultProfile).NS, 128);
    EXPECT_EQ(run(10, 0.65, 128, true, defaultProfile).NS, 118);
}

TEST(Multilayer, AngleRangeDecidesExtinctionAndBackscatter)
{
    const MultilayerResult partFirst = run(1, 0.55, 16, false, constant133, 2, 2 * kNang - 1);
    EXPECT_EQ(partFirst.Qext, 0);
    EXPECT_NEAR(partFirst.Qback / 0.074085432, 1, 1e-7);
    const MultilayerResult partLast = run(1, 0.55, 16, false, constant133, 1, 2 * kNang - 2);
    EXPECT_EQ(partLast.Qback, 0);
    EXPECT_NEAR(partLast.Qext / 1.8008771, 1, 1e-7);
    // Qsca and g do not depend on the angles.
    EXPECT_DOUBLE_EQ(partFirst.Qsca, partLast.Qsca);
    EXPECT_DOUBLE_EQ(partFirst.G, partLast.G);
}

TEST(Multilayer, IndexOneEverywhereScattersNothing)
{
    // Every coefficient is exactly 0: the call ends, with g = 0 rather than 0/0.
    const MultilayerResult r = run(2, 0.6, 64, false, [](double) { return 1.0; });
    EXPECT_EQ(r.Qsca, 0);
    EXPECT_EQ(r.Qext, 0);
    EXPECT_EQ(r.G, 0);
}

TEST(Multilayer, RefusesWhatTheTreeCannotTake)
{
    numerics::AmplitudeArray S1, S2;
    MultilayerResult r;
    MultilayerContext ctx;
    ctx.AngleStep = kStep;
    for (int layers : {0, 1, 3, 100, 16384})
        EXPECT_FALSE(particles::Inhomogeneous(1, layers, 0.55, S1, S2, kNang, 1, 2 * kNang - 1, constant133, ctx, r))
            << layers;
    EXPECT_FALSE(particles::Inhomogeneous(0, 8, 0.55, S1, S2, kNang, 1, 2 * kNang - 1, constant133, ctx, r));
    EXPECT_FALSE(particles::Inhomogeneous(
        1, 8, 0.55, S1, S2, kNang, 1, 2 * kNang - 1, [](double) { return 0.0; }, ctx, r));
}

TEST(Multilayer, StopEndsTheOrderLoop)
{
    numerics::AmplitudeArray S1, S2;
    MultilayerResult r;
    MultilayerContext ctx;
    ctx.AngleStep = kStep;
    int orders = 0, total = 0;
    ctx.progress = [&](int n, int NS) {
        orders = n;
        total = NS;
    };
    ctx.stopRequested = [&] { return orders >= 3; };
    ASSERT_TRUE(particles::Inhomogeneous(1, 8, 0.55, S1, S2, kNang, 1, 2 * kNang - 1, constant133, ctx, r));
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(orders, 3);
    EXPECT_EQ(total, 23);  // nE of x = 11.42397
}

}  // namespace
