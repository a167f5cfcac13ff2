// Graph set-up: the blocks of families 10 to 17.
#include "selection/GraphSetup.h"

namespace selection::setup {

namespace {

// Wavelength runs along the x axis while angle and radius are single values. The general settings
// come first and the subtype blocks follow, because those blocks reverse parts of them: subtype 2
// hides Frame4 and cboPol again, and subtype 10 hides Frame2 again. Moving a subtype block upwards
// would let the general lines undo it.
void family10(Setup& s)
{
    auto& w = s.w;
    w.Frame2->setTitle("Wavelength scale");
    w.Frame2->setToolTip(QString());
    w.Label5->setText("Step (nm)");
    w.Label2->setText("Maximum (nm)");
    w.Label3->setText("Minimum (nm)");
    // Starting values are loaded on arrival from another graph type, provided s.defaults() allows
    // it. Switching between subtypes of type 10 skips this block, so numbers already in the boxes
    // survive. The range 490 to 510 in steps of 0.01 nm gives 2000 steps.
    if (w.PrevGraphType != 10 && s.defaults()) {
        s.range("490", "510", "0.01");
        s.choose(w.optLinear);
        s.put(w.cboYmin, "0");
        s.put(w.txtAngle, "175");
        s.put(w.cboWave, "1");
        s.put(w.txtRadius, "10");
        w.mnuXStepLog->setEnabled(true);
        w.mnuXStepLog->setVisible(true);
        w.mnuXStepLog->setChecked(false);
        s.choose(w.dlogIntensity->optWatts);
    }
    w.Label19->setText("Scattering angle");
    show({w.Label19, w.txtAngle}, true);
    // The wavelength is the axis here, so the controls for choosing single wavelengths are taken
    // away.
    w.cboWave->setEnabled(false);
    w.cboWave->setVisible(false);
    w.txtLambda->setVisible(false);
    // The index boxes are useful only with the fixed index, so their visibility follows that menu
    // mark as it stands at this moment. A later change of the mark does not come back through this
    // line.
    show({w.Label9, w.Label10, w.txtRefractReal, w.txtRefractImag}, w.mnuRI_Fixed1->isChecked());
    show({w.txtRefractMedium, w.Label14}, true);
    show({w.Label4, w.Label6, w.Label8}, false);
    if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
    // With CalcType 17 the radius controls are left as they were; this line does not hide them.
    if (w.CalcType != 17) show({w.txtRadius, w.Label7}, true);
    show({w.Frame2, w.Frame3, w.cboPol, w.Label12, w.Frame8}, true);
    show({w.Label27, w.Frame5, w.cboBright, w.Label18}, false);
    if (w.GraphSubType == 1) {
        show({w.optMono, w.optDisp}, true);
        s.choose(w.optMono);
        s.modal(w.dlogIntensity);
        w.Frame4->setVisible(true);
        w.mnuAmpPhase->setChecked(false);
        w.mnuAmpPhase->setVisible(true);
        w.mnuIntPol->setChecked(false);
        w.mnuIntPol->setVisible(true);
    } else {
        w.optMono->setVisible(true);
        w.optDisp->setVisible(false);
        s.choose(w.optMono);
    }
    // Subtype 2 has no polarisation choice, and the amplitude and intensity menu entries are
    // unticked as well as hidden so that no invisible option stays on. If true colour is ticked,
    // the red line handler is run instead of changing the marks by hand.
    if (w.GraphSubType == 2) {
        show({w.Label12, w.cboPol, w.Frame4}, false);
        w.mnuAmpPhase->setChecked(false);
        w.mnuAmpPhase->setVisible(false);
        w.mnuIntPol->setChecked(false);
        w.mnuIntPol->setVisible(false);
        if (w.mnuTrueColour->isChecked()) graph::mnuRedLine_Click(w);
    }
    if (w.GraphSubType == 10) {
        // This block does not ask s.defaults(), so it runs on every arrival from another type. It
        // must follow the general block: arriving with defaults on, txtAngle first receives 175
        // and then 150 here, and 150 stands.
        if (w.PrevGraphType != 10) {
            s.put(w.cboPol, "Perpendicular");
            s.put(w.txtAngle, "150");
            s.put(w.txtRefractReal, "1.3333");
            s.put(w.txtRefractImag, "0");
            materials::mnuRI_Fixed1_Click(w);
            w.mnuAmpPhase->setChecked(false);
            w.mnuAmpPhase->setVisible(false);
            w.mnuIntPol->setChecked(false);
            w.mnuIntPol->setVisible(false);
        }
        w.cboRays->setVisible(false);
        // Shown outright, because the test on mnuRI_Fixed1 further up ran before the handler just
        // called had its turn. Label8 was also hidden by the general lines and is needed again
        // here.
        show({w.Label8, w.Label9, w.Label10, w.txtRefractReal, w.txtRefractImag, w.Label14,
              w.txtRefractMedium},
             true);
        show({w.Frame2, w.Frame6}, false);
        platform::dialogs().ShowModeless(w.dlogDebyeSeq);
        s.choose(w.optLog);
        // Runs after the mnuRadius_Click call near the top of the function, so the size parameter
        // is the size mode this subtype ends with.
        mnuRadiusX_Click(w);
    }
}

// Sphere size runs along the x axis: radius for subtype 1, size parameter for subtype 2, diameter
// for subtype 3. The branches set limits, labels and the size menu; the lines after them are
// common and run for whichever subtype was asked for.
void family11(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.Frame2->setTitle(st == 1 ? "Radius of sphere" : st == 2 ? "Size parameter x" : "Diameter of sphere");
    w.Frame2->setToolTip(QString());
    show({w.Frame2, w.Frame4}, true);
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(true);
    const bool logSteps = w.mnuXStepLog->isChecked();
    // With logarithmic stepping the step box holds a count, so the label carries no unit. With
    // linear stepping it holds an increment in the axis unit, and the size parameter has none.
    w.Label5->setText(logSteps ? "No. of steps" : st == 2 ? "Step" : s.micro("Step ("));
    // Values are kept only when both type and subtype match the previous graph. The subtype
    // matters because the limits are in different quantities: 9 as a radius is not the same sphere
    // as 9 as a diameter.
    const bool defaults = s.defaults() && !(w.PrevGraphType == 11 && w.PrevGraphSubType == st);
    if (st == 1 || st == 3) {
        w.Label2->setText(s.micro("Maximum ("));
        w.Label3->setText(s.micro("Minimum ("));
        if (defaults) {
            if (st == 1) s.put(w.txtLambda, "0.65");
            s.put(w.txtAngle, "178");
            // The two sets describe the same spheres, the diameters being twice the radii: 8.8 to
            // 9.2 becomes 17.6 to 18.4. The linear step doubles too, from 0.001 to 0.002, so both
            // graphs have 400 steps. Keep the pairs in proportion when changing one.
            s.put(w.txtXmin, st == 1 ? "8.8" : "17.6");
            s.put(w.txtXmax, st == 1 ? "9.2" : "18.4");
            if (w.mnuXStepLog->isChecked()) {
                w.Label5->setText("No. of steps");
                s.put(w.cboStep, "100");
            } else {
                w.Label5->setText(s.micro("Step ("));
                s.put(w.cboStep, st == 1 ? "0.001" : "0.002");
            }
            s.choose(w.dlogIntensity->optWatts);
        }
        w.mnuRadiusDiameter->setVisible(true);
        // One entry of the size menu stays visible, matching the subtype, so the axis quantity
        // cannot be switched from this menu while its title and limits say something else.
        if (st == 1) {
            mnuRadius_Click(w);
            w.mnuRadius->setVisible(true);
            w.mnuRadiusX->setVisible(false);
            w.mnuDiameter->setVisible(false);
        } else {
            mnuDiameter_Click(w);
            w.mnuDiameter->setVisible(true);
            w.mnuRadius->setVisible(false);
            w.mnuRadiusX->setVisible(false);
        }
    } else if (st == 2) {
        w.Label2->setText("Maximum");
        w.Label3->setText("Minimum");
        if (defaults) {
            s.put(w.txtAngle, "150");
            // A span of 0.2 at 1E-05 gives 20000 linear steps, which is why logarithmic stepping
            // is switched off through its handler when ticked. The step is written once more after
            // that call, so 1E-05 is what stands whatever the handler does with the box.
            s.range("98.1", "98.3", "1E-05");
            if (w.mnuXStepLog->isChecked()) graph::mnuXStepLog_Click(w);
            s.put(w.cboStep, "1E-05");
        }
        w.mnuRadiusDiameter->setVisible(true);
        mnuRadiusX_Click(w);
        w.mnuRadiusX->setVisible(true);
        w.mnuRadius->setVisible(false);
        w.mnuDiameter->setVisible(false);
    }
    // From here on nothing depends on the defaults test: returning to the same subtype keeps its
    // limits but still goes back to a linear scale starting at 0 and to optMono.
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    w.Label19->setText("Scattering angle");
    show({w.Label19, w.txtAngle}, true);
    show({w.optMono, w.optDisp, w.Frame3}, true);
    s.choose(w.optMono);
    show({w.txtRadius, w.Label7}, false);
    show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label14, w.Label4,
          w.Label6, w.Label8, w.Label9, w.Label10, w.cboPol},
         true);
    s.put(w.cboWave, "1");
    // Disabled but left visible: the user sees that one wavelength is in use and cannot change the
    // number.
    w.cboWave->setEnabled(false);
    w.cboWave->setVisible(true);
    w.Label27->setVisible(true);
    w.Frame5->setVisible(false);
    w.Frame8->setVisible(true);
    show({w.cboBright, w.Label18}, false);
    w.mnuPolarPlot->setVisible(true);
    w.mnuAmpPhase->setVisible(true);
    w.mnuAmpPhase->setChecked(false);
    w.mnuIntPol->setVisible(true);
    w.mnuIntPol->setChecked(false);
    // Opened last, so the controls behind it are already set and any optWatts choice made above is
    // in place.
    s.modal(w.dlogIntensity);
}

