// Stand-ins for routines of subsystems that are not built yet: the smallest body that does what
// the graph and method set-up rely on. Each is replaced by its owner's routine.
#include "selection/Ext.h"
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "debye/Debye.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selection {

// TODO(subsystem 7): the order box's handler.
void cborays_Click(app::MainWindow& w)
{
    w.cboRays->setVisible(w.cboType->currentText() != "Mie");
    debye::RaysCheck(w);
    DebyeLabel(w);
    w.SetupState = app::RecalcNeeded;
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
    if (w.CalcType != run::MethodYoungMod) {
        platform::dialogs().MsgBox("Top hat beams are not available for this calculation method", platform::vbOKOnly,
                                   "Error");
        return;
    }
    w.dlogGaussianBeam->setWindowTitle("Top hat beam");
    w.mnuPlaneWave->setChecked(false);
    w.mnuGaussian->setChecked(false);
    w.mnuTopHat->setChecked(true);
    if (w.LoadingFile != 1) platform::dialogs().ShowModal(w.dlogGaussianBeam);
    w.SetupState = app::RecalcNeeded;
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

}  // namespace selection
