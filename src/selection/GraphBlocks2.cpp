// Graph set-up: the blocks of families 18 to 29 and the closing steps.
#include "selection/GraphSetup.h"

namespace selection::setup {

namespace {

// Switches the wavelength box, the three index boxes and their labels together. The radius and
// angle boxes are not in the list, so a caller sets those itself, and one that needs a single
// index box after a false call has to show it again, as family20 does for the medium.
void lightBoxes(app::MainWindow& w, bool v)
{
    show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label4, w.Label6,
          w.Label8, w.Label9, w.Label10, w.Label14},
         v);
}

// Subtypes 1 and 2 plot against radius and diameter; the other branch plots against wavelength,
// with the radius as one fixed value. Both branches then share the steps from Frame3 on, which fit
// the scattering-angle range into Frame9 and end with a modal dialog, so the set-up waits there
// until it is closed.
void family18(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.Frame4->setVisible(true);
    if ((st == 1 || st == 2) && s.defaults()) {
        // The box has to be filled before wavelengthFromBox is called, or the wavelength would be
        // that of the graph before.
        s.put(w.txtLambda, "0.65");
        s.wavelengthFromBox();
    }
    w.mnuRadiusDiameter->setEnabled(false);
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(true);
    w.Frame2->setToolTip(QString());
    if (st == 1 || st == 2) {
        w.Frame2->setTitle(st == 1 ? "Radius" : "Diameter");
        w.Label2->setText(s.micro("Maximum ("));
        w.Label3->setText(s.micro("Minimum ("));
        if (st == 1) mnuRadius_Click(w); else mnuDiameter_Click(w);
        // The tick is set after the size handler has been called, so it stands whatever that
        // handler does to the menu.
        w.mnuXStepLog->setChecked(true);
        w.Label5->setText("No. of steps");
        s.choose(w.optXLog);
        s.choose(w.optLog);
        w.mnuMinorGridX->setChecked(true);
        w.mnuAverage->setVisible(false);
        w.mnuAverage->setEnabled(false);
        lightBoxes(w, true);
        // Size is on the x axis here, so there is no single value to type and the spare box goes.
        show({w.txtAngle, w.Label19}, false);
    } else {
        w.Frame2->setTitle("Wavelength");
        w.Label2->setText("Maximum (nm)");
        w.Label3->setText("Minimum (nm)");
        mnuDiameter_Click(w);
        w.mnuXStepLog->setChecked(false);
        w.Label5->setText("Step (nm)");
        s.choose(w.optXLinear);
        s.choose(w.optLinear);
        w.mnuAverage->setVisible(true);
        w.mnuAverage->setEnabled(true);
        lightBoxes(w, false);
        // With wavelength on the x axis the spare box txtAngle carries the radius. Its name does
        // not tell its use: the caption in Label19 does, and other families give the same box
        // other contents.
        w.Label19->setText(s.micro("Radius (") + ":");
        show({w.txtAngle, w.Label19}, true);
        setBackground(w.txtAngle, platform::vbWhite);
        // Unlike the ranges further down, this value does not depend on defaults().
        s.put(w.txtAngle, "10");
    }
    w.Frame3->setVisible(false);
    s.choose(w.optMono);
    w.optMono->setVisible(false);
    w.optDisp->setVisible(false);
    // The lists are still filled although their choices are narrowed, so that no distribution or
    // wavelength count from the graph before remains in them.
    s.put(w.cboDistrib, "Log-normal");
    s.put(w.cboPol, "Both");
    show({w.cboPol, w.Label12}, true);
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    w.Label27->setVisible(true);
    w.chkComponents->setVisible(false);
    w.Frame5->setVisible(false);
    w.Frame8->setVisible(true);
    w.cboBright->setVisible(false);
    w.Frame9->setTitle("Scattering angle");
    w.Frame9->setToolTip("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
    w.Frame9->setVisible(true);
    show({w.txtF9_fixed, w.Label30, w.Label32}, false);
    // Arguments run minimum, maximum, step: 90 to 180 degrees in steps of 0.1, the backward half
    // of the scale given in the tool tip above.
    s.range2("90", "180", "0.1");
    w.Label35->setText("Step size");
    if (s.defaults()) {
        // The third argument follows the caption in Label5. For subtypes 1 and 2 it is a number of
        // steps, and the diameter limits are twice the radius limits, so both cover the same
        // particles. For subtype 3 it is a step in nm: 400 to 700 by 100 gives 400, 500, 600 and
        // 700.
        if (st == 1) s.range("0.01", "100", "4");
        if (st == 2) s.range("0.02", "200", "4");
        if (st == 3) s.range("400", "700", "100");
    }
    materials::txtLambda_change(w);
    s.graphSizeReset();
    auto* inc = w.dlogIncident;
    // The distance is pinned to 1 and hidden before the dialog opens, because a power needs none.
    // The dialog is shared, so familyBlocks18to29 brings the box, label and title back for the
    // other families.
    inc->txtDistance->setText("1");
    inc->txtDistance->setEnabled(false);
    inc->txtDistance->setVisible(false);
    inc->Label1->setVisible(false);
    inc->setWindowTitle("Calculation of power");
    s.modal(inc);
    // Cleared after the dialog has closed, so no distance caption from it or from an earlier graph
    // stays in the information frame.
    w.lblDistance->setText(QString());
}

// Sets up the plot over time in femtoseconds. It borrows Frame9, the second range, as the time
// axis and changes its place, widths and captions, all of which secondRangeRestore has to put back
// for later families. Two dialogs are involved: dlogImpulse is opened here, while dlogTimePlot is
// merely prepared.
void family19(Setup& s)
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
    // Calculation type 10 keeps the spare box open for input. For the others it is hidden and set
    // to 0, so that a radius or angle typed for an earlier graph is not left behind in a box the
    // user cannot see.
    if (w.CalcType == 10) {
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
    // Position and width are given in twips and converted to pixels; the height stays as it was.
    w.Frame9->setGeometry(platform::Canvas::toPixel(1080), 0, platform::Canvas::toPixel(1815),
                          w.Frame9->height());
    w.Frame9->setTitle("Time axis");
    setWidthTwips(w.txtF9_min, 700);
    setWidthTwips(w.txtF9_max, 700);
    show({w.txtF9_fixed, w.txtF9_step, w.Label35, w.Label30}, false);
    w.Label32->setText("Time (femtoseconds)");
    // Defaults are written on arrival from another family. Choosing a graph of family 19 again
    // finds PrevGraphType at 19 and leaves the user's range alone; closingSteps keeps that record.
    if (w.PrevGraphType != 19 && s.defaults()) {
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
    // Copied before the dialog opens, so it starts from the wavelength now in the main window.
    w.dlogImpulse->txtWavelength->setText(w.txtLambda->text());
    s.modal(w.dlogImpulse);
    auto* tp = w.dlogTimePlot;
    // Types 17 and below 8 hide the two boxes and 13 shows them. Types such as 10 match neither
    // test and leave them as they were.
    if (w.CalcType == 17 || w.CalcType < 8) {
        show({tp->txtB, tp->txtQ}, false);
    } else if (w.CalcType == 13) {
        show({tp->txtB, tp->txtQ}, true);
    }
    w.lblLogo->setVisible(false);
}

// Undoes what family19 does to Frame9: place, box widths, captions and the controls it hid. The
// frame itself is left hidden, so this must run before the family blocks that show it again and
// write their own titles.
void secondRangeRestore(Setup& s)
{
    auto& w = s.w;
    w.Frame9->setVisible(false);
    placeLeftWidth(w.Frame9, 4920, 1935);
    w.Frame9->setTitle("Refractive index sphere");
    setWidthTwips(w.txtF9_min, 855);
    setWidthTwips(w.txtF9_max, 855);
    show({w.txtF9_fixed, w.txtF9_step, w.Label35, w.Label30}, true);
    w.Label32->setText("Imaginary part");
}

// Lays out a map of angle against a second quantity: radius for subtype 1, refractive index for 2,
// azimuth for 3 and elevation of the sun for 4. The boxes txtRadius, txtRmax and txtRstep hold the
// lower end, upper end and step entry of that quantity, whatever their names say.
void family20(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.optDisp->setVisible(false);
    w.Frame1->setVisible(false);
    s.angleCaptions();
    const bool defaults = s.defaults();
    if (defaults) {
        // The tables are indexed by subtype, with an empty slot 0 because subtypes start at 1.
        // Subtype 3, for instance, gets 137 to 147 in steps of 0.01, 30 wavelengths, an upper
        // azimuth of 180 and a step of 30.
        static const char* lo[] = {"", "178", "170", "137", "137"};
        static const char* hi[] = {"", "180", "180", "147", "147"};
        static const char* step[] = {"", "0.05", "0.1", "0.01", "0.01"};
        static const char* waves[] = {"", "3", "3", "30", "30"};
        static const char* rmax[] = {"", "20", "2", "180", "40"};
        static const char* rstep[] = {"", "4", "10", "30", "5"};
        // Keeps the index inside the five-slot tables. A new subtype needs a new column in each
        // table as well as a wider test here.
        if (st >= 1 && st <= 4) {
            s.range(lo[st], hi[st], step[st]);
            s.put(w.cboWave, waves[st]);
            // The lower end of the second quantity: 1 for the index, 0 for azimuth and elevation.
            // Subtype 1 gets its 5 further down, so its radius runs from 5 to 20.
            if (st == 2) s.put(w.txtRadius, "1");
            if (st >= 3) s.put(w.txtRadius, "0");
            s.put(w.txtRmax, rmax[st]);
            s.put(w.txtRstep, rstep[st]);
            if (st >= 3) w.mnuMobius->setChecked(true);
        }
    }
    // Cleared for both branches, so the log scale cannot stay ticked while its menu item is hidden
    // outside expert mode.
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
    // The hidden box is emptied to 0 first; subtypes 2 to 4 then use it for the radius and write
    // 10 or 200 into it below.
    s.put(w.txtAngle, "0");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    w.chkComponents->setVisible(false);
    lightBoxes(w, false);
    w.Frame3->setVisible(true);
    // The azimuth map keeps the choice of a size distribution on show. The others lose both
    // options and have the distribution list set to one entry.
    if (st == 3) {
        w.optDisp->setVisible(true);
    } else {
        s.put(w.cboDistrib, "Log-normal");
        show({w.optMono, w.optDisp}, false);
    }
    // Captions, places and starting values of the second quantity go together. When keep() is true
    // the whole block is passed over, so the values and captions already in the window stay as
    // they are.
    if (!s.keep()) {
        // This placement lasts because closingSteps moves the radius box and its label for
        // families below 20 and not for this one.
        w.txtRadius->setGeometry(platform::Canvas::toPixel(1320),
                                 platform::Canvas::toPixel(st == 2 ? 190 : 170),
                                 platform::Canvas::toPixel(495), w.txtRadius->height());
        w.Label7->move(platform::Canvas::toPixel(120), platform::Canvas::toPixel(230));
        show({w.Label7, w.Label24}, true);
        if (st == 1) {
            if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
            s.put(w.txtRadius, "5");
            w.Label7->setText("Minimum radius");
            w.Label24->setText("Maximum radius");
            w.Frame3->setTitle("Particle size");
            w.Label25->setText("No. of steps");
        } else if (st == 2) {
            materials::mnuRI_Fixed1_Click(w);
            w.lblSphere->setText("Sphere: Variable refractive index");
            materials::mnuRI_Fixed2_Click(w);
            w.lblRI_Medium->setText("Medium: Fixed refractive index");
            s.put(w.txtRadius, "1");
            w.Label7->setText("Minimum RI");
            w.Label24->setText("Maximum RI");
            w.Frame3->setTitle("Refractive index sphere");
            w.Label25->setText("No. of steps");
            // Index is the varied quantity here, so the radius moves to the spare box and gets its
            // caption there.
            w.Label19->setText(s.micro("Radius ("));
            s.put(w.txtAngle, "10");
            w.txtAngle->setVisible(true);
            w.Label19->setVisible(true);
            // lightBoxes hid all of these a few steps earlier. The imaginary part and the medium
            // are still single values and come back; the real part stays hidden because its range
            // is typed in the boxes of Frame3.
            show({w.Label8, w.Label10, w.txtRefractImag, w.Label14, w.txtRefractMedium}, true);
            show({w.Label9, w.txtRefractReal}, false);
        } else if (st == 3 || st == 4) {
            w.Label7->setText(st == 3 ? "Min Azimuth" : "Min elevation");
            w.Label24->setText(st == 3 ? "Max Azimuth" : "Max elevation");
            w.Frame3->setTitle(st == 3 ? "Azimuth" : "Elevation of sun");
            w.Label25->setText("Step");
            w.Label19->setText("Radius");
            // As for subtype 2, the spare box holds the radius, since txtRadius now holds the
            // lower angle.
            s.put(w.txtAngle, "200");
            w.txtAngle->setVisible(true);
            w.Label19->setVisible(true);
            show({w.Label14, w.txtRefractMedium}, true);
            auto* m = w.dlogMobius;
            if (st == 3) {
                vis(SEL_DCTRL(m, Label2), false);
                m->txtAzimuth->setVisible(false);
            } else {
                vis(SEL_DCTRL(m, Label1), false);
                m->txtSunElevation->setVisible(false);
            }
            // Opened without blocking, unlike the dialogs run through s.modal: the rest of the
            // set-up goes on while this one is still on screen, so nothing below may count on its
            // answers.
            platform::dialogs().ShowModeless(m);
        }
    }
    show({w.txtRmax, w.txtRstep, w.Label25}, true);
    show({w.cboPol, w.Label12, w.cboN, w.Label13}, false);
    w.cboLee->setVisible(true);
    w.Label26->setVisible(true);
    w.cboLee->setCurrentText("Normalised");
    // The list is shown but locked, so the user can see the setting without changing it.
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

// Sets up one fixed case and looks at neither the subtype nor defaults(): the Debye method with
// "2" in the ray list and a sphere index of 1.3333 with no imaginary part. Both range frames are
// hidden, as there is no range to type.
void family21(Setup& s)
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
    vis(SEL_VAR(w, Picture4, QWidget*), true);
    w.cboBright->setVisible(true);
}

// Turns the spare box txtAngle into a radius box: caption, visibility and value in one step. The
// value is written on each call, so a caller that must keep a typed radius should not use this.
void fixedValueRadius(Setup& s, const QString& text)
{
    auto& w = s.w;
    w.Label19->setText(s.micro("Radius (") + ":");
    show({w.Label19, w.txtAngle}, true);
    s.put(w.txtAngle, text);
}

// Maps the angle against a varied refractive index, that of the sphere for subtype 1 and that of
// the medium otherwise. The varied index takes its range from Frame9, and the index of the other
// material stays in its own box.
void family22(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    if (s.defaults()) {
        s.put(w.cboWave, "1");
        w.Frame4->setVisible(true);
        // The captions follow the handlers so that "Variable refractive index" is what remains in
        // the information frame, not a caption for a fixed one.
        materials::mnuRI_Fixed1_Click(w);
        if (st == 1) s.sphereCaption("Sphere: Variable refractive index", "Sphere of variable RI");
        else s.sphereCaption("Sphere: Fixed refractive index", "Sphere of fixed RI");
        materials::mnuRI_Fixed2_Click(w);
        if (st == 1) s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
        else s.mediumCaption("Medium: Variable refractive index", "medium of variable RI");
        s.put(w.txtF9_fixed, "0");
        s.range2("1.1", "1.3", "300");
        // From 170 to 180 degrees by 0.05 makes 200 steps along the angle axis.
        s.range("170", "180", "0.05");
    }
    w.Frame9->setTitle(st == 1 ? "Refractive index sphere" : "Refractive index medium");
    // The sphere has a real and an imaginary part, so varying one leaves the other to be typed in
    // txtF9_fixed. The medium has one index box, so there is nothing left to fix and the extra box
    // goes.
    show({w.Label30, w.txtF9_fixed}, st == 1);
    if (st == 1) w.Label30->setText("Imaginary part");
    // The two opposite conditions keep a material from having both a range and a single-value box
    // on screen.
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, st != 1);
    show({w.txtRefractMedium, w.Label14}, st == 1);
    w.Frame9->setVisible(true);
    w.Label32->setText("Real part");
    w.Label32->setVisible(true);
    s.falseColourOn();
    w.Frame1->setVisible(false);
    s.angleCaptions();
    w.mnuXStepLog->setEnabled(false);
    w.mnuXStepLog->setVisible(false);
    s.mapNormaliseOffer();
    fixedValueRadius(s, "10");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    w.chkComponents->setVisible(false);
    show({w.txtLambda, w.Label6}, true);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
    s.choose(w.optMono);
}

// The counterpart of family22 for absorption: the imaginary part of the sphere's index is varied
// and the real part is held. It has no subtypes, so the captions are written without a choice.
void family23(Setup& s)
{
    auto& w = s.w;
    materials::mnuRI_Fixed1_Click(w);
    s.sphereCaption("Sphere: Variable imaginary part of RI", "Sphere with variable imaginary part of RI");
    s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
    w.Frame3->setVisible(false);
    w.Frame9->setTitle("Refractive index sphere");
    w.Frame9->setVisible(true);
    // Label32 names the varied part and Label30 the one held in txtF9_fixed. In family22 the two
    // captions are the other way round.
    w.Label32->setText("Imaginary part");
    w.Label30->setText("Real part");
    show({w.Label32, w.Label30, w.txtF9_fixed}, true);
    s.falseColourOn();
    s.mapNormaliseOffer();
    if (s.defaults()) {
        s.range2("0", "0.01", "300");
        s.range("137", "145", "0.05");
        s.put(w.txtAngle, "10");
        s.put(w.cboWave, "1");
        s.put(w.txtLambda, "0.65");
        // The stored wavelength is set by hand to match the 0.65 just put in its box; change the
        // two together.
        w.Wavelength = 0.65;
        s.put(w.txtF9_fixed, "1.3333");
    }
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, false);
    show({w.txtRefractMedium, w.Label14}, true);
    w.Frame1->setVisible(false);
    s.angleCaptions();
    w.mnuXStepLog->setEnabled(false);
    w.mnuXStepLog->setVisible(false);
    w.Label19->setText(s.micro("Radius (") + ":");
    show({w.Label19, w.txtAngle}, true);
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    w.chkComponents->setVisible(false);
    show({w.txtLambda, w.Label4, w.Label6}, true);
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
}

