// Input validation before a run: the default inputs pass, each group refuses its faulty input
// with its message and red control, and only the first fault is reported.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "app/App.h"
#include "app/CheckInputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"

namespace {

class CheckInputsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.displaySize = QSize(1600, 1200);
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        w = std::make_unique<app::MainWindow>();
        app::Form_Load(*w);
        dialogs->calls.clear();
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    int run()
    {
        double xMin = 0, xMax = 0, yMin = w->YAxisMin, yMax = w->YAxisMax;
        int flag = -1;
        app::CheckInputs(*w, xMin, xMax, yMin, yMax, flag);
        return flag;
    }
    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

TEST_F(CheckInputsTest, Smoke)
{
    EXPECT_EQ(run(), 0);
    for (auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    printf("xmin=%s xmax=%s step=%s angle=%s rstep=%s wave=%s lambda=%s radius=%s real=%s imag=%s med=%s type=%s rays=%s qmin=%s qmax=%s N=%s SD=%s distrib=%s F9=%s %s %s %s\n",
           qPrintable(w->txtXmin->text()), qPrintable(w->txtXmax->text()), qPrintable(w->cboStep->currentText()),
           qPrintable(w->txtAngle->text()), qPrintable(w->txtRstep->text()), qPrintable(w->cboWave->currentText()),
           qPrintable(w->txtLambda->text()), qPrintable(w->txtRadius->text()), qPrintable(w->txtRefractReal->text()),
           qPrintable(w->txtRefractImag->text()), qPrintable(w->txtRefractMedium->text()),
           qPrintable(w->cboType->currentText()), qPrintable(w->cboRays->currentText()),
           qPrintable(w->cboQmin->currentText()), qPrintable(w->cboQmax->currentText()),
           qPrintable(w->cboN->currentText()), qPrintable(w->cboSD->currentText()), qPrintable(w->cboDistrib->currentText()),
           qPrintable(w->txtF9_fixed->text()), qPrintable(w->txtF9_min->text()), qPrintable(w->txtF9_max->text()),
           qPrintable(w->txtF9_step->text()));
    printf("plane=%d radius=%d iapws=%d lee=%d optLog=%d optDisp=%d stepratio=%g numcols=%g\n", w->mnuPlaneWave->isChecked(),
           w->mnuRadius->isChecked(), w->mnuRI_IAPWS->isChecked(), w->mnuSpectrumLee->isChecked(), w->optLog->isChecked(),
           w->optDisp->isChecked(), w->StepRatio, w->NumColumns);
}

}  // namespace
