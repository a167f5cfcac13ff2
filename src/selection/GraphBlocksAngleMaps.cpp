// Graph set-up: the maps of angle against a second variable (families 22 to 25).
#include "selection/GraphSetup.h"

namespace selection::setup {

namespace {

void fixedValueRadius(Setup& s, const QString& text)
{
    auto& w = s.w;
    w.Label19->setText(s.micro("Radius (") + ":");
    show({w.Label19, w.txtAngle}, true);
    s.put(w.txtAngle, text);
}

}  // namespace

void mapIndexBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    if (s.defaults()) {
        s.put(w.cboWave, "1");
        w.Frame4->setVisible(true);
        materials::mnuRI_Fixed1_Click(w);
        if (st == mapIndex::Sphere)
            s.sphereCaption("Sphere: Variable refractive index", "Sphere of variable RI");
        else s.sphereCaption("Sphere: Fixed refractive index", "Sphere of fixed RI");
        materials::mnuRI_Fixed2_Click(w);
        if (st == mapIndex::Sphere) s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
        else s.mediumCaption("Medium: Variable refractive index", "medium of variable RI");
        s.put(w.txtF9_fixed, "0");
        s.range2("1.1", "1.3", "300");
        s.range("170", "180", "0.05");
    }
    w.Frame9->setTitle(st == mapIndex::Sphere ? "Refractive index sphere" : "Refractive index medium");
    show({w.Label30, w.txtF9_fixed}, st == mapIndex::Sphere);
    if (st == mapIndex::Sphere) w.Label30->setText("Imaginary part");
    show({w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, st != mapIndex::Sphere);
    show({w.txtRefractMedium, w.Label14}, st == mapIndex::Sphere);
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

void mapImagIndexBlock(Setup& s)
{
    auto& w = s.w;
    materials::mnuRI_Fixed1_Click(w);
    s.sphereCaption("Sphere: Variable imaginary part of RI", "Sphere with variable imaginary part of RI");
    s.mediumCaption("Medium: Fixed refractive index", "medium of fixed RI");
    w.Frame3->setVisible(false);
    w.Frame9->setTitle("Refractive index sphere");
    w.Frame9->setVisible(true);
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

void mapSizeBlock(Setup& s)
{
    auto& w = s.w;
    const int st = w.GraphSubType;
    w.Frame3->setVisible(false);
    w.Frame9->setTitle(st == mapSize::Radius     ? "Radius"
                       : st == mapSize::Diameter ? "Diameter"
                                                 : "Size parameter x");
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
    materials::txtLambda_change(w);
    s.lightBoxes(true);
    s.choose(w.optMono);
    s.put(w.cboDistrib, "Log-normal");
    if (st == mapSize::Radius && !w.mnuRadius->isChecked()) mnuRadius_Click(w);
    if (st == mapSize::Diameter && !w.mnuDiameter->isChecked()) mnuDiameter_Click(w);
    if (st == mapSize::SizeParameter && !w.mnuRadiusX->isChecked()) mnuRadiusX_Click(w);
    show({w.cboPol, w.Label12}, false);
    s.mapListDisplay();
    w.Label27->setVisible(true);
    w.Frame5->setVisible(true);
    w.Frame8->setVisible(false);
    s.graphSizeReset();
    s.radiusOnlyEntry();
    w.lblLogo->setVisible(false);
}

void mapWavelengthBlock(Setup& s)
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
    s.lightBoxes(false);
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
    mnuSpectrumFlat_Click(w);
}

}  // namespace selection::setup
