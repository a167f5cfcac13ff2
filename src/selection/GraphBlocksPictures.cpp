// Graph set-up: the impulse response, the Lee diagrams and the internal field (families 19 to 21).
#include "selection/GraphSetup.h"

namespace selection::setup {

namespace {

// The defaults of the Lee diagrams, by sub-type (lee::Radius to lee::MobiusH).
struct LeeDefaults {
    // Limits and step of the angle range, kept as text because they go into input boxes; leeBlock
    // hands them to ownRange under rangeDefaults(), apart from the remaining fields.
    const char* lo;
    const char* hi;
    const char* step;
    // Number of wavelengths, written to cboWave.
    const char* waves;
    // Upper end of the second variable. The lower end is not in the table: leeBlock writes it to
    // txtRadius, as 5 for Radius, 1 for RefractiveIndex and 0 for the two Mobius diagrams.
    const char* rmax;
    // Read according to the caption leeBlock gives Label25: a number of steps for the first two
    // rows, a step width for the Mobius rows. So Radius goes from 5 to 20 in 4 steps of 3.75,
    // while MobiusAz goes from 0 to 180 in steps of 30, which makes 6.
    const char* rstep;
};

// Indexed by sub-type minus lee::Radius, so the rows must follow the order of the lee constants
// without a gap: MobiusAz has to be lee::Radius + 2. A new sub-type needs its row here and a wider
// bounds test in leeBlock.
const LeeDefaults kLeeDefaults[] = {
    {"178", "180", "0.05", "3", "20", "4"},     // lee::Radius
    {"170", "180", "0.1", "3", "2", "10"},      // lee::RefractiveIndex
    {"137", "147", "0.01", "30", "180", "30"},  // lee::MobiusAz
    {"137", "147", "0.01", "30", "40", "5"},    // lee::MobiusH
};

}  // namespace

// Fixes the plot to a logarithmic scale, a point source and one size, then turns the boxes of
// other graphs to this one's needs. Defaults are filled in before the impulse dialog opens,
// because the dialog takes its wavelength from the main window.
void impulseBlock(Setup& s)
{
    auto& w = s.w;
    s.angleCaptions();
    w.Frame2->setVisible(true);
    s.choose(w.optLog);
    s.logSteps(false, false);
    s.choose(w.optPoint);
    s.oneSize();
    w.optSun->setEnabled(false);
    s.put(w.cboYmin, "Automatic");
    w.Label19->setVisible(false);
    // The angle box has a second job here: with the aperture method it takes the number of
    // sources, as the tooltip tells the user. For other methods it is hidden and set to 0, so that
    // no angle from an earlier graph stays in it.
    if (w.CalcType == run::MethodAperture) {
        w.txtAngle->setVisible(true);
        w.txtAngle->setToolTip(QStringLiteral("Number of sources"));
    } else {
        w.txtAngle->setVisible(false);
        s.put(w.txtAngle, "0");
    }
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    // The wavelength box with its caption, which a graph before may have hidden.
    show({w.txtLambda, w.Label6, w.Frame3, w.optMono, w.optDisp}, true);
    w.Frame9->setVisible(true);
    w.Frame9->setGeometry(platform::Canvas::toPixel(1080), 0, platform::Canvas::toPixel(1815), w.Frame9->height());
    s.timeAxis();
    // Coming from another impulse response, the range is left alone, so a change within the family
    // does not wipe out what the user typed.
    if (w.PrevGraphType != FamilyImpulseResponse && s.defaults()) {
        s.range("120", "180", "1");
        s.ensureEntry(kRadiusAxis);
        w.Wavelength = platform::BoxValue(w.txtLambda->text());
    }
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    show({w.cboPol, w.Label12}, false);
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10, w.cboBright, w.Label18}, true);
    w.mnuPolarPlot->setVisible(false);
    // The mark is removed as well as the item, since a mark left on a hidden item could not be
    // cleared by the user.
    w.mnuPolarPlot->setChecked(false);
    w.mnuFalseColours->setChecked(true);
    w.mnuFalseColours->setVisible(true);
    // Must come before the dialog is opened, so that it shows the wavelength now in the main
    // window.
    w.dlogImpulse->txtWavelength->setText(w.txtLambda->text());
    s.modal(w.dlogImpulse);
    auto* tp = w.dlogTimePlot;
    // A method that meets neither test leaves both boxes of the time plot as they were.
    if (w.CalcType == run::MethodInhomogeneous || w.CalcType < run::MethodYoungMod) {
        show({tp->txtB, tp->txtQ}, false);
    } else if (w.CalcType == run::MethodCoatedSphere) {
        show({tp->txtB, tp->txtQ}, true);
    }
    w.lblLogo->setVisible(false);
}

