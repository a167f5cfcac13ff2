#include "Fixture.h"

#include "../support/PinnedCores.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <functional>

#include "numerics/Parallel.h"
#include "run/Run.h"

namespace {

using runtest::WindowTest;

// The estimate counts the run's work: the series' orders, angles, terms, wavelengths and
// columns. Its seconds per unit are measured in bench/estimate; here only how it grows.
class DurationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // One thread: the serial run's sum, with no share of cores in it.
        numerics::SetWorkerThreads(1);
    }
    void TearDown() override
    {
        numerics::SetWorkerThreads(0);
        WindowTest::TearDown();
    }
    double estimate()
    {
        w().ErrorFlag = 0;
        dialogs->calls.clear();
        run::Duration(w());
        return w().EstimatedDuration;
    }
    void angleGraph(const char* radius, const char* step, int wavelengths = 1)
    {
        w().GraphType = selection::FamilyAngle;
        w().txtRadius->setText(radius);
        runtest::setCombo(w().cboStep, step);
        w().NumWavelengths = wavelengths;
        w().BandMin = 0.38f;
        w().BandMax = 0.7f;
    }
    void debye(const char* terms)
    {
        w().CalcType = run::MethodDebye;
        runtest::setCombo(w().cboType, "Debye");
        runtest::setCombo(w().cboRays, terms);
    }
};

TEST_F(DurationTest, EstimateGrowsWithTheSeriesWork)
{
    // The orders grow as the size parameter: twice the radius, about twice the time.
    angleGraph("1000", "0.1");
    const double r1000 = estimate();
    EXPECT_GT(r1000, 0) << "no speed measurement is waited for";
    angleGraph("2000", "0.1");
    EXPECT_NEAR(estimate() / r1000, 2, 0.02);
    // Every wavelength is a series of its own: at one size parameter the wavelengths add up.
    angleGraph("1000", "0.1", 10);
    const double ten = estimate();
    angleGraph("1000", "0.1", 20);
    EXPECT_NEAR(estimate() / ten, 2, 0.02);
    // More angles cost more per order, but not the coefficients.
    angleGraph("1000", "0.05");
    const double fine = estimate();
    EXPECT_GT(fine / r1000, 1.5);
    EXPECT_LT(fine / r1000, 2);
    // Debye terms: each adds its angle sums to the same tables, the same amount each time.
    angleGraph("1000", "0.1");
    debye("1");
    const double one = estimate();
    debye("-2");  // p = 0, 1, 2
    const double three = estimate();
    debye("-4");
    const double five = estimate();
    EXPECT_EQ(w().RayCount, 5);
    EXPECT_GT(three, one);
    EXPECT_NEAR(five - three, three - one, 1e-3 * five);
}

TEST_F(DurationTest, LeeDiagramCountsEveryColumnWavelengthAndTerm)
{
    w().GraphType = selection::FamilyLeeDiagram;
    w().GraphSubType = selection::lee::Radius;
    w().NumWavelengths = 1;
    w().txtRadius->setText("100");
    w().txtRmax->setText("100");
    w().txtRstep->setText("10");
    const double eleven = estimate();
    EXPECT_GT(eleven, 0);
    w().txtRstep->setText("21");
    EXPECT_NEAR(estimate() / eleven, 2, 1e-3) << "22 columns of one sphere against 11";
    debye("-3");
    w().txtRstep->setText("10");
    EXPECT_GT(estimate(), eleven);
    EXPECT_EQ(w().RayCount, 4);
}

TEST_F(DurationTest, RadiusLeeDiagramStepsItsRadiiGeometrically)
{
    // The run steps the radius by a constant ratio whatever the axis shows: 10 columns from 100
    // to 1000 um cost what the geometric radii cost, not the larger linear ones.
    w().GraphType = selection::FamilyLeeDiagram;
    w().GraphSubType = selection::lee::Radius;
    w().NumWavelengths = 1;
    w().txtRadius->setText("100");
    w().txtRmax->setText("1000");
    w().txtRstep->setText("10");
    // The axis option alone, without the handlers a click runs.
    const auto logAxis = [&](bool on) {
        const QSignalBlocker a(w().optXLog), b(w().optXLinear);
        (on ? w().optXLog : w().optXLinear)->setChecked(true);
    };
    logAxis(true);
    const double geometric = estimate();
    EXPECT_GT(geometric, 0);
    logAxis(false);
    ASSERT_FALSE(w().optXLog->isChecked());
    EXPECT_DOUBLE_EQ(estimate(), geometric);
}

