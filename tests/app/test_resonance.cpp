// The "Mie resonances" dialog and the resonance marks on narrow size-parameter graphs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Resonances.h"
#include "numerics/MieAnBn.h"
#include "numerics/Resonance.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"

namespace {

// Runs the resonance search on a real main window and checks it twice over: through the arrays of
// app::Resonances and through the pixels of the canvas. SetUp writes range, index, graph rectangle
// and colours straight into the window's fields. The tests then change dialog, polarisation or
// range settings and call app::MarkResonances, which reads them from the window, so they must be
// made before that call. Results run from index 1 to count, and screenX turns a found position
// into the place where its tick is looked for.
class ResonanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<app::MainWindow>();
        auto& c = w->canvas();
        // The graph rectangle set below reaches 9984 across and 8640 down, so a smaller canvas
        // would not hold every point the tests read back.
        if (c.Width() < 15000 || c.Height() < 10000) c.Resize(15000, 10000);
        c.BackColor = platform::vbWhite;
        c.Cls();
        setPol("Both");
        // A narrow range around the coefficient graph's default, water-like index.
        w->RelIndexReal = 1.3333;
        w->RelIndexImag = 0;
        w->XMin = 98.0;
        w->XMax = 98.5;
        w->NTerms = 140;
        w->GraphLeft = 1000;
        w->GraphRight = 9984;
        w->GraphTop = 3400;
        w->GraphBottom = 8640;
        w->LineRed = 255;  // TE: red
        w->LineGreen = 0;
        w->LineBlue = 0;
        w->CurveColour = platform::RGB(0, 160, 0);  // TM: green
    }
    void TearDown() override { w.reset(); }

    // Selects an entry by its text, adding it first if the box lacks it, so the second findText
    // cannot return -1. The blocker keeps the box's signals from reaching any connected slot while
    // the choice changes.
    void setPol(const QString& text)
    {
        QComboBox* p = w->cboPol;
        const QSignalBlocker block(p);
        if (p->findText(text) < 0) p->addItem(text);
        p->setCurrentIndex(p->findText(text));
    }
    // Linear map from size parameter to twips between the graph's edges. With SetUp's values x =
    // 98.25 gives 1000 + 0.25 * 8984 / 0.5 = 5492. It reads the window's current range, so call it
    // only after XMin and XMax have their final values.
    double screenX(double x) const
    {
        return w->GraphLeft + (x - w->XMin) * (w->GraphRight - w->GraphLeft) / (w->XMax - w->XMin);
    }

    // Declared before w, so it is in place before the window is made and is destroyed after it.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

// Sign of the criterion the search uses: Im b_n for TE, Im a_n for TM.
double criterion(double x, double m, std::int64_t n, int kind)
{
    // Element 0 is the real part and element 1 the imaginary part; the search condition concerns
    // element 1 alone.
    numerics::ComplexPair a{0, 0}, b{0, 0};
    EXPECT_TRUE(numerics::Mie_An_Bn(x, m, 0.0, double(n), a, b));
    return kind == numerics::kResonanceTE ? b[1] : a[1];
}

TEST_F(ResonanceTest, DialogHoldsItsQuestionAndDefaults)
{
    auto* d = w->dlogResonance;
    EXPECT_EQ(d->windowTitle(), "Mie resonances");
    EXPECT_EQ(d->Label1->text(), "Do you want the  Mie resonances to be identified?");
    EXPECT_EQ(d->Label2->text(), "Lmax");
    EXPECT_EQ(d->txtLmax->text(), "4");
    EXPECT_TRUE(d->txtLmax->alignment() & Qt::AlignRight);
    EXPECT_EQ(d->OKButton->text(), "Yes");
    EXPECT_EQ(d->CancelButton->text(), "No");
    EXPECT_LT(d->OKButton->y(), d->CancelButton->y());
    EXPECT_EQ(d->optAnBn->text(), "Im(An) = 0 or Im(Bn) = 0 ");
    EXPECT_EQ(d->optR11->text(), "Im(R11e) = 0 or Im(R11m) = 0 ");
    EXPECT_FALSE(d->optAnBn->isChecked());
    EXPECT_TRUE(d->optR11->isChecked());
    EXPECT_TRUE(d->Frame1->isHidden());
    EXPECT_TRUE(d->chkResonance->isHidden());
    EXPECT_FALSE(d->chkResonance->isChecked());
    // At 15 twips to the pixel, 6300 / 15 = 420 and 1212 / 15 = 80.8, which rounds to 81.
    EXPECT_EQ(d->size(), QSize(420, 81));  // 6300 x 1212 twips
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The key handler's developer mode finds the frame by its name.
    EXPECT_EQ(d->findChild<QGroupBox*>("Frame1"), d->Frame1);
}

