// Graph set-up: intensity against wavelength, size and refractive index, and the convergence
// graphs (families 10 to 13).
#include "selection/GraphSetup.h"

namespace selection::setup {

// The common part lays out the frames for all sub-types, then the branches at the end adjust them.
// Several boxes are shown first and hidden again later, or the reverse, so the branches must stay
// after the common part.
void wavelengthBlock(Setup& s)
{
    auto& w = s.w;
    s.rangeCaptions("Wavelength scale", Unit::Nanometre);
    w.Frame2->setToolTip(QString());
    w.Label5->setText("Step (nm)");
    // Range and angle follow rangeDefaults(), the other values defaults(). Neither is applied when
    // the previous graph was of this family, so changing the sub-type keeps the user's input. From
    // 490 to 510 in steps of 0.01 makes 2000 steps.
    if (w.PrevGraphType != FamilyWavelength && s.rangeDefaults()) {
        s.ownRange("490", "510", "0.01");
        s.own(w.txtAngle, "175");
        s.logSteps(true, false);
    }
    if (w.PrevGraphType != FamilyWavelength && s.defaults()) {
        s.choose(w.optLinear);
        s.put(w.cboYmin, "0");
        s.put(w.cboWave, "1");
        s.put(w.txtRadius, "10");
        s.chooseWatts();
    }
    s.angleBox();
    // The wavelength is the horizontal axis, so neither a count of wavelengths nor a single one is
    // asked for.
    w.cboWave->setEnabled(false);
    w.cboWave->setVisible(false);
    w.txtLambda->setVisible(false);
    // The sphere's index can be typed in if the fixed-index model is marked; with another material
    // the boxes are hidden.
    show({w.Label9, w.Label10, w.txtRefractReal, w.txtRefractImag}, w.mnuRI_Fixed1->isChecked());
    show({w.txtRefractMedium, w.Label14}, true);
    show({w.Label4, w.Label6, w.Label8}, false);
    s.ensureEntry(kRadiusAxis);
    if (w.CalcType != run::MethodInhomogeneous) show({w.txtRadius, w.Label7}, true);
    show({w.Frame2, w.Frame3, w.cboPol, w.Label12, w.Frame8}, true);
    show({w.Label27, w.Frame5, w.cboBright, w.Label18}, false);
    if (w.GraphSubType == wavelength::Intensity) {
        show({w.optMono, w.optDisp}, true);
        s.oneSize();
        s.modal(w.dlogIntensity);
        w.Frame4->setVisible(true);
        s.phaseItems(true);
    } else {
        w.optMono->setVisible(true);
        w.optDisp->setVisible(false);
        s.oneSize();
    }
    // Not an else of the test above: Matrix has already passed through its second branch. Here it
    // takes away the polarisation box and Frame4, as the common part has just shown the former.
    if (w.GraphSubType == wavelength::Matrix) {
        show({w.Label12, w.cboPol, w.Frame4}, false);
        s.phaseItems(false);
        // The false colours a map left stand for true colour until the closing steps turn them
        // back, so the curves are red after a map as after any other graph.
        if (w.mnuTrueColour->isChecked() || w.mnuFalseColours->isChecked()) graph::mnuRedLine_Click(w);
    }
    if (w.GraphSubType == wavelength::DebyeAnalysis) {
        // Applied on entry from another family; a return from a sibling graph keeps the index,
        // angle and polarisation the user has set.
        if (w.PrevGraphType != FamilyWavelength) {
            s.fixSphere();
            s.put(w.cboPol, "Perpendicular");
            s.put(w.txtAngle, "150");
            s.put(w.txtRefractReal, "1.3333");
            s.put(w.txtRefractImag, "0");
            s.phaseItems(false);
        }
        w.cboRays->setVisible(false);
        // Brings the index boxes back whatever the material test above decided, since this
        // analysis takes its index from them.
        show({w.Label8, w.Label9, w.Label10, w.txtRefractReal, w.txtRefractImag, w.Label14, w.txtRefractMedium}, true);
        show({w.Frame2, w.Frame6}, false);
        platform::dialogs().ShowModeless(w.dlogDebyeSeq);
        // Overrides the linear scale that the defaults above may have chosen, so it has to come
        // after them.
        s.choose(w.optLog);
        mnuRadiusX_Click(w);
    }
}

// Radius, diameter and size parameter share this set-up, differing in captions, default range and
// axis entry. The intensity dialog comes last, when the boxes are complete.
void sizeBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.Frame2->setTitle(st == sizeScan::Radius          ? "Radius of sphere"
                       : st == sizeScan::SizeParameter ? "Size parameter x"
                                                       : "Diameter of sphere");
    w.Frame2->setToolTip(QString());
    show({w.Frame2, w.Frame4}, true);
    s.offerLogSteps(true);
    const bool logSteps = w.mnuXStepLog->isChecked();
    // A provisional caption that follows the log mark. If a default range is put in below,
    // linearRange clears that mark, and the radius and diameter branch then writes the caption for
    // a step width.
    w.Label5->setText(logSteps ? "No. of steps" : st == sizeScan::SizeParameter ? "Step" : s.micro("Step ("));
    // The sub-type has to match as well as the family: limits typed as radii would describe other
    // spheres if they were read as diameters or size parameters.
    const bool same = w.PrevGraphType == FamilySize && w.PrevGraphSubType == st;
    const bool defaults = s.defaults() && !same, ownRange = s.rangeDefaults() && !same;
    // Linear steps as in a fresh window, whatever mark a sweep left on the menu.
    const auto linearRange = [&](const QString& lo, const QString& hi, const QString& step) {
        // The mark goes first because it decides how the third value is read: 0.001 is a step
        // width on a linear axis but would be a number of steps on a logarithmic one.
        if (w.mnuXStepLog->isChecked()) graph::mnuXStepLog_Click(w);
        s.ownRange(lo, hi, step);
    };
    if (st == sizeScan::Radius || st == sizeScan::Diameter) {
        s.limitCaptions(Unit::Micrometre);
        if (defaults) {
            if (st == sizeScan::Radius) s.put(w.txtLambda, "0.65");
            s.chooseWatts();
        }
        if (ownRange) {
            s.own(w.txtAngle, "178");
            // The diameter values are twice the radius values, step included, so both graphs cover
            // the same spheres: 8.8 to 9.2 by 0.001 and 17.6 to 18.4 by 0.002 are 400 steps each.
            linearRange(st == sizeScan::Radius ? "8.8" : "17.6", st == sizeScan::Radius ? "9.2" : "18.4",
                        st == sizeScan::Radius ? "0.001" : "0.002");
            w.Label5->setText(s.micro("Step ("));
        }
        s.onlyEntry(st == sizeScan::Radius ? kRadiusAxis : kDiameterAxis);
    } else if (st == sizeScan::SizeParameter) {
        s.limitCaptions(Unit::None);
        if (ownRange) {
            s.own(w.txtAngle, "150");
            // A much finer scan than the other two: 0.2 in steps of 1E-05 gives 20000 steps.
            linearRange("98.1", "98.3", "1E-05");
        }
        s.onlyEntry(kSizeParameterAxis);
    }
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    s.angleBox();
    show({w.optMono, w.optDisp, w.Frame3}, true);
    s.oneSize();
    // The size is the axis here, so the box for a single radius is hidden, after the calls that
    // arrange the particle frame.
    show({w.txtRadius, w.Label7}, false);
    s.lightBoxes(true);
    w.cboPol->setVisible(true);
    s.oneWavelength(true);
    s.scanFrames();
    w.mnuPolarPlot->setVisible(true);
    s.phaseItems(true);
    s.modal(w.dlogIntensity);
}

