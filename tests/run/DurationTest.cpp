#include "Fixture.h"
#include "run/Run.h"

namespace {

using runtest::WindowTest;

class DurationTest : public WindowTest {
protected:
    // One sphere, one wavelength, the whole angle range: the estimate for a radius r at the
    // calibration 0.08 s is r * 0.006754 s (plus 0.28 / r from 10 um on).
    void mieGraph(const char* radius, const char* step, float calibration)
    {
        w().txtRadius->setText(radius);
        runtest::setCombo(w().cboStep, step);
        w().SpeedCalibration = calibration;
        w().NumWavelengths = 1;
        w().ErrorFlag = 0;
        dialogs->calls.clear();
    }
};

TEST_F(DurationTest, SmallDropIsEstimatedAndNotQuestioned)
{
    mieGraph("5", "0.1", 0.08f);
    run::Duration(w());
    EXPECT_NEAR(w().EstimatedDuration, 5 * 0.006754, 1e-6);
    EXPECT_TRUE(dialogs->messages().empty());

    // Before the first Mie run has measured the speed, every estimate is 0.
    mieGraph("5000", "0.01", 0.0f);
    run::Duration(w());
    EXPECT_EQ(w().EstimatedDuration, 0);
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(DurationTest, LongSpectralRunAsksAndNoRefusesIt)
{
    mieGraph("1000", "0.005", 0.16f);
    w().NumWavelengths = 10;
    w().BandMin = 0.38f;
    w().BandMax = 0.7f;
    dialogs->msgBoxAnswers.push_back(platform::vbNo);
    run::Duration(w());
    // 1000 * 0.006754 * 10 + 10 * 0.28 / 1000, times 20 for the step, 0.515 / sqrt(0.266), 2 for the speed.
    const double expected = (1000 * 0.006754 * 10 + 10 * 0.28 / 1000) * 20 * 0.515 / std::sqrt(0.7f * 0.38f) * 2;
    EXPECT_NEAR(w().EstimatedDuration, 2697.8, 0.1);
    EXPECT_NEAR(w().EstimatedDuration, expected, 0.01);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->title, "Long calculation !");
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              QString("Expected duration is 45 minutes") + QString(3, QChar(13)) + "Do you want to continue ?");
    EXPECT_EQ(w().ErrorFlag, 1);

    // Half the steps: about 1348.9 s and no question.
    mieGraph("1000", "0.01", 0.16f);
    w().NumWavelengths = 10;
    run::Duration(w());
    EXPECT_NEAR(w().EstimatedDuration, 1348.9, 0.1);
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(w().ErrorFlag, 0);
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
    for (const Case& c : cases) {
        // Radius 5 um costs 0.03377 s at the calibration 0.08: scale the calibration to the case.
        mieGraph("5", "0.1", float(c.seconds * 0.08 / (5 * 0.006754)));
        dialogs->msgBoxAnswers.push_back(platform::vbYes);
        run::Duration(w());
        ASSERT_EQ(dialogs->messages().size(), 1u) << c.seconds;
        EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith(QString(c.line) + QChar(13))) << c.seconds;
        EXPECT_EQ(w().ErrorFlag, 0) << "Yes changes nothing";
    }
    // Exactly 1800 s asks nothing.
    mieGraph("5", "0.1", float(1800 * 0.08 / (5 * 0.006754)));
    run::Duration(w());
    EXPECT_LE(w().EstimatedDuration, 1800.001);
    if (w().EstimatedDuration <= 1800) EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(DurationTest, BatchRunsAndOtherFamiliesAreNeverQuestioned)
{
    mieGraph("5000", "0.01", 1.0f);
    runtest::check(w().mnuBatchFile, true);
    w().EstimatedDuration = -1;
    run::Duration(w());
    EXPECT_EQ(w().EstimatedDuration, -1);  // no estimate at all
    EXPECT_TRUE(dialogs->messages().empty());

    runtest::check(w().mnuBatchFile, false);
    w().GraphType = selection::FamilyWavelength;
    run::Duration(w());
    EXPECT_EQ(w().EstimatedDuration, 0);
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(DurationTest, LeeDiagramWithDebyeTermsCountsEveryTerm)
{
    w().GraphType = selection::FamilyLeeDiagram;
    w().CalcType = run::MethodDebye;
    w().NumWavelengths = 1;
    w().txtRadius->setText("100");
    w().txtRmax->setText("400");
    w().txtRstep->setText("10");
    runtest::setCombo(w().cboRays, "-3");
    w().SpeedCalibration = 0.08f;
    w().CalcType = run::MethodDebye;
    run::Duration(w());
    // r = sqrt(100 * 400) * 2.2 = 440; plane-wave cost times 10 columns, 2.5 and 4 terms.
    const double r = 440;
    const double expected = (r * 0.006754 + 0.28 / r) * 10 * 2.5 * 4;
    EXPECT_NEAR(w().EstimatedDuration, expected, 1e-3);
    EXPECT_EQ(w().RayCount, 4);
}

}  // namespace