// Maps the angle against particle size, expressed as radius, diameter or size parameter by
// subtype. Size is taken from Frame9, so no single-size caption is needed in the spare box, while
// wavelength and all index boxes stay open for input.
void family24(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.Frame3->setVisible(false);
    w.Frame9->setTitle(st == 1 ? "Radius" : st == 2 ? "Diameter" : "Size parameter x");
    w.Frame9->setVisible(true);
    show({w.Label32, w.Label30, w.txtF9_fixed}, false);
    s.falseColourOn();
    w.mnuAmpPhase->setChecked(false);
    s.mapNormaliseOffer();
    s.range2("10", "100", "5");
    w.Frame1->setVisible(false);
    s.angleCaptions();
    if (s.defaults()) {
        s.put(w.txtLambda, "0.65");
        materials::txtLambda_change(w);
        s.put(w.txtRadius, "10");
        s.put(w.cboPol, "Both");
        s.range("60", "70", "0.01");
    }
    w.mnuXStepLog->setEnabled(false);
    w.mnuXStepLog->setVisible(false);
    show({w.txtAngle, w.Label19}, false);
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    w.chkComponents->setVisible(false);
    w.txtLambda->setVisible(true);
    // Stands outside the defaults() test, so a wavelength kept from before goes through the
    // handler as well.
    materials::txtLambda_change(w);
    lightBoxes(w, true);
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    // The ticked size menu item has to agree with the title of Frame9, as closingSteps and other
    // code take the kind of size from it. Each handler is skipped when its item is already ticked.
    if (st == 1 && !w.mnuRadius->isChecked()) mnuRadius_Click(w);
    if (st == 2 && !w.mnuDiameter->isChecked()) mnuDiameter_Click(w);
    if (st == 3 && !w.mnuRadiusX->isChecked()) mnuRadiusX_Click(w);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
}