TEST_F(DurationTest, BeamOrdersFromMmax1OnCostTheScaledArithmetic)
{
    // A 10 um drop over 0 to 180 degrees in steps of 10: one azimuthal order more, from Mmax1
    // on, turns every angular function to scaled arithmetic, far dearer than one order's share.
    angleGraph("10", "10");
    runtest::check(w().mnuPlaneWave, false);
    runtest::check(w().mnuGaussian, true);
    w().MmaxEdited = 1;
    w().Mmax1 = 70;
    w().Mmax = 69;  // set by hand, as the run sums them
    const double plain = estimate();
    w().Mmax = 70;
    const double scaled = estimate();
    EXPECT_GT(plain, 0);
    EXPECT_GT(scaled / plain, 2);
}

// The estimate scales the angle sums of the Mie series by the vector probe and every other part
// by the scalar one, each on the threads the part runs on: probes of fixed figures, counted, show
// each part alone. A probe on several threads answers `shared` times its figure, as cores
// shared with other work would.
struct CountedProbe {
    double vector = 1, scalar = 1, shared = 1;
    int vectorCalls = 0, scalarCalls = 0;
    run::SlowdownProbe probe()
    {
        return [this](run::EstimatedWork k, int n) {
            const bool v = k == run::EstimatedWork::VectorSums;
            ++(v ? vectorCalls : scalarCalls);
            return (v ? vector : scalar) * (n > 1 ? shared : 1);
        };
    }
};

TEST(ScaledEstimate, EachPartTakesItsOwnProbeAndOnlyAPartThatIsThereIsProbed)
{
    struct Case {
        run::EstimatedCost cost;
        double seconds;
        int vectorCalls, scalarCalls;
    };
    // Spread over 4 threads, a part takes half its one-thread time (the gain of 4^(1/2)), times
    // what the probe on 4 threads answers; the window's own part beside them takes the geometric mean
    // of its probe alone and on 4 threads.
    const Case cases[] = {
        {{0.6, 0.2}, 0.6 * 2 + 0.2 * 5, 1, 1},
        {{0, 0.8}, 0.8 * 5, 0, 1},
        {{0.8, 0}, 0.8 * 2, 1, 0},
        {{0, 0, 4, 1, 4}, (4 * 2 * 3 + 1 * 5 * 3) / 2.0, 1, 1},
        {{0, 0.5, 4, 0, 4}, 0.5 * 5 * std::sqrt(3.0) + 4 * 2 * 3 / 2.0, 1, 2},  // the window's beside them
        {{1e308, 1e308}, 0, 0, 0},                                              // no finite sum: no estimate
    };
    for (const Case& c : cases) {
        CountedProbe p{2, 5, 3};
        EXPECT_DOUBLE_EQ(run::ScaledEstimate(c.cost, p.probe()), c.seconds) << c.cost.vector << " " << c.cost.scalar;
        EXPECT_EQ(p.vectorCalls, c.vectorCalls);
        EXPECT_EQ(p.scalarCalls, c.scalarCalls);
    }
    // A run too short for the probes calls none, whatever its parts.
    CountedProbe p{2, 5};
    EXPECT_GT(run::ScaledEstimate({0.1, 0.05, 0.05, 0, 2}, p.probe()), 0);
    EXPECT_EQ(p.vectorCalls + p.scalarCalls, 0);
}

// The probe on one thread, on several, and asked for no thread at all (it takes one) keeps its
// figure within its range.
TEST(MeasuredSlowdown, StaysInItsRangeOnOneThreadAndOnSeveral)
{
    for (auto kind : {run::EstimatedWork::VectorSums, run::EstimatedWork::Scalar})
        for (int threads : {1, 2, 0, -5}) {
            const double s = run::MeasuredSlowdown(kind, threads);
            EXPECT_GE(s, 0.5);
            EXPECT_LE(s, 100);
        }
}

