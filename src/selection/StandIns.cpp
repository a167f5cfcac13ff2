// Stand-ins for routines of subsystems that are not built yet: the smallest body that does what
// the graph and method set-up rely on. Each is replaced by its owner's routine.
#include "selection/Ext.h"
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "materials/RefRel.h"
#include "debye/Debye.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selection {

namespace {

void checkOnly(QAction* chosen, std::initializer_list<QAction*> group)
{
    for (QAction* a : group) a->setChecked(a == chosen);
}

void sphereModel(app::MainWindow& w, QAction* chosen)
{
    checkOnly(chosen, {w.mnuRI_Ag, w.mnuRI_Air1, w.mnuRI_Au, w.mnuRI_Cu, w.mnuRI_File1,
                       w.mnuRI_Fixed1, w.mnuRI_Formula, w.mnuRI_IAPWS, w.mnuRI_KayeLaby,
                       w.mnuRI_Ray, w.mnuRI_Segelstein, w.mnuRI_TiO2, w.mnuRI_User1,
                       w.mnuRI_Vacuum1, w.mnuRI_Perm1});
    w.SetupState = w.SetupState == 999 ? 999 : 1;
}

void mediumModel(app::MainWindow& w, QAction* chosen)
{
    checkOnly(chosen, {w.mnuRI_Air2, w.mnuRI_File2, w.mnuRI_Fixed2, w.mnuRI_IAPWS2,
                       w.mnuRI_Segelstein2, w.mnuRI_User2, w.mnuRI_Vacuum2, w.mnuRI_Perm2});
    w.SetupState = w.SetupState == 999 ? 999 : 1;
}

}  // namespace

// TODO(subsystem 5): the material menus' wavelength handler.
void txtLambda_change(app::MainWindow& w)
{
    w.Wavelength = platform::Val(w.txtLambda->text());
    if (w.Wavelength > 0) materials::RefRel(w, w.Wavelength);
}

// TODO(subsystem 5)
void mnuRI_Fixed1_Click(app::MainWindow& w) { sphereModel(w, w.mnuRI_Fixed1); }
// TODO(subsystem 5)
void mnuRI_Ag_Click(app::MainWindow& w) { sphereModel(w, w.mnuRI_Ag); }
// TODO(subsystem 5)
void mnuRI_Fixed2_Click(app::MainWindow& w) { mediumModel(w, w.mnuRI_Fixed2); }
// TODO(subsystem 5)
void mnuRI_Vacuum2_Click(app::MainWindow& w) { mediumModel(w, w.mnuRI_Vacuum2); }
// TODO(subsystem 5)
void mnuRI_Segelstein2_Click(app::MainWindow& w) { mediumModel(w, w.mnuRI_Segelstein2); }

// TODO(subsystem 7): the order box's handler.
void cborays_Click(app::MainWindow& w)
{
    w.cboRays->setVisible(w.cboType->currentText() != "Mie");
    debye::RaysCheck(w);
    DebyeLabel(w);
    w.SetupState = 1;
}

// TODO(subsystem 11): the illumination handlers.
void mnuPlaneWave_Click(app::MainWindow& w)
{
    w.mnuPlaneWave->setChecked(true);
    w.mnuCentralBeam->setChecked(false);
    w.mnuMultBeams->setChecked(false);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(false);
    DebyeLabel(w);
    InputChangeIlluminationForm(w);
}

void mnuGaussian_Click(app::MainWindow& w)
{
    w.mnuPlaneWave->setChecked(false);
    w.mnuTopHat->setChecked(false);
    w.mnuGaussian->setChecked(true);
    w.dlogGaussianBeam->setWindowTitle("Gaussian beam");
    InputChangeIlluminationForm(w);
    if (w.LoadingFile != 1) platform::dialogs().ShowModal(w.dlogGaussianBeam);
}

void mnuTopHat_Click(app::MainWindow& w)
{
    if (w.CalcType != 8) {
        platform::dialogs().MsgBox("Top hat beams are not available for this calculation method",
                                   platform::vbOKOnly, "Error");
        return;
    }
    w.dlogGaussianBeam->setWindowTitle("Top hat beam");
    w.mnuPlaneWave->setChecked(false);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(true);
    if (w.LoadingFile != 1) platform::dialogs().ShowModal(w.dlogGaussianBeam);
    w.SetupState = 1;
}

// TODO(subsystem 12): the coated-sphere dialog's material handlers.
void dlogCoatedSphere_cboRIcore_Click(app::MainWindow& w)
{
    w.dlogCoatedSphere->lblCoreMaterial->setText(w.dlogCoatedSphere->cboRIcore->currentText());
}

void dlogCoatedSphere_cboRIshell_Click(app::MainWindow& w)
{
    w.dlogCoatedSphere->lblShellMaterial->setText(w.dlogCoatedSphere->cboRIshell->currentText());
}

void dlogCoatedSphere_cboRImedium_Change(app::MainWindow& w)
{
    auto* d = w.dlogCoatedSphere;
    if (d->cboRImedium->currentText() == "Vacuum") d->txtRImedium->setText("1");
    d->lblMediumMaterial->setText(d->cboRImedium->currentText());
}

// TODO(subsystem 18): the drop outline of the non-spherical particle.
void NonSpherical(app::MainWindow&) {}

// TODO(subsystem 8): the flat spectrum.
void mnuSpectrumFlat_Click(app::MainWindow& w)
{
    w.mnuSpectrumFlat->setChecked(true);
}

}  // namespace selection
