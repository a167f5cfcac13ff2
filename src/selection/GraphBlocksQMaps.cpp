// Graph set-up: the maps over two parameters (families 26 to 29).
#include "selection/GraphSetup.h"

namespace selection::setup {

namespace {

// The index part each Q map scans, and the part the second range frame holds fixed.
struct ScannedIndex {
    const char* sphereLabel;
    const char* sphereName;
    const char* fixedPart;
    const char* scannedPart;
};

const ScannedIndex kRealPart{"Sphere: Variable refractive index", "Sphere of variable RI", "Imaginary part",
                             "Real part"};
const ScannedIndex kImagPart{"Sphere: Variable imaginary part of RI", "Sphere with variable imaginary part of RI",
                             "Real part", "Imaginary part"};

}  // namespace

// Also the set-up of the 2-angle contour graph, which scans no index.
void mapQBlock(Setup& s)
{
    auto& w = s.w;
    const int g = w.GraphType;
    const ScannedIndex* scanned = g == FamilyMapQVsIndexAndSize       ? &kRealPart
                                  : g == FamilyMapQVsImagIndexAndSize ? &kImagPart
                                                                      : nullptr;
    w.Frame8->setTitle("Vertical scale");
    w.Frame8->setVisible(true);
    s.choose(w.optXLog);
    w.optXLinear->setEnabled(false);
    if (scanned) {
        s.fixSphere();
        s.sphereCaption(scanned->sphereLabel, scanned->sphereName);
    }
    s.fixMedium();
    s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
    w.Frame9->setTitle("Refractive index sphere");
    w.Frame9->setVisible(true);
    w.Frame5->setVisible(false);
    w.Frame4->setVisible(true);
    w.Label4->setVisible(false);
    w.cboType->setCurrentIndex(0);
    w.cboType->setEnabled(false);
    if (scanned) {
        w.Label30->setText(scanned->fixedPart);
        w.Label32->setText(scanned->scannedPart);
    }
    show({w.Label30, w.Label32, w.txtF9_fixed}, true);
    s.falseColourOn();
    s.mapNormaliseOffer();
    if (!(s.loading && s.keep())) {
        if (g == FamilyMapQVsIndexAndSize) {
            s.put(w.txtF9_fixed, "0");
            s.range2("1.1", "1.5", "4");
        } else {
            s.put(w.txtF9_fixed, "1.3333");
            s.range2("0", "0.5", "5");
        }
        s.range("1", "100", "10");
        s.put(w.cboWave, "1");
        // The map hides the wavelength box: it computes at its own wavelength (the radius its
        // size parameters stand for, and a beam's size in them, depend on it), not at one typed
        // for another graph.
        s.put(w.txtLambda, "0.65");
        s.wavelengthFromBox();
        if (g == FamilyMapQVsIndexAndSize && w.GraphSubType == mapQ::RI) s.put(w.txtAngle, "170");
    }
    w.Frame1->setVisible(false);
    w.Frame2->setTitle("Size parameter x");
    w.Label5->setText("No. of steps");
    w.Label2->setText("Maximum value");
    w.Label3->setText("Minimum value");
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setVisible(false);
    show({w.txtAngle, w.Label19}, false);
    s.fixedWavelengthList();
    show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.Label6, w.Label8, w.Label9, w.Label10}, false);
    show({w.txtRefractMedium, w.Label14}, true);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    s.mapClose();
    s.oneSize();
    if (g == FamilyMapQVsIndexAndSize && w.GraphSubType == mapQ::RI) show({w.txtAngle, w.Label19}, true);
}

void mapTwoBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    const bool ri = st == mapTwo::RealImag || st == mapTwo::RealVsImag;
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
        s.fixSphere();
        s.sphereCaption("Sphere: Variable refractive index", "Sphere of variable RI");
        s.fixMedium();
        s.mediumCaption("Medium: Variable refractive index", "medium of variable RI");
    };
    if (s.defaults()) {
        if (!ri) {
            // The map runs over its own wavelengths: no count of its own. One wavelength also
            // before the materials, whose boxes show their index for one wavelength only.
            s.put(w.cboWave, "1");
            // Silver in water is this map's own example, as the vacuum of the graphs over the
            // sphere's index: the next graph computes with the materials the user had chosen.
            materials::KeepChoiceBeforeFixed(w, true, w.mnuRI_Ag);
            materials::mnuRI_Ag_Click(w);
            materials::KeepChoiceBeforeFixed(w, false, w.mnuRI_Segelstein2);
            materials::mnuRI_Segelstein2_Click(w);
            w.txtF9_fixed->setVisible(false);
            s.range2("350", "450", "200");
            s.range("0.001", "1", "300");
            show({w.cboWave, w.Label27, w.txtLambda, w.Label6, w.Label4}, false);
            if (w.CalcType == run::MethodCoatedSphere)
                w.dlogCoatedSphere->resize(w.dlogCoatedSphere->width(), platform::Canvas::toPixel(5000));
        } else {
            s.put(w.txtF9_fixed, "100");
            s.range2("1.1", "1.5", "400");
            s.range("0.0001", "1", "4");
            // The count first: its handler lays the light frame out for the count it gets.
            s.put(w.cboWave, "1");
            show({w.cboWave, w.Label27, w.txtLambda, w.Label6, w.Label4}, true);
            materials::txtLambda_change(w);
            variableMaterials();
        }
    }
    w.Frame1->setVisible(false);
    w.Label5->setText("No. of steps");
    w.Label2->setText("Maximum value");
    w.Label3->setText("Minimum value");
    show({w.txtAngle, w.Label19}, false);
    // One wavelength per column, as in every map: the count is no input here.
    w.cboWave->setEnabled(false);
    w.chkComponents->setVisible(false);
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, false);
    show({w.txtRefractMedium, w.Label14}, true);
    s.mapListDisplay();
    s.mapClose();
    w.mnuXStepLog->setEnabled(true);
    w.mnuXStepLog->setChecked(false);
    w.mnuXStepLog->setVisible(false);
    s.oneSize();
    if (st == mapTwo::RealVsImag) {
        s.put(w.txtAngle, "150");
        show({w.txtAngle, w.Label19}, true);
    }
}

void mobiusMapBlock(Setup& s)
{
    auto& w = s.w;
    if (w.GraphSubType != SingleGraph) return;
    s.putOwn(w.cboType, "Airy");
    s.fixSphere();
    s.choose(w.optLinear);
    s.put(w.txtRefractReal, "1.3333");
    s.put(w.txtRefractImag, "0");
    w.Frame3->setVisible(false);
    w.Frame9->setTitle("Sun elevation");
    w.Frame9->setVisible(true);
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

}  // namespace selection::setup