// Maps the angle against wavelength. The wavelength range sits in Frame9 in nm, so the single
// wavelength box is hidden and the spare box holds the radius.
void family25(Setup& s)
{
    auto& w = s.w;
    w.Frame3->setVisible(false);
    w.Frame9->setTitle("Wavelength (nm)");
    w.Frame9->setVisible(true);
    show({w.Label32, w.Label30, w.txtF9_fixed}, false);
    s.falseColourOn();
    s.mapNormaliseOffer();
    if (s.defaults()) {
        s.range2("400", "700", "300");
        s.range("137", "145", "0.05");
        s.put(w.txtAngle, "100");
        s.put(w.cboWave, "1");
        s.put(w.txtLambda, "0.65");
        s.put(w.cboPol, "Both");
    }
    w.Frame1->setVisible(false);
    s.angleCaptions();
    w.Label19->setText(s.micro("Radius (") + ":");
    show({w.Label19, w.txtAngle}, true);
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    w.chkComponents->setVisible(false);
    // This hides the index boxes too. Step 7 of closingSteps shows them again for a material whose
    // fixed-index menu item is ticked, so the final state is not decided here.
    lightBoxes(w, false);
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    if (!w.mnuRadius->isChecked()) mnuRadius_Click(w);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.mnuXStepLog->setEnabled(false);
    w.mnuXStepLog->setVisible(false);
    w.lblLogo->setVisible(false);
    w.mnuSpectrum->setVisible(true);
    // The spectrum menu is offered with its flat entry already chosen, so each set-up of this
    // family starts from that spectrum.
    mnuSpectrumFlat_Click(w);
}