TEST_F(DurationTest, OnlyTheMieAngleSumsGoWithTheVectorProbe)
{
    // Each run's parts from three estimates: both probes at 1, then each at 2 in turn.
    struct Parts {
        double vector, scalar, both;
    };
    const auto parts = [this] {
        double t[3];
        const double figures[3][2] = {{1, 1}, {2, 1}, {1, 2}};
        for (int i = 0; i < 3; ++i) {
            CountedProbe p{figures[i][0], figures[i][1]};
            run::Duration(w(), p.probe());
            t[i] = w().EstimatedDuration;
        }
        return Parts{t[1] - t[0], t[2] - t[0], t[0]};
    };
    // Mie over 0 to 180 degrees in steps of 0.1 on 20 wavelengths of a 10 mm drop: the angle sums
    // are nearly all of it, its coefficients the rest.
    angleGraph("10000", "0.1", 20);
    Parts mie = parts();
    EXPECT_GT(mie.both, 0.2) << "long enough for the probes";
    EXPECT_GT(mie.scalar, 0);
    EXPECT_GT(mie.vector, 10 * mie.scalar);
    EXPECT_NEAR(mie.vector + mie.scalar, mie.both, 1e-6 * mie.both);
    // The Debye series of the same drop: no vector part at all.
    debye("-2");
    const Parts deb = parts();
    EXPECT_GT(deb.both, 0.2);
    EXPECT_EQ(deb.vector, 0);
    EXPECT_NEAR(deb.scalar, deb.both, 1e-6 * deb.both);
    // A Lee diagram of 1000 columns of a 1 um sphere: the window's columns and cells outweigh the
    // little series by far, and they are scalar work.
    runtest::setCombo(w().cboType, "Mie");
    w().CalcType = run::MethodMie;
    w().GraphType = selection::FamilyLeeDiagram;
    w().GraphSubType = selection::lee::Radius;
    w().NumWavelengths = 1;
    w().txtRadius->setText("1");
    w().txtRmax->setText("1");
    w().txtRstep->setText("1000");
    const Parts lee = parts();
    EXPECT_GT(lee.both, 0.2);
    EXPECT_GT(lee.vector, 0);
    EXPECT_GT(lee.scalar, 100 * lee.vector);
    // The Gaussian beam: scalar only.
    angleGraph("10", "1");
    runtest::check(w().mnuPlaneWave, false);
    runtest::check(w().mnuGaussian, true);
    w().MmaxEdited = 1;
    w().Mmax1 = w().Mmax = 70;
    const Parts beam = parts();
    EXPECT_GT(beam.both, 0.2);
    EXPECT_EQ(beam.vector, 0);
    EXPECT_NEAR(beam.scalar, beam.both, 1e-6 * beam.both);
}

// The threads the estimate spreads a run's series over, as the run spreads them: the Debye
// series of an angle map's columns like the Mie series', each Lee-diagram column's wavelengths
// together (a single wavelength on the window's thread).
TEST_F(DurationTest, TheDebyeSeriesAreSpreadOverTheThreadsTheRunGivesThem)
{
    numerics::SetWorkerThreads(4);
    const auto threadsProbed = [this] {
        int most = 0;
        run::Duration(w(), [&most](run::EstimatedWork, int n) {
            most = std::max(most, n);
            return 1.0;
        });
        EXPECT_GT(w().EstimatedDuration, 0.2) << "long enough for the probes";
        return most;
    };
    w().GraphType = selection::FamilyMapAngleVsSize;
    w().GraphSubType = selection::mapSize::Radius;
    w().txtF9_min->setText("100");
    w().txtF9_max->setText("1000");
    w().txtF9_step->setText("100");
    EXPECT_EQ(threadsProbed(), 4) << "Mie angle map";
    debye("-2");
    EXPECT_EQ(threadsProbed(), 4) << "Debye angle map";
    w().GraphType = selection::FamilyLeeDiagram;
    w().GraphSubType = selection::lee::Radius;
    w().txtRadius->setText("100");
    w().txtRmax->setText("1000");
    w().txtRstep->setText("100");
    w().NumWavelengths = 3;
    EXPECT_EQ(threadsProbed(), 3) << "Debye Lee diagram of three wavelengths";
    w().NumWavelengths = 1;
    EXPECT_EQ(threadsProbed(), 1) << "Debye Lee diagram of one wavelength";
    angleGraph("1000", "0.1", 5);
    EXPECT_EQ(threadsProbed(), 4) << "Debye angle graph of five wavelengths";
}

// A busier machine makes every probe read slower, on the run's threads at least as slow as
// alone, and raises the load per core: the estimate of no run falls as it does.
TEST_F(DurationTest, AProbeThatReadsSlowerNeverGivesASmallerEstimate)
{
    numerics::SetWorkerThreads(4);
    struct Reading {
        double vector, scalar, shared, load;
    };
    // Each reading at least the one before, alone and on several threads, of either kind.
    const Reading readings[] = {{0.5, 0.5, 1, 0}, {1, 0.5, 1, 1}, {1, 1, 1, 1},     {1, 1, 2, 2},
                                {2, 3, 2, 4},     {5, 5, 4, 8},   {100, 100, 1, 32}};
    const std::function<void()> runs[] = {
        [&] { angleGraph("10000", "0.1", 20); },  // Mie series on the workers, the window's beside
        [&] {
            w().GraphType = selection::FamilyMapAngleVsSize;
            w().GraphSubType = selection::mapSize::Radius;
            w().txtF9_min->setText("100");
            w().txtF9_max->setText("1000");
            w().txtF9_step->setText("100");
            debye("-2");
        },
        [&] {
            w().GraphType = selection::FamilyLeeDiagram;
            w().GraphSubType = selection::lee::Radius;
            w().txtRadius->setText("100");
            w().txtRmax->setText("1000");
            w().txtRstep->setText("100");
            w().NumWavelengths = 3;
        },
        [&] {
            angleGraph("10", "1");
            runtest::check(w().mnuPlaneWave, false);
            runtest::check(w().mnuGaussian, true);
            w().MmaxEdited = 1;
            w().Mmax1 = w().Mmax = 70;
        },
        [&] { angleGraph("10", "0.1"); },  // too short for the probes: the load per core
    };
    int kind = 0;
    for (const auto& setUp : runs) {
        setUp();
        double before = 0;
        for (const Reading& r : readings) {
            run::UseSlowdownProbe(
                [r](run::EstimatedWork k, int n) {
                    return (k == run::EstimatedWork::VectorSums ? r.vector : r.scalar) * (n > 1 ? r.shared : 1);
                },
                [r] { return r.load; });
            const double now = estimate();
            EXPECT_GT(now, 0) << kind;
            EXPECT_GE(now, before) << kind << ": vector " << r.vector << ", scalar " << r.scalar << ", shared "
                                   << r.shared << ", load " << r.load;
            before = now;
        }
        ++kind;
    }
}