// The real part of the refractive index is the x variable. Its own box is therefore hidden further
// down, while the imaginary part and the medium index remain as fixed inputs.
void family12(Setup& s)
{
    auto& w = s.w;
    w.Frame2->setTitle("Refractive index scale");
    w.Frame2->setToolTip(QString());
    w.Label5->setText("Step");
    w.Label2->setText("Maximum");
    w.Label3->setText("Minimum");
    // Logarithmic stepping is not offered here, so the mark is cleared before the entry is
    // disabled and hidden. The step box then holds an index increment: 1.33 to 1.34 by 1E-05 is
    // 1000 steps.
    w.mnuXStepLog->setChecked(false);
    w.mnuXStepLog->setEnabled(false);
    w.mnuXStepLog->setVisible(false);
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    w.Label19->setText("Scattering angle");
    show({w.Label19, w.txtAngle}, true);
    if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
    if (w.CalcType != 13) show({w.txtRadius, w.Label7}, true);
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    if (w.PrevGraphType != 12 && s.defaults()) {
        // The menu handlers run before the boxes are filled, so the numbers below are the final
        // ones. The wavelength is written first and wavelengthFromBox called after it, because
        // that call works from the box.
        materials::mnuRI_Fixed1_Click(w);
        materials::mnuRI_Vacuum2_Click(w);
        s.put(w.txtLambda, "0.65");
        s.wavelengthFromBox();
        s.put(w.txtRadius, "10");
        s.put(w.txtAngle, "178");
        s.range("1.33", "1.34", "1E-05");
        s.choose(w.dlogIntensity->optWatts);
    }
    show({w.txtLambda, w.txtRefractImag, w.txtRefractMedium, w.Label14, w.Label4, w.Label6, w.Label8,
          w.Label10, w.Frame3, w.optMono, w.optDisp},
         true);
    show({w.txtRefractReal, w.Label9}, false);
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    // Repeated after optMono and the distribution have been set, so the radius controls end up
    // visible whatever those two steps did to them.
    if (w.CalcType != 13) show({w.txtRadius, w.Label7}, true);
    w.cboPol->setVisible(true);
    s.put(w.cboPol, "Both");
    show({w.Label27, w.Frame4}, true);
    show({w.Frame5, w.Frame8, w.cboBright, w.Label18}, false);
    w.lblSphere->setText("Sphere: Variable refractive index");
    w.mnuAmpPhase->setVisible(true);
    w.mnuAmpPhase->setChecked(false);
    w.mnuIntPol->setVisible(true);
    w.mnuIntPol->setChecked(false);
    s.modal(w.dlogIntensity);
}