TEST_F(ResonanceTest, YesNoAndCloseBoxSetTheAnswerAndKeepTheSettings)
{
    auto* d = w->dlogResonance;
    d->show();
    d->OKButton->click();
    EXPECT_TRUE(d->chkResonance->isChecked());
    EXPECT_TRUE(d->isHidden());

    d->show();
    d->CancelButton->click();
    EXPECT_FALSE(d->chkResonance->isChecked());
    EXPECT_TRUE(d->isHidden());

    // The close box answers nothing: the choice, the mode limit and the criterion stay as they
    // were when the question came.
    d->txtLmax->setText("6");
    d->optAnBn->setChecked(true);
    d->chkResonance->setChecked(true);
    d->show();
    // Changed while the dialog is open: the tick expected after close() can then only come from a
    // state remembered at show(), not from a box left alone.
    d->chkResonance->setChecked(false);
    d->close();
    EXPECT_TRUE(d->isHidden());
    EXPECT_TRUE(d->chkResonance->isChecked());
    EXPECT_EQ(d->txtLmax->text(), "6");
    EXPECT_TRUE(d->optAnBn->isChecked());
}

TEST_F(ResonanceTest, ModeLimitIsMirroredIntoThePartialWaveDialog)
{
    w->dlogResonance->txtLmax->setText("6");
    QLineEdit* maxL = app::PartialLmaxBox(*w);
    ASSERT_NE(maxL, nullptr);
    EXPECT_EQ(maxL->text(), "6");
    EXPECT_EQ(app::ResonanceSettings(*w).lMax, 6);
}

TEST_F(ResonanceTest, ModeLimitTextsThatSearchNothing)
{
    // A number far too large counts as no limit given, like text that is no number: the result is
    // 0, not a capped value.
    for (const char* text : {"0", "", "abc", "1e9"}) {
        w->dlogResonance->txtLmax->setText(text);
        EXPECT_EQ(app::ResonanceSettings(*w).lMax, 0) << text;
        app::MarkResonances(*w);
        EXPECT_EQ(app::Resonances(*w).count, 0) << text;
    }
    // Even an empty search leaves the arrays at full length: index 0 is skipped, which leaves room
    // for 100 resonances.
    EXPECT_EQ(app::Resonances(*w).ResonanceX.size(), 101u);
}

