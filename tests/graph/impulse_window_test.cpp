// The impulse-response window and its graph: the automatic intensity limits, the window's
// settings and their corrections, the checks of the time boxes, the periodic time axis, the
// read-out, and the report with its pulse widths.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>

#include "../app/fixture.h"
#include "app/Widgets.h"
#include "graph/ImpulseAxis.h"
#include "graph/ImpulseWindow.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "selection/GraphFamily.h"

namespace {

TEST(ImpulseAxis, AutomaticLimitsFollowTheDecadesOfThePlottedValues)
{
    struct Case {
        double data;
        bool log;
        double max;
    };
    for (const Case& c : {Case{0.37, false, 0.4}, Case{1.6, false, 1.8}, Case{10, false, 11}, Case{36, false, 40},
                          Case{3e4, true, 1e5}, Case{1e4, true, 1e4}}) {
        SCOPED_TRACE(c.data);
        EXPECT_NEAR(graph::ImpulseAutoMax(c.data, c.log), c.max, 1e-9 * c.max);
    }
    EXPECT_NEAR(graph::ImpulseAutoMin(2e-3, true), 1e-4, 1e-16);
    EXPECT_EQ(graph::ImpulseAutoMin(5, false), 0);
    // A row of zeros: a unit axis, no logarithm of zero.
    EXPECT_EQ(graph::ImpulseAutoMax(0, true), 1);
    EXPECT_EQ(graph::ImpulseAutoMin(0, true), 1e-30);
}

TEST(ImpulseAxis, TimeSamplesWrapRoundTheWindow)
{
    EXPECT_EQ(graph::ImpulseWrap(-1, 64), 63);
    EXPECT_EQ(graph::ImpulseWrap(-130, 64), 62);
    EXPECT_EQ(graph::ImpulseWrap(64, 64), 0);
    EXPECT_EQ(graph::ImpulseWrap(200, 64), 8);
}

// A response at three angles over a window of 64 samples of 1 fs: a Gaussian of sigma 5 samples
// about sample 20, the parallel one half as strong.
class ImpulseWindowTest : public AppWindowTest {
protected:
    static constexpr int N = 64;
    void SetUp() override
    {
        AppWindowTest::SetUp();
        w->GraphType = selection::FamilyImpulseResponse;
        w->TimeStep = 1;
        w->ImpulseFactor = N;
        w->FftPoints = N;
        w->ImpulseReady = 1;
        for (auto* m : {&w->MapPerp, &w->MapPerpG, &w->MapPar, &w->MapParG}) m->redim(2, N);
        for (int r = 0; r < 3; ++r)
            for (int t = 0; t <= N; ++t) {
                const double g = std::exp(-(t - 20.0) * (t - 20.0) / (2 * 25.0));
                w->MapPerp(r, t) = float(g * (r + 1));
                w->MapPar(r, t) = float(g * (r + 1) / 2);
            }
        w->txtF9_min->setText("0");
        w->txtF9_max->setText("64");
        ip = graph::ImpulsePlot(*w);
        ip->cboTheta->addItems({"89.5", "90", "90.5"});
        ip->cboTheta->setCurrentIndex(1);
    }
    int messageCount() { return int(dialogs->messages().size()); }
    graph::ImpulsePlotWindow* ip = nullptr;
};

TEST_F(ImpulseWindowTest, OpensWithItsDefaultsAndCorrectsTypedLimits)
{
    EXPECT_EQ(ip->windowTitle(), "Impulse response");
    EXPECT_EQ(ip->cboPol->currentText(), "Both");
    EXPECT_TRUE(ip->OptLog->isChecked());
    EXPECT_EQ(ip->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(ip->cboYmin->currentText(), "Automatic");
    EXPECT_EQ(ip->cboYmax->count(), 32);
    EXPECT_EQ(ip->txtXmax->text(), "64");
    EXPECT_EQ(ip->mnuSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    ip->OptLinear->click();
    EXPECT_EQ(entries(ip->cboYmax), QStringList{"Automatic"});
    EXPECT_EQ(ip->cboYmin->currentText(), "0");
    ip->cboYmin->setEditText("-5");  // any number is a linear minimum
    EXPECT_EQ(ip->cboYmin->currentText(), "-5");
    ip->cboYmax->setEditText("-5");
    EXPECT_EQ(ip->cboYmax->currentText(), "Automatic");
    ip->OptLog->click();
    EXPECT_EQ(ip->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(ip->cboYmin->currentText(), "Automatic");
    ip->cboYmin->setEditText("-5");
    EXPECT_EQ(ip->cboYmin->currentText(), "Automatic");
    ip->cboYmax->setEditText("-5");
    EXPECT_EQ(ip->cboYmax->currentText(), "Automatic");
    EXPECT_EQ(messageCount(), 0);
}

TEST_F(ImpulseWindowTest, TimeBoxChecksGiveTheirMessagesInOrder)
{
    struct Case {
        const char *min, *max;
        QStringList prompts;
    };
    const QString less = "Minimum value must be less than maximum value", positive = "Value must be positive";
    for (const Case& c : {Case{"10", "10", {less}}, Case{"-5", "0", {positive}}, Case{"5", "0", {less, positive}}}) {
        SCOPED_TRACE(c.min);
        dialogs->calls.clear();
        ip->txtXmin->setText(c.min);
        ip->txtXmax->setText(c.max);
        ip->cmdReplot->click();
        QStringList got;
        for (const auto& m : dialogs->messages()) {
            got << m.prompt;
            EXPECT_EQ(m.title, "Input error");
        }
        EXPECT_EQ(got, c.prompts);
        EXPECT_EQ(ip->state.ReadoutReady, 0);
        EXPECT_EQ(app::BackColorOf(ip->txtXmax), platform::vbWhite);
    }
    // A flag left set by some earlier check does not blank the next drawing.
    ip->txtXmin->setText("0");
    ip->txtXmax->setText("64");
    w->ErrorFlag = 1;
    ip->cmdReplot->click();
    EXPECT_EQ(ip->state.ReadoutReady, 1);
    EXPECT_EQ(w->ErrorFlag, 0);
}

TEST_F(ImpulseWindowTest, DrawsTheChosenRowOverAPeriodicTimeAxis)
{
    ip->txtXmin->setText("-8");
    ip->txtXmax->setText("100");  // beyond the window: cut back to its end
    ip->cmdReplot->click();
    EXPECT_EQ(ip->txtXmax->text(), "63.99");
    EXPECT_EQ(w->ColumnLoop, 1);
    EXPECT_EQ(ip->state.ImpulseIndexOffset, -8);
    EXPECT_EQ(ip->state.ImpulseIndexEnd, 62);
    // Negative times are the end of the window; the unpolarised curve is the mean.
    EXPECT_EQ(w->Curve1[0], w->MapPerp(1, N - 8));
    EXPECT_EQ(w->Curve0[0], -8);
    EXPECT_EQ(w->Curve1[28], w->MapPerp(1, 20));
    EXPECT_DOUBLE_EQ(w->Curve3[28], (w->MapPerp(1, 20) + w->MapPar(1, 20)) / 2.0);
    // Logarithmic automatic axis: the decade above the peak 2, the decade below the smallest.
    EXPECT_NEAR(ip->state.IntensityMax, 10, 1e-9);
    // Red perpendicular and blue parallel curves in the plot rectangle.
    const QImage& img = ip->canvas().image();
    int red = 0, blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 5000 / 15 + 2; x < img.width(); ++x) {
            red += img.pixel(x, y) == qRgb(255, 0, 0);
            blue += img.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
}

TEST_F(ImpulseWindowTest, ReadoutSnapsToTheNearestSampleHalvesUpwards)
{
    ip->txtXmin->setText("0");
    ip->txtXmax->setText("32");
    ip->cmdReplot->click();
    const auto& s = ip->state;
    auto xOf = [&](double t) { return float(s.FrameLeft + (s.FrameRight - s.FrameLeft) * t / 32); };
    float x = xOf(10.5);
    ip->Form_MouseDown(x, 1000);
    EXPECT_NEAR(x, xOf(11), 0.01);
    x = xOf(10.4);
    ip->Form_MouseDown(x, 1000);
    EXPECT_NEAR(x, xOf(10), 0.01);
    // Outside the plot rectangle: a redraw, no read-out.
    x = 100;
    ip->Form_MouseDown(x, 1000);
    EXPECT_EQ(x, 100);
}

// The report: the table over the window and the pulse widths of a Gaussian intensity of sigma
// 5 fs, whose full width at a level 10^(dB/20) is 2 sigma sqrt(2 ln 10^(-dB/20)).
TEST_F(ImpulseWindowTest, ReportHoldsTheRowAndItsGaussianPulseWidths)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("impulse.txt");
    dialogs->fileAnswers.push_back(path);
    ip->cmdReplot->click();
    ip->mnuSave->trigger();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(text.contains("Impulse response at theta = 90 degrees"));
    EXPECT_TRUE(text.contains("Pulse widths (perpendicular polarisaton)"));
    EXPECT_TRUE(text.contains("Pulse widths (parallel polarisaton)"));
    for (int dB : {-6, -12, -20}) {
        SCOPED_TRACE(dB);
        const double width = 2 * 5 * std::sqrt(2 * std::log(std::pow(10.0, -dB / 20.0)));
        const QString head = QString::number(dB) + " dB\t";
        const int at = text.indexOf(head);
        ASSERT_GE(at, 0);
        const double got = text.mid(at + head.size()).section(' ', 0, 0).toDouble();
        // Linear interpolation between samples of 1 fs.
        EXPECT_NEAR(got, width, 0.1);
        // Both polarisations have the same shape, so the same widths.
        EXPECT_EQ(text.count(head), 2);
    }
}

TEST_F(ImpulseWindowTest, NoResponseNoReportAndCloseOnlyHides)
{
    w->ImpulseReady = 0;
    ip->mnuSave->trigger();
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::SaveFile), 0);
    ip->show();
    ip->cmdClose->click();
    EXPECT_TRUE(ip->isHidden());
    EXPECT_EQ(graph::ImpulsePlot(*w), ip);
}

}  // namespace
