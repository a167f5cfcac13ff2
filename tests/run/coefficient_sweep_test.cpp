// The coefficient graphs over the size parameter: a sign change of Im R11 at a resonance of
// order 50, and an order above the limit of the Mie coefficients told once per run.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Fixture.h"
#include "app/App.h"
#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "run/Internal.h"
#include "selection/Selection.h"

#include <gtest/gtest.h>

namespace {

class CoefficientSweepTest : public runtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = win.get();
    }
    void sweep(int sub, const QString& n, const QString& x1, const QString& x2, const QString& step, bool te)
    {
        w->GraphType = selection::FamilyConvergence;
        w->GraphSubType = sub;
        w->dlogMieAnBn->Text1->setText(n);
        w->dlogMieAnBn->optTE->setChecked(te);
        w->dlogMieAnBn->optTM->setChecked(!te);
        w->txtRefractReal->setText("1.33");
        w->txtRefractImag->setText("0");
        w->txtRefractMedium->setText("1");
        w->txtXmin->setText(x1);
        w->txtXmax->setText(x2);
        // New plot takes the range from the boxes before the sweep starts.
        w->XMin = x1.toDouble();
        w->XMax = x2.toDouble();
        runtest::setCombo(w->cboStep, step);
        w->PlotType = run::PlotNew;
        run::ParameterSweep(*w);
    }
    app::MainWindow* w = nullptr;
};

TEST_F(CoefficientSweepTest, ImaginaryR11ChangesSignAtTheResonance)
{
    sweep(selection::convergence::DebyeR121, "50", "42.0", "42.1", "0.0001", true);
    const auto& im = w->CoefCurveIm;
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.prompt.toStdString();
    // Points 1 .. 1001 at x = 42.0, 42.0001, ..., 42.1.
    ASSERT_EQ(im.size(), 1002u);
    int crossings = 0;
    double at = 0;
    for (int k = 1; k + 1 < int(im.size()); ++k)
        if (im[std::size_t(k)] * im[std::size_t(k + 1)] <= 0) {
            ++crossings;
            at = 42.0 + (k - 1) * 0.0001;
        }
    ASSERT_GE(crossings, 1);
    EXPECT_NEAR(at, 42.04970, 2e-4);
}

TEST_F(CoefficientSweepTest, OrderAboveTheLimitIsToldOnceAndLeavesPointsEmpty)
{
    sweep(selection::convergence::MieAnBn, "110", "10", "11", "0.25", false);
    EXPECT_EQ(dialogs->messages().size(), 1u);
    ASSERT_EQ(w->CoefCurveRe.size(), 6u);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(w->CoefCurveRe[std::size_t(k)], 0.0);
        EXPECT_EQ(w->CoefCurveIm[std::size_t(k)], 0.0);
    }
}

}  // namespace