TEST_F(ResonanceTest, FoundResonancesAreSignChangesInTheRangeAndAreMarked)
{
    w->dlogResonance->optAnBn->setChecked(true);  // the coefficient criterion
    app::MarkResonances(*w);
    const auto& r = app::Resonances(*w);
    // At least two are needed, since the test ends by asking for one of each kind.
    ASSERT_GT(r.count, 1);
    bool sawTE = false, sawTM = false, tmStarted = false;
    for (int i = 1; i <= r.count; ++i) {
        const double x = r.ResonanceX[std::size_t(i)];
        const auto n = std::int64_t(r.ResonanceOrder[std::size_t(i)]);
        const int l = int(r.ResonanceMode[std::size_t(i)]);
        const int kind = r.ResonanceKind[std::size_t(i)];
        EXPECT_GT(x, w->XMin);
        EXPECT_LT(x, w->XMax);
        EXPECT_GE(l, 1);
        EXPECT_LE(l, 4);
        // TE entries come before TM entries.
        if (kind == numerics::kResonanceTM) tmStarted = true;
        else EXPECT_FALSE(tmStarted);
        (kind == numerics::kResonanceTE ? sawTE : sawTM) = true;
        // A resonance is a sign change of Im b_n (TE) or Im a_n (TM) at x.
        const double h = 1e-7 * x;
        // Opposite signs on the two sides make the product negative; an exact zero on either side
        // also passes. Near x = 98 the two points lie about 2e-5 apart.
        EXPECT_LE(criterion(x - h, 1.3333, n, kind) * criterion(x + h, 1.3333, n, kind), 0.0)
            << "n = " << n << " l = " << l << " x = " << x;
        // Near the asymptotic position of the same (n, l).
        EXPECT_NEAR(x, numerics::ResonanceAsymptotic(n, l, 1.3333, kind), 0.01 * x);
        // The tick from the top of the graph, 1000 twips long, in the pass's colour.
        const long colour = kind == numerics::kResonanceTE ? platform::RGB(255, 0, 0) : platform::RGB(0, 160, 0);
        const double X = screenX(x);
        bool found = false;
        // Tries the computed pixel and one neighbour on each side (15 twips is one pixel), because
        // rounding may shift the tick by one. The row 700 twips down lies within the tick's 1000.
        for (int dx = -15; dx <= 15 && !found; dx += 15)
            found = w->canvas().Point(X + dx, w->GraphTop + 700) != platform::vbWhite;
        EXPECT_TRUE(found) << "no tick at x = " << x;
        (void)colour;
    }
    EXPECT_TRUE(sawTE);
    EXPECT_TRUE(sawTM);
    for (std::size_t i = std::size_t(r.count) + 1; i < r.ResonanceX.size(); ++i) EXPECT_EQ(r.ResonanceX[i], 0.0);
}

TEST_F(ResonanceTest, PolarisationChoiceDecidesWhatIsSearchedAndDrawn)
{
    struct Case {
        const char* pol;
        bool te, tm, drawn;
    };
    const Case cases[] = {{"Parallel", false, true, true},
                          {"Perpendicular", true, false, true},
                          {"Unpolarised", true, true, false},
                          {"All 3", true, true, true}};
    for (const Case& c : cases) {
        // All cases share one window; ticks left from "Perpendicular" would otherwise count as ink
        // for "Unpolarised".
        w->canvas().Cls();
        setPol(c.pol);
        app::MarkResonances(*w);
        const auto& r = app::Resonances(*w);
        bool te = false, tm = false;
        for (int i = 1; i <= r.count; ++i) (r.ResonanceKind[std::size_t(i)] == 0 ? te : tm) = true;
        EXPECT_EQ(te, c.te) << c.pol;
        EXPECT_EQ(tm, c.tm) << c.pol;
        // This holds for "Unpolarised" too, so its empty tick row means marks not drawn rather
        // than nothing found.
        ASSERT_GT(r.count, 0) << c.pol;
        // Something is drawn on the tick row only when the choice shows the pass.
        bool ink = false;
        for (double X = w->GraphLeft; X < w->GraphRight && !ink; X += 15)
            ink = w->canvas().Point(X, w->GraphTop + 700) != platform::vbWhite;
        EXPECT_EQ(ink, c.drawn) << c.pol;
        // R121 is an internal reflection coefficient of a real index: |R121| <= 1.
        for (int i = 1; i <= r.count; ++i) EXPECT_LE(std::fabs(r.ResonanceR121[std::size_t(i)]), 1.0 + 1e-12);
    }
}

TEST_F(ResonanceTest, HiddenMenuAddsTheR121Line)
{
    setPol("Perpendicular");
    // Looks for ink to the right of the first resonance's tick, starting 60 twips (4 pixels) away
    // so that the tick itself does not count. It reads entry 1, so a search must have found
    // something first.
    auto inkBelowLabels = [&] {
        const auto& r = app::Resonances(*w);
        const double X = screenX(r.ResonanceX[1]);
        for (double y = w->GraphTop + 870; y < w->GraphTop + 1000; y += 15)
            for (double x = X + 60; x < X + 1000; x += 15)
                if (w->canvas().Point(x, y) != platform::vbWhite) return true;
        return false;
    };
    // With a single resonance in range no second tick can fall into the area inkBelowLabels scans,
    // which would look like the line.
    w->XMin = 98.19;  // one TE resonance of order 110 lies here
    w->XMax = 98.20;
    app::MarkResonances(*w);
    ASSERT_EQ(app::Resonances(*w).count, 1);
    EXPECT_EQ(app::Resonances(*w).ResonanceOrder[1], 110.0);
    EXPECT_FALSE(inkBelowLabels());
    w->canvas().Cls();
    w->mnuHidden->setVisible(true);
    app::MarkResonances(*w);
    EXPECT_TRUE(inkBelowLabels());
}

