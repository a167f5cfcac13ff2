// The main window's key handler. It sees every key before the control that has the focus and
// never swallows it: a hidden expert mode (a four-key sequence), a second hidden mode (two letter
// keys pressed with Shift), the mouse read-out key "M", F11 on an impulse response and "Q" after a
// rubber-band selection on the chromaticity diagram.

#include "app/App.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Cie.h"
#include "graph/Graph.h"
#include "selection/GraphFamily.h"
#include "timedomain/TimeDomain.h"

namespace app {

namespace {

// Appends the entries a list does not hold yet (a mode switched on again adds nothing twice).
void appendMissing(QComboBox* list, const QStringList& entries)
{
    QStringList missing;
    for (const QString& e : entries)
        if (list->findText(e, Qt::MatchExactly) < 0) missing << e;
    AddItems(list, missing);
}

void reveal(QAction* a, bool enable = false)
{
    if (!a) return;
    a->setVisible(true);
    if (enable) a->setEnabled(true);
}

void reveal(QWidget* c)
{
    if (c) c->setVisible(true);
}

void setHeightTwips(QWidget* c, int twips)
{
    if (c) c->resize(c->width(), twips / 15);
}

void applyExpertMode(MainWindow& w)
{
    reveal(w.mnuHidden, true);
    reveal(w.mnuSWPhase);
    reveal(w.mnuSW_Exp);
    reveal(w.mnuCentralBeam);
    if (w.GraphType == selection::FamilyAngle || w.GraphType == selection::FamilyLeeDiagram) {
        w.cmdSimulation->setVisible(true);
        w.cmdSimulation->setEnabled(true);
        w.cboBright->setVisible(true);
        w.cboBright->setEnabled(true);
    }
    appendMissing(w.cboGraph, {"Debye analysis", "Mie An Bn", "Debye R121"});
    reveal(w.mnuXStepLog, true);
    reveal(w.mnuSizeSpecial, true);
    reveal(w.mnuZoom);
    reveal(w.mnuEyeSensitivity, true);
    reveal(w.mnuSpectrumWernand2, true);
    w.mnuWindowSimulation->setEnabled(true);
    // The simulation window's developer controls.
    reveal(w.mnuVariableR);
    reveal(w.mnuAutoBright);
    reveal(w.mnuSatCol);
    reveal(w.cmdSimLee);
    reveal(w.cmdAnalyse);
    reveal(w.txtN1);
    // Dialogs.
    reveal(w.dlogP->chkMultStep);
    reveal(w.dlogFFT->chkSqrt);
    reveal(w.dlogFFT->txtFmin);
    QLabel* fmin = dialogLabel(w.dlogFFT, "Label1");
    if (fmin->text().isEmpty()) fmin->setText("Minimum frequency");
    reveal(fmin);
    w.dlogImpulse->chkTimeDelay->setChecked(true);
    w.dlogImpulse->chkTimeRef->setChecked(false);
    w.dlogImpulse->chkWavelengthPlot->setChecked(false);
    for (QWidget* c :
         {static_cast<QWidget*>(w.dlogImpulse->chkTimeDelay), static_cast<QWidget*>(w.dlogImpulse->chkTimeRef),
          static_cast<QWidget*>(w.dlogImpulse->chkWavelengthPlot), static_cast<QWidget*>(w.dlogImpulse->chkSave)})
        reveal(c);
    reveal(w.dlogTimePlot->txtRaysGO);
    reveal(w.dlogTimePlot->txtRI_Surface);
    reveal(w.dlogInhomSphere->chkGraphUpdate);
    reveal(w.dlogInhomSphere->chkSpecial);
    reveal(w.dlogInhomSphere->chkTimePlot);
    setHeightTwips(w.dlogInhomSphere, 8000);
    setHeightTwips(w.dlogCoatedSphere, 7500);
    setHeightTwips(w.dlogCoatedSphere->findChild<QGroupBox*>("Frame2"), 3250);
    reveal(w.dlogGaussianBeam->chkTest);
    reveal(w.dlogMultiModal->chkDiscrete);
    reveal(w.dlogResonance->findChild<QGroupBox*>("Frame1"));
    reveal(w.dlogResonance->chkResonance);
}

void switchSpecialModeOn(MainWindow& w)
{
    reveal(w.mnuSpecial, true);
    w.mnuShowData->setCheckable(true);
    w.mnuShowData->setChecked(true);
    appendMissing(w.cboType,
                  {"van de Hulst", "Aperture", "Huygens", "Diffraction new", "Resonant waves", "Multiple scattering"});
    appendMissing(w.cboGraph,
                  {"Internal field", "Lee diagram: Mobius az", "Lee diagram: Mobius h", "Map: Mobius shift v. h & az",
                   "Contour 2-angle", "Differential cross-section v. angle", "Map: Q1 v. RI and size x", "Convergence",
                   "Qext/Qsca/Qabs impulse response", "Map: C v. radius & wavelength"});
    reveal(w.mnuFFT);
    reveal(w.mnuMultBeams);
    reveal(w.mnuCentralBeam);
}

void switchSpecialModeOff(MainWindow& w)
{
    w.mnuSpecial->setEnabled(false);
    w.mnuSpecial->setVisible(false);
    w.mnuShowData->setChecked(false);
}

template <class W>
void ordinaryKeys(W& w, int KeyCode)
{
    if constexpr (requires { w.MeasureMode; }) {
        if (w.SetupState != GraphCurrent) w.MeasureMode = 0;
        else if (KeyCode == 77) w.MeasureMode = w.MeasureMode == 0 ? 1 : 0;
    }
    if (KeyCode == 122 && w.GraphType == selection::FamilyImpulseResponse) timedomain::CCF(w);
    // Q repeats the last accepted zoom from the limits it stored (the release has cleared the
    // corners by now), at whatever scale the diagram on the screen has.
    if (KeyCode == 81 && w.RubberBandState == 3) {
        if constexpr (requires { w.CieZoomXMin; }) {
            if (colour::CieZoomAgain(w)) graph::cmdReplot_Click(w);
        }
        w.RubberX2 = 0;
        w.RubberY2 = 0;
        w.RubberX1 = 0;
        w.RubberY1 = 0;
    }
}

}  // namespace

void Form_KeyDown(MainWindow& w, int& KeyCode, int& Shift)
{
    // 1. The expert sequence: a mismatch ends it and is not tried as a new first key.
    if (KeyCode == w.ExpertKeyTable[size_t(w.ExpertKeyProgress)]) {
        if (w.ExpertKeyProgress == 3) {
            w.ExpertKeyProgress = 0;
            w.ExpertModeState = 2;
            applyExpertMode(w);
        } else {
            ++w.ExpertKeyProgress;
        }
        return;
    }
    w.ExpertKeyProgress = 0;

    // 2. The second hidden mode: first letter arms it, the second toggles it (Shift alone).
    if (Shift == 1 && KeyCode == SpecialKeyFirst) {
        w.SpecialModeArmed = 1;
        return;
    }
    if (w.SpecialModeArmed == 1 && Shift == 1 && KeyCode == SpecialKeySecond) {
        if (w.mnuSpecial->isEnabled()) switchSpecialModeOff(w);
        else switchSpecialModeOn(w);
        w.SpecialModeArmed = 0;
    }

    // 3. Ordinary keys.
    ordinaryKeys(w, KeyCode);
}

}  // namespace app
