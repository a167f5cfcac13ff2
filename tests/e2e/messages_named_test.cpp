// The refusals and warnings a user meets on the shown window say which box is at fault and what
// helps: a count of logarithmic steps beyond the longest sweep, a radius scan's step and order, a
// pulse cut-off that bounds no band (the dialog stays open, the cut-off is not taken), and F11
// after the pulse dialog's OK while the impulse response is on screen.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Internal.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class NamedMessages : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        startShown();
    }
    void press()
    {
        dialogs->calls.clear();
        w->cmdNewPlot->click();
    }
    QString lastPrompt() { return dialogs->lastMessage() ? dialogs->lastMessage()->prompt : QString(); }
    std::string messages()
    {
        std::string s;
        for (const auto& m : dialogs->messages()) s += m.title.toStdString() + ": " + m.prompt.toStdString() + "\n";
        return s;
    }
    bool red(QWidget* box) const { return app::BackColorOf(box) == platform::vbRed; }
};

// "No. of steps" beyond the longest sweep asks for fewer steps, naming the box; a radius scan's
// coarse step and its reversed range name their boxes, which turn red.
TEST_F(NamedMessages, ScanRefusalsNameTheirBoxes)
{
    choose(w->cboGraph, "Qext/Qsca/Qabs v. size x");
    ASSERT_TRUE(w->mnuXStepLog->isChecked());
    // The largest count the message names is taken: "10000000" makes one point more than a sweep holds.
    setListText(w->cboStep, "9999999");
    EXPECT_TRUE(run::RunPossible(*w));
    for (const QString steps : {QStringLiteral("10000000"), QStringLiteral("1e9"), QStringLiteral("2147483648")}) {
        SCOPED_TRACE(steps.toStdString());
        setListText(w->cboStep, steps);
        press();
        ASSERT_EQ(dialogs->messages().size(), 1u) << messages();
        EXPECT_EQ(lastPrompt(), "The number of steps of the x axis (\"No. of steps\") must be at most 9999999");
        EXPECT_TRUE(red(w->cboStep));
    }

    choose(w->cboGraph, "Intensity v. radius");
    if (w->mnuXStepLog->isChecked()) w->mnuXStepLog->trigger();
    const struct {
        const char *lo, *hi, *step, *text;
        std::vector<QWidget*> boxes;
    } cases[] = {{"1", "11", "4.6", "Select a smaller step size (the step of the x axis)", {w->cboStep}},
                 {"5",
                  "5",
                  "1",
                  "Minimum value of radius must be less than maximum value (the minimum of the x axis and the maximum "
                  "of the x axis)",
                  {w->txtXmin, w->txtXmax}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        type(w->txtXmin, k.lo);
        type(w->txtXmax, k.hi);
        setListText(w->cboStep, k.step);
        press();
        ASSERT_EQ(dialogs->messages().size(), 1u) << messages();
        EXPECT_EQ(lastPrompt(), k.text);
        for (QWidget* b : k.boxes) EXPECT_TRUE(red(b)) << b->objectName().toStdString();
    }
}

// A cut-off of -1e6 dB leaves no part of the spectrum below it: OK refuses it with the message,
// the dialog stays open and the pulse keeps its cut-off; -40 dB is taken and closes it.
TEST_F(NamedMessages, PulseCutoffThatBoundsNoBandKeepsTheDialogOpen)
{
    bool checked = false;
    dialogs->onModal = [&](QDialog* dlg) {
        auto* d = w->dlogImpulse;
        if (dlg != d) return dlg->hide();
        d->show();
        d->txtWavelength->setText("0.65");
        d->cbodB->setEditText("-60");
        d->OKButton->click();
        d->show();
        const int before = w->PulseCutoffDB;
        dialogs->calls.clear();
        d->cbodB->setEditText("-1000000");
        d->OKButton->click();
        ASSERT_EQ(dialogs->messages().size(), 1u) << messages();
        EXPECT_EQ(lastPrompt(), "Cut-off of -1000000dB is too low for this pulse shape");
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(red(d->cbodB));
        EXPECT_EQ(w->PulseCutoffDB, before);
        d->cbodB->setEditText("-40");
        d->OKButton->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(w->PulseCutoffDB, -40);
        checked = true;
    };
    choose(w->cboGraph, "Impulse response");
    EXPECT_TRUE(checked);
}

// F11 after the pulse dialog's OK: with the pulse's time base as the run had it the maps on
// screen are convolved; with a new sampling factor (a new time step) they no longer match the
// pulse, and F11 says so instead of claiming there is no impulse response.
TEST_F(NamedMessages, ConvolutionAfterThePulseDialog)
{
    QApplication::setActiveWindow(w.get());
    impulseGraph("1024", "0.1");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setListText(w->cboStep, "2");
    press();
    ASSERT_TRUE(w->RunCompleted) << messages();
    ASSERT_EQ(w->MapPerp.cols, 1025);
    timedomain::dlogImpulse* d = w->dlogImpulse;
    const auto pressF11 = [&] {
        dialogs->calls.clear();
        // Back on the main window, on the control that has the focus there.
        QApplication::setActiveWindow(w.get());
        QWidget* f = QApplication::focusWidget();
        if (!f || f->window() != w.get()) f = w.get();
        QTest::keyClick(f, Qt::Key_F11);
    };

    const std::vector<float> before = w->MapPerp.data;
    d->show();
    d->OKButton->click();
    pressF11();
    EXPECT_TRUE(dialogs->messages().empty()) << messages();
    EXPECT_NE(w->MapPerp.data, before);

    d->show();
    const double step = w->TimeStep;
    choose(d->cboN, "2");
    d->OKButton->click();
    EXPECT_NE(w->TimeStep, step);
    pressF11();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(lastPrompt(),
              "The time step or the number of samples of the pulse has changed since the impulse "
              "response on screen was computed: make a New plot first");
}

}  // namespace
}  // namespace e2e