// Lays out maps of size parameter against the sphere's index: family 26 varies the real part,
// family 27 the imaginary part. Subtype 5 of family 1 is sent here as well and matches neither
// family test, so it gets the common layout without a sphere caption.
void family26and27(Setup& s)
{
    auto& w = s.w;
    const int g = w.GraphType;
    const bool contour = g == 1;
    w.Frame8->setTitle("Vertical scale");
    w.Frame8->setVisible(true);
    s.choose(w.optXLog);
    // The linear option is locked out after the logarithmic one is chosen. familyBlocks18to29
    // enables it again at each set-up, just before calling this.
    w.optXLinear->setEnabled(false);
    if (g == 26) {
        materials::mnuRI_Fixed1_Click(w);
        s.sphereCaption("Sphere: Variable refractive index", "Sphere of variable RI");
    } else if (g == 27) {
        materials::mnuRI_Fixed1_Click(w);
        s.sphereCaption("Sphere: Variable imaginary part of RI", "Sphere with variable imaginary part of RI");
    }
    materials::mnuRI_Fixed2_Click(w);
    s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
    w.Frame9->setTitle("Refractive index sphere");
    w.Frame9->setVisible(true);
    w.Frame5->setVisible(false);
    w.Frame4->setVisible(true);
    w.Label4->setVisible(false);
    w.cboType->setCurrentIndex(0);
    w.cboType->setEnabled(false);
    if (g == 26) {
        w.Label30->setText("Imaginary part");
        w.Label32->setText("Real part");
    } else if (g == 27) {
        w.Label30->setText("Real part");
        w.Label32->setText("Imaginary part");
    }
    show({w.Label30, w.Label32, w.txtF9_fixed}, true);
    s.falseColourOn();
    s.mapNormaliseOffer();
    // Narrower than the defaults() test of the other blocks: the values are passed over when a
    // load is under way and keep() is true, and written in every other case.
    if (!(s.loading && s.keep())) {
        if (g == 26) {
            s.put(w.txtF9_fixed, "0");
            s.range2("1.1", "1.5", "4");
        } else {
            s.put(w.txtF9_fixed, "1.3333");
            s.range2("0", "0.5", "5");
        }
        s.range("1", "100", "10");
        s.put(w.cboWave, "1");
        if (g == 26 && w.GraphSubType == 4) s.put(w.txtAngle, "170");
    }
    w.Frame1->setVisible(false);
    w.Frame2->setTitle("Size parameter x");
    w.Label5->setText("No. of steps");
    w.Label2->setText("Maximum value");
    w.Label3->setText("Minimum value");
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(false);
    show({w.txtAngle, w.Label19}, false);
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(false);
    w.chkComponents->setVisible(false);
    show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.Label6, w.Label8, w.Label9, w.Label10}, false);
    show({w.txtRefractMedium, w.Label14}, true);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
    s.choose(w.optMono);
    // Has to follow the general hiding of the spare box above. Subtype 4 of family 26 needs one
    // more value, and its default of 170 was written with the ranges.
    if (g == 26 && w.GraphSubType == 4) show({w.txtAngle, w.Label19}, true);
    (void)contour;
}

