// The window side of the plane-wave Mie series and of the single-order coefficients.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "numerics/Mie.h"
#include "numerics/MieAnBn.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"

namespace {

// Runs the Mie scattering routines through a real main window and checks what they leave behind in
// it: captions, order counts, coefficients, curves, efficiencies and messages. Before each test,
// SetUp builds a new window and sets the plot and grid fields that the routines read. A test then
// changes fields or dialog controls, usually computes through run(), and compares the window's
// state with known numbers. Dialogs go to a scripted recorder, so messages can be counted and
// read. The amplitudes and efficiencies live in the fixture, so they carry over from one run() to
// the next within a test.
class MieWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<app::MainWindow>();
        w->PlotType = 1;
        w->GraphType = 1;
        w->GraphSubType = 1;
        w->AngleStep = 0;  // the grid of NANG points per 90 degrees
        w->SelAngleFirst = 1;
        w->NumWavelengths = 1;
        w->WavelengthIndex = 1;
    }
    void setList(QComboBox* c, const QString& text)
    {
        // Blocking the signals keeps slots connected to the box from running, so choosing a method
        // here changes the selection and nothing else.
        const QSignalBlocker block(c);
        if (c->findText(text) < 0) c->addItem(text);
        c->setCurrentIndex(c->findText(text));
    }
    // One call on a 2-point grid (0 and 90 .. 180 degrees).
    void run(double x, double m1, double m2 = 0)
    {
        // Two points per 90 degrees, with 90 shared by both halves, give 2 * 2 - 1 = 3 angles, the
        // count that NumSAngles is checked against.
        int nang = 2;
        app::BHMIE(*w, x, m1, m2, nang, S1, S2, qext, qsca, qback, g, 1, 3);
    }

    // Declared before the window, so it is in place when SetUp creates the window and, as members
    // are destroyed in reverse order, is still there while the window is torn down.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    numerics::AmplitudeArray S1, S2;
    // The value -1 marks a result as not written. Tests of an aborted call rely on it, so they
    // must not complete a run first.
    double qext = -1, qsca = -1, qback = -1, g = -1;
};

TEST_F(MieWindowTest, CaptionFollowsTheMethodAndTheMaterials)
{
    setList(w->cboType, "Mie");
    w->Sphere = " Water";
    w->Medium = "a vacuum ";
    run(10, 1.33);
    // The names go in untrimmed: two spaces follow the colon and the leading space of " Water"
    // adds the third.
    EXPECT_EQ(w->windowTitle(), "Mie scattering:   Water in a vacuum ");
    w->RITyped = 1;
    run(10, 1.33);
    EXPECT_EQ(w->windowTitle(), "Mie scattering");
    setList(w->cboType, "Debye");
    w->cboRays->setEditText("0");
    run(10, 1.33);
    // RITyped is still 1 here, yet the materials appear: a typed index removes them from the Mie
    // caption but not from the Debye one.
    EXPECT_EQ(w->windowTitle(), "Debye series (p = 0):   Water in a vacuum ");
}

TEST_F(MieWindowTest, TheContextCarriesTheCaptionForEachMethodAndGraph)
{
    struct Case {
        const char* method;
        const char* rays;
        int graph;
        int typed;
        // The expected caption. An empty string stands for a context that was not given one.
        const char* caption;
    };
    const Case cases[] = {
        {"Mie", "1", 1, 0, "Mie scattering:  Water in air"},
        {"Mie", "1", 13, 0, "Mie scattering:  Water in air"},
        // Graphs that scan the index, and a typed index, name no material.
        {"Mie", "1", 12, 0, "Mie scattering"},
        {"Mie", "1", 22, 0, "Mie scattering"},
        {"Mie", "1", 23, 0, "Mie scattering"},
        {"Mie", "1", 24, 0, "Mie scattering:  Water in air"},
        {"Mie", "1", 26, 0, "Mie scattering"},
        {"Mie", "1", 27, 0, "Mie scattering"},
        {"Mie", "1", 28, 0, "Mie scattering"},
        {"Mie", "1", 1, 1, "Mie scattering"},
        {"Debye", "0", 12, 0, "Debye series (p = 0):  Water in air"},
        // Any other method or Debye term leaves the caption alone.
        {"Debye", "1", 1, 0, ""},
        {"Rayleigh", "0", 1, 0, ""},
    };
    w->Sphere = "Water";
    w->Medium = "air";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " p " + c.rays + " graph " + std::to_string(c.graph));
        setList(w->cboType, c.method);
        w->cboRays->setEditText(c.rays);  // rebuilds the description, and with it the names
        // Set again in each row because the edit of the rays box above has just replaced both
        // names.
        w->Sphere = "Water";
        w->Medium = "air";
        w->GraphType = c.graph;
        w->RITyped = c.typed;
        // A new context for each row, so a caption from the row before cannot hide a case that
        // should set none.
        numerics::MieContext ctx;
        app::FillMieContext(*w, ctx);
        EXPECT_EQ(ctx.caption, c.caption);
    }
}