// Two different set-ups share this type. Subtype 1 plots against the number of iterations and
// returns early; subtypes 2 and 3 plot coefficients against the size parameter and finish by
// opening dlogMieAnBn. Another subtype changes nothing.
void family13(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    if (st == 1) {
        w.Frame2->setTitle("Iterations");
        w.Frame2->setToolTip(QString());
        w.Label5->setText("Step");
        w.Label2->setText("Maximum");
        w.Label3->setText("Minimum");
        // These values are written on every visit, without asking s.defaults(). Of the inputs set
        // in this branch, the wavelength alone is spared when s.keep() holds; angle and radius go
        // back to 178 and 10.
        s.range("1", "200", "1");
        s.choose(w.optLog);
        s.put(w.cboYmax, "Automatic");
        s.put(w.cboYmin, "Automatic");
        w.Label19->setText("Scattering angle");
        show({w.Label19, w.txtAngle}, true);
        s.put(w.txtAngle, "178");
        if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
        s.put(w.txtRadius, "10");
        if (w.CalcType != 13) show({w.txtRadius, w.Label7}, true);
        s.put(w.cboWave, "1");
        w.cboWave->setVisible(true);
        w.cboWave->setEnabled(false);
        if (!s.keep()) s.put(w.txtLambda, "0.65");
        show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label14,
              w.Label4, w.Label6, w.Frame3, w.optMono},
             true);
        show({w.Label8, w.Label9, w.Label10, w.optDisp}, false);
        s.choose(w.optMono);
        s.put(w.cboDistrib, "Log-normal");
        if (w.CalcType != 13) show({w.txtRadius, w.Label7}, true);
        w.cboPol->setVisible(true);
        s.put(w.cboPol, "Both");
        show({w.Label27, w.Frame2, w.Frame4}, true);
        w.mnuAmpPhase->setVisible(true);
        w.mnuIntPol->setVisible(true);
        show({w.Frame5, w.Frame8, w.cboBright, w.Label18}, false);
        return;
    }
    if (st != 2 && st != 3) return;
    show({w.Frame3, w.Frame5, w.Frame8}, false);
    w.Frame4->setVisible(true);
    w.Frame2->setTitle("Size parameter x");
    w.Label2->setText("Maximum");
    w.Label3->setText("Minimum");
    show({w.Label19, w.txtAngle}, false);
    // The coefficient graphs need the fixed sphere index; choosing it through its handler
    // keeps the sphere-model group to one mark.
    if (!w.mnuRI_Fixed1->isChecked()) materials::mnuRI_Fixed1_Click(w);
    auto* d = w.dlogMieAnBn;
    // Subtype 3 does not offer optAnBn, so another button is ticked as it is hidden; otherwise a
    // choice the user cannot see could remain in force.
    if (st == 2) {
        d->optAnBn->setVisible(true);
        d->optAnBn->setChecked(true);
    } else {
        d->optAnBn->setVisible(false);
        d->optR121->setChecked(true);
    }
    // Defaults unless the same graph was shown before.
    const bool same = w.PrevGraphType == 13 && w.PrevGraphSubType == st;
    if (!same && s.defaults()) {
        s.put(w.txtLambda, "0.65");
        // The limits are written singly instead of through s.range because the third value depends
        // on the stepping mode. Linear: 98.192 to 98.194 by 1E-05 is 200 steps. Logarithmic: the
        // box holds the count, 100. The y range of -1 to 1 leaves room for negative values.
        s.put(w.txtXmin, "98.192");
        s.put(w.txtXmax, "98.194");
        s.put(w.txtRefractReal, "1.3333");
        s.put(w.txtRefractImag, "0");
        s.choose(w.optLinear);
        s.put(w.cboYmax, "1");
        s.put(w.cboYmin, "-1");
        if (w.mnuXStepLog->isChecked()) {
            w.Label5->setText("No. of steps");
            s.put(w.cboStep, "100");
            w.mnuMinorGridX->setChecked(true);
        } else {
            w.Label5->setText("Step");
            s.put(w.cboStep, "1E-05");
        }
    }
    w.mnuRadiusDiameter->setVisible(true);
    mnuRadiusX_Click(w);
    w.mnuRadiusX->setVisible(true);
    w.mnuRadius->setVisible(false);
    w.mnuDiameter->setVisible(false);
    w.mnuPolarPlot->setVisible(true);
    // Shown modeless and last, after its buttons have been set for the subtype, so that it opens
    // in the right state and the main window stays usable.
    platform::dialogs().ShowModeless(d);
}