// The real part of the sphere's index is the axis, so its box is hidden while the imaginary part,
// the medium, the wavelength and the radius stay as inputs.
void refractiveIndexBlock(Setup& s)
{
    auto& w = s.w;
    s.rangeCaptions("Refractive index scale", Unit::None);
    w.Frame2->setToolTip(QString());
    w.Label5->setText("Step");
    s.logSteps(false, false);
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    s.angleBox();
    s.ensureEntry(kRadiusAxis);
    if (w.CalcType != run::MethodCoatedSphere) show({w.txtRadius, w.Label7}, true);
    s.oneWavelength(true);
    if (w.PrevGraphType != FamilyRefractiveIndex && s.defaults()) {
        s.fixSphere();
        // The medium's present choice must be recorded before the click replaces it with vacuum;
        // afterwards there would be nothing left to restore for a later graph.
        materials::KeepChoiceBeforeFixed(w, false, w.mnuRI_Vacuum2);
        materials::mnuRI_Vacuum2_Click(w);
        s.put(w.txtLambda, "0.65");
        // Takes over the wavelength just written to the box, so that text and computation agree.
        s.wavelengthFromBox();
        s.put(w.txtRadius, "10");
        s.chooseWatts();
    }
    if (w.PrevGraphType != FamilyRefractiveIndex && s.rangeDefaults()) {
        s.own(w.txtAngle, "178");
        // An index span of 0.01 in steps of 1E-05, which is 1000 steps.
        s.ownRange("1.33", "1.34", "1E-05");
    }
    show({w.txtLambda, w.txtRefractImag, w.txtRefractMedium, w.Label14, w.Label4, w.Label6, w.Label8, w.Label10,
          w.Frame3, w.optMono, w.optDisp},
         true);
    show({w.txtRefractReal, w.Label9}, false);
    s.monodisperse();
    // Repeated after monodisperse(), so that the radius is in sight whatever that call did to the
    // particle frame. The coated sphere is left out both times.
    if (w.CalcType != run::MethodCoatedSphere) show({w.txtRadius, w.Label7}, true);
    w.cboPol->setVisible(true);
    s.put(w.cboPol, "Both");
    show({w.Label27, w.Frame4}, true);
    show({w.Frame5, w.Frame8, w.cboBright, w.Label18}, false);
    w.lblSphere->setText("Sphere: Variable refractive index");
    s.phaseItems(true);
    s.modal(w.dlogIntensity);
}

