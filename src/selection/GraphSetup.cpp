// The graph set-up: choosing a graph turns the list's text into the pair GraphType /
// GraphSubType and arranges the main window for that graph.
//
// While a results or batch file sets the controls (LoadingFile 1) the set-up writes no values
// into boxes and lists and shows no modal dialog: the file supplies the values, and a modal
// dialog would stop an unattended batch run.
#include "selection/GraphSetup.h"

namespace selection {

namespace setup {

namespace {

void standardReset(Setup& s)
{
    auto& w = s.w;
    platform::Canvas& cv = w.canvas();
    cv.ForeColor = platform::ButtonFace();
    cv.FilledBox(9000, 450, 12000, 2000, platform::ButtonFace());
    show({w.Picture1, w.Picture2, w.Picture3, w.Picture4}, false);
    s.listsBack();
    s.spectrumBack();
    // The range frame: the few graphs without a range hide it again in their own blocks.
    w.Frame2->setVisible(true);
    w.mnuRadiusDiameter->setEnabled(true);
    w.mnuRadiusDiameter->setVisible(true);
    w.mnuDiameter->setVisible(true);
    w.mnuRadius->setVisible(true);
    w.mnuRadiusX->setVisible(false);
    w.mnuConstantVolume->setChecked(false);
    w.mnuAmpPhase->setVisible(false);
    w.mnuAmpPhase->setChecked(false);
    w.mnuIntPol->setVisible(false);
    w.mnuIntPol->setChecked(false);
    w.lblSpectrum->setVisible(false);
    w.lblSpectrumBand->setVisible(false);
    w.WaveNumber = 1;
    w.WaveNumberSq = 1;
    s.choose(w.optXLinear);
    // The impulse response is computed for a point source only; every other graph offers the sun.
    w.optSun->setEnabled(true);
    w.mnuXStepLog->setVisible(true);
    w.txtAngle->setVisible(false);
    w.txtAngle->setToolTip(QString());
    w.mnuAverage->setVisible(true);
    w.mnuAverage->setEnabled(true);
}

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

void familyBlocks(Setup& s)
{
    auto& w = s.w;
    const int g = w.GraphType;
    switch (g) {
        case FamilyWavelength: wavelengthBlock(s); break;
        case FamilySize: sizeBlock(s); break;
        case FamilyRefractiveIndex: refractiveIndexBlock(s); break;
        case FamilyConvergence: convergenceBlock(s); break;
        case FamilyEfficiencyVsSize: efficiencySizeBlock(s); break;
        case FamilyEfficiencyVsWavelength: efficiencyWavelengthBlock(s); break;
        case FamilyAsymmetry:
        case FamilyAlbedo: asymmetryAlbedoBlock(s); break;
        default: break;
    }
    if (g == FamilyScatteredPower) powerBlock(s);
    if (g == FamilyImpulseResponse) impulseBlock(s);
    else if (!keepsSecondRange(g, w.GraphSubType)) secondRangeRestore(s);
    switch (g) {
        case FamilyLeeDiagram: leeBlock(s); break;
        case FamilyInternalField: internalFieldBlock(s); break;
        case FamilyMapAngleVsIndex: mapIndexBlock(s); break;
        case FamilyMapAngleVsImagIndex: mapImagIndexBlock(s); break;
        case FamilyMapAngleVsSize: mapSizeBlock(s); break;
        case FamilyMapAngleVsWavelength: mapWavelengthBlock(s); break;
        default: break;
    }
    w.Frame8->setTitle("Horizontal scale");
    w.optXLinear->setEnabled(true);
    if (g == FamilyMapQVsIndexAndSize || g == FamilyMapQVsImagIndexAndSize ||
        (g == FamilyAngle && w.GraphSubType == angle::Contour))
        mapQBlock(s);
    if (g == FamilyMapTwoParameter) mapTwoBlock(s);
    if (g == FamilyMapMobiusShift) mobiusMapBlock(s);
}

}  // namespace

}  // namespace setup

using namespace setup;

void cboGraph_Change(app::MainWindow& w) { cboGraph_Click(w); }

void cboGraph_Click(app::MainWindow& w)
{
    if (w.SetupState == app::FillingGraphList) return;
    const bool outer = w.GraphSettingUp;
    w.GraphSettingUp = true;
    struct SettingUpEnds {
        app::MainWindow& w;
        bool outer;
        ~SettingUpEnds() { w.GraphSettingUp = outer; }
    } ends{w, outer};
    Setup s(w);
    if (w.lblSphere->text() == "Sphere: Variable refractive index")
        w.lblSphere->setText("Sphere: Fixed refractive index");
    w.lblWatts->setText(QString());
    w.lblDistance->setText(QString());
    w.CurveCount = 0;
    w.mnuFFT->setVisible(false);
    w.ResonancePrompt = 0;
    if (w.OverplotFlag != 0) {
        closingSteps(s, true);
        return;
    }
    // The materials an earlier graph made "Fixed" for its own variation of the index are
    // the user's again: this graph computes with them, as in a fresh window.
    if (materials::ChoiceBackAfterFixed(w)) s.atShownWavelength();
    standardReset(s);
    // The incident-light dialog asks for a distance again before any graph's set-up shows it; the
    // power's set-up then makes it ask for none.
    s.incidentDialogFor(false);
    matchAndAngleSteps(s);
    familyOneDecision(s);
    familyBlocks(s);
    closingSteps(s, false);
}

}  // namespace selection
