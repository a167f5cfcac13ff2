// Graph set-up: efficiencies, asymmetry, albedo and scattered power over size or wavelength
// (families 14 to 18).
#include "selection/GraphSetup.h"

#include "app/CheckInputs.h"

namespace selection::setup {

namespace {

// The diameter sub-types have no case of their own: QDiameter, CDiameter, QbackDiameter and the
// rest reach the default and take kDiameterAxis. A new sub-type against radius or size parameter
// must be listed here, otherwise its captions and its range come from the diameter axis.
const SizeAxis& efficiencyAxis(int st)
{
    using namespace efficiencySize;
    switch (st) {
        case QRadius:
        case CRadius:
        case QbackRadius:
        case QradarRadius:
        case CradarRadius: return kRadiusAxis;
        case QSizeParameter:
        case CSizeParameter:
        case QbackSizeParameter:
        case QradarSizeParameter:
        case CradarSizeParameter: return kSizeParameterAxis;
        default: return kDiameterAxis;
    }
}

}  // namespace

// Captions, axis choice and visibility are written on every call, the scale and range only on
// arrival from another family. The caller runs closingSteps afterwards, which hides or shows some
// of these boxes again by method and family.
void efficiencySizeBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    s.put(w.cboWave, "1");
    w.NumWavelengths = 1;
    const SizeAxis& axis = efficiencyAxis(st);
    s.rangeCaptions(axis.title, axis.unit);
    axis.choose(w);
    w.mnuRadiusDiameter->setVisible(false);
    w.Frame2->setToolTip(QString());
    s.choose(w.optXLog);
    s.logSteps(true, true);
    // PrevGraphType is recorded by closingSteps, so here it still names the graph set up before.
    // Going from QRadius to CRadius stays inside the family and leaves scale, range and indexes as
    // they stand; coming from an angle graph writes them anew.
    if (w.GraphType != w.PrevGraphType) {
        using namespace efficiencySize;
        s.choose((st == CRadius || st == CSizeParameter || st == CDiameter) ? w.optLog : w.optLinear);
        s.range(axis.lo, axis.hi, "1000");
        // Two levels of default: a change of family is enough to write the range, but the
        // wavelength and the refractive indexes are replaced only if s.defaults() holds as well.
        if (s.defaults()) {
            s.put(w.txtLambda, "0.65");
            s.put(w.txtRefractReal, "1.3333");
            s.put(w.txtRefractImag, "0");
            s.put(w.txtRefractMedium, "1");
        }
    }
    if (s.defaults()) s.wavelengthReset();
    w.Label5->setText("No. of steps");
    s.noAngleBox();
    s.monodisperse();
    show({w.optMono, w.optDisp, w.Frame3, w.Frame4, w.Label4, w.Label6, w.Label14}, true);
    show({w.txtRadius, w.Label7}, false);
    // For these two methods the single set of index boxes is hidden together with Label11. The
    // other branch does not name Label11, so its visibility stays as an earlier set-up left it.
    if (w.CalcType == run::MethodCoatedSphere || w.CalcType == run::MethodInhomogeneous) {
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10, w.Label11}, false);
    } else {
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10}, true);
    }
    show({w.Label12, w.cboPol}, false);
    s.putOwnHidden(w.cboPol, "All 3");
    s.oneWavelength(true);
    s.scanFrames();
    w.txtLambda->setVisible(true);
    w.mnuAmpPhase->setVisible(false);
    w.mnuIntPol->setVisible(false);
}