// Puts the wavelength back to 0.65. The box must be written before wavelengthFromBox, which would
// otherwise work from the old text. Whatever the user had typed is lost, so callers check
// s.defaults() first.
void wavelengthReset(Setup& s)
{
    s.put(s.w.txtLambda, "0.65");
    s.wavelengthFromBox();
}

// Size runs along a logarithmic x axis and there is no scattering angle: its box is hidden and set
// to 0. The subtype decides two separate things, which size quantity is plotted and whether the y
// axis starts linear or logarithmic.
void family14(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    s.put(w.cboWave, "1");
    w.NumWavelengths = 1;
    // The subtype numbers are grouped by size quantity, and a number in neither list is treated as
    // a diameter, for example 5 or 6. A new radius or size parameter subtype has to be added here,
    // or it gets the diameter title and limits.
    const bool radius = st == 1 || st == 2 || st == 7 || st == 10 || st == 14;
    const bool sizeX = st == 3 || st == 4 || st == 9 || st == 12 || st == 16;
    if (radius) {
        w.Frame2->setTitle("Radius");
        w.Label2->setText(s.micro("Maximum ("));
        w.Label3->setText(s.micro("Minimum ("));
        mnuRadius_Click(w);
    } else if (sizeX) {
        w.Frame2->setTitle("Size parameter x");
        w.Label2->setText("Maximum");
        w.Label3->setText("Minimum");
        mnuRadiusX_Click(w);
    } else {
        w.Frame2->setTitle("Diameter");
        w.Label2->setText(s.micro("Maximum ("));
        w.Label3->setText(s.micro("Minimum ("));
        mnuDiameter_Click(w);
    }
    w.mnuRadiusDiameter->setVisible(false);
    w.Frame2->setToolTip(QString());
    s.choose(w.optXLog);
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(true);
    w.mnuXStepLog->setChecked(true);
    // The y scale and limits are reset on a change of type without asking s.defaults(); that test
    // covers only the index values inside. Moving between subtypes of 14 leaves the limits to the
    // size handlers called above.
    if (w.GraphType != w.PrevGraphType) {
        s.choose((st == 2 || st == 4 || st == 6) ? w.optLog : w.optLinear);
        // The third value is a count here, because logarithmic stepping was ticked above. The
        // three ranges each span four decades, so 1000 steps give 250 per decade. Diameter limits
        // are twice the radius limits and cover the same spheres.
        if (radius)
            s.range("0.01", "100", "1000");
        else if (sizeX)
            s.range("0.1", "1000", "1000");
        else
            s.range("0.02", "200", "1000");
        if (s.defaults()) {
            s.put(w.txtLambda, "0.65");
            s.put(w.txtRefractReal, "1.3333");
            s.put(w.txtRefractImag, "0");
            s.put(w.txtRefractMedium, "1");
        }
    }
    // Unlike the block above, this does not look at the previous type: with defaults on, even a
    // change of subtype puts the wavelength back to 0.65.
    if (s.defaults()) wavelengthReset(s);
    w.Label5->setText("No. of steps");
    show({w.Label19, w.txtAngle}, false);
    s.put(w.txtAngle, "0");
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    show({w.optMono, w.optDisp, w.Frame3, w.Frame4, w.Label4, w.Label6, w.Label14}, true);
    show({w.txtRadius, w.Label7}, false);
    // For these two calculation types the single-sphere index boxes do not apply. Label11 is
    // hidden here but not shown again by the other branch.
    if (w.CalcType == 13 || w.CalcType == 17) {
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10,
              w.Label11},
             false);
    } else {
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10},
             true);
    }
    show({w.Label12, w.cboPol}, false);
    // Still set although the box was just hidden, so that a choice left over from an earlier graph
    // does not carry on unseen.
    s.put(w.cboPol, "All 3");
    s.put(w.cboWave, "1");
    w.cboWave->setEnabled(false);
    w.cboWave->setVisible(true);
    w.Label27->setVisible(true);
    w.Frame5->setVisible(false);
    w.Frame8->setVisible(true);
    show({w.cboBright, w.Label18}, false);
    w.txtLambda->setVisible(true);
    w.mnuAmpPhase->setVisible(false);
    w.mnuIntPol->setVisible(false);
}