TEST_F(MieWindowTest, TheContextCarriesProgressConvergenceAndDivisionByX)
{
    struct Case {
        int graph, sub;
        bool mono, size;
        bool progress, record, extend;
    };
    // The first three rows show that progress needs both the mono option and a suitable graph:
    // graph 1 reports with mono but not with dispersion, and graph 11 does not report even with
    // mono. The last two show that graph 13 records orders for both subtypes but extends the
    // series only for subtype 1.
    const Case cases[] = {
        {1, 1, true, false, true, false, false},   {1, 1, false, true, false, false, false},
        {11, 1, true, false, false, false, false}, {13, 1, true, false, false, true, true},
        {13, 2, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.graph) + "/" + std::to_string(c.sub));
        w->GraphType = c.graph;
        w->GraphSubType = c.sub;
        (c.mono ? w->optMono : w->optDisp)->setChecked(true);
        (c.mono ? w->optDisp : w->optMono)->setChecked(false);
        // An action that is not checkable does not report itself as checked, so this has to come
        // before setChecked.
        w->mnuSize->setCheckable(true);
        w->mnuSize->setChecked(c.size);
        numerics::MieContext ctx;
        app::FillMieContext(*w, ctx);
        EXPECT_EQ(ctx.reportProgress, c.progress);
        EXPECT_EQ(ctx.recordOrders, c.record);
        EXPECT_EQ(ctx.extendSeries, c.extend);
        // The size column is both input and expected result, since division by x follows the menu
        // item alone in these rows.
        EXPECT_EQ(ctx.divideByX, c.size);
    }
}

TEST_F(MieWindowTest, LimitsCoefficientsAndEfficienciesReachTheWindow)
{
    run(10, 1.33);
    EXPECT_EQ(w->NTerms, 39);  // CLng(38.617)
    EXPECT_GE(w->NMx, 59);     // the recurrence starts at least 20 orders above |m x| and NStop
    EXPECT_EQ(w->NumSAngles, 3);
    EXPECT_EQ(w->OrderLoop, 0);
    auto& m = w->Mie;
    EXPECT_EQ(m.NStop, 39);
    // Coefficients are indexed by order, so orders 1 to 39 need 40 entries, counting index 0.
    ASSERT_EQ(m.coefficients.MieAn.size(), 40u);
    // The stored coefficients are those of the single-order routine.
    for (int n : {1, 5, 20}) {
        numerics::ComplexPair a{0, 0}, b{0, 0};
        ASSERT_TRUE(app::Mie_An_Bn(*w, 10, 1.33, 0, n, a, b));
        EXPECT_NEAR(m.coefficients.MieAn[std::size_t(n)][0], a[0], 1e-12);
        EXPECT_NEAR(m.coefficients.MieBn[std::size_t(n)][1], b[1], 1e-12);
    }
    EXPECT_NEAR(qext, qsca, 1e-9);  // no absorption
    EXPECT_TRUE(dialogs->messages().empty());
    // The textbook example: radius 0.525, wavelength 0.6328, m = 1.55 gives
    // Qext = Qsca = 3.10543.
    run(6.28318530717958 * 0.525 / 0.6328, 1.55);
    // Here x = 6.28319 * 0.525 / 0.6328, about 5.213. The tolerance allows for a reference value
    // given to only five decimals.
    EXPECT_NEAR(qext, 3.10543, 2e-5);
    EXPECT_NEAR(qsca, 3.10543, 2e-5);
}

