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
#include "materials/Dialogs.h"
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

// The boxes of the index formulas chosen for the sphere and the medium: the index of every
// wavelength is computed from them.
void materialBoxes(const MainWindow& w, std::vector<QWidget*>& boxes)
{
    if (IsChecked(w.mnuRI_Formula) && w.dlogRI_Formula) {
        const auto* f = w.dlogRI_Formula;
        // The limits are switched off for a material that has none.
        boxes.insert(boxes.end(),
                     {f->txtB1, f->txtB2, f->txtB3, f->txtC1, f->txtC2, f->txtC3, f->txtLambdaMin, f->txtLambdaMax});
    }
    if ((IsChecked(w.mnuRI_Air1) || IsChecked(w.mnuRI_Air2)) && w.dlogAir)
        boxes.insert(boxes.end(), {w.dlogAir->txtAirTemp, w.dlogAir->txtAirPressure});
    if (IsChecked(w.mnuRI_Perm1) && w.dlogDielectric)
        boxes.insert(boxes.end(), {w.dlogDielectric->txtDFreal, w.dlogDielectric->txtDFimag});
    if (IsChecked(w.mnuRI_Perm2) && w.dlogDielectric2) boxes.push_back(w.dlogDielectric2->txtDFreal2);
    if (IsChecked(w.mnuRI_IAPWS) && w.dlogTemp)
        boxes.insert(boxes.end(), {w.dlogTemp->txtTemp, w.dlogTemp->txtDensity});
    if (IsChecked(w.mnuRI_IAPWS2) && w.dlogTemp2)
        boxes.insert(boxes.end(), {w.dlogTemp2->txtTemp, w.dlogTemp2->txtDensity});
    const auto table = [&](const auto* u) {
        if (u)
            boxes.insert(boxes.end(), {u->txtRI_lambda1_1, u->txtRI_lambda1_2, u->txtRI_lambda1_3, u->txtRI_lambda1_4,
                                       u->txtRI_1_1, u->txtRI_1_2, u->txtRI_1_3, u->txtRI_1_4});
    };
    if (IsChecked(w.mnuRI_User1)) table(w.dlogRI_User1);
    if (IsChecked(w.mnuRI_User2)) table(w.dlogRI_User2);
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

// The first shown box that holds no number, refused; a box the dialog has switched off is not
// read by the run (and the user could not mend it).
bool anyRefused(Run& r, const std::vector<QWidget*>& boxes)
{
    for (QWidget* box : boxes)
        if (box && box->isEnabled() && RefusedAsNoNumber(box)) return r.errorFlag = 1, true;
    return false;
}

}  // namespace

bool materialEntries(Run& r)
{
    // A coated sphere takes its indices from its own dialog.
    if (r.w.CalcType == run::MethodCoatedSphere) return false;
    std::vector<QWidget*> boxes;
    materialBoxes(r.w, boxes);
    return anyRefused(r, boxes);
}

bool dialogEntries(Run& r) { return anyRefused(r, dialogBoxesOfRun(r.w)); }

}  // namespace app::checks
