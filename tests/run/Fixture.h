#pragma once
// A main window with the start-up inputs of the first plot, scripted dialogs, and no drawing
// other than onto its offscreen canvas.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>

#include "../support/FixedProbe.h"
#include "app/MainWindow.h"
#include "app/State.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace runtest {

// Sets the text of an editable or fixed combo box, adding the item when it is missing.
// The list's own handlers do not run: the tests call the routines under test themselves.
inline void setCombo(QComboBox* c, const QString& t)
{
    if (!c) return;
    const QSignalBlocker block(c);
    if (c->isEditable()) {
        c->setEditText(t);
        return;
    }
    int i = c->findText(t);
    if (i < 0) {
        c->addItem(t);
        i = c->findText(t);
    }
    c->setCurrentIndex(i);
}

inline void check(QAction* a, bool on)
{
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(on);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win = std::make_unique<app::MainWindow>();
        setDefaults(*win);
    }

    // The inputs of the start-up plot: water drop of radius 10 um at 0.65 um, 0 to 180 degrees
    // in steps of 0.1, Mie, intensity against scattering angle.
    static void setDefaults(app::MainWindow& w)
    {
        w.GraphType = selection::FamilyAngle;
        w.GraphSubType = selection::angle::Intensity;
        w.PlotType = run::PlotNew;
        w.txtXmin->setText("0");
        w.txtXmax->setText("180");
        setCombo(w.cboStep, "0.1");
        w.txtRadius->setText("10");
        w.txtLambda->setText("0.65");
        w.txtRefractMedium->setText("1");
        setCombo(w.cboType, "Mie");
        setCombo(w.cboWave, "1");
        setCombo(w.cboYmin, "Automatic");
        setCombo(w.cboYmax, "Automatic");
        setCombo(w.cboRays, "0");
        check(w.mnuPlaneWave, true);
        check(w.mnuGaussian, false);
        check(w.mnuRadius, true);
        check(w.mnuDiameter, false);
        check(w.mnuRadiusX, false);
        check(w.mnuBatchFile, false);
        if (w.optMono) w.optMono->setChecked(true);
        if (w.optDisp) w.optDisp->setChecked(false);
        w.CalcType = run::MethodMie;
        w.SpeedCalibration = 0;
    }

    app::MainWindow& w() { return *win; }

    std::unique_ptr<app::MainWindow> win;
    platform::ScopedDialogs dialogs;
    testsupport::FixedProbe machine;  // the estimate reads no machine's speed
};

}  // namespace runtest

#include <ostream>
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