// Pinned to two cores (taskset, a container, a batch queue) the run spreads its series over two
// workers, and the estimate probes and divides by as many.
TEST_F(DurationTest, TheProbeRunsOnNoMoreThreadsThanTheCoresTheProgramMayUse)
{
    const testsupport::PinnedCores pin(2);
    if (!pin.pinned) GTEST_SKIP() << "fewer than two cores to run on";
    numerics::SetWorkerThreads(0);
    const auto threadsProbed = [this] {
        int most = 0;
        run::Duration(w(), [&most](run::EstimatedWork, int n) {
            most = std::max(most, n);
            return 1.0;
        });
        return most;
    };
    w().GraphType = selection::FamilyMapAngleVsSize;
    w().GraphSubType = selection::mapSize::Radius;
    w().txtF9_min->setText("100");
    w().txtF9_max->setText("1000");
    w().txtF9_step->setText("100");
    debye("-2");
    EXPECT_EQ(threadsProbed(), 2) << "Debye angle map";
    runtest::setCombo(w().cboType, "Mie");
    w().CalcType = run::MethodMie;
    angleGraph("10000", "0.1", 20);
    EXPECT_EQ(threadsProbed(), 2) << "Mie angle graph of twenty wavelengths";
}

TEST_F(DurationTest, LongRunAsksAndNoRefusesIt)
{
    // Two thousand wavelengths of the Debye series on a 10 mm drop at every 0.01 degree: far
    // beyond half an hour on any machine.
    angleGraph("10000", "0.01", 2000);
    debye("0");
    dialogs->msgBoxAnswers.push_back(platform::vbNo);
    EXPECT_GT(estimate(), 1800);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->title, "Long calculation !");
    EXPECT_EQ(dialogs->lastMessage()->buttons & 7, platform::vbYesNo);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith("Expected duration is "));
    EXPECT_TRUE(dialogs->lastMessage()->prompt.endsWith(QString(3, QChar(13)) + "Do you want to continue ?"));
    EXPECT_EQ(w().ErrorFlag, 1);

    // Yes changes nothing; a short run asks nothing.
    dialogs->msgBoxAnswers.push_back(platform::vbYes);
    estimate();
    EXPECT_EQ(w().ErrorFlag, 0);
    angleGraph("10", "0.1");
    EXPECT_LT(estimate(), 1800);
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(DurationTest, HoursAreTruncatedAndMinutesRounded)
{
    struct Case {
        double seconds;
        const char* line;
    };
    const Case cases[] = {
        {1800.5, "Expected duration is 30 minutes"},
        {7100, "Expected duration is 1 hour 58 minutes"},
        {7199, "Expected duration is 1 hour 60 minutes"},
        {9000, "Expected duration is 2 hours 30 minutes"},
    };
    for (const Case& c : cases) EXPECT_EQ(run::ExpectedDurationText(c.seconds), c.line) << c.seconds;
}

TEST_F(DurationTest, BatchRunsAndOtherFamiliesAreNeverQuestioned)
{
    angleGraph("10000", "0.01", 2000);
    debye("0");
    runtest::check(w().mnuBatchFile, true);
    w().EstimatedDuration = -1;
    EXPECT_EQ(estimate(), -1);  // no estimate at all
    EXPECT_TRUE(dialogs->messages().empty());

    runtest::check(w().mnuBatchFile, false);
    w().GraphType = selection::FamilyWavelength;
    EXPECT_EQ(estimate(), 0);
    EXPECT_TRUE(dialogs->messages().empty());
}

}  // namespace
