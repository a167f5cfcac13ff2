// Method selection: fits the main window, its menus and dialogs to the chosen method.
#include "selection/Selection.h"

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "coated/Window.h"
#include "debye/Debye.h"
#include "materials/Materials.h"
#include "particles/Particles.h"
#include "platform/Canvas.h"
#include "platform/ControlStates.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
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

void setHeightTwips(QWidget* w, double twips) { w->resize(w->width(), int(twips / platform::TwipsPerPixel + 0.5)); }

// Plane wave for the methods that offer no illumination choice. A beam mark left from another
// method would otherwise stay checked beside "Plane wave"; clearing it goes through the
// plane-wave handler so that the group keeps one mark.
void planeWaveOnly(app::MainWindow& w)
{
    if (w.mnuGaussian->isChecked() || w.mnuTopHat->isChecked()) beam::mnuPlaneWave_Click(w);
    else w.mnuPlaneWave->setChecked(true);
}

}  // namespace

void cboType_Change(app::MainWindow& w) { cboType_Click(w); }

bool InNoMethodList(const QString& method)
{
    return method == QLatin1String("Burgeroid") || method == QLatin1String("Heiligenschein");
}

void SetMethodText(app::MainWindow& w, const QString& method)
{
    QComboBox* box = w.cboType;
    // The list holds no free text: the method's text becomes an entry of its own.
    if (box->findText(method, Qt::MatchExactly) < 0 && InNoMethodList(method)) box->addItem(method);
    app::SelectText(box, method);
}

