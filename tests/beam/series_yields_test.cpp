// The beam series of a large sphere hears its window within a bounded amount of work: one angle
// of a drop of 600 um in an off-axis beam takes millions of terms, and the series yields within
// an angle as well as after it. The work between two yields is counted in terms, never timed:
// the convergence record writes one cell per term (l, m) of the sums, so the cells written
// between two yields are the terms summed between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "beam/GaussianCore.h"
#include "numerics/Constants.h"

namespace {

using beam::Cplx;
using numerics::AmplitudeArray;

// A water drop of radius 600 um, the focus 40 um off the axis: Lmax near 5900, Mmax near 71,
// past the order where the scaled arithmetic starts.
struct LargeDrop {
    beam::BeamGeometry b;
    double x = 2 * numerics::kPi * 600 / 0.65;
    Cplx m{1.3333, 0};
    beam::SeriesLimits L;
    beam::BeamShapeCoefficients B;
    std::vector<Cplx> an, bn;

    // `Mmax1` above Mmax sums the plain series; the coefficients of the beam shape, whose
    // series take as long as the whole run, are stand-ins of the right size: the work of an
    // angle depends on Lmax and Mmax alone.
    explicit LargeDrop(int Mmax1)
    {
        b.y0 = -40;
        const beam::BeamDerived d = beam::DeriveBeam(b, x);
        L.NStop = d.NStop;
        L.Lmax = d.Lmax;
        L.Mmax = d.Mmax;
        L.Mmax1 = Mmax1;
        B.Lmax = L.Lmax;
        B.Mmax = L.Mmax;
        const std::size_t n = std::size_t(L.Lmax + 1) * std::size_t(L.Mmax + 2);
        double phase = 0.37;
        for (auto* t : {&B.Sum, &B.Diff, &B.SumNeg, &B.DiffNeg}) {
            t->resize(n);
            for (std::size_t k = 0; k < n; ++k) (*t)[k] = std::polar(1e-3, phase * double(k % 1013));
            phase += 0.11;
        }
        beam::ChenAnBn(x, m, L.NStop, L.Lmax, an, bn);
    }
};

constexpr int kAngles = 3;  // 10, 10.5 and 11 degrees

beam::SeriesOptions options()
{
    beam::SeriesOptions o;
    o.angleStep = 0.5 * numerics::kPi / 180;
    return o;
}

bool sameBits(const AmplitudeArray& a, const AmplitudeArray& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

// The terms of the sums between two yields, over a whole run of the scaled series: each a small
// share of one angle's work, and every angle split by many yields.
TEST(SeriesYields, TheTermsBetweenTwoYieldsAreBounded)
{
    const LargeDrop drop(70);
    ASSERT_TRUE(drop.L.scaled()) << drop.L.Mmax;
    beam::SeriesOptions o = options();
    o.convergence = beam::SeriesOptions::Convergence::LvM;
    std::vector<std::vector<double>> conv[3];
    for (auto& t : conv) {
        t.assign(std::size_t(drop.L.Lmax) + 1, std::vector<double>(std::size_t(drop.L.Mmax) + 1, 0.0));
        o.conv[&t - conv] = &t;
    }
    const auto recorded = [&] {
        std::int64_t n = 0;
        for (const auto& t : conv)
            for (const auto& row : t) n += std::count_if(row.begin(), row.end(), [](double v) { return v != 0; });
        return n;
    };
    const auto clear = [&] {
        for (auto& t : conv)
            for (auto& row : t) std::fill(row.begin(), row.end(), 0.0);
    };

    std::int64_t lastCount = 0, largest = 0, perAngle = 0;
    int yields = 0, fewestInAnAngle = 1 << 30, inAngle = 0, angles = 0;
    beam::SeriesHooks hooks;
    hooks.progress = [&](double, double) {
        // A new angle: its terms are recorded afresh.
        if (angles++ > 0) fewestInAnAngle = std::min(fewestInAnAngle, inAngle);
        perAngle = std::max(perAngle, lastCount);
        inAngle = 0;
        lastCount = 0;
        clear();
    };
    hooks.yield = [&] {
        ++yields;
        ++inAngle;
        const std::int64_t n = recorded();
        largest = std::max(largest, n - lastCount);
        lastCount = n;
    };
    AmplitudeArray S1(kAngles + 1), S2(kAngles + 1);
    ASSERT_TRUE(beam::GaussianSeries(drop.b, drop.L, drop.B, drop.an, drop.bn, o, 1, kAngles, S1, S2, hooks));
    fewestInAnAngle = std::min(fewestInAnAngle, inAngle);
    perAngle = std::max(perAngle, lastCount);

    // Two sums over every (l, m) with l >= m: some 800 000 terms per angle.
    ASSERT_GT(perAngle, std::int64_t(drop.L.Lmax) * drop.L.Mmax);
    EXPECT_LE(largest, perAngle / 4) << "a quarter of an angle's terms or more without a yield";
    // About 20 ms of the scaled sums on a quick machine.
    EXPECT_LE(largest, 250000) << "the terms between two yields grow with the sphere";
    EXPECT_GE(fewestInAnAngle, 4) << "an angle yields too seldom";
    EXPECT_GE(yields, 4 * kAngles);
}

struct PathRow {
    const char* name;
    int Mmax1;
};
const PathRow kPathRows[] = {{"PlainSums", 1000}, {"ScaledSums", 70}};

class SeriesPaths : public ::testing::TestWithParam<const PathRow*> {};

// Yields within the angles change no digit, and a stop asked at a yield within the first angle
// ends the series there, that angle's amplitudes untouched.
TEST_P(SeriesPaths, YieldsChangeNoDigitAndAStopWithinAnAngleEndsIt)
{
    const LargeDrop drop(GetParam()->Mmax1);
    ASSERT_EQ(drop.L.scaled(), GetParam()->Mmax1 <= drop.L.Mmax);
    const beam::SeriesOptions o = options();
    AmplitudeArray quiet1(kAngles + 1), quiet2(kAngles + 1);
    ASSERT_TRUE(beam::GaussianSeries(drop.b, drop.L, drop.B, drop.an, drop.bn, o, 1, kAngles, quiet1, quiet2, {}));

    int angle = 0, yields = 0, yieldsInFirst = 0;
    beam::SeriesHooks hooks;
    hooks.progress = [&](double done, double) { angle = int(done) + 1; };
    hooks.yield = [&] {
        ++yields;
        if (angle == 1) ++yieldsInFirst;
    };
    AmplitudeArray S1(kAngles + 1), S2(kAngles + 1);
    ASSERT_TRUE(beam::GaussianSeries(drop.b, drop.L, drop.B, drop.an, drop.bn, o, 1, kAngles, S1, S2, hooks));
    EXPECT_TRUE(sameBits(S1, quiet1));
    EXPECT_TRUE(sameBits(S2, quiet2));
    // The first angle's own yield is its last.
    ASSERT_GE(yieldsInFirst, 3) << "the first angle yielded only at its end";
    for (int j = 1; j <= kAngles; ++j) ASSERT_NE(S1[std::size_t(j)][0], 0.0) << j;

    // Stop asked from the second yield within the first angle on.
    angle = yieldsInFirst = 0;
    int yieldsAtStop = -1;
    hooks.stopRequested = [&] {
        if (yieldsInFirst < 2) return false;
        if (yieldsAtStop < 0) yieldsAtStop = yields;
        return true;
    };
    AmplitudeArray T1(kAngles + 1), T2(kAngles + 1);
    EXPECT_FALSE(beam::GaussianSeries(drop.b, drop.L, drop.B, drop.an, drop.bn, o, 1, kAngles, T1, T2, hooks));
    EXPECT_EQ(angle, 1);
    EXPECT_EQ(yields, yieldsAtStop) << "the series went on after the stop";
    for (int j = 1; j <= kAngles; ++j) {
        EXPECT_EQ(T1[std::size_t(j)][0], 0.0) << j;
        EXPECT_EQ(T2[std::size_t(j)][0], 0.0) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SeriesPaths, ::testing::ValuesIn([] {
                             std::vector<const PathRow*> v;
                             for (const PathRow& r : kPathRows) v.push_back(&r);
                             return v;
                         }()),
                         [](const auto& i) { return std::string(i.param->name); });

}  // namespace
