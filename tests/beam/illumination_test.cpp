// The "Illumination" menu, the beam dialog's handlers, the refusals before a beam run and the
// series-limits dialog, on the real main window with scripted dialogs.
#include "../e2e/fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "platform/Colour.h"
#include "run/Codes.h"

namespace {

using Kind = platform::ScriptedDialogs::Kind;

// Sets the menu marks directly, calls the handlers as plain functions and counts what the scripted
// dialogs recorded.
class Illumination : public e2e::Session {
protected:
    // The field order is the order of the brace lists in the cases below. The defaulted comparison
    // covers all five marks, so a handler that disturbs an unrelated one fails as well.
    struct Marks {
        bool plane, gaussian, topHat, multiple, central;
        bool operator==(const Marks&) const = default;
    };
    Marks marks() const
    {
        return {w->mnuPlaneWave->isChecked(), w->mnuGaussian->isChecked(), w->mnuTopHat->isChecked(),
                w->mnuMultBeams->isChecked(), w->mnuCentralBeam->isChecked()};
    }
    // setChecked emits toggled but not triggered, so the starting marks can be any combination,
    // even one that no sequence of clicks would give.
    void set(const Marks& m)
    {
        w->mnuPlaneWave->setChecked(m.plane);
        w->mnuGaussian->setChecked(m.gaussian);
        w->mnuTopHat->setChecked(m.topHat);
        w->mnuMultBeams->setChecked(m.multiple);
        w->mnuCentralBeam->setChecked(m.central);
    }
    // SetupState is raised to 1 before the click; callers expect it to be back at 0 once the run
    // has finished.
    void newPlot()
    {
        w->SetupState = 1;
        w->cmdNewPlot->click();
    }
};

TEST_F(Illumination, Transitions)
{
    start();
    const Marks plane{true, false, false, false, false}, gauss{false, true, false, false, false};
    struct Case {
        const char* what;
        Marks from;
        void (*action)(app::MainWindow&);
        int calcType, loading;
        Marks to;
        int dialogs;  // times the beam dialog is shown
    };
    // Every row sets its own starting marks, method and loading flag, so no row depends on the one
    // before. For example, the row that keeps the modifiers starts with top hat, multiple and
    // central set; top hat gives way to gaussian and the other two remain.
    const Case cases[] = {
        {"plane wave clears both modifiers",
         {false, true, false, true, true},
         beam::mnuPlaneWave_Click,
         run::MethodMie,
         0,
         plane,
         0},
        {"multiple beams cannot be set under a plane wave", plane, beam::mnuMultBeams_Click, run::MethodMie, 0, plane,
         0},
        {"multiple beams toggles under a beam",
         gauss,
         beam::mnuMultBeams_Click,
         run::MethodMie,
         0,
         {false, true, false, true, false},
         0},
        {"multiple beams toggles back off",
         {false, true, false, true, false},
         beam::mnuMultBeams_Click,
         run::MethodMie,
         0,
         gauss,
         0},
        {"central beam toggles under a plane wave",
         plane,
         beam::mnuCentralBeam_Click,
         run::MethodMie,
         0,
         {true, false, false, false, true},
         0},
        {"gaussian beam keeps the modifiers",
         {false, false, true, true, true},
         beam::mnuGaussian_Click,
         run::MethodMie,
         0,
         {false, true, false, true, true},
         1},
        {"gaussian beam again shows the dialog again", gauss, beam::mnuGaussian_Click, run::MethodMie, 0, gauss, 1},
        {"loading a file shows no dialog", plane, beam::mnuGaussian_Click, run::MethodMie, 1, gauss, 0},
        {"top hat beam for Young mod",
         plane,
         beam::mnuTopHat_Click,
         run::MethodYoungMod,
         0,
         {false, false, true, false, false},
         1},
    };
    for (const Case& c : cases) {
        set(c.from);
        w->CalcType = c.calcType;
        w->LoadingFile = c.loading;
        // Modal dialogs accumulate over the rows, so each row compares the difference. The message
        // count is compared with 0 outright, because no row may show a message.
        const int before = dialogs->count(Kind::Modal);
        c.action(*w);
        EXPECT_EQ(marks(), c.to) << c.what;
        EXPECT_EQ(dialogs->count(Kind::Modal) - before, c.dialogs) << c.what;
        EXPECT_EQ(dialogs->count(Kind::MsgBox), 0) << c.what;
    }
    w->LoadingFile = 0;

    // Top hat for another method: the message, then the selection all the same.
    set(plane);
    // Needed because the last row left the Young method selected, for which the top hat is chosen
    // without a message.
    w->CalcType = run::MethodMie;
    beam::mnuTopHat_Click(*w);
    ASSERT_EQ(dialogs->count(Kind::MsgBox), 1);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Top hat beams are not available for this calculation method");
    EXPECT_TRUE(w->mnuTopHat->isChecked());
}

TEST_F(Illumination, BeamDialogFollowsTheMethodAndIsCopied)
{
    start();
    auto* d = w->dlogGaussianBeam;
    // Values other than 0, so that the handler's reset of XF and ZF can be seen; the 12 in Wo must
    // survive it and arrive in w0.
    d->txtBeamXF->setText("5");
    d->txtBeamZF->setText("7");
    d->txtBeamWo->setText("12");
    w->CalcType = run::MethodYoungMod;
    beam::mnuGaussian_Click(*w);
    EXPECT_EQ(d->txtBeamXF->text(), "0");
    EXPECT_EQ(d->txtBeamZF->text(), "0");
    EXPECT_EQ(d->txtPhi->text(), "90");
    EXPECT_FALSE(d->txtBeamXF->isEnabled());
    EXPECT_TRUE(d->txtBeamYF->isEnabled());
    EXPECT_EQ(w->x0, 0);
    EXPECT_EQ(w->y0, -40);
    EXPECT_EQ(w->z0, 0);
    EXPECT_EQ(w->w0, 12);

    // Lock unlocks the tilt; clearing it puts 90 back and hides the suppression box.
    d->chkLock->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand after each change of the
    // box.
    beam::dlogGaussianBeam_chkLock_Click(*w);
    EXPECT_FALSE(d->txtPhi->isReadOnly());
    // A tilt other than 90 and a ticked suppression box, so that clearing the lock has something
    // to undo in both.
    d->txtPhi->setText("30");
    d->chkOrthogonal->setChecked(true);
    d->chkLock->setChecked(false);
    beam::dlogGaussianBeam_chkLock_Click(*w);
    EXPECT_EQ(d->txtPhi->text(), "90");
    EXPECT_TRUE(d->txtPhi->isReadOnly());
    EXPECT_FALSE(d->chkOrthogonal->isChecked());
    // isHidden tells whether the box itself was hidden. isVisible would also be false just because
    // the dialog is closed, and so would prove nothing.
    EXPECT_TRUE(d->chkOrthogonal->isHidden());

    // "Approximation" cleared after "7 Nov 2017": terms 1 to 3 ticked, 4 to 9 and D to F hidden.
    d->opt_7Nov->setChecked(true);
    beam::dlogGaussianBeam_opt_7Nov_Click(*w);
    // Unticked so that the check below shows the handler ticking it again.
    d->chkTerm2->setChecked(false);
    d->chkTest->setChecked(false);
    beam::dlogGaussianBeam_chkTest_Click(*w);
    for (QCheckBox* c : {d->chkTerm1, d->chkTerm2, d->chkTerm3})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    for (QCheckBox* c : {d->chkTerm4, d->chkTerm5, d->chkTerm6, d->chkTerm7, d->chkTerm8, d->chkTerm9, d->chkTermD,
                         d->chkTermE, d->chkTermF})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
}

TEST_F(Illumination, ConvergenceModesExcludeEachOther)
{
    start();
    beam::mnuMieGConv_Click(*w);
    EXPECT_TRUE(w->mnuMieGConv->isChecked());
    EXPECT_EQ(w->cboStep->currentText(), "10");
    beam::mnuMieGConv2_Click(*w);
    EXPECT_FALSE(w->mnuMieGConv->isChecked());
    EXPECT_TRUE(w->mnuMieGConv2->isChecked());
    EXPECT_FALSE(w->Frame2->isHidden());
    EXPECT_TRUE(w->Frame1->isHidden());
    EXPECT_TRUE(w->Frame5->isHidden());
    // A second click on the same mode switches it off, after which MieGConv1 may hold no more than
    // two entries.
    beam::mnuMieGConv2_Click(*w);
    EXPECT_FALSE(w->mnuMieGConv2->isChecked());
    EXPECT_LE(w->MieGConv1.size(), 2u);
}

// A beam the series cannot use is refused before the run: one message, one red box, and the
// graph of the last run stays.
TEST_F(Illumination, RefusalsLeaveTheLastGraph)
{
    // A good run comes first, so that there is a finished graph for the refusals to leave alone.
    start();
    type(w->txtRadius, "10");
    newPlot();
    ASSERT_EQ(w->SetupState, 0);
    beam::mnuGaussian_Click(*w);
    const QImage before = w->canvas().image().copy();
    struct Case {
        const char* w0;
        bool lvm;
        QWidget* box;
    };
    // The first two cases fail on the half-width. The third has a usable half-width of 20 but a
    // step of 0 in the convergence mode, so the red box is expected on cboStep instead.
    const Case cases[] = {{"0", false, w->dlogGaussianBeam->txtBeamWo},
                          {"-3", false, w->dlogGaussianBeam->txtBeamWo},
                          {"20", true, w->cboStep}};
    for (const Case& c : cases) {
        w->dlogGaussianBeam->txtBeamWo->setText(c.w0);
        if (c.lvm) {
            beam::mnuMieGConv_Click(*w);
            w->cboStep->setCurrentText("0");
        }
        const auto n = dialogs->messages().size();
        newPlot();
        EXPECT_EQ(dialogs->messages().size(), n + 1) << c.w0;
        EXPECT_EQ(app::BackColorOf(c.box), platform::vbRed) << c.w0;
        EXPECT_TRUE(w->canvas().image() == before) << c.w0;
        // The handler is a toggle, so this second call leaves the mode as it was before the case.
        if (c.lvm) beam::mnuMieGConv_Click(*w);
    }
}

TEST_F(Illumination, UnusableSeriesLimitsKeepTheComputedOnes)
{
    start();
    type(w->txtRadius, "10");
    beam::mnuGaussian_Click(*w);
    w->dlogGaussianBeam->txtBeamWo->setText("2");  // Mmax above 99: dlogMmax is shown
    w->cboStep->setCurrentText("1");
    int shown = 0;
    // Installed after the beam dialog has been shown and before the run, so it meets only the
    // dialogs of the run. It hides whichever dialog appears but edits only dlogMmax.
    dialogs->onModal = [&](QDialog* d) {
        if (d == w->dlogMmax) {
            ++shown;
            w->dlogMmax->txtJmax1->setText("40000");
        }
        d->hide();
    };
    newPlot();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->title, "Input error");
    // The rejected 40000 leaves no trace: the limits are not marked as edited, Jmax1 is still 1000
    // and Mmax keeps its computed value. SetupState 0 shows that the run went on to its end with
    // them.
    EXPECT_EQ(w->MmaxEdited, 0);
    EXPECT_EQ(w->Jmax1, 1000);
    EXPECT_GT(w->Mmax, 99);
    EXPECT_EQ(w->SetupState, 0);
}

}  // namespace