// Wavelength runs along the x axis with logarithmic steps, and the radius is the fixed input.
// Subtype 13 turns the result into a time graph, so its block comes last and replaces the axis
// controls, the step mode and the y scale set before it.
void family15(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    s.put(w.cboWave, "1");
    w.NumWavelengths = 1;
    if (st == 1 || st == 9 || st == 12)
        w.optLinear->setChecked(true);
    else
        s.choose(w.optLog);
    w.Frame2->setTitle("Wavelength scale");
    w.Frame2->setToolTip(QString());
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(true);
    w.mnuXStepLog->setChecked(true);
    s.choose(w.optXLog);
    w.mnuMinorGridX->setChecked(true);
    w.Frame9->setVisible(false);
    w.Label5->setText("No. of steps");
    w.Label2->setText("Maximum (nm)");
    w.Label3->setText("Minimum (nm)");
    // There is no test of the previous type, so with defaults on the range and radius are reloaded
    // at every visit, including a change of subtype.
    if (s.defaults()) {
        s.range("200", "1000", "1000");
        if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
        s.put(w.txtRadius, "1");
        s.put(w.cboPol, "Both");
    }
    w.txtRadius->setVisible(true);
    s.choose(w.optLinear);
    s.put(w.cboYmin, "0");
    show({w.Label19, w.txtAngle}, false);
    s.put(w.txtAngle, "0");
    s.put(w.cboWave, "1");
    w.cboWave->setEnabled(false);
    w.cboWave->setVisible(false);
    show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label14, w.Label4,
          w.Label6, w.Label8, w.Label9, w.Label10},
         false);
    show({w.optMono, w.optDisp}, true);
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    show({w.txtRadius, w.Label7}, true);
    w.Frame3->setTitle("Particle size");
    w.Frame3->setVisible(true);
    show({w.Label12, w.cboPol}, false);
    s.put(w.cboPol, "All 3");
    show({w.Label27, w.Frame5, w.Frame4, w.cboBright, w.Label18}, false);
    w.mnuAmpPhase->setVisible(false);
    w.mnuIntPol->setVisible(false);
    w.Frame8->setVisible(true);
    // This 13 is a calculation type and has nothing to do with the subtype 13 tested next; both
    // blocks can run in one call, and then two dialogs are opened in turn.
    if (w.CalcType == 13) s.modal(w.dlogCoatedSphere);
    if (st == 13) {
        s.choose(w.optLog);
        // The wavelength range in Frame2 gives way to Frame9, which is relabelled as a time axis
        // and cut down to its minimum and maximum boxes.
        w.Frame2->setVisible(false);
        w.Frame3->setVisible(true);
        w.Frame9->setVisible(true);
        placeLeftWidth(w.Frame9, 1080, 1815);
        w.Frame9->setTitle("Time axis");
        // Widths are in twips, 1440 to the inch, so 700 is a little under half an inch.
        setWidthTwips(w.txtF9_min, 700);
        setWidthTwips(w.txtF9_max, 700);
        show({w.txtF9_fixed, w.txtF9_step, w.Label35, w.Label30}, false);
        w.Label32->setText("Time (femtoseconds)");
        w.mnuXStepLog->setChecked(false);
        s.put(w.txtRadius, "10");
        s.put(w.txtLambda, "0.65");
        // The main box is written first and copied across before the dialog opens, so both start
        // from 0.65.
        w.dlogImpulse->txtWavelength->setText(w.txtLambda->text());
        s.modal(w.dlogImpulse);
        // The band follows from the last impulse run; before any run its indexes are 0 and
        // the band is left as it was.
        const double workValue = w.FftPoints / 2.0;
        // Read from the main window's box after the dialog call, not from the dialog's own
        // wavelength box.
        const double lambda = platform::Val(w.txtLambda->text());
        // Wavelength is inversely proportional to the index, so the first index gives the upper
        // limit and the last gives the lower. With 1024 points, wavelength 0.65 and indexes 256
        // and 512, the band is 512 / 256 * 0.65 = 1.3 down to 0.65. The test also keeps a zero
        // index out of the divisions.
        if (w.ImpulseFirstIndex != 0 && w.ImpulseLastIndex != 0) {
            w.BandMax = float(workValue / w.ImpulseFirstIndex * lambda);
            w.BandMin = float(workValue / w.ImpulseLastIndex * lambda);
        }
    }
}