// Subtypes 1 and 3 map the imaginary against the real part of the index at a fixed size parameter;
// the others map radius against wavelength. The flag ri picks captions, ranges and materials, so a
// new subtype must first be placed on one side of it.
void family28(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    const bool ri = st == 1 || st == 3;
    w.cboType->setCurrentIndex(0);
    w.cboType->setEnabled(false);
    w.Frame9->setVisible(true);
    w.Frame8->setVisible(false);
    w.Frame5->setVisible(false);
    w.Frame4->setVisible(true);
    w.Frame9->setTitle(ri ? "Particle" : "Wavelength (nm)");
    if (ri) {
        w.Label30->setText("Size parameter x");
        w.Label32->setText("Refractive index (real)");
    }
    show({w.Label30, w.Label32}, ri);
    w.Frame2->setTitle(ri ? "Refractive index (imag)" : s.micro("Radius ("));
    s.falseColourOn();
    s.mapNormaliseOffer();
    auto variableMaterials = [&] {
        materials::mnuRI_Fixed1_Click(w);
        s.sphereCaption("Sphere: Variable refractive index", "Sphere of variable RI");
        materials::mnuRI_Fixed2_Click(w);
        s.mediumCaption("Medium: Variable refractive index", "medium of variable RI");
    };
    if (s.defaults()) {
        if (!ri) {
            // One handler for each material comes first here, because with wavelength on an axis
            // the index follows from the material and not from a typed value.
            materials::mnuRI_Ag_Click(w);
            materials::mnuRI_Segelstein2_Click(w);
            w.txtF9_fixed->setVisible(false);
            s.range2("350", "450", "200");
            s.range("0.001", "1", "300");
            show({w.cboWave, w.Label27, w.txtLambda, w.Label6, w.Label4}, false);
            if (w.CalcType == 13) w.dlogCoatedSphere->resize(w.dlogCoatedSphere->width(), platform::Canvas::toPixel(5000));
        } else {
            // With ri set, txtF9_fixed holds the size parameter, here 100, and not a part of the
            // index as in families 22, 23, 26 and 27.
            s.put(w.txtF9_fixed, "100");
            s.range2("1.1", "1.5", "400");
            s.range("0.0001", "1", "4");
            show({w.cboWave, w.Label27, w.txtLambda, w.Label6, w.Label4}, true);
            s.put(w.cboWave, "1");
            materials::txtLambda_change(w);
            variableMaterials();
        }
    }
    w.Frame1->setVisible(false);
    w.Label5->setText("No. of steps");
    w.Label2->setText("Maximum value");
    w.Label3->setText("Minimum value");
    show({w.txtAngle, w.Label19}, false);
    w.chkComponents->setVisible(false);
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, false);
    show({w.txtRefractMedium, w.Label14}, true);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setChecked(false);
    w.mnuXStepLog->setVisible(false);
    s.choose(w.optMono);
    // Subtype 3 needs one more value than subtype 1. It must come after the spare box has been
    // hidden above, or the box would vanish again.
    if (st == 3) {
        s.put(w.txtAngle, "150");
        show({w.txtAngle, w.Label19}, true);
    }
}