// Frame3, normally the particle frame, becomes the second range frame: txtRadius holds the
// minimum, txtRmax the maximum and txtRstep the step or step count. What these mean depends on the
// sub-type, so the captions are rewritten along with the values.
void leeBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.optDisp->setVisible(false);
    w.Frame1->setVisible(false);
    s.angleCaptions();
    // A Lee diagram is drawn in true colours, normalised column by column; the false colours a
    // map left would turn the normalisation to "Absolute".
    s.trueColourBack();
    // The range and the other defaults depend on separate conditions, so either can apply without
    // the other. Both tests check the sub-type's bounds, since it indexes the table.
    if (s.rangeDefaults() && st >= lee::Radius && st <= lee::MobiusH) {
        const LeeDefaults& d = kLeeDefaults[st - lee::Radius];
        s.ownRange(d.lo, d.hi, d.step);
    }
    if (s.defaults() && st >= lee::Radius && st <= lee::MobiusH) {
        const LeeDefaults& d = kLeeDefaults[st - lee::Radius];
        s.put(w.cboWave, d.waves);
        if (st == lee::RefractiveIndex) s.put(w.txtRadius, "1");
        if (st >= lee::MobiusAz) s.put(w.txtRadius, "0");
        s.put(w.txtRmax, d.rmax);
        s.put(w.txtRstep, d.rstep);
        if (st >= lee::MobiusAz) w.mnuMobius->setChecked(true);
    }
    // The expert mode may step the angle logarithmically.
    if (ExpertMode(w)) w.mnuXStepLog->setText("Angle scale (log)");
    s.logSteps(ExpertMode(w), false);
    s.mapNormaliseOffer();
    s.noAngleBox();
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    w.chkComponents->setVisible(false);
    s.lightBoxes(false);
    w.Frame3->setVisible(true);
    if (st == lee::MobiusAz) {
        w.optDisp->setVisible(true);
    } else {
        s.put(w.cboDistrib, "Log-normal");
        // A distribution chosen before stays chosen (a Lee diagram is smoothed over it on
        // Replot): its options stay in sight, so that the user sees it and can leave it.
        show({w.optMono, w.optDisp}, w.optDisp->isChecked());
    }
    if (!s.keep()) {
        // The box sits slightly lower for the refractive index diagram, at 190 instead of 170
        // canvas units; the height is kept.
        w.txtRadius->setGeometry(platform::Canvas::toPixel(1320),
                                 platform::Canvas::toPixel(st == lee::RefractiveIndex ? 190 : 170),
                                 platform::Canvas::toPixel(495), w.txtRadius->height());
        w.Label7->move(platform::Canvas::toPixel(120), platform::Canvas::toPixel(230));
        show({w.Label7, w.Label24}, true);
        if (st == lee::Radius) {
            s.ensureEntry(kRadiusAxis);
            s.put(w.txtRadius, "5");
            w.Label7->setText("Minimum radius");
            w.Label24->setText("Maximum radius");
            w.Frame3->setTitle("Particle size");
            w.Label25->setText("No. of steps");
        } else if (st == lee::RefractiveIndex) {
            s.fixSphere();
            w.lblSphere->setText("Sphere: Variable refractive index");
            s.fixMedium();
            w.lblRI_Medium->setText("Medium: Fixed refractive index");
            s.put(w.txtRadius, "1");
            w.Label7->setText("Minimum RI");
            w.Label24->setText("Maximum RI");
            w.Frame3->setTitle("Refractive index sphere");
            w.Label25->setText("No. of steps");
            w.Label19->setText(s.micro("Radius ("));
            // txtRadius now holds the smallest index, so the sphere's radius moves to the angle
            // box, which Label19 names accordingly. The Mobius diagrams below do the same with a
            // radius of 200.
            s.put(w.txtAngle, "10");
            w.txtAngle->setVisible(true);
            w.Label19->setVisible(true);
            show({w.Label8, w.Label10, w.txtRefractImag, w.Label14, w.txtRefractMedium}, true);
            // The real part is the scanned variable and its limits stand in Frame3; the imaginary
            // part and the medium stay as inputs.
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
            // The dialog should ask for the quantity that stays constant: the azimuth is hidden
            // where the diagram scans azimuth, the sun's elevation where it scans elevation.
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
    // The choice stays in sight but locked, so the user can see how the diagram is normalised
    // without changing it.
    w.cboLee->setEnabled(false);
    show({w.cboBright, w.Label18}, true);
    w.chkComponents->setVisible(false);
    s.angleMapClose();
}

// Prepares a picture instead of a curve: the canvas is cleared first, the method is set to Debye
// with 2 in the ray box, and the range and scale frames are hidden before the picture is placed.
void internalFieldBlock(Setup& s)
{
    auto& w = s.w;
    w.canvas().Cls();
    s.putOwn(w.cboType, "Debye");
    s.putOwn(w.cboRays, "2");
    // The picture is of a sphere of the fixed index set here, which the "Information" frame names
    // in place of the material chosen before (a later graph gets that material back).
    if (!w.mnuRI_Fixed1->isChecked()) s.fixSphere();
    // Written after the switch to a fixed index, so these values are the ones that remain in the
    // boxes.
    s.put(w.txtRefractReal, "1.3333");
    s.put(w.txtRefractImag, "0");
    show({w.Frame1, w.Frame2}, false);
    show({w.Frame3, w.Frame4}, true);
    show({w.Frame5, w.Frame8, w.Frame9}, false);
    w.optDisp->setEnabled(false);
    w.lblLogo->setVisible(false);
    w.mnuRadiusX->setVisible(true);
    graph::PlaceFieldPicture(w);
    show({w.cboBright, w.Label18}, true);
}

}  // namespace selection::setup
