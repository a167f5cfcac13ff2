// Inputs of the time-domain routines that have no meaning are refused with the reason, not
// carried into a misleading message or a result outside the routine's promise: a cut-off above
// the spectrum's peak, a travel time that is no number, a sphere without a size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "run/ImpulseRun.h"
#include "timedomain/Pulse.h"
#include "timedomain/TimeDelay.h"

namespace {

using timedomain::PulseRefusal;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PulseCutoff, AboveThePeakOrNoNumberIsRefusedAsTheCutoff)
{
    timedomain::PulseSettings p;
    p.wavelengthUm = 0.65;
    p.durationFs = 5;
    p.points = 8192;
    p.samplingFactor = 1;
    const struct {
        double dB;
        PulseRefusal r;
    } cases[] = {{-60, PulseRefusal::None},    {-3, PulseRefusal::None},     {0, PulseRefusal::Cutoff},
                 {10, PulseRefusal::Cutoff},   {0.5, PulseRefusal::Cutoff},  {kNaN, PulseRefusal::Cutoff},
                 {kInf, PulseRefusal::Cutoff}, {-kInf, PulseRefusal::Cutoff}};
    for (const auto& c : cases) {
        p.cutoffDB = c.dB;
        EXPECT_EQ(timedomain::CheckPulseSettings(p), c.r) << c.dB;
    }
    EXPECT_EQ(timedomain::PulseRefusalMessage(PulseRefusal::Cutoff),
              "The cut-off of the pulse must be a number of dB below 0");
    // At 0 dB the band would end at the peak itself: no band is found there.
    p.cutoffDB = 0;
    EXPECT_FALSE(timedomain::ComputePulse(p).bandFound);
    // -60 dB is an amplitude ratio of 1e-3: the default Gaussian pulse has a band there.
    p.cutoffDB = -60;
    EXPECT_TRUE(timedomain::ComputePulse(p).bandFound);
}

TEST(ImpulseShift, StaysInsideTheWindowForEveryTravelTime)
{
    // N/2 puts the pulse centre at column 0; a travel time that is no number moves nothing.
    for (double tau : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(run::ImpulseTimeShift(1024, false, tau, 0.5), 512) << tau;
        EXPECT_EQ(run::ImpulseTimeShift(1024, true, tau, 0.5), 512) << tau;
    }
    // A huge finite travel time still wraps into 0 .. N-1: 1e15 fs / 0.5 fs = 2e15 samples, and
    // 512 - 2e15 = 512 - 1953125000000 * 1024 is 512 modulo 1024.
    EXPECT_EQ(run::ImpulseTimeShift(1024, false, 1e15, 0.5), 512);
    EXPECT_EQ(run::ImpulseTimeShift(0, false, 100, 0.5), 0);
}

TEST(RayDelayRadius, ASphereWithoutASizeIsRefused)
{
    for (double a : {0.0, -1.0, kNaN, kInf}) {
        timedomain::TimeDelayContext c;
        c.kind = timedomain::DelaySphere::Homogeneous;
        c.p = 2;
        c.radius = a;
        const auto r = timedomain::RefuseDelayInputs(c);
        EXPECT_EQ(r.input, timedomain::DelayInput::Radius) << a;
        EXPECT_EQ(r.message, "The radius of the sphere must be greater than 0");
        EXPECT_EQ(timedomain::RayDelays(c).DelayLastIndex, -1);

        c.kind = timedomain::DelaySphere::Coated;
        EXPECT_EQ(timedomain::RefuseDelayInputs(c).input, timedomain::DelayInput::ShellRadius) << a;
    }
    timedomain::TimeDelayContext c;
    c.kind = timedomain::DelaySphere::Homogeneous;
    c.p = 0;
    c.radius = 10;
    EXPECT_FALSE(timedomain::RefuseDelayInputs(c));
}

}  // namespace