// The settings common to the family come first, then the impulse response changes several of them
// at the end. The calls to s.modal() return at once while a file is loading, so the block then
// runs through without a dialog.
void efficiencyWavelengthBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    s.put(w.cboWave, "1");
    w.NumWavelengths = 1;
    using namespace efficiencyWavelength;
    if (st == Q || st == Qback || st == Qradar) w.optLinear->setChecked(true);
    else s.choose(w.optLog);
    s.rangeCaptions("Wavelength scale", Unit::Nanometre);
    w.Frame2->setToolTip(QString());
    s.logSteps(true, true);
    s.choose(w.optXLog);
    w.mnuMinorGridX->setChecked(true);
    w.Frame9->setVisible(false);
    w.Label5->setText("No. of steps");
    if (s.defaults()) {
        s.range("200", "1000", "1000");
        s.ensureEntry(kRadiusAxis);
        s.put(w.txtRadius, "1");
        s.put(w.cboPol, "Both");
    }
    w.txtRadius->setVisible(true);
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    s.noAngleBox();
    s.oneWavelength(false);
    s.lightBoxes(false);
    show({w.optMono, w.optDisp}, true);
    s.monodisperse();
    show({w.txtRadius, w.Label7}, true);
    w.Frame3->setTitle("Particle size");
    w.Frame3->setVisible(true);
    show({w.Label12, w.cboPol}, false);
    s.putOwnHidden(w.cboPol, "All 3");
    show({w.Label27, w.Frame5, w.Frame4, w.cboBright, w.Label18}, false);
    w.mnuAmpPhase->setVisible(false);
    w.mnuIntPol->setVisible(false);
    w.Frame8->setVisible(true);
    // Opened only after the particle frame has its title and visibility, because s.modal() lays
    // out the window behind the dialog before showing it.
    if (w.CalcType == run::MethodCoatedSphere) s.modal(w.dlogCoatedSphere);
    // These lines must stay after the common part, since they reverse it: the scale becomes
    // logarithmic, Frame2 is hidden, Frame9 is shown and logarithmic steps are switched off.
    if (st == efficiencyWavelength::ImpulseResponse) {
        s.choose(w.optLog);
        w.Frame2->setVisible(false);
        w.Frame3->setVisible(true);
        w.Frame9->setVisible(true);
        placeLeftWidth(w.Frame9, 1080, 1815);
        s.timeAxis();
        w.mnuXStepLog->setChecked(false);
        s.put(w.txtRadius, "10");
        s.put(w.txtLambda, "0.65");
        // The dialog has its own wavelength box, filled from txtLambda just before it opens so
        // that both start from the same text.
        w.dlogImpulse->txtWavelength->setText(w.txtLambda->text());
        s.modal(w.dlogImpulse);
        // The band follows from the last impulse run; before any run its indexes are 0 and
        // the band is left as it was.
        const double workValue = w.FftPoints / 2.0;
        const double lambda = platform::BoxValue(w.txtLambda->text());
        // Wavelength is inversely proportional to the index, so the first index gives the upper
        // limit and the last the lower. With 1024 points workValue is 512; indexes 256 and 512 at
        // a wavelength of 0.65 give BandMax 1.3 and BandMin 0.65. The test on both indexes also
        // keeps zero out of the divisions.
        if (w.ImpulseFirstIndex != 0 && w.ImpulseLastIndex != 0) {
            w.BandMax = float(workValue / w.ImpulseFirstIndex * lambda);
            w.BandMin = float(workValue / w.ImpulseLastIndex * lambda);
        }
    }
}

// GraphType is never read here: the two families share the same boxes and differ only by sub-type,
// so a change made for one graph reaches the other. The wavelength branch comes last because it
// turns round some of the common settings, such as Frame3 and Frame4.
void asymmetryAlbedoBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    s.put(w.cboWave, "1");
    w.NumWavelengths = 1;
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    s.put(w.cboYmax, "1");
    w.Label19->setVisible(false);
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(false);
    w.cboWave->setEnabled(false);
    w.Label27->setVisible(false);
    w.txtAngle->setVisible(false);
    s.put(w.txtAngle, "0");
    w.Frame2->setToolTip(QString());
    w.Frame8->setVisible(true);
    w.Frame3->setVisible(false);
    w.Frame4->setVisible(true);
    // The asymmetry and the albedo integrate over all angles: no light source to choose.
    w.Frame5->setVisible(false);
    show({w.cboBright, w.Label18, w.Label12, w.cboPol}, false);
    show({w.optMono, w.optDisp}, true);
    s.oneSize();
    s.logSteps(true, true);
    s.choose(w.optXLog);
    w.mnuAmpPhase->setVisible(false);
    w.mnuIntPol->setVisible(false);
    w.Label5->setText("No. of steps");
    if (st == sweep::Radius || st == sweep::SizeParameter) {
        const SizeAxis& axis = st == sweep::Radius ? kRadiusAxis : kSizeParameterAxis;
        s.rangeCaptions(axis.title, axis.unit);
        s.ensureEntry(axis);
        w.mnuRadiusDiameter->setVisible(false);
        if (s.defaults()) {
            s.range(axis.lo, axis.hi, "1000");
            s.put(w.txtRadius, "10");
            if (st == sweep::Radius) s.wavelengthReset();
        }
        // Written outside the defaults test and after the reset above, so that reset cannot
        // replace it. The size parameter sub-type skips the reset but gets the same wavelength.
        s.put(w.txtLambda, "0.65");
        w.txtLambda->setVisible(true);
        materials::txtLambda_change(w);
        s.lightBoxes(true);
        w.mnuMinorGridX->setChecked(true);
    }
    if (st == sweep::Wavelength) {
        s.rangeCaptions("Wavelength scale", Unit::Nanometre);
        s.ensureEntry(kRadiusAxis);
        w.mnuRadiusDiameter->setVisible(false);
        if (s.defaults()) {
            // The widest range the materials in use hold (the start-up water model covers
            // only part of 10 - 10000 nm): a graph chosen with its defaults runs.
            double lo = 10, hi = 10000;
            // lo and hi go in as the outermost limits and come back narrowed, so the call must
            // precede s.range(). If the materials covered 200 to 1100 nm, those two numbers would
            // be written with 2000 steps.
            app::NarrowToModelBands(w, lo, hi);
            s.range(platform::Trimmed(lo), platform::Trimmed(hi), "2000");
            s.put(w.txtRadius, "1");
        }
        s.noAngleBox();
        s.oneWavelength(false);
        s.lightBoxes(false);
        w.Frame3->setVisible(true);
        s.put(w.cboPol, "Both");
        // Frame4 was shown in the common part and is hidden here. For graphs against wavelength
        // closingSteps shows it again when mnuRI_Fixed1 or mnuRI_Fixed2 is checked, with the index
        // boxes that belong to that choice.
        show({w.Label27, w.Frame5, w.Frame4}, false);
        w.Frame8->setVisible(true);
    }
}

