// "Coated sphere" from the method list through "New plot": the default sphere by the core-shell
// series, an absorbing core by the layered series, and a dialog entry that is refused.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <tuple>

#include "app/Widgets.h"
#include "coated/Coated.h"
#include "coated/Window.h"
#include "fixture.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

class CoatedSession : public Session {
protected:
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(w->SetupState, 0) << "the run did not complete";
    }
    double forward() const { return w->S1Amp[1][0] * w->S1Amp[1][0] + w->S1Amp[1][1] * w->S1Amp[1][1]; }
};

TEST_F(CoatedSession, DefaultSphereDrawsByTheCoreShellSeries)
{
    start();
    choose(w->cboType, "Coated sphere");
    ASSERT_EQ(w->CalcType, 13);
    newPlot();
    EXPECT_TRUE(w->CoatedRecursion == 1 || w->CoatedRecursion == 2);
    // Core 7.5, overall 10 micrometres at 0.65: |S1|^2 forward of an independent code.
    EXPECT_NEAR(forward(), 21379665.9, 1e-6 * 21379665.9);
    EXPECT_NEAR(w->QscaResult, 1.97480645, 1e-6);
    EXPECT_GT(countColour(platform::vbRed) + countColour(platform::vbBlack), 0);
    savePicture("coated_default.png");
}

TEST_F(CoatedSession, AbsorbingCoreDrawsByTheLayeredSeries)
{
    start();
    choose(w->cboType, "Coated sphere");
    w->dlogCoatedSphere->txtRIcoreImag->setText("0.01");
    newPlot();
    EXPECT_EQ(w->CoatedRecursion, 3);
    EXPECT_GT(w->QextResult, w->QscaResult);
    EXPECT_GT(forward(), 0);
    EXPECT_EQ(w->ErrorFileWritten, 0);
    savePicture("coated_absorbing.png");
}

// OK refuses a core as large as the sphere: one red box, one message, the main window's radius
// untouched, the dialog open.
TEST_F(CoatedSession, OkRefusesACoreAsLargeAsTheSphere)
{
    start();
    auto* d = w->dlogCoatedSphere;
    const QString radius = w->txtRadius->text();
    d->txtCoreRadius->setText("10");
    dialogs->calls.clear();
    coated::dlogCoatedSphere_OKButton_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt,
              "The radius of the core must be less than the radius of the overall particle");
    EXPECT_EQ(app::BackColorOf(d->txtCoreRadius), platform::vbRed);
    EXPECT_EQ(w->txtRadius->text(), radius);
    d->txtCoreRadius->setText("7.5");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    EXPECT_EQ(app::BackColorOf(d->txtCoreRadius), platform::vbWhite);
    EXPECT_EQ(w->txtRadius->text(), "10");
}

// An overall radius of -0 or 0 is refused as that box's fault, the box marked, whatever the core
// holds; a positive one runs on.
TEST_F(CoatedSession, OkRefusesAnOverallRadiusOfZeroInItsOwnBox)
{
    start();
    auto* d = w->dlogCoatedSphere;
    for (const QString shell : {QStringLiteral("-0"), QStringLiteral("0")}) {
        SCOPED_TRACE(shell.toStdString());
        d->txtShellRadius->setText(shell);
        dialogs->calls.clear();
        coated::dlogCoatedSphere_OKButton_Click(*w);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt, "The radius of the overall particle must be a number above 0");
        EXPECT_EQ(app::BackColorOf(d->txtShellRadius), platform::vbRed);
    }
    d->txtShellRadius->setText("10");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    EXPECT_EQ(app::BackColorOf(d->txtShellRadius), platform::vbWhite);
}