// Subtype 1 sets up the Airy method with the sun's elevation, 0 to 40, as the second range and 0
// to 180 as the main one. Other subtypes leave at once, with Frame9 as secondRangeRestore left it.
void family29(Setup& s)
{
    auto& w = s.w;
    if (w.GraphSubType != 1) return;
    w.cboType->setCurrentText("Airy");
    materials::mnuRI_Fixed1_Click(w);
    s.choose(w.optLinear);
    s.put(w.txtRefractReal, "1.3333");
    s.put(w.txtRefractImag, "0");
    w.Frame3->setVisible(false);
    w.Frame9->setTitle("Sun elevation");
    w.Frame9->setVisible(true);
    // The held value in this family is the particle radius, as its label says, and it is written
    // without regard to defaults().
    s.put(w.txtF9_fixed, "500");
    w.txtF9_fixed->setVisible(true);
    w.Label30->setText("Particle radius");
    w.Label30->setVisible(true);
    w.Label32->setVisible(false);
    w.Label35->setText("Step size");
    if (s.defaults()) {
        s.range2("0", "40", "1");
        s.range("0", "180", "1");
    }
}

}  // namespace

// Runs the block of the chosen family between steps that clear away traces of the others. The
// order matters: shared controls are first put back to their usual state, then one family block
// changes them to suit itself. Subtype 5 of family 1 also gets a block here, the one for families
// 26 and 27.
void familyBlocks18to29(Setup& s)
{
    auto& w = s.w;
    const int g = w.GraphType;
    if (g == 18) {
        family18(s);
    } else {
        // Reverses the changes family18 makes to the shared dialog. Without this, the distance
        // would stay hidden for the graphs in Watts.
        auto* inc = w.dlogIncident;
        inc->txtDistance->setEnabled(true);
        inc->txtDistance->setVisible(true);
        inc->Label1->setVisible(true);
        inc->setWindowTitle("Calculation of Watts/sq m");
    }
    // Families 15 and 18 and subtype 13 keep Frame9 as it stands. closingSteps makes the same
    // three exceptions when it hides the frame for families below 19, so the two tests should
    // change together.
    if (g == 19)
        family19(s);
    else if (g != 15 && g != 18 && w.GraphSubType != 13)
        secondRangeRestore(s);
    if (g == 20) family20(s);
    if (g == 21) family21(s);
    if (g == 22) family22(s);
    if (g == 23) family23(s);
    if (g == 24) family24(s);
    if (g == 25) family25(s);
    // Must come before the next call, which renames this frame "Vertical scale" and disables the
    // linear option. Placed after it, these two lines would undo both.
    w.Frame8->setTitle("Horizontal scale");
    w.optXLinear->setEnabled(true);
    if (g == 26 || g == 27 || (g == 1 && w.GraphSubType == 5)) family26and27(s);
    if (g == 28) family28(s);
    if (g == 29) family29(s);
}

