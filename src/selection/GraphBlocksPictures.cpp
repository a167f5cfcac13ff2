// Graph set-up: the impulse response, the Lee diagrams and the internal field (families 19 to 21).
#include "selection/GraphSetup.h"

namespace selection::setup {

void impulseBlock(Setup& s)
{
    auto& w = s.w;
    s.angleCaptions();
    w.Frame2->setVisible(true);
    s.choose(w.optLog);
    w.mnuXStepLog->setChecked(false);
    w.mnuXStepLog->setEnabled(false);
    w.mnuXStepLog->setVisible(false);
    s.choose(w.optPoint);
    s.choose(w.optMono);
    w.optSun->setEnabled(false);
    s.put(w.cboYmin, "Automatic");
    w.Label19->setVisible(false);
    if (w.CalcType == run::MethodAperture) {
        w.txtAngle->setVisible(true);
    } else {
        w.txtAngle->setVisible(false);
        s.put(w.txtAngle, "0");
    }
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    show({w.txtLambda, w.Frame3, w.optMono, w.optDisp}, true);
    w.Frame9->setVisible(true);
    w.Frame9->setGeometry(platform::Canvas::toPixel(1080), 0, platform::Canvas::toPixel(1815),
                          w.Frame9->height());
    w.Frame9->setTitle("Time axis");
    setWidthTwips(w.txtF9_min, 700);
    setWidthTwips(w.txtF9_max, 700);
    show({w.txtF9_fixed, w.txtF9_step, w.Label35, w.Label30}, false);
    w.Label32->setText("Time (femtoseconds)");
    if (w.PrevGraphType != FamilyImpulseResponse && s.defaults()) {
        s.range("120", "180", "1");
        if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
        w.Wavelength = platform::Val(w.txtLambda->text());
    }
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    show({w.cboPol, w.Label12}, false);
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10, w.cboBright}, true);
    w.mnuPolarPlot->setVisible(false);
    w.mnuPolarPlot->setChecked(false);
    w.mnuFalseColours->setChecked(true);
    w.mnuFalseColours->setVisible(true);
    w.dlogImpulse->txtWavelength->setText(w.txtLambda->text());
    s.modal(w.dlogImpulse);
    auto* tp = w.dlogTimePlot;
    if (w.CalcType == run::MethodInhomogeneous || w.CalcType < run::MethodYoungMod) {
        show({tp->txtB, tp->txtQ}, false);
    } else if (w.CalcType == run::MethodCoatedSphere) {
        show({tp->txtB, tp->txtQ}, true);
    }
    w.lblLogo->setVisible(false);
}

void leeBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.optDisp->setVisible(false);
    w.Frame1->setVisible(false);
    s.angleCaptions();
    const bool defaults = s.defaults();
    if (defaults) {
        static const char* lo[] = {"", "178", "170", "137", "137"};
        static const char* hi[] = {"", "180", "180", "147", "147"};
        static const char* step[] = {"", "0.05", "0.1", "0.01", "0.01"};
        static const char* waves[] = {"", "3", "3", "30", "30"};
        static const char* rmax[] = {"", "20", "2", "180", "40"};
        static const char* rstep[] = {"", "4", "10", "30", "5"};
        if (st >= lee::Radius && st <= lee::MobiusH) {
            s.range(lo[st], hi[st], step[st]);
            s.put(w.cboWave, waves[st]);
            if (st == lee::RefractiveIndex) s.put(w.txtRadius, "1");
            if (st >= lee::MobiusAz) s.put(w.txtRadius, "0");
            s.put(w.txtRmax, rmax[st]);
            s.put(w.txtRstep, rstep[st]);
            if (st >= lee::MobiusAz) w.mnuMobius->setChecked(true);
        }
    }
    w.mnuXStepLog->setChecked(false);
    if (ExpertMode(w)) {
        w.mnuXStepLog->setText("Angle scale (log)");
        w.mnuXStepLog->setEnabled(true);
        w.mnuXStepLog->setVisible(true);
    } else {
        w.mnuXStepLog->setEnabled(false);
        w.mnuXStepLog->setVisible(false);
    }
    s.mapNormaliseOffer();
    show({w.txtAngle, w.Label19}, false);
    s.put(w.txtAngle, "0");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    w.chkComponents->setVisible(false);
    s.lightBoxes(false);
    w.Frame3->setVisible(true);
    if (st == lee::MobiusAz) {
        w.optDisp->setVisible(true);
    } else {
        s.put(w.cboDistrib, "Log-normal");
        show({w.optMono, w.optDisp}, false);
    }
    if (!s.keep()) {
        w.txtRadius->setGeometry(platform::Canvas::toPixel(1320),
                                 platform::Canvas::toPixel(st == lee::RefractiveIndex ? 190 : 170),
                                 platform::Canvas::toPixel(495), w.txtRadius->height());
        w.Label7->move(platform::Canvas::toPixel(120), platform::Canvas::toPixel(230));
        show({w.Label7, w.Label24}, true);
        if (st == lee::Radius) {
            if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
            s.put(w.txtRadius, "5");
            w.Label7->setText("Minimum radius");
            w.Label24->setText("Maximum radius");
            w.Frame3->setTitle("Particle size");
            w.Label25->setText("No. of steps");
        } else if (st == lee::RefractiveIndex) {
            materials::mnuRI_Fixed1_Click(w);
            w.lblSphere->setText("Sphere: Variable refractive index");
            materials::mnuRI_Fixed2_Click(w);
            w.lblRI_Medium->setText("Medium: Fixed refractive index");
            s.put(w.txtRadius, "1");
            w.Label7->setText("Minimum RI");
            w.Label24->setText("Maximum RI");
            w.Frame3->setTitle("Refractive index sphere");
            w.Label25->setText("No. of steps");
            w.Label19->setText(s.micro("Radius ("));
            s.put(w.txtAngle, "10");
            w.txtAngle->setVisible(true);
            w.Label19->setVisible(true);
            show({w.Label8, w.Label10, w.txtRefractImag, w.Label14, w.txtRefractMedium}, true);
            show({w.Label9, w.txtRefractReal}, false);
        } else if (st == lee::MobiusAz || st == lee::MobiusH) {
            w.Label7->setText(st == lee::MobiusAz ? "Min Azimuth" : "Min elevation");
            w.Label24->setText(st == lee::MobiusAz ? "Max Azimuth" : "Max elevation");
            w.Frame3->setTitle(st == lee::MobiusAz ? "Azimuth" : "Elevation of sun");
            w.Label25->setText("Step");
            w.Label19->setText("Radius");
            s.put(w.txtAngle, "200");
            w.txtAngle->setVisible(true);
            w.Label19->setVisible(true);
            show({w.Label14, w.txtRefractMedium}, true);
            auto* m = w.dlogMobius;
            if (st == lee::MobiusAz) {
                m->Label2->setVisible(false);
                m->txtAzimuth->setVisible(false);
            } else {
                m->Label1->setVisible(false);
                m->txtSunElevation->setVisible(false);
            }
            platform::dialogs().ShowModeless(m);
        }
    }
    show({w.txtRmax, w.txtRstep, w.Label25}, true);
    show({w.cboPol, w.Label12, w.cboN, w.Label13}, false);
    w.cboLee->setVisible(true);
    w.Label26->setVisible(true);
    w.cboLee->setCurrentText("Normalised");
    w.cboLee->setEnabled(false);
    w.cboBright->setVisible(true);
    w.chkComponents->setVisible(false);
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
}

void internalFieldBlock(Setup& s)
{
    auto& w = s.w;
    w.canvas().Cls();
    w.cboType->setCurrentText("Debye");
    w.cboRays->setCurrentText("2");
    s.put(w.txtRefractReal, "1.3333");
    s.put(w.txtRefractImag, "0");
    show({w.Frame1, w.Frame2}, false);
    show({w.Frame3, w.Frame4}, true);
    show({w.Frame5, w.Frame8, w.Frame9}, false);
    w.optDisp->setEnabled(false);
    w.lblLogo->setVisible(false);
    w.mnuRadiusX->setVisible(true);
    // TODO: show the internal-field picture box Picture4 once the line-graph folder creates it.
    w.cboBright->setVisible(true);
}

}  // namespace selection::setup