// Types 16 and 17 share one set-up with a fixed y range of 0 to 1. Subtype 1 plots against radius,
// 2 against size parameter and 3 against wavelength. The common part hides Frame3, since size is
// the axis in the first two; subtype 3 shows it again.
void family16and17(Setup& s)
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
    show({w.cboBright, w.Label18, w.Label12, w.cboPol}, false);
    show({w.optMono, w.optDisp}, true);
    s.choose(w.optMono);
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(true);
    w.mnuXStepLog->setChecked(true);
    s.choose(w.optXLog);
    w.mnuAmpPhase->setVisible(false);
    w.mnuIntPol->setVisible(false);
    w.Label5->setText("No. of steps");
    if (st == 1) {
        w.Frame2->setTitle("Radius");
        w.Label2->setText(s.micro("Maximum ("));
        w.Label3->setText(s.micro("Minimum ("));
        // The handler is skipped when its mark is already set, so the mode is not chosen twice.
        if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
        w.mnuRadiusDiameter->setVisible(false);
        if (s.defaults()) {
            s.range("0.01", "100", "1000");
            s.put(w.txtRadius, "10");
            wavelengthReset(s);
        }
    }
    if (st == 2) {
        w.Frame2->setTitle("Size parameter x");
        w.Label2->setText("Maximum");
        w.Label3->setText("Minimum");
        if (!w.mnuRadiusX->isChecked()) mnuRadiusX_Click(w);
        w.mnuRadiusDiameter->setVisible(false);
        if (s.defaults()) {
            s.range("0.1", "1000", "1000");
            s.put(w.txtRadius, "10");
        }
    }
    if (st == 1 || st == 2) {
        // Written for both size subtypes whether or not s.defaults() holds, so a wavelength typed
        // earlier does not survive. The change handler is then called directly, after the text is
        // in place.
        s.put(w.txtLambda, "0.65");
        w.txtLambda->setVisible(true);
        materials::txtLambda_change(w);
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label14, w.Label4, w.Label6,
              w.Label8, w.Label9, w.Label10},
             true);
        w.mnuMinorGridX->setChecked(true);
    }
    if (st == 3) {
        w.Frame2->setTitle("Wavelength scale");
        w.Label2->setText("Maximum (nm)");
        w.Label3->setText("Minimum (nm)");
        if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
        w.mnuRadiusDiameter->setVisible(false);
        if (s.defaults()) {
            // Here the limits are in nanometres and the third value is a count: 2000 logarithmic
            // steps over three decades, about 667 per decade.
            s.range("10", "10000", "2000");
            s.put(w.txtRadius, "1");
        }
        show({w.Label19, w.txtAngle}, false);
        s.put(w.txtAngle, "0");
        s.put(w.cboWave, "1");
        w.cboWave->setEnabled(false);
        w.cboWave->setVisible(false);
        show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label14,
              w.Label4, w.Label6, w.Label8, w.Label9, w.Label10},
             false);
        // The sphere size is now a fixed input instead of the axis, so the frame hidden in the
        // common part is needed again.
        w.Frame3->setVisible(true);
        s.put(w.cboPol, "Both");
        show({w.Label27, w.Frame5, w.Frame4}, false);
        w.Frame8->setVisible(true);
    }
}

}  // namespace

// Dispatches on the graph type and does nothing for a type outside 10 to 13, so a call with
// another type is harmless to the controls. A new family needs a case here as well as its
// function.
void familyBlocks10to13(Setup& s)
{
    switch (s.w.GraphType) {
    case 10: family10(s); break;
    case 11: family11(s); break;
    case 12: family12(s); break;
    case 13: family13(s); break;
    default: break;
    }
}

// The counterpart for 14 to 17, with the same silent default. Types 16 and 17 fall into one
// function, which does not distinguish them.
void familyBlocks14to17(Setup& s)
{
    switch (s.w.GraphType) {
    case 14: family14(s); break;
    case 15: family15(s); break;
    case 16:
    case 17: family16and17(s); break;
    default: break;
    }
}

}  // namespace selection::setup