// The caption shows the radii as the run reads them, not as typed: "7,5" and " 1 0" are the
// 7.5 and 10 micrometres of the default sphere.
TEST_F(CoatedSession, CaptionShowsTheRadiiAsRead)
{
    start();
    choose(w->cboType, "Coated sphere");
    auto* d = w->dlogCoatedSphere;
    d->txtCoreRadius->setText("7,5");
    d->txtShellRadius->setText(" 1 0");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    newPlot();
    const QString caption = w->lblSphere->text() + " | " + w->lblRI_Medium->text();
    EXPECT_TRUE(caption.contains(QString("r1 = 7.5 ") + QChar(0xB5) + "m")) << caption.toStdString();
    EXPECT_TRUE(caption.contains(QString("r2 = 10 ") + QChar(0xB5) + "m")) << caption.toStdString();
    EXPECT_FALSE(caption.contains("7,5")) << caption.toStdString();
    EXPECT_NEAR(forward(), 21379665.9, 1e-6 * 21379665.9);
}

TEST_F(CoatedSession, RayPathChoicesAndTheirDegeneracy)
{
    start();
    auto* d = w->dlogCoatedSphere;
    EXPECT_EQ(d->cboRAB->currentText(), "1-2-2");
    EXPECT_TRUE(d->optRAB->isChecked());
    struct Pick {
        const char* code;
        const char *N, *A, *B, *degen;
    };
    for (const Pick& p : {Pick{"3-6-2", "3", "6", "2", "3"},
                          {"0-0-0", "0", "0", "0", "1"},
                          {"12-14-11", "12", "14", "11", "1764"},
                          {"12-12-13", "12", "12", "13", "792"},
                          {"2-4-3", "2", "4", "3", "2"},
                          {"11-12-0", "11", "12", "0", "1"}}) {
        d->optPQ->setChecked(true);
        choose(d->cboRAB, p.code);
        EXPECT_EQ(d->cboR->currentText(), p.N) << p.code;
        EXPECT_EQ(d->cboA->currentText(), p.A) << p.code;
        EXPECT_EQ(d->cboB->currentText(), p.B) << p.code;
        EXPECT_TRUE(d->optRAB->isChecked()) << p.code;
        EXPECT_EQ(d->txtDegen->text(), p.degen) << p.code;
    }
    // Typed texts that are no valid code, or no exact number, count 1.
    for (auto [N, A, B] : {std::tuple{"2", "4", "2"}, {"3", "4", "3"}, {"02", "4", "3"}, {"13", "14", "11"}}) {
        d->cboR->setEditText(N);
        d->cboA->setEditText(A);
        d->cboB->setEditText(B);
        d->txtDegen->setText("1");
        coated::Degeneracy(*w);
        EXPECT_EQ(d->txtDegen->text(), "1") << N << "-" << A << "-" << B;
    }
    // "Mult?" swaps the code list for the N range; a minimum above the maximum raises it.
    d->chkMult->setChecked(true);
    EXPECT_TRUE(d->cboRAB->isHidden());
    EXPECT_TRUE(d->txtDegen->isHidden());
    EXPECT_FALSE(d->cboMin->isHidden());
    choose(d->cboMin, "9");
    EXPECT_EQ(d->cboMax->currentText(), "9");
    d->chkMult->setChecked(false);
    // "P and Q" hides the degeneracy; P 0 hides Q and sets it to 0.
    d->optPQ->click();
    EXPECT_TRUE(d->txtDegen->isHidden());
    EXPECT_EQ(d->txtDegen->text(), "1");
    choose(d->cboP, "0");
    EXPECT_TRUE(d->cboQ->isHidden());
    EXPECT_EQ(d->cboQ->currentText(), "0");
    // A metal coating shows the thin-film box for good.
    choose(d->cboRIshell, "Gold");
    EXPECT_FALSE(d->chkThinFilm->isHidden());
    choose(d->cboRIshell, "Fixed");
    EXPECT_FALSE(d->chkThinFilm->isHidden());
}