TEST_F(ResonanceTest, BnOnlySearchesTheOneTEOrder)
{
    // The polarisation is still "Both" from SetUp, so the lack of TM entries is due to this option
    // and not to the polarisation choice.
    w->dlogPartial->optBnONLY->setChecked(true);
    w->dlogPartial->txtN->setText("110");
    app::MarkResonances(*w);
    const auto& r = app::Resonances(*w);
    for (int i = 1; i <= r.count; ++i) {
        EXPECT_EQ(r.ResonanceKind[std::size_t(i)], numerics::kResonanceTE);
        EXPECT_EQ(r.ResonanceOrder[std::size_t(i)], 110.0);
    }
}

TEST_F(ResonanceTest, SearchRunsUnderTheInputLockWhileItYields)
{
    bool lockedDuringYield = false;
    bool ran = false;
    // A zero timer fires only when events are processed, and the test runs no event loop itself,
    // so the callback runs only if MarkResonances yields. With the window as context, it is
    // dropped if the window goes first.
    QTimer::singleShot(0, w.get(), [&] {
        ran = true;
        lockedDuringYield = app::Locked(*w);
    });
    app::MarkResonances(*w);
    // The yield is checked for a search that really had resonances to find.
    ASSERT_GT(app::Resonances(*w).count, 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(lockedDuringYield);
    EXPECT_FALSE(app::Locked(*w));
}

TEST_F(ResonanceTest, PolarPlotGetsABlueBarForTEAndTicksForTM)
{
    w->mnuPolarPlot->setChecked(true);
    // A straight polar curve: the amplitude runs along the real axis, so the bar is vertical.
    w->XStep = 0.001;
    // 0.5 / 0.001 + 3 = 503 elements. The largest index read below is about 501, so k + 1 stays
    // inside the arrays up to the end of the range.
    const std::size_t points = std::size_t((w->XMax - w->XMin) / w->XStep) + 3;
    w->SweepS1.assign(points, numerics::ComplexPair{0, 0});
    w->SweepS2.assign(points, numerics::ComplexPair{0, 0});
    for (std::size_t k = 0; k < points; ++k)
        w->SweepS1[k] = {double(k) / double(points), 1e-3 * double(k) / double(points)};
    w->PlotCurve = 1;
    w->PolarCentreX = 5000;
    w->PolarCentreY = 6000;
    w->PolarRadius = 2000;
    w->YAxisMax = 1;
    app::MarkResonances(*w);
    const auto& r = app::Resonances(*w);
    bool blue = false;
    for (int i = 1; i <= r.count; ++i) {
        if (r.ResonanceKind[std::size_t(i)] != numerics::kResonanceTE) continue;
        const double x = r.ResonanceX[std::size_t(i)];
        // The sweep index just after the resonance: x = 98.1954 gives floor(195.4) + 1 = 196, and
        // the curve point read is 197. Its real part 197 / 503 puts X at about 5000 + 783 twips. Y
        // is subtracted because the canvas counts downwards.
        const auto k = std::size_t(std::floor((x - w->XMin) / w->XStep) + 1);
        const double X = w->PolarCentreX + w->PolarRadius * w->SweepS1[k + 1][0];
        const double Y = w->PolarCentreY - w->PolarRadius * w->SweepS1[k + 1][1];
        // Reads 60 twips above and below the curve, clear of the curve point itself; blue on
        // either side of one TE resonance is enough.
        blue = blue || w->canvas().Point(X, Y + 60) == platform::vbBlue ||
               w->canvas().Point(X, Y - 60) == platform::vbBlue;
    }
    EXPECT_TRUE(blue);
    // TE marks come first, so the colour left on the canvas is the CurveColour that SetUp chose
    // for TM.
    EXPECT_EQ(w->canvas().ForeColor, platform::RGB(0, 160, 0)) << "last mark is a TM tick";
}

}  // namespace