// Holds two separate set-ups. Series is completed in the first branch and returns; MieAnBn and
// DebyeR121 share the rest, which plots against size parameter. Any other sub-type leaves the
// window untouched.
void convergenceBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    if (st == convergence::Series) {
        s.rangeCaptions("Iterations", Unit::None);
        w.Frame2->setToolTip(QString());
        w.Label5->setText("Step");
        // The axis counts iterations, hence whole numbers from 1 to 200 with a step of 1.
        s.range("1", "200", "1");
        s.choose(w.optLog);
        s.put(w.cboYmax, "Automatic");
        s.put(w.cboYmin, "Automatic");
        s.angleBox();
        s.put(w.txtAngle, "178");
        s.ensureEntry(kRadiusAxis);
        s.put(w.txtRadius, "10");
        if (w.CalcType != run::MethodCoatedSphere) show({w.txtRadius, w.Label7}, true);
        s.oneWavelength(true);
        if (!s.keep()) s.put(w.txtLambda, "0.65");
        show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label14, w.Label4, w.Label6,
              w.Frame3, w.optMono},
             true);
        show({w.Label8, w.Label9, w.Label10, w.optDisp}, false);
        s.monodisperse();
        if (w.CalcType != run::MethodCoatedSphere) show({w.txtRadius, w.Label7}, true);
        w.cboPol->setVisible(true);
        s.put(w.cboPol, "Both");
        show({w.Label27, w.Frame2, w.Frame4}, true);
        w.mnuAmpPhase->setVisible(true);
        w.mnuIntPol->setVisible(true);
        show({w.Frame5, w.Frame8, w.cboBright, w.Label18}, false);
        return;
    }
    if (st != convergence::MieAnBn && st != convergence::DebyeR121) return;
    show({w.Frame3, w.Frame5, w.Frame8}, false);
    w.Frame4->setVisible(true);
    s.rangeCaptions("Size parameter x", Unit::None);
    show({w.Label19, w.txtAngle}, false);
    // The coefficient graphs need the fixed sphere index; choosing it through its handler
    // keeps the sphere-model group to one mark.
    if (!w.mnuRI_Fixed1->isChecked()) s.fixSphere();
    auto* d = w.dlogMieAnBn;
    // One dialog serves both graphs. For DebyeR121 the first option is hidden and the other one
    // checked, so that the selection cannot rest on an option the user does not see.
    if (st == convergence::MieAnBn) {
        d->optAnBn->setVisible(true);
        d->optAnBn->setChecked(true);
    } else {
        d->optAnBn->setVisible(false);
        d->optR121->setChecked(true);
    }
    // Defaults unless the same graph was shown before.
    const bool same = w.PrevGraphType == FamilyConvergence && w.PrevGraphSubType == st;
    if (!same && s.defaults()) {
        s.put(w.txtLambda, "0.65");
        // A narrow window of 0.002 in size parameter; with the linear step of 1E-05 below it is
        // covered in 200 steps.
        s.put(w.txtXmin, "98.192");
        s.put(w.txtXmax, "98.194");
        s.put(w.txtRefractReal, "1.3333");
        s.put(w.txtRefractImag, "0");
        // The vertical axis runs from -1 to 1, and a logarithmic scale cannot show zero or
        // negative values.
        s.choose(w.optLinear);
        s.put(w.cboYmax, "1");
        s.put(w.cboYmin, "-1");
        // cboStep is a number of steps while the log mark is set and a step width otherwise, so
        // caption and value have to change together: 100 steps in one case, a width of 1E-05 in
        // the other.
        if (w.mnuXStepLog->isChecked()) {
            w.Label5->setText("No. of steps");
            s.put(w.cboStep, "100");
            w.mnuMinorGridX->setChecked(true);
        } else {
            w.Label5->setText("Step");
            s.put(w.cboStep, "1E-05");
        }
    }
    s.onlyEntry(kSizeParameterAxis);
    w.mnuPolarPlot->setVisible(true);
    // Opened without blocking, so the user can switch options in the dialog while the main window
    // stays usable.
    platform::dialogs().ShowModeless(d);
}

}  // namespace selection::setup
