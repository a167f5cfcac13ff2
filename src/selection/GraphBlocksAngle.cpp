// Graph set-up: the angle graphs (family 1) and the match of the list's text.
#include "selection/GraphSetup.h"

namespace selection::setup {

namespace {

void polarisationRule(Setup& s)
{
    auto& w = s.w;
    const bool matrix = w.GraphSubType == angle::Matrix;
    show({w.Label12, w.cboPol}, !matrix);
    w.mnuPolarPlot->setVisible(!matrix);
    if (matrix) w.mnuPolarPlot->setChecked(false);
}

// The index boxes show the materials' index at the wavelength in its box: a graph before may
// have written an index of its own into them.
void indexFromMaterials(Setup& s)
{
    auto& w = s.w;
    if (s.loading) return;
    w.Wavelength = platform::BoxValue(w.txtLambda->text());
    if (w.Wavelength > 0) materials::RefRel(w, w.Wavelength);
}

// The unit dialog of the intensity graph, asked once per choice of the graph: "Watts/sq.m."
// chosen there makes the graph the one in Watts. A file read sets its own unit after the set-up:
// the mark a graph before it left makes nothing of the file's graph.
void askIntensityUnit(Setup& s)
{
    auto& w = s.w;
    if (s.loading) return;
    s.modal(w.dlogIntensity);
    if (w.GraphSubType == angle::Intensity && w.dlogIntensity->optWatts->isChecked()) {
        w.GraphSubType = angle::Watts;
        s.sizesFromBoxes();
        s.wavenumberFromBoxes();
    }
}

void entryResultsCurrent(Setup& s)
{
    auto& w = s.w;
    s.angleCaptions();
    s.choose(w.optLog);
    s.logSteps(false, false);
    s.put(w.cboYmin, "Automatic");
    show({w.Label19, w.txtAngle}, false);
    s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    s.lightBoxes(true);
    show({w.Frame3, w.optMono, w.optDisp}, true);
    if (w.GraphSubType <= angle::Cpdf && s.rangeDefaults()) s.ownRange("0", "180", "0.1");
    if (s.defaults()) {
        if (w.GraphSubType <= angle::Cpdf) {
            s.putIndex(w.cboPol, 2);
        } else if (w.GraphSubType == angle::Cie) {
            s.range("137", "142", "0.01");
            s.put(w.txtRadius, "100");
            s.put(w.cboWave, "30");
            s.choose(w.optSun);
            s.putIndex(w.cboPol, 3);
            w.cboType->setCurrentIndex(3);
        }
    }
    // Over the angle frame with its range, not the frame of the graph before.
    askIntensityUnit(s);
    if (w.optMono->isChecked()) show({w.txtRadius, w.Label7}, true);
    indexFromMaterials(s);
    show({w.cboPol, w.Label27, w.Frame5}, true);
    w.mnuAmpPhase->setVisible(true);
    w.mnuIntPol->setVisible(true);
    show({w.Frame8, w.cboBright, w.Label18}, false);
    // The scattering matrix shows every polarisation at once: no list to choose one from.
    polarisationRule(s);
}

void entryRecalcPending(Setup& s)
{
    auto& w = s.w;
    s.angleCaptions();
    // The CIE plot's text has just written its own range and wavelengths: the intensity graphs'
    // single wavelength over 0 to 180 degrees would make it refuse its own defaults.
    const bool cie = w.GraphSubType == angle::Cie;
    if (!cie) s.range("0", "180", "0.1");
    s.choose(w.optLog);
    s.logSteps(false, false);
    show({w.Label12, w.Frame4, w.cboPol}, true);
    w.optSun->setEnabled(true);
    s.put(w.cboYmin, "Automatic");
    s.noAngleBox();
    if (!cie) s.put(w.cboWave, "1");
    w.cboWave->setVisible(true);
    w.cboWave->setEnabled(true);
    w.txtLambda->setVisible(true);
    show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10, w.Label14},
         w.CalcType != run::MethodInhomogeneous);
    show({w.Label4, w.Label6, w.Frame3, w.optMono, w.optDisp}, true);
    askIntensityUnit(s);
    if (w.CalcType == run::MethodInhomogeneous) {
        show({w.txtRadius, w.Label7}, false);
    } else if (w.optMono->isChecked()) {
        show({w.txtRadius, w.Label7}, true);
    } else {
        const QString d = w.cboDistrib->currentText();
        if (d == "Marshall-Palmer" || d == "Cumulus cloud" || d == "Multimodal" || d == "Haze")
            show({w.txtRadius, w.Label7}, false);
    }
    show({w.Label27, w.Frame5}, true);
    w.Frame8->setVisible(false);
    indexFromMaterials(s);
    // The brightness of a colour strip is for several wavelengths; this set-up writes one.
    show({w.cboBright, w.Label18}, false);
    polarisationRule(s);
}

}  // namespace