// The sub-type decides between two layouts: a logarithmic sweep over radius or diameter, or a
// linear sweep over wavelength with its step in nm. The angular band in Frame9 is common to both.
void powerBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.Frame4->setVisible(true);
    // One wavelength before the light frame is laid out: the count's handler lays it out too.
    s.oneWavelength(true);
    // The box is filled before s.wavelengthFromBox() is called; in the opposite order the call
    // would meet the earlier text.
    if ((st == power::Radius || st == power::Diameter) && s.defaults()) {
        s.put(w.txtLambda, "0.65");
        s.wavelengthFromBox();
    }
    w.mnuRadiusDiameter->setEnabled(false);
    s.offerLogSteps(true);
    w.Frame2->setToolTip(QString());
    // For the wavelength sub-type this yields kDiameterAxis, which does no harm: axis is read only
    // under the radius and diameter tests.
    const SizeAxis& axis = st == power::Radius ? kRadiusAxis : kDiameterAxis;
    if (st == power::Radius || st == power::Diameter) {
        s.rangeCaptions(axis.title, axis.unit);
        axis.choose(w);
        w.mnuXStepLog->setChecked(true);
        w.Label5->setText("No. of steps");
        s.choose(w.optXLog);
        s.choose(w.optLog);
        w.mnuMinorGridX->setChecked(true);
        w.mnuAverage->setVisible(false);
        w.mnuAverage->setEnabled(false);
        s.lightBoxes(true);
        show({w.txtAngle, w.Label19}, false);
    } else {
        s.rangeCaptions("Wavelength", Unit::Nanometre);
        mnuDiameter_Click(w);
        w.mnuXStepLog->setChecked(false);
        w.Label5->setText("Step (nm)");
        s.choose(w.optXLinear);
        s.choose(w.optLinear);
        w.mnuAverage->setVisible(true);
        w.mnuAverage->setEnabled(true);
        s.lightBoxes(false);
        s.radiusInAngleBox();
        setBackground(w.txtAngle, platform::vbWhite);
        // In a wavelength sweep the size is fixed and txtAngle serves as its box, so this 10 is a
        // particle size and not an angle.
        s.put(w.txtAngle, "10");
    }
    w.Frame3->setVisible(false);
    s.oneSize();
    w.optMono->setVisible(false);
    w.optDisp->setVisible(false);
    s.put(w.cboDistrib, "Log-normal");
    s.put(w.cboPol, "Both");
    show({w.cboPol, w.Label12}, true);
    w.cboWave->setVisible(true);
    w.Label27->setVisible(true);
    w.chkComponents->setVisible(false);
    w.Frame5->setVisible(false);
    w.Frame8->setVisible(true);
    show({w.cboBright, w.Label18}, false);
    w.Frame9->setTitle("Scattering angle");
    w.Frame9->setToolTip("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    // closingSteps hides Frame9 again for the families before the impulse response unless
    // keepsSecondRange() accepts the graph, so the frame stays in view only with its agreement.
    w.Frame9->setVisible(true);
    show({w.txtF9_fixed, w.Label30, w.Label32}, false);
    // The band of angles the power is summed over is no part of a results file: it is written
    // every time, also while a file is read, so that the file's graph runs again as it was made.
    w.txtF9_min->setText("90");
    w.txtF9_max->setText("180");
    // From 90 to 180 in steps of 0.1 makes 900 intervals, the half of the scale towards
    // back-scattering.
    w.txtF9_step->setText("0.1");
    w.Label35->setText("Step size");
    show({w.txtF9_step, w.Label35}, true);
    // The third value changes its meaning with the layout: 4 is a number of steps for a size
    // sweep, while 100 is a step in nm, giving 400, 500, 600 and 700.
    if (s.defaults()) {
        if (st == power::Radius || st == power::Diameter) s.range(axis.lo, axis.hi, "4");
        if (st == power::Wavelength) s.range("400", "700", "100");
    }
    materials::txtLambda_change(w);
    s.graphSizeReset();
    s.incidentDialogFor(true);
    // Kept near the end because s.modal() arranges the whole window before the dialog appears;
    // settings made after it would be missing from the view behind.
    s.modal(w.dlogIncident);
    w.lblDistance->setText(QString());
}

}  // namespace selection::setup
