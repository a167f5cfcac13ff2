// Graph set-up: the maps of angle against a second variable (families 22 to 25).
#include "selection/GraphSetup.h"

#include "colour/Colour.h"

namespace selection::setup {

namespace {

// The second range frame takes the map's second variable; the particle frame gives way to it.
void secondVariableFrame(Setup& s, const QString& title, bool withFixedPart)
{
    auto& w = s.w;
    w.Frame3->setVisible(false);
    w.Frame9->setTitle(title);
    w.Frame9->setVisible(true);
    // With withFixedPart false, both captions and the fixed-value box go out of sight: a map over
    // size or wavelength has no second part to hold constant, while an index map has one.
    show({w.Label32, w.Label30, w.txtF9_fixed}, withFixedPart);
    s.falseColourOn();
}

}  // namespace

// One body sets up two maps. Sub-type Sphere scans the real part of the sphere's index and holds
// its imaginary part in txtF9_fixed; any other sub-type is treated as a scan of the medium's
// index. The materials, captions and ranges are set under defaults(), while the frames and boxes
// after it are arranged on each call, so both parts must test the sub-type the same way.
void mapIndexBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    if (s.defaults()) {
        s.put(w.cboWave, "1");
        w.Frame4->setVisible(true);
        s.fixSphere();
        if (st == mapIndex::Sphere) s.sphereCaption("Sphere: Variable refractive index", "Sphere of variable RI");
        else s.sphereCaption("Sphere: Fixed refractive index", "Sphere of fixed RI");
        s.fixMedium();
        if (st == mapIndex::Sphere) s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
        else s.mediumCaption("Medium: Variable refractive index", "medium of variable RI");
        s.put(w.txtF9_fixed, "0");
        s.range2("1.1", "1.3", "300");
        s.range("170", "180", "0.05");
    }
    w.Frame9->setTitle(st == mapIndex::Sphere ? "Refractive index sphere" : "Refractive index medium");
    show({w.Label30, w.txtF9_fixed}, st == mapIndex::Sphere);
    if (st == mapIndex::Sphere) w.Label30->setText("Imaginary part");
    // These two calls are opposites: the boxes of the scanned index disappear, because the second
    // range frame supplies it, and those of the index that stays constant remain open for input.
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, st != mapIndex::Sphere);
    show({w.txtRefractMedium, w.Label14}, st == mapIndex::Sphere);
    w.Frame9->setVisible(true);
    w.Label32->setText("Real part");
    w.Label32->setVisible(true);
    s.falseColourOn();
    w.Frame1->setVisible(false);
    s.angleCaptions();
    s.offerLogSteps(false);
    s.mapNormaliseOffer();
    s.radiusInAngleBox();
    // The scattering angle is the map's axis, so the angle box is free to carry the sphere's
    // radius, here 10.
    s.put(w.txtAngle, "10");
    s.fixedWavelengthList();
    show({w.txtLambda, w.Label4, w.Label6}, true);
    s.mapListDisplay();
    s.angleMapClose();
    s.oneSize();
}

// The counterpart of the index map with the roles swapped: the imaginary part is scanned and the
// real part, 1.3333 by default, sits in txtF9_fixed. The captions are written first and then made
// visible by secondVariableFrame.
void mapImagIndexBlock(Setup& s)
{
    auto& w = s.w;
    s.fixSphere();
    s.sphereCaption("Sphere: Variable imaginary part of RI", "Sphere with variable imaginary part of RI");
    w.Label32->setText("Imaginary part");
    w.Label30->setText("Real part");
    secondVariableFrame(s, "Refractive index sphere", true);
    s.mapNormaliseOffer();
    if (s.defaults()) {
        s.range2("0", "0.01", "300");
        s.range("137", "145", "0.05");
        s.put(w.txtAngle, "10");
        s.put(w.cboWave, "1");
        s.put(w.txtLambda, "0.65");
        // The number is set along with the box text, so that both say 0.65 before the medium's
        // caption is written below.
        w.Wavelength = 0.65;
        s.put(w.txtF9_fixed, "1.3333");
    }
    // After the map's own wavelength, whose change re-evaluates the materials and their captions
    // only where the box held another: the caption is the map's from whatever wavelength it came.
    s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, false);
    show({w.txtRefractMedium, w.Label14}, true);
    w.Frame1->setVisible(false);
    s.angleCaptions();
    s.offerLogSteps(false);
    s.radiusInAngleBox();
    s.fixedWavelengthList();
    show({w.txtLambda, w.Label4, w.Label6}, true);
    s.monodisperse();
    s.ensureEntry(kRadiusAxis);
    s.mapListDisplay();
    s.angleMapClose();
}

void mapSizeBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    // A sub-type outside these three leaves the pointer null. The frame then takes the size
    // parameter's title and no axis entry is ensured, so each use of axis has to allow for null.
    const SizeAxis* axis = st == mapSize::Radius          ? &kRadiusAxis
                           : st == mapSize::Diameter      ? &kDiameterAxis
                           : st == mapSize::SizeParameter ? &kSizeParameterAxis
                                                          : nullptr;
    secondVariableFrame(s, axis ? axis->title : kSizeParameterAxis.title, false);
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
    s.offerLogSteps(false);
    // Unlike the other angle maps, this one has no single radius to ask for, as the size is the
    // scanned variable; the angle box therefore has no use and is hidden.
    show({w.txtAngle, w.Label19}, false);
    s.put(w.cboWave, "1");
    s.fixedWavelengthList();
    w.txtLambda->setVisible(true);
    // Run again outside the defaults, after the wavelength count has become 1, so that the handler
    // works with that count and with whatever text the box holds.
    materials::txtLambda_change(w);
    s.lightBoxes(true);
    s.monodisperse();
    if (axis) s.ensureEntry(*axis);
    s.mapListDisplay();
    s.angleMapClose();
}

// The wavelength is the second variable, so nothing is held in txtF9_fixed and the angle box
// carries the radius instead, 100 by default.
void mapWavelengthBlock(Setup& s)
{
    auto& w = s.w;
    secondVariableFrame(s, "Wavelength (nm)", false);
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
    s.radiusInAngleBox();
    s.fixedWavelengthList();
    s.lightBoxes(false);
    s.monodisperse();
    s.ensureEntry(kRadiusAxis);
    s.mapListDisplay();
    s.offerLogSteps(false);
    s.angleMapClose();
    // Among the angle maps, this is the one that offers the spectrum menu, because its second axis
    // runs over wavelengths.
    w.mnuSpectrum->setVisible(true);
    s.ownSpectrum(w.mnuSpectrumFlat, colour::mnuSpectrumFlat_Click);
}

}  // namespace selection::setup