// The steps of the angle-graph texts, in table order, then the match of every other text.
void matchAndAngleSteps(Setup& s)
{
    auto& w = s.w;
    const QString text = w.cboGraph->currentText();
    auto* di = w.dlogIntensity;
    auto angleGraph = [&w](int subType) {
        w.GraphType = FamilyAngle;
        w.GraphSubType = subType;
    };
    auto lightSourceFrame = [&w] {
        w.Frame5->setVisible(true);
        w.Frame8->setVisible(false);
    };

    if (text == "Intensity v. scattering angle") {
        angleGraph(angle::Intensity);
        s.unitBack();
        lightSourceFrame();
        w.mnuAmpPhase->setVisible(true);
        w.mnuIntPol->setVisible(true);
        s.put(w.txtRadius, "10");
        mnuRadius_Click(w);
        // From another family the entry set-up asks, once its angle frame is built.
        const bool entering = w.PrevGraphType != FamilyAngle || w.PrevGraphSubType == angle::Contour;
        if (w.NumWavelengths == 1 && !entering) askIntensityUnit(s);
        s.singleWavelengthSizeMenu();
        w.Wavelength = platform::BoxValue(w.txtLambda->text());
        if (w.Wavelength > 0) materials::RefRel(w, w.Wavelength);
    }
    if (text == "Phase function") {
        angleGraph(angle::PhaseFunction);
        s.singleWavelengthSizeMenu();
        lightSourceFrame();
    }
    if (text == "Watts/sq. m. v. scattering angle") {
        angleGraph(angle::Watts);
        s.modal(w.dlogIncident);
        s.incidentDistanceCaption();
        s.chooseWatts();
        lightSourceFrame();
        s.singleWavelengthSizeMenu();
        s.sizesFromBoxes();
        s.wavenumberFromBoxes();
    } else if (!di->optWatts->isChecked()) {
        w.lblWatts->setText(QString());
        w.lblDistance->setText(QString());
    }
    if (text == "Differential cross-section v. angle") {
        angleGraph(angle::CrossSection);
        lightSourceFrame();
        s.chooseWatts();
        s.sizesFromBoxes();
        s.wavenumberFromBoxes();
    }
    if (text == "Contour 2-angle") {
        angleGraph(angle::Contour);
        s.modal(w.dlogIncident);
        s.incidentDistanceCaption();
        s.put(w.cboWave, "1");
        s.chooseWatts();
        w.Wavelength = platform::BoxValue(w.txtLambda->text());
        w.MediumRI = platform::BoxValue(w.txtRefractMedium->text());
        s.wavenumberFromBoxes();
        s.modal(w.dlogTwoAngle);
    }
    if (text == "Scattering matrix") {
        angleGraph(angle::Matrix);
        lightSourceFrame();
        s.choose(w.dlogIntensity->optStheta2);
    }
    if (text == "CPDF") {
        angleGraph(angle::Cpdf);
        lightSourceFrame();
        w.MeanRadius = platform::BoxValue(w.txtRadius->text());
        w.Wavelength = platform::BoxValue(w.txtLambda->text());
        w.SizeParam = w.Wavelength != 0 ? w.MeanRadius * kTwoPi / w.Wavelength * w.MediumRI : 0;
        s.choose(w.dlogIntensity->optStheta2);
        w.WaveNumber = 1;
        w.WaveNumberSq = 1;
        s.choose(w.optLinear);
        s.put(w.cboYmax, "1");
    } else if (w.cboYmin->currentText() == "0" && !w.optLog->isChecked()) {
        s.choose(w.optLog);
    }
    if (text == "CIE plot") {
        angleGraph(angle::Cie);
        lightSourceFrame();
        if (ExpertMode(w)) {
            s.modal(w.dlogCIE);
        } else {
            s.choose(w.dlogCIE->opt_xy);
            s.choose(w.dlogCIE->opt709);
        }
        s.range("137", "145", "0.01");
        s.put(w.cboWave, "30");
    } else {
        w.RubberBandState = 0;
        w.CieMode = 0;
    }

    // The angle graphs step no x range logarithmically; the others have no FFT or polar plot.
    if (w.GraphType == FamilyAngle) {
        w.mnuXStepLog->setVisible(false);
        w.mnuXStepLog->setChecked(false);
    } else {
        w.mnuFFT->setEnabled(false);
        w.mnuFFT->setVisible(false);
        w.mnuPolarPlot->setVisible(false);
        w.mnuPolarPlot->setChecked(false);
    }

    // Every other family.
    int gt = w.GraphType, gst = w.GraphSubType;
    if (MatchGraphText(text, gt, gst) && gt != FamilyAngle) {
        w.GraphType = gt;
        w.GraphSubType = gst;
        if (gt == FamilyRefractiveIndex) w.mnuRadiusX->setVisible(true);
        if (gt == FamilyImpulseResponse) setBackground(w.cboGraph, platform::vbWhite);
    }
}