void cboType_Click(app::MainWindow& w)
{
    auto& LoadingFile = w.LoadingFile;
    // 1. The description texts write the caption again.
    w.setWindowTitle(QString());
    // 2. The method chosen before this one, for a dialog the user leaves.
    const int before = w.CalcType;
    run::TypeCalc(w);
    const int code = w.CalcType;

    // 3. Methods without Debye orders.
    if (in(code, {run::MethodMie, run::MethodRayleigh, run::MethodDiffraction, run::MethodAperture}))
        w.cboRays->setVisible(false);

    // 4. Methods that work per Debye order p.
    if (in(code, {run::MethodDebye, run::MethodAiry, run::MethodDescartes, run::MethodYoung, run::MethodYoungMod,
                  run::MethodHuygens, run::MethodAperture, run::MethodSurfaceWave, run::MethodYoungAiry})) {
        if (code == run::MethodAiry && (w.cboRays->currentText() == "1" || w.cboRays->currentText() == "0") &&
            LoadingFile == 0)
            w.cboRays->setCurrentText("2");
        w.cboRays->setVisible(true);
        // The order box has a row of its own below the method list: the list keeps its width.
        if (LoadingFile == 0) debye::cborays_Click(w);
    }

    // 5. The "Diffraction" option of the multiple-ray-paths dialog.
    if (code != run::MethodYoungMod && code != run::MethodYoungAiry) {
        w.dlogP->chkDiffraction->setVisible(false);
        w.dlogP->chkDiffraction->setChecked(false);
    } else if (ExpertMode(w)) {
        w.dlogP->chkDiffraction->setVisible(true);
    }

    // 6. Worked example of the ray and point-source methods (a file supplies its own values).
    const bool angleOrPulse = w.GraphType == FamilyAngle || w.GraphType == FamilyImpulseResponse;
    if ((code == run::MethodHuygens || code == run::MethodAperture) && angleOrPulse) {
        w.txtAngle->setVisible(true);
        // The box has no caption of its own here: its tip says what it holds.
        w.txtAngle->setToolTip(code == run::MethodHuygens ? QStringLiteral("Number of rays")
                                                          : QStringLiteral("Number of sources"));
        if (LoadingFile == 0) {
            w.txtAngle->setText("1000");
            w.txtRadius->setText("100");
            w.cboRays->setCurrentText("2");
            w.txtXmin->setText("120");
            w.txtXmax->setText("150");
            w.cboStep->setCurrentText("0.1");
        }
    } else if (angleOrPulse) {
        // A count of rays or sources belongs to those two methods: these graphs have no other use
        // for the box.
        w.txtAngle->setVisible(false);
        w.Label19->setVisible(false);
        w.txtAngle->setToolTip(QString());
    }

    // 7. Illumination menu.
    if (in(code,
           {run::MethodMie, run::MethodDebye, run::MethodYoungMod, run::MethodSurfaceWave, run::MethodYoungAiry})) {
        w.mnuIllumination->setVisible(true);
        if (code == run::MethodYoungMod || code == run::MethodYoungAiry) {
            // Top hat beams exist for "Young mod" only; the item is not offered where its
            // handler would refuse it.
            w.mnuTopHat->setVisible(code == run::MethodYoungMod);
            if (w.mnuTopHat->isChecked()) {
                if (code == run::MethodYoungMod) {
                    w.dlogGaussianBeam->setWindowTitle("Top hat beam");
                    beam::mnuTopHat_Click(w);
                } else {
                    beam::mnuPlaneWave_Click(w);
                }
            }
            if (w.mnuGaussian->isChecked()) {
                setHeightTwips(w.dlogGaussianBeam, 3800);
                w.dlogGaussianBeam->chkLock->setVisible(false);
                w.dlogGaussianBeam->chkOrthogonal->setVisible(false);
                w.dlogGaussianBeam->setWindowTitle("Gaussian beam");
                w.dlogGaussianBeam->txtPhi->setText("90");
                beam::mnuGaussian_Click(w);
            }
        } else {
            w.mnuTopHat->setVisible(false);
            if (w.mnuGaussian->isChecked()) {
                w.dlogGaussianBeam->chkLock->setVisible(true);
                beam::mnuGaussian_Click(w);
            } else {
                beam::mnuPlaneWave_Click(w);
            }
        }
        if (SpecialMode(w) && code == run::MethodSurfaceWave) {
            w.mnuGaussian->setVisible(true);
            w.mnuCentralBeam->setVisible(true);
        }
    } else {
        planeWaveOnly(w);
        w.mnuIllumination->setVisible(false);
    }

    // 8. Surface-wave controls.
    if (code == run::MethodSurfaceWave) {
        w.cboQmin->setVisible(true);
        w.cboQmax->setVisible(true);
        w.lblQminQmax->setText("Jmin     Jmax");
        w.lblQminQmax->setVisible(true);
        w.mnuSurfaceBoth->setChecked(true);
        w.mnuSurfaceShort->setChecked(false);
        w.mnuSurfaceLong->setChecked(false);
        w.mnuSurfaceWave->setVisible(true);
        // Surface waves are launched by chords through the sphere: an order of 0 (or "Multiple")
        // gives none and is refused at the run, so the method starts at the first order it takes.
        if (platform::BoxValue(w.cboRays->currentText()) <= 0) w.cboRays->setCurrentText("1");
        debye::RaysCheck(w);
        beam::mnuPlaneWave_Click(w);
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
    if (code == run::MethodVanDeHulst) {
        w.cboQmin->setVisible(true);
        w.cboQmax->setVisible(true);
        if (LoadingFile == 0) {
            const QLocale loc;
            w.cboQmin->setCurrentText(loc.toString(-0.3));
            w.cboQmax->setCurrentText(loc.toString(1.0));
        }
    }

    // 10. Coated sphere.
    if (code == run::MethodCoatedSphere) {
        auto* dlg = w.dlogCoatedSphere;
        if (ExpertMode(w)) dlg->Frame1->setVisible(true);
        const int g = w.GraphType, s = w.GraphSubType;
        const bool bySize =
            in(g, {FamilySize, FamilyEfficiencyVsSize, FamilyScatteredPower, FamilyLeeDiagram}) ||
            (g == FamilyAsymmetry && (s == sweep::Radius || s == sweep::SizeParameter)) ||
            (g == FamilyMapTwoParameter && (s == mapTwo::RadiusWavelength || s == mapTwo::CRadiusWavelength));
        setHeightTwips(dlg, (bySize || ExpertMode(w)) ? 5000 : 3435);
        if (LoadingFile == 0) {
            coated::dlogCoatedSphere_cboRIcore_Click(w);
            coated::dlogCoatedSphere_cboRIshell_Click(w);
            if (dlg->cboRImedium->currentText() != "Data from file ...") coated::dlogCoatedSphere_cboRImedium_Change(w);
            w.CoatedMaterialCore = dlg->lblCoreMaterial->text();
            w.CoatedMaterialShell = dlg->lblShellMaterial->text();
            w.CoatedMaterialMedium = dlg->lblMediumMaterial->text();
            dlg->OKButton->setDefault(true);
            // Escape, "Cancel" and the close box leave the dialog: the coated sphere was not
            // chosen, and the method the list showed before is chosen again.
            bool cancelled = false;
            const auto cancelling = QObject::connect(dlg, &QDialog::rejected, dlg, [&cancelled] { cancelled = true; });
            const long long since = platform::DialogShowings();
            platform::dialogs().ShowModal(dlg);
            QObject::disconnect(cancelling);
            const QString previous = run::methodName(before);
            if ((cancelled || platform::Dismissed(dlg, since)) && before != run::MethodCoatedSphere &&
                w.cboType->findText(previous, Qt::MatchExactly) >= 0) {
                SetMethodText(w, previous);
                return;
            }
            w.cboRays->setVisible(false);
        }
    }

    // 11. Burgeroid (no list item carries it; a file may still set the code).
    if (code == run::MethodBurgeroid) {
        if (LoadingFile == 0) platform::dialogs().ShowModal(w.dlogBurgeroid);
        w.cboRays->setVisible(false);
        particles::NonSpherical(w);
    }

    // 12. Heiligenschein.
    if (code == run::MethodHeiligenschein) {
        if (LoadingFile == 0) {
            platform::dialogs().ShowModal(w.dlogHeiligenschein);
            beam::mnuPlaneWave_Click(w);
        }
        w.cboRays->setVisible(false);
    }

    // 13. Inhomogeneous sphere.
    if (code == run::MethodInhomogeneous) {
        if (LoadingFile == 0) {
            beam::mnuPlaneWave_Click(w);
            platform::dialogs().ShowModal(w.dlogInhomSphere);
            int16_t layers = 0;
            if (platform::tryCInt(platform::BoxValue(w.dlogInhomSphere->cboLayers->currentText()), layers))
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
    if (code == run::MethodCoatedSphere || code == run::MethodInhomogeneous) {
        const bool size = g < FamilyWavelength || g > FamilyScatteredPower;
        w.Label7->setVisible(size);
        w.txtRadius->setVisible(size);
        for (QWidget* c : std::initializer_list<QWidget*>{w.Label8, w.Label9, w.Label10, w.Label14, w.txtRefractReal,
                                                          w.txtRefractImag, w.txtRefractMedium})
            c->setVisible(false);
        w.mnuRI->setVisible(false);
    } else {
        if (g < FamilyWavelength || g == FamilyEfficiencyVsWavelength || g >= FamilyImpulseResponse ||
            SweepAgainstWavelength(g, s)) {
            w.Label7->setVisible(true);
            w.txtRadius->setVisible(true);
        }
        w.mnuRI->setVisible(true);
        if (w.NumWavelengths == 1) {
            bool sphere = true, medium = true;
            if (g == FamilyMapAngleVsIndex && s == mapIndex::Sphere) sphere = false;
            if (g == FamilyMapAngleVsIndex && s == mapIndex::Medium) medium = false;
            for (QWidget* c :
                 std::initializer_list<QWidget*>{w.Label8, w.Label9, w.Label10, w.txtRefractReal, w.txtRefractImag})
                c->setVisible(sphere);
            w.Label14->setVisible(medium);
            w.txtRefractMedium->setVisible(medium);
        }
    }

    // 15. The Debye variants belong to the Debye method.
    if (code != run::MethodDebye) {
        w.mnuMieDebye->setChecked(false);
        w.mnuGODebye->setChecked(false);
    }

    // 16. Multiple scattering.
    if (code == run::MethodMultipleScattering && LoadingFile == 0) platform::dialogs().ShowModal(w.dlogMultiple);

    // 17.
    w.mnuMobius->setVisible(code >= run::MethodAiry && code <= run::MethodYoungMod);
    // 18.
    w.cmdReplot->setVisible(false);
}

}  // namespace selection