TEST_F(MieWindowTest, ConvergenceGraphWritesTheOrdersIntoXmaxAndFillsTheCurves)
{
    w->GraphType = 13;
    w->GraphSubType = 1;
    run(10, 1.33);
    // The same x = 10 stops at order 39 in an ordinary run. Graph 13 with subtype 1 extends the
    // series to 47, and the curves then hold 48 entries, again indexed by order.
    EXPECT_EQ(w->txtXmax->text(), "47");
    EXPECT_EQ(w->NTerms, 47);
    ASSERT_EQ(w->Curve1.size(), 48u);
    ASSERT_EQ(w->Curve7.size(), 48u);
    // Curve3 is the mean of the two polarised partial sums; Curve6/7 are b_n.
    EXPECT_NEAR(w->Curve3[30], (w->Curve1[30] + w->Curve2[30]) / 2, 1e-12);
    const auto& bn = w->Mie.coefficients.MieBn;
    EXPECT_EQ(w->Curve6[10], bn[10][0]);
    EXPECT_EQ(w->Curve7[10], bn[10][1]);
}

TEST_F(MieWindowTest, PartialWaveDialogMasksTheCoefficients)
{
    auto* p = w->dlogPartial;
    p->optBnONLY->setChecked(true);
    p->txtN->setText("3");
    run(10, 1.33);
    const auto& c = w->Mie.coefficients;
    for (std::size_t n = 1; n < c.MieAn.size(); ++n) {
        EXPECT_EQ(c.MieAn[n][0], 0.0);
        if (n != 3) {
            EXPECT_EQ(c.MieBn[n][0], 0.0) << n;
        }
    }
    // Without this check, a mask that cleared every coefficient would pass the loop above.
    EXPECT_NE(c.MieBn[3][0], 0.0);

    // "Partial" 0.2 .. 0.4 of x = 50 keeps orders 10 .. 20.
    p->optPartial->setChecked(true);
    p->txtMin->setText("0.2");
    p->txtMax->setText("0.4");
    run(50, 1.33);
    const auto& m = w->Mie;
    EXPECT_EQ(m.PartialNMin, 10);
    EXPECT_EQ(m.PartialNMax, 20);
    // The limits are 0.2 * 50 = 10 and 0.4 * 50 = 20. Testing orders 9, 10, 20 and 21 shows that
    // both ends belong to the kept range.
    EXPECT_EQ(m.coefficients.MieAn[9][0], 0.0);
    EXPECT_NE(m.coefficients.MieAn[10][0], 0.0);
    EXPECT_NE(m.coefficients.MieAn[20][0], 0.0);
    EXPECT_EQ(m.coefficients.MieAn[21][0], 0.0);

    // "Modify?" with "An only" and N = 5 sums exactly five orders.
    p->optAnONLY->setChecked(true);
    p->txtN->setText("5");
    p->chkExtend->setChecked(true);
    run(10, 1.33);
    EXPECT_EQ(w->NTerms, 5);
    EXPECT_EQ(w->Mie.coefficients.MieAn.size(), 6u);
}

TEST_F(MieWindowTest, TooLargeSphereShowsOneMessageAndStopsTheRun)
{
    // The product is 1.33 * 160000 = 212800.
    run(160000, 1.33);  // |m x| above 200000
    const auto msgs = dialogs->messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].prompt, "Reduce radius or increase wavelength");
    EXPECT_EQ(msgs[0].title, "Error in BHMIE sub-routine");
    EXPECT_EQ(msgs[0].buttons, platform::vbOKOnly);
    // The value 4 is the stop state: the routine sets it on this error, and a call that finds it
    // already set ends early, as the next test shows.
    EXPECT_EQ(w->PlotType, 4);
    EXPECT_EQ(qext, -1);  // not written
}

TEST_F(MieWindowTest, StopRequestEndsTheCallBeforeTheEfficiencies)
{
    w->PlotType = 4;
    run(10, 1.33);
    EXPECT_EQ(qext, -1);
    EXPECT_EQ(qsca, -1);
}

TEST_F(MieWindowTest, SpeedFigureIsMeasuredOnceAndSizeOptionDividesByX)
{
    w->SpeedCalibration = 0;
    // Zero means not yet measured. One call may leave it at zero, so the run is repeated, at most
    // 20 times to keep a failure from looping forever.
    for (int i = 0; i < 20 && w->SpeedCalibration == 0; ++i) run(20000, 1.33);
    const float first = w->SpeedCalibration;
    ASSERT_GT(first, 0.0f);
    run(20000, 1.33);
    EXPECT_EQ(w->SpeedCalibration, first);

    run(10, 1.33);
    // A copy, because the next run overwrites S1 with the divided amplitudes.
    const auto plain = S1;
    w->mnuSize->setChecked(true);
    run(10, 1.33);
    EXPECT_NEAR(S1[3][0], plain[3][0] / 10, 1e-12);
    EXPECT_NEAR(S1[2][1], plain[2][1] / 10, 1e-12);
}