void familyOneDecision(Setup& s)
{
    auto& w = s.w;
    // The two-angle contour is laid out as a map: an angle graph chosen after it is set up as
    // one chosen from another family, and nothing of the contour's run is redrawn as its curves.
    const bool contour = w.GraphSubType == angle::Contour, prevContour = w.PrevGraphSubType == angle::Contour;
    const bool fromAngleGraph = w.PrevGraphType == FamilyAngle && !prevContour;
    const bool into = w.GraphType == FamilyAngle && !fromAngleGraph;
    const bool single = platform::BoxValue(w.cboWave->currentText()) == 1;
    // The CPDF runs from 0 to 1 on a linear scale; the entry set-up of the angle graphs, made
    // for intensities, must not turn it logarithmic.
    auto cpdfScale = [&] {
        if (!into || w.GraphSubType != angle::Cpdf) return;
        s.choose(w.optLinear);
        s.put(w.cboYmin, "0");
        s.put(w.cboYmax, "1");
    };
    if (w.SetupState == app::GraphCurrent) {
        if (into) entryResultsCurrent(s);
        cpdfScale();
        if (!s.loading) {
            if (fromAngleGraph && w.GraphType == FamilyAngle && !contour) {
                if (single) {
                    polarisationRule(s);
                    graph::cmdReplot_Click(w);
                    w.SetupState = app::GraphCurrent;
                } else if (w.GraphSubType == angle::Intensity || w.GraphSubType == angle::Cie) {
                    graph::cmdReplot_Click(w);
                    w.SetupState = app::GraphCurrent;
                }
            } else {
                w.SetupState = app::RecalcNeeded;
            }
        }
    } else {
        w.mnuMapNormalise->setVisible(false);
        if (into) {
            entryRecalcPending(s);
            cpdfScale();
        } else {
            // An input changed since the last run: the stored results no longer match, so the
            // recalculation mark stays and nothing is redrawn from them.
            w.mnuPolarPlot->setVisible(false);
        }
    }
    // The polarisation list is the angle graph's, as a fresh window shows it, whatever is due and
    // however many wavelengths: none for the scattering matrix.
    if (w.GraphType == FamilyAngle && !contour) show({w.Label12, w.cboPol}, w.GraphSubType != angle::Matrix);
}

}  // namespace selection::setup