TEST_F(CoatedSession, OkChecksTheDebyeChoice)
{
    start();
    auto* d = w->dlogCoatedSphere;
    d->chkDebye->setChecked(true);
    choose(d->cboRAB, "4-6-3");
    coated::dlogCoatedSphere_OKButton_Click(*w);
    EXPECT_EQ(w->dlogTimePlot->txtRaysGO->text(), "4");
    EXPECT_EQ(w->dlogTimePlot->txtQ->text(), "6");
    EXPECT_EQ(w->dlogTimePlot->txtB->text(), "3");
    // An absorbing core clears "Debye?"; a negative imaginary part passes.
    for (auto [k, kept] : {std::pair{"-0.1", true}, {"0.001", false}}) {
        d->chkDebye->setChecked(true);
        d->txtRIcoreImag->setText(k);
        dialogs->calls.clear();
        coated::dlogCoatedSphere_OKButton_Click(*w);
        EXPECT_EQ(d->chkDebye->isChecked(), kept) << k;
        EXPECT_EQ(dialogs->messages().size(), kept ? 0u : 1u) << k;
    }
    // "P and Q" with Q above 1 names no path: refused.
    d->txtRIcoreImag->setText("0");
    d->chkDebye->setChecked(true);
    d->optPQ->click();
    choose(d->cboP, "2");
    choose(d->cboQ, "2");
    dialogs->calls.clear();
    coated::dlogCoatedSphere_OKButton_Click(*w);
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(app::BackColorOf(d->cboQ), platform::vbRed);
}

// A radius sweep of the coated sphere: the overall radius is the swept one and the core follows
// the dialog's rule; each point is the layered series of that core and sphere.
TEST_F(CoatedSession, RadiusSweepMovesTheCoreByTheDialogsRule)
{
    start();
    choose(w->cboType, "Coated sphere");
    choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
    auto* d = w->dlogCoatedSphere;
    struct Rule {
        QRadioButton* option;
        std::function<double(double)> core;
    };
    const Rule rules[] = {{d->optFixedCore, [](double) { return 7.5; }},
                          {d->optFixedRatio, [](double r) { return 0.75 * r; }},
                          {d->optFixedShell, [](double r) { return r - 2.5; }}};
    for (const Rule& rule : rules) {
        rule.option->setChecked(true);
        type(w->txtXmin, "8");
        type(w->txtXmax, "12");
        w->mnuXStepLog->setChecked(false);
        w->cboStep->setEditText("1");
        newPlot();
        ASSERT_EQ(w->XLast - w->XFirst, 4);
        for (int k = w->XFirst; k <= w->XLast; ++k) {
            const double r = 8 + (k - w->XFirst);
            const double k0 = 2 * numerics::kPi / 0.65;
            numerics::AmplitudeArray s1, s2;
            coated::SeriesContext ctx;
            const coated::BhcoatResult want =
                coated::BHCOAT(k0 * rule.core(r), k0 * r, {1.5, 0}, {1.3333, 0}, 2, s1, s2, 1, 3, ctx);
            EXPECT_NEAR(w->Curve1[std::size_t(k)], want.eff.Qext, 1e-7) << "r " << r;
            EXPECT_NEAR(w->Curve2[std::size_t(k)], want.eff.Qsca, 1e-7) << "r " << r;
        }
    }
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Sizes near 0.001 (radii near 0.1 nm at 0.65 um) of a 3/4 core of 1.5 + 1e-20i in 1.3333: Qext
// and Qsca agree to the rounding of the series, which is no unreliable result; the run writes no
// error report and shows no message.
TEST_F(CoatedSession, RoundingOfASmallSphereIsNoUnreliableResult)
{
    start();
    choose(w->cboType, "Coated sphere");
    choose(w->cboGraph, "Qext/Qsca/Qabs v. radius");
    auto* d = w->dlogCoatedSphere;
    d->optFixedRatio->setChecked(true);
    d->txtRIcoreImag->setText("1e-20");
    type(w->txtXmin, "0.0001");
    type(w->txtXmax, "0.000105");
    w->mnuXStepLog->setChecked(false);
    w->cboStep->setEditText("0.000001");
    dialogs->calls.clear();
    newPlot();
    EXPECT_EQ(w->XLast - w->XFirst, 5);
    EXPECT_EQ(w->ErrorFileWritten, 0);
    EXPECT_TRUE(dialogs->messages().empty()) << dialogs->lastMessage()->prompt.toStdString();
}

}  // namespace
}  // namespace e2e