TEST_F(MieWindowTest, SingleOrderRefusalShowsItsMessageAndMarksTheOrderBox)
{
    numerics::ComplexPair a{7, 7}, b{8, 8};
    // Cleared so that the check below proves the single-order routine sets the limit itself. For x
    // = 10 it is 39 + 20 = 59, which makes 60 the first order refused.
    w->NMx = 0;
    EXPECT_TRUE(app::Mie_An_Bn(*w, 10, 1.33, 0, 59, a, b));  // the highest order x = 10 allows
    EXPECT_GE(w->NMx, 59);
    EXPECT_TRUE(dialogs->messages().empty());
    // The accepted call has overwritten the pair, so the marker is restored to show that a refusal
    // leaves it alone.
    a = {7, 7};
    EXPECT_FALSE(app::Mie_An_Bn(*w, 10, 1.33, 0, 60, a, b));
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "nt2 > NMX");
    EXPECT_EQ(dialogs->messages()[0].title, "Error in Mie_An_Bn sub-routine");
    EXPECT_EQ(app::BackColorOf(w->dlogMieAnBn->Text1), platform::RGB(255, 0, 0));
    EXPECT_EQ(a[0], 7.0);
    // Unlike the oversized sphere, a refused order does not put the window into the stop state.
    EXPECT_EQ(w->PlotType, 1);
}

TEST_F(MieWindowTest, CoefficientDialogDefaultsAndHandlers)
{
    auto* d = w->dlogMieAnBn;
    EXPECT_EQ(d->windowTitle(), "Mie (An and Bn)");
    EXPECT_EQ(d->Text1->text(), "110");
    EXPECT_EQ(d->Label1->text(), "n");
    EXPECT_TRUE(d->optTE->isChecked());
    EXPECT_TRUE(d->optAnBn->isChecked());
    EXPECT_EQ(d->optTE->text(), "TE");
    EXPECT_EQ(d->optTM->text(), "TM");
    EXPECT_EQ(d->optT21->text(), "T21");
    EXPECT_EQ(d->optR121->text(), "R121");
    EXPECT_EQ(d->optT12->text(), "T12");
    EXPECT_EQ(d->OKButton->text(), "OK");
    EXPECT_EQ(d->CancelButton->text(), "Cancel");

    // TE is already selected, so the test moves to TM first; going back to TE is then a real
    // change that has to relabel the button.
    d->optTM->setChecked(true);
    EXPECT_EQ(d->optAnBn->text(), "An");
    d->optTE->setChecked(true);
    EXPECT_EQ(d->optAnBn->text(), "Bn");

    struct Case {
        const char* text;
        bool accepted;
    };
    // The value 1 is refused while 1.5 passes, so whole numbers are not required. The closing 110
    // follows several refusals and shows that a good value turns the red box white again.
    for (const Case& c : {Case{"1.5", true}, Case{"1", false}, Case{"0", false}, Case{"-3", false}, Case{"n", false},
                          Case{"110", true}}) {
        d->show();
        d->Text1->setText(c.text);
        // The recorder's count keeps growing over the rows, so each row compares with the count
        // taken just before its click. A refusal adds one modeless showing and an accepted value
        // adds none.
        const int modeless = dialogs->count(platform::ScriptedDialogs::Kind::Modeless);
        d->OKButton->click();
        EXPECT_EQ(d->isHidden(), c.accepted) << c.text;
        EXPECT_EQ(app::BackColorOf(d->Text1), c.accepted ? platform::vbWhite : platform::RGB(255, 0, 0)) << c.text;
        EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modeless), modeless + (c.accepted ? 0 : 1)) << c.text;
    }
    d->show();
    // OK refuses 0, so the dialog closing with this text shows that Cancel skips the check.
    d->Text1->setText("0");
    d->CancelButton->click();
    EXPECT_TRUE(d->isHidden());
    EXPECT_EQ(d->Text1->text(), "0");  // nothing tested or reset
}

TEST_F(MieWindowTest, CalibrationDialogCaptions)
{
    auto* d = w->dlogCalibration;
    EXPECT_EQ(d->windowTitle(), "Speed calibration");
    EXPECT_EQ(d->cmdYes->text(), "Yes");
    EXPECT_EQ(d->cmdLater->text(), "Later");
    EXPECT_EQ(d->cmdNever->text(), "Never");
    EXPECT_TRUE(d->Label1->text().isEmpty());
}

}  // namespace
