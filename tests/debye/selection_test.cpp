// The term selection of the term box and the "Multiple ray paths" dialog, its refusals before a
// run, and the resonance search by the internal reflection coefficient.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "app/MainWindow.h"
#include "debye/Coefficients.h"
#include "debye/Debye.h"
#include "numerics/Resonance.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

namespace {

// Drives the term selection through a real main window set to the Debye method, without a user.
// Each test puts text in the term box or ticks in the ray dialog, calls the handler itself, and
// then reads RayP, RayCount and the RaySelected flags that the handler left in the window.
// Scripted dialogs stand in for modal windows and record the messages. The resonance test at the
// end needs no window: it runs one search twice, with two criteria, and compares the positions
// found.
class TermSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<app::MainWindow>();
        w->CalcType = run::MethodDebye;
    }
    void setBox(const char* t)
    {
        // With its signals blocked the box runs no handler on the new text, so the handler a test
        // calls next is the only one acting on it.
        const QSignalBlocker b(w->cboRays);
        w->cboRays->setEditText(t);
    }
    // Declared before w, so it is in place when the window is built and outlives it.
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(TermSelection, TermBoxBuilds)
{
    const struct {
        const char* box;
        int rayP, count, size;
        // Indices that must be flagged. For -60 the list is empty and the count of 61 (terms 0 to
        // 60) stands for them.
        std::vector<int> flagged;
    } cases[] = {
        {"3", 3, 1, 51, {3}},   {"-3", 3, 4, 51, {0, 1, 2, 3}}, {"75", 75, 1, 76, {75}},       {"abc", 0, 0, 51, {}},
        {"2.5", 2, 1, 51, {2}}, {"3.5", 4, 1, 51, {4}},         {"-2.5", 2, 3, 51, {0, 1, 2}}, {"-60", 60, 61, 61, {}},
    };
    for (const auto& c : cases) {
        setBox(c.box);
        debye::cborays_Click(*w);
        EXPECT_EQ(w->RayP, c.rayP) << c.box;
        EXPECT_EQ(w->RayCount, c.count) << c.box;
        EXPECT_EQ(int(w->RaySelected.size()), c.size) << c.box;
        for (int p : c.flagged) EXPECT_EQ(w->RaySelected[std::size_t(p)], 1) << c.box << " " << p;
        // A refresh must count afresh: adding to the old count would turn the 4 terms of -3 into
        // 8.
        debye::RaysCheck(*w);
        EXPECT_EQ(w->RayCount, c.count) << c.box << " (refresh)";
    }
}

TEST_F(TermSelection, MultipleAndStep)
{
    // Plays the user while the dialog is open; hiding the dialog is what ends it.
    dialogs->onModal = [this](QDialog* d) {
        for (int p : {0, 2, 7}) w->dlogP->chkp[std::size_t(p)]->setChecked(true);
        d->hide();
    };
    setBox("Multiple");
    debye::cborays_Click(*w);
    // RayP is the top of the tick range here, not the highest ticked term, 7.
    EXPECT_EQ(w->RayP, 50);
    EXPECT_EQ(w->RayCount, 3);
    EXPECT_EQ(dialogs->messages().size(), 0u);

    dialogs->onModal = [this](QDialog* d) {
        w->dlogP->cmdSelectNone_Click();
        d->hide();
    };
    debye::cborays_Click(*w);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->lastMessage()->prompt, "No rays selected");
    EXPECT_EQ(w->PlotType, run::PlotStop);

    // The ticks are still cleared from the step before, so these terms can come only from the step
    // setting. 250 terms ending at 998 fit 2, 6, ..., 998, as (998 - 2) / 4 + 1 = 250, while RayP
    // is the upper limit 1000.
    w->dlogP->chkMultStep->setChecked(true);
    dialogs->onModal = [](QDialog* d) { d->hide(); };
    debye::cborays_Click(*w);
    EXPECT_EQ(w->RayP, 1000);
    EXPECT_EQ(w->RayCount, 250);
    EXPECT_EQ(w->RaySelected[998], 1);
    EXPECT_EQ(w->RaySelected[999], 0);
}

