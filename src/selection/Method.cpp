// Method selection: fits the main window, its menus and dialogs to the chosen method.
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "debye/Debye.h"
#include "materials/Materials.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Run.h"
#include "selection/Ext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace selection {

namespace {

bool in(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s) return true;
    return false;
}

void setHeightTwips(QWidget* w, double twips)
{
    w->resize(w->width(), int(twips / platform::TwipsPerPixel + 0.5));
}

// Plane wave for the methods that offer no illumination choice. A beam mark left from another
// method would otherwise stay checked beside "Plane wave"; clearing it goes through the
// plane-wave handler so that the group keeps one mark.
void planeWaveOnly(app::MainWindow& w)
{
    if (w.mnuGaussian->isChecked() || w.mnuTopHat->isChecked())
        mnuPlaneWave_Click(w);
    else
        w.mnuPlaneWave->setChecked(true);
}

}  // namespace

void cboType_Change(app::MainWindow& w) { cboType_Click(w); }

void cboType_Click(app::MainWindow& w)
{
    auto& LoadingFile = w.LoadingFile;
    // 1. The description texts write the caption again.
    w.setWindowTitle(QString());
    // 2.
    run::TypeCalc(w);
    const int code = w.CalcType;

    // 3. Methods without Debye orders.
    if (in(code, {1, 3, 4, 10})) w.cboRays->setVisible(false);

    // 4. Methods that work per Debye order p.
    if (in(code, {2, 5, 6, 7, 8, 9, 10, 11, 14})) {
        if (code == 5 && (w.cboRays->currentText() == "1" || w.cboRays->currentText() == "0") &&
            LoadingFile == 0)
            w.cboRays->setCurrentText("2");
        w.cboRays->setVisible(true);
        w.cboType->resize(int(1744.0 / platform::TwipsPerPixel + 0.5), w.cboType->height());
        if (LoadingFile == 0) cborays_Click(w);
    }

    // 5. The "Diffraction" option of the multiple-ray-paths dialog.
    if (code != 8 && code != 14) {
        w.dlogP->chkDiffraction->setVisible(false);
        w.dlogP->chkDiffraction->setChecked(false);
    } else if (ExpertMode(w)) {
        w.dlogP->chkDiffraction->setVisible(true);
    }

    // 6. Worked example of the ray and point-source methods (a file supplies its own values).
    if ((code == 9 || code == 10) && (w.GraphType == 1 || w.GraphType == 19)) {
        w.txtAngle->setVisible(true);
        if (LoadingFile == 0) {
            w.txtAngle->setText("1000");
            w.txtRadius->setText("100");
            w.cboRays->setCurrentText("2");
            w.txtXmin->setText("120");
            w.txtXmax->setText("150");
            w.cboStep->setCurrentText("0.1");
        }
    }

    // 7. Illumination menu.
    if (in(code, {1, 2, 8, 11, 14})) {
        w.mnuIllumination->setVisible(true);
        if (code == 8 || code == 14) {
            // Top hat beams exist for "Young mod" only; the item is not offered where its
            // handler would refuse it.
            w.mnuTopHat->setVisible(code == 8);
            if (w.mnuTopHat->isChecked()) {
                if (code == 8) {
                    w.dlogGaussianBeam->setWindowTitle("Top hat beam");
                    mnuTopHat_Click(w);
                } else {
                    mnuPlaneWave_Click(w);
                }
            }
            if (w.mnuGaussian->isChecked()) {
                setHeightTwips(w.dlogGaussianBeam, 3800);
                w.dlogGaussianBeam->chkLock->setVisible(false);
                w.dlogGaussianBeam->chkOrthogonal->setVisible(false);
                w.dlogGaussianBeam->setWindowTitle("Gaussian beam");
                w.dlogGaussianBeam->txtPhi->setText("90");
                mnuGaussian_Click(w);
            }
        } else {
            w.mnuTopHat->setVisible(false);
            if (w.mnuGaussian->isChecked()) {
                w.dlogGaussianBeam->chkLock->setVisible(true);
                mnuGaussian_Click(w);
            } else {
                mnuPlaneWave_Click(w);
            }
        }
        if (SpecialMode(w) && code == 11) {
            w.mnuGaussian->setVisible(true);
            w.mnuCentralBeam->setVisible(true);
        }
    } else {
        planeWaveOnly(w);
        w.mnuIllumination->setVisible(false);
    }

    // 8. Surface-wave controls.
    if (code == 11) {
        w.cboQmin->setVisible(true);
        w.cboQmax->setVisible(true);
        w.lblQminQmax->setText("Jmin     Jmax");
        w.lblQminQmax->setVisible(true);
        w.mnuSurfaceBoth->setChecked(true);
        w.mnuSurfaceShort->setChecked(false);
        w.mnuSurfaceLong->setChecked(false);
        w.mnuSurfaceWave->setVisible(true);
        debye::RaysCheck(w);
        mnuPlaneWave_Click(w);
        w.txtSWAmp->setVisible(true);
        w.lblSWFactor->setText("Factor");
        w.lblSWFactor->setVisible(true);
    } else {
        w.cboQmin->setVisible(false);
        w.cboQmax->setVisible(false);
        w.lblQminQmax->setVisible(false);
        w.mnuSurfaceWave->setVisible(false);
        w.txtSWAmp->setText("1");
        w.txtSWAmp->setVisible(false);
        w.lblSWFactor->setVisible(false);
    }

    // 9. van de Hulst: the Q range.
    if (code == 12) {
        w.cboQmin->setVisible(true);
        w.cboQmax->setVisible(true);
        if (LoadingFile == 0) {
            const QLocale loc;
            w.cboQmin->setCurrentText(loc.toString(-0.3));
            w.cboQmax->setCurrentText(loc.toString(1.0));
        }
    }

    // 10. Coated sphere.
    if (code == 13) {
        auto* dlg = w.dlogCoatedSphere;
        if (ExpertMode(w)) vis(SEL_DCTRL(dlg, Frame1), true);
        const int g = w.GraphType, s = w.GraphSubType;
        const bool bySize = in(g, {11, 14, 18, 20}) || (g == 16 && (s == 1 || s == 2)) ||
                            (g == 28 && (s == 2 || s == 5));
        setHeightTwips(dlg, (bySize || ExpertMode(w)) ? 5000 : 3435);
        if (LoadingFile == 0) {
            dlogCoatedSphere_cboRIcore_Click(w);
            dlogCoatedSphere_cboRIshell_Click(w);
            if (dlg->cboRImedium->currentText() != "Data from file ...")
                dlogCoatedSphere_cboRImedium_Change(w);
            SEL_VAR(w, CoatedMaterialCore, QString) = dlg->lblCoreMaterial->text();
            SEL_VAR(w, CoatedMaterialShell, QString) = dlg->lblShellMaterial->text();
            SEL_VAR(w, CoatedMaterialMedium, QString) = dlg->lblMediumMaterial->text();
            setDefaultButton(SEL_DCTRL(dlg, OKButton));
            platform::dialogs().ShowModal(dlg);
            w.cboRays->setVisible(false);
        }
    }

    // 11. Burgeroid (no list item carries it; a file may still set the code).
    if (code == 15) {
        if (LoadingFile == 0) platform::dialogs().ShowModal(w.dlogBurgeroid);
        w.cboRays->setVisible(false);
        NonSpherical(w);
    }

    // 12. Heiligenschein.
    if (code == 16) {
        if (LoadingFile == 0) {
            platform::dialogs().ShowModal(w.dlogHeiligenschein);
            mnuPlaneWave_Click(w);
        }
        w.cboRays->setVisible(false);
    }

    // 13. Inhomogeneous sphere.
    if (code == 17) {
        if (LoadingFile == 0) {
            mnuPlaneWave_Click(w);
            platform::dialogs().ShowModal(w.dlogInhomSphere);
            int16_t layers = 0;
            if (platform::tryCInt(platform::Val(w.dlogInhomSphere->cboLayers->currentText()), layers))
                w.InhomLayers = layers;
        }
        w.cboRays->setVisible(false);
        materials::mnuRI_Fixed1_Click(w);
        materials::mnuRI_Fixed2_Click(w);
        for (QLabel* l : {w.lblSphere, w.lblRI_Medium}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(p);
        }
        w.dlogTimePlot->txtRaysGO->setText("1");
        w.dlogTimePlot->txtB->setVisible(false);
        w.dlogTimePlot->txtQ->setVisible(false);
    }

    // 14. Size and refractive-index boxes.
    const int g = w.GraphType, s = w.GraphSubType;
    if (code == 13 || code == 17) {
        const bool size = g < 10 || g > 18;
        w.Label7->setVisible(size);
        w.txtRadius->setVisible(size);
        for (QWidget* c : std::initializer_list<QWidget*>{w.Label8, w.Label9, w.Label10, w.Label14,
                                                           w.txtRefractReal, w.txtRefractImag,
                                                           w.txtRefractMedium})
            c->setVisible(false);
        w.mnuRI->setVisible(false);
    } else {
        if (g <= 9 || g == 15 || g >= 19 || ((g == 16 || g == 17 || g == 18) && s == 3)) {
            w.Label7->setVisible(true);
            w.txtRadius->setVisible(true);
        }
        w.mnuRI->setVisible(true);
        if (w.NumWavelengths == 1) {
            bool sphere = true, medium = true;
            if (g == 22 && s == 1) sphere = false;
            if (g == 22 && s == 2) medium = false;
            for (QWidget* c : std::initializer_list<QWidget*>{w.Label8, w.Label9, w.Label10,
                                                               w.txtRefractReal, w.txtRefractImag})
                c->setVisible(sphere);
            w.Label14->setVisible(medium);
            w.txtRefractMedium->setVisible(medium);
        }
    }

    // 15. The Debye variants belong to the Debye method.
    if (code != 2) {
        w.mnuMieDebye->setChecked(false);
        w.mnuGODebye->setChecked(false);
    }

    // 16. Multiple scattering.
    if (code == 18 && LoadingFile == 0) platform::dialogs().ShowModal(w.dlogMultiple);

    // 17.
    w.mnuMobius->setVisible(code >= 5 && code <= 8);
    // 18.
    w.cmdReplot->setVisible(false);
}

}  // namespace selection