// Settles the controls that depend on more than the family, after the family blocks have run. With
// bypass true steps 1 to 10 are left out, including the record of the previous graph, while steps
// 11 to 14 still run.
void closingSteps(Setup& s, bool bypass)
{
    auto& w = s.w;
    const int g = w.GraphType, st = w.GraphSubType;
    if (!bypass) {
        // 1. Method list.
        if (g == 26 || g == 27 || (g == 28 && st == 1))
            w.cboType->setCurrentIndex(0);
        else
            w.cboType->setEnabled(true);
        // 2. Families below 20.
        if (g < 20) {
            w.Label7->move(platform::Canvas::toPixel(120), platform::Canvas::toPixel(350));
            // The caption follows the ticked size menu item, so the size handlers must have run
            // before this.
            if (w.mnuRadius->isChecked()) w.Label7->setText(s.micro("Radius ("));
            if (w.mnuDiameter->isChecked()) w.Label7->setText(s.micro("Diameter ("));
            if (w.mnuRadiusX->isChecked()) w.Label7->setText("Size parameter x");
            // A distribution of sizes has no single radius to type, and families 11 and 14 are
            // treated alike. Step 12 comes later and can show the box again.
            const bool noSize = g == 11 || g == 14 || w.optDisp->isChecked();
            show({w.txtRadius, w.Label7}, !noSize);
            w.txtRadius->setGeometry(platform::Canvas::toPixel(120), platform::Canvas::toPixel(600),
                                     platform::Canvas::toPixel(855), w.txtRadius->height());
            show({w.txtRmax, w.txtRstep, w.Label24, w.Label25, w.Label26, w.cboLee}, false);
            w.Frame1->setVisible(true);
            if (w.SetupState == 1) s.graphSizeReset();
            if (w.optDisp->isChecked() && w.cboDistrib->currentText() != "Data from file")
                show({w.cboN, w.Label13}, true);
            if (g == 19 || w.mnuHideLogo->isChecked()) {
                w.lblLogo->setVisible(false);
                graph::mnuLogoPositionTL_Click(w);
            } else {
                w.lblLogo->setVisible(true);
            }
            // Comes after the general choice, since that may just have shown the logo.
            if (g == 1 && st == 8) w.lblLogo->setVisible(false);
        }
        // 3. Colour controls.
        if (g >= 19) {
            // The split is at 19 here but at 20 in step 2, so family 19 gets the plain layout of
            // the lower families together with the colour captions of the maps.
            w.Label18->setText("Colour scale");
            w.Label26->setText("Intensity map");
        } else {
            if (g != 15 && g != 18 && st != 13) w.Frame9->setVisible(false);
            w.Label18->setText("Brightness");
            w.Label26->setText("Lee diagram");
            // Unticked as well as hidden, so that a map setting has no hold on a line graph.
            w.mnuMapNormalise->setChecked(false);
            w.mnuMapNormalise->setEnabled(false);
            w.mnuMapNormalise->setVisible(false);
            // Leaving a map for a line graph: false colours go off, their menu item disappears and
            // true colour is ticked in their place.
            if (w.mnuFalseColours->isChecked()) {
                graph::PlotLineColour(w);
                w.mnuFalseColours->setChecked(false);
                w.mnuFalseColours->setVisible(false);
                w.mnuTrueColour->setChecked(true);
            }
        }
        // 4. Components check box.
        const QString waves = w.cboWave->currentText();
        // The components are offered for 2 to 7 wavelengths outside family 20: "3" shows and ticks
        // the box, "30" removes it. This overrides the family blocks, which hid the box earlier,
        // and the tick is set afresh at each set-up.
        if (waves == "1" || platform::Val(waves) > 7 || g == 20) {
            w.chkComponents->setEnabled(false);
            w.chkComponents->setChecked(false);
            w.chkComponents->setVisible(false);
        } else {
            w.chkComponents->setVisible(true);
            w.chkComponents->setEnabled(true);
            w.chkComponents->setChecked(true);
        }
        // 5. Cubic interpolation off, and its caption with it.
        if (w.mnuInterpolate->isChecked()) {
            w.mnuInterpolate->setChecked(false);
            w.lblCubic->setText("Cubic interpolation OFF");
        }
        // 6. Buttons.
        w.cmdReplot->setDefault(false);
        w.cmdNewPlot->setDefault(true);
        w.cmdReplot->setEnabled(false);
        w.cmdReplot->setVisible(false);
        const bool over = g == 13 || g == 14;
        w.cmdOverPlot->setEnabled(over);
        w.cmdOverPlot->setVisible(over);
        // 7. Index boxes of the graphs against wavelength.
        if (g == 10 || g == 15 || g == 25 || ((g == 16 || g == 17 || g == 18) && st == 3)) {
            // Shows the index boxes again for a material with a typed index, since blocks such as
            // family25 hid them along with the wavelength box. For other materials the boxes stay
            // as they are.
            if (w.mnuRI_Fixed1->isChecked())
                show({w.Frame4, w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, true);
            if (w.mnuRI_Fixed2->isChecked()) show({w.Frame4, w.txtRefractMedium, w.Label14}, true);
        }
        // 8. Grid and batch menus.
        const bool lines = g < 20 || g > 29;
        // Families 20 to 29 lose the grid and batch items. Their ticks are not touched, so the
        // grid choice is still there on return to a line graph.
        for (QAction* a : {w.mnuMajorGridX, w.mnuMinorGridX, w.mnuMajorGridY, w.mnuMinorGridY, w.mnuBatchFile})
            a->setVisible(lines);
        // 9. Backgrounds.
        for (QWidget* c : std::initializer_list<QWidget*>{w.txtXmin, w.txtXmax, w.cboStep, w.cboYmin})
            setBackground(c, platform::vbWhite);
        setBackground(w.optMono, platform::ButtonFace());
        // 10. Record of the previous graph.
        if (w.SetupState == 0) {
            // The pair is recorded while SetupState is 0; in other states the earlier record
            // stands. family19 relies on it to tell a new arrival from a repeated choice.
            w.PrevGraphType = g;
            w.PrevGraphSubType = st;
        }
    }
    // 11.
    if (g == 1) {
        // Polar plots belong to the first three subtypes. For the others the item is also
        // unticked, so the mode cannot live on unseen.
        if (st <= 3) {
            w.mnuPolarPlot->setVisible(true);
        } else {
            w.mnuPolarPlot->setVisible(false);
            w.mnuPolarPlot->setChecked(false);
        }
    }
    // 12. Size box by method.
    if (w.CalcType == 17) {
        // With type 17 the size box depends on the graph: shown for family 16 subtype 3, hidden
        // for family 16 subtype 1. The index boxes are hidden in each case, which overrules step
        // 7.
        const bool size = g < 10 || g == 15 || ((g == 16 || g == 17 || g == 18) && st == 3) || g >= 19;
        show({w.txtRadius, w.Label7}, size);
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10, w.Label14},
             false);
    } else if (g < 10 || g >= 19) {
        // Families 10 to 18 are left out, so there the decision of step 2 stands.
        show({w.txtRadius, w.Label7}, true);
    }
    // 13. Information frame.
    const double h = (g == 19 || g > 20) ? 2000 : 2400;
    // Family 20 is on the taller side: 2400 twips, against 2000 for family 19 and those above 20.
    w.Frame6->resize(w.Frame6->width(), platform::Canvas::toPixel(h));
    auto top = [](QWidget* c, double t) { c->move(c->x(), platform::Canvas::toPixel(t)); };
    // The rows lie 240 twips apart, from 240 down to 1680. Only the height on the frame changes
    // and each label keeps its x position. The last two rows are shared by two labels each.
    top(w.lblDebyeRays, 240);
    w.lblDebyeRays->resize(w.lblDebyeRays->width(), platform::Canvas::toPixel(200));
    top(w.lblSphere, 480);
    top(w.lblRI_Medium, 720);
    top(w.lblWatts, 960);
    top(w.lblDistance, 1200);
    top(w.lblCubic, 1440);
    top(w.lblAverage, 1440);
    top(w.lblSpectrum, 1680);
    top(w.lblSpectrumBand, 1680);
    // 14.
    if (g == 10 && st == 10) w.SetupState = 0;
}

}  // namespace selection::setup