// Each refusal names its box; nothing is sized from the refused number.
TEST_F(TermSelection, RefusedTerms)
{
    QWidget* box = nullptr;
    QString text, title;
    setBox("1e9");
    debye::cborays_Click(*w);
    // The handler runs before TermsRefused is asked, so it has to keep the flags small by itself.
    EXPECT_LE(w->RaySelected.size(), 51u);
    EXPECT_TRUE(debye::TermsRefused(*w, box, text, title));
    EXPECT_EQ(box, w->cboRays);

    setBox("Multiple");
    w->dlogP->chkMultStep->setChecked(true);
    const struct {
        const char *pmin, *step, *pmax;
        // A pointer to member names the expected box without needing the dialog object; it is
        // resolved against w->dlogP in the check below.
        QLineEdit* debye::dlogP::*box;
    } steps[] = {{"2", "0", "1000", &debye::dlogP::txtPstep},
                 {"-1", "4", "1000", &debye::dlogP::txtPmin},
                 {"2", "4", "1e9", &debye::dlogP::txtPmax}};
    for (const auto& s : steps) {
        w->dlogP->txtPmin->setText(s.pmin);
        w->dlogP->txtPstep->setText(s.step);
        w->dlogP->txtPmax->setText(s.pmax);
        // Cleared so that the box reported for the row before cannot pass for this one.
        box = nullptr;
        EXPECT_TRUE(debye::TermsRefused(*w, box, text, title)) << s.pmin << " " << s.step << " " << s.pmax;
        EXPECT_EQ(box, w->dlogP->*(s.box));
        debye::RaysCheck(*w);
        EXPECT_EQ(w->RayCount, 0);
        EXPECT_LE(w->RaySelected.size(), 51u);
    }
}

// Resonances of a water drop by the sign of Im R11, near the positions of the coefficient
// criterion.
TEST(DebyeResonance, InternalReflectionCriterion)
{
    numerics::ResonanceSearch s;
    s.refRel1 = 1.33;
    s.x1 = 41.5;
    s.x2 = 43;
    // The order sought below, 50, lies between x = 42 and m x = 56, where sharp resonances occur;
    // 70 leaves room above m x.
    s.nStop = 70;
    s.lMax = 4;
    numerics::ResonanceContext ctx;
    debye::DebyeTables t;
    // Adapts Debye_R11 to the search: the order is narrowed to int, only the real and imaginary
    // parts of R11 are passed on, and the other four outputs are dropped. The tables t are shared
    // by all calls, so t must outlive the searches.
    ctx.debyeR11 = [&](double x, double m1, double m2, std::int64_t n, int pol, double& re, double& im) {
        debye::CoefficientContext c;
        double a = 0, b = 0, d = 0, e = 0;
        debye::Debye_R11(x, m1, m2, int(n), re, im, a, b, d, e, pol, t, c);
        return true;
    };
    s.criterion = numerics::ResonanceCriterion::R11;
    const auto r11 = numerics::MieResonance(s, ctx);
    s.criterion = numerics::ResonanceCriterion::Coefficients;
    const auto coef = numerics::MieResonance(s, ctx);
    const struct {
        int kind;
        double x;
    } want[] = {{numerics::kResonanceTE, 42.04970}, {numerics::kResonanceTM, 42.47697}};
    for (const auto& k : want) {
        // The position checks run only on a matching entry, so without this flag a missing
        // resonance would pass unnoticed.
        bool found = false;
        for (const auto& e : r11.entries) {
            if (e.n != 50 || e.l != 1 || e.kind != k.kind) continue;
            found = true;
            EXPECT_NEAR(e.x, k.x, 1e-5);
            for (const auto& f : coef.entries)
                if (f.n == 50 && f.l == 1 && f.kind == k.kind) EXPECT_NEAR(e.x, f.x, 1e-6);
        }
        EXPECT_TRUE(found) << k.kind;
    }
}

}  // namespace
