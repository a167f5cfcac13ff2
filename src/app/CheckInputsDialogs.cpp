// The boxes of the dialogs that feed a run: each must hold a number, as the main window's boxes
// must (group 18). Their readers take the leading number of the text, so "NaN", "inf", letters or
// nothing would be computed as 0 while the captions and reports echo the text as typed.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <vector>

#include "app/App.h"
#include "app/CheckInputsInternal.h"
#include "beam/Dialogs.h"
#include "coated/Dialogs.h"
#include "graph/Dialogs.h"
#include "maps/Dialogs.h"
#include "particles/Dialogs.h"

namespace app::checks {

namespace {

// The coated sphere's index boxes are its input only where the region's material is "Fixed";
// otherwise they show the values of the material.
void coatedIndexBoxes(const MainWindow& w, std::vector<QWidget*>& boxes)
{
    const auto* d = w.dlogCoatedSphere;
    if (!d) return;
    const auto fixed = [](const QComboBox* c) { return TextOf(c) == QLatin1String("Fixed"); };
    if (fixed(d->cboRIcore)) boxes.insert(boxes.end(), {d->txtRIcore, d->txtRIcoreImag});
    if (fixed(d->cboRIshell)) boxes.insert(boxes.end(), {d->txtRIshell, d->txtRIshellImag});
    if (fixed(d->cboRImedium)) boxes.push_back(d->txtRImedium);
}

// The dialog boxes the current run reads.
std::vector<QWidget*> dialogBoxesOfRun(const MainWindow& w)
{
    std::vector<QWidget*> boxes;
    if ((IsChecked(w.mnuGaussian) || IsChecked(w.mnuTopHat)) && w.dlogGaussianBeam) {
        const auto* b = w.dlogGaussianBeam;
        boxes.insert(boxes.end(), {b->txtBeamWo, b->txtBeamXF, b->txtBeamYF, b->txtBeamZF, b->txtPhi});
    }
    if (IsChecked(w.mnuMobius) && w.dlogMobius)
        boxes.insert(boxes.end(), {w.dlogMobius->txtSunElevation, w.dlogMobius->txtAzimuth});
    if (w.CalcType == run::MethodCoatedSphere) coatedIndexBoxes(w, boxes);
    if (w.CalcType == run::MethodHeiligenschein && w.dlogHeiligenschein)
        boxes.insert(boxes.end(), {w.dlogHeiligenschein->txtDistance, w.dlogHeiligenschein->txtSlope});
    if (w.CalcType == run::MethodMultipleScattering && w.dlogMultiple)
        boxes.insert(boxes.end(), {w.dlogMultiple->txtNpart, w.dlogMultiple->txtAngleMin, w.dlogMultiple->txtAngleMax});
    if (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Contour && w.dlogTwoAngle) {
        const auto* t = w.dlogTwoAngle;
        boxes.insert(boxes.end(), {t->txtAngle1min, t->txtAngle1max, t->txtAngle2min, t->txtAngle2max, t->txtRImin,
                                   t->txtRImax, t->txtRIstep, t->txtRmin, t->txtRmax, t->txtRstep});
    }
    return boxes;
}

}  // namespace

bool dialogEntries(Run& r)
{
    // A box the dialog has switched off is not read by the run (and the user could not mend it).
    for (QWidget* box : dialogBoxesOfRun(r.w))
        if (box && box->isEnabled() && RefusedAsNoNumber(box)) return r.errorFlag = 1, true;
    return false;
}

}  // namespace app::checks
