// Graph set-up: the closing steps every graph passes.
#include "selection/GraphSetup.h"

#include "app/App.h"

namespace selection::setup {

namespace {

// The particle frame of the line graphs: one size box under its caption, without the range of
// the Lee diagrams.
void lineGraphParticleFrame(const Setup& s)
{
    auto& w = s.w;
    w.Label7->move(platform::Canvas::toPixel(120), platform::Canvas::toPixel(350));
    if (w.mnuRadius->isChecked()) w.Label7->setText(s.micro("Radius ("));
    if (w.mnuDiameter->isChecked()) w.Label7->setText(s.micro("Diameter ("));
    if (w.mnuRadiusX->isChecked()) w.Label7->setText("Size parameter x");
    const int g = w.GraphType;
    const bool noSize = g == FamilySize || g == FamilyEfficiencyVsSize || w.optDisp->isChecked();
    show({w.txtRadius, w.Label7}, !noSize);
    w.txtRadius->setGeometry(platform::Canvas::toPixel(120), platform::Canvas::toPixel(600),
                             platform::Canvas::toPixel(855), w.txtRadius->height());
    show({w.txtRmax, w.txtRstep, w.Label24, w.Label25, w.Label26, w.cboLee}, false);
}

}  // namespace

void Setup::modal(QDialog* dlg) const
{
    if (loading) return;
    // The window behind a dialog shown part-way through the set-up: the particle frame as the
    // closing steps will leave it, and every control in its place, not a frame half rebuilt.
    if (w.GraphType < FamilyLeeDiagram) lineGraphParticleFrame(*this);
    app::placeGraphControls(w);
    platform::dialogs().ShowModal(dlg);
}

void closingSteps(Setup& s, bool bypass)
{
    auto& w = s.w;
    const int g = w.GraphType, st = w.GraphSubType;
    if (!bypass) {
        // 1. Method list.
        if (g == FamilyMapQVsIndexAndSize || g == FamilyMapQVsImagIndexAndSize ||
            (g == FamilyMapTwoParameter && st == mapTwo::RealImag))
            w.cboType->setCurrentIndex(0);
        else w.cboType->setEnabled(true);
        // 2. The line graphs (the families below the Lee diagrams).
        if (g < FamilyLeeDiagram) {
            lineGraphParticleFrame(s);
            w.Frame1->setVisible(true);
            if (w.SetupState == app::RecalcNeeded) s.graphSizeReset();
            if (w.optDisp->isChecked() && w.cboDistrib->currentText() != "Data from file")
                show({w.cboN, w.Label13}, true);
            if (g == FamilyImpulseResponse || w.mnuHideLogo->isChecked()) {
                w.lblLogo->setVisible(false);
                graph::mnuLogoPositionTL_Click(w);
            } else {
                w.lblLogo->setVisible(true);
            }
            if (g == FamilyAngle && st == angle::Cie) w.lblLogo->setVisible(false);
        }
        // 3. Colour controls.
        if (g >= FamilyImpulseResponse) {
            w.Label18->setText(ColourListCaption(g));
            w.Label26->setText("Intensity map");
        } else {
            if (!keepsSecondRange(g, st)) w.Frame9->setVisible(false);
            w.Label18->setText(ColourListCaption(g));
            w.Label26->setText("Lee diagram");
            w.mnuMapNormalise->setChecked(false);
            w.mnuMapNormalise->setEnabled(false);
            w.mnuMapNormalise->setVisible(false);
            s.trueColourBack();
            // The brightness of a colour strip: offered by a run over several wavelengths only
            // (a map or a colour graph before left it on).
            if (w.cboWave->currentText() == "1") w.cboBright->setEnabled(false);
        }
        // 4. Components check box.
        const QString waves = w.cboWave->currentText();
        if (waves == "1" || platform::BoxValue(waves) > 7 || g == 20) {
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
        // The sky simulation and the brightness of the colours belong to the stored run: while
        // the graph chosen waits for its own run, neither is offered.
        if (w.SetupState != app::GraphCurrent) {
            w.cmdSimulation->setVisible(false);
            w.cboBright->setEnabled(false);
        }
        // 6. Buttons.
        w.cmdReplot->setDefault(false);
        w.cmdNewPlot->setDefault(true);
        w.cmdReplot->setEnabled(false);
        w.cmdReplot->setVisible(false);
        const bool over = g == FamilyConvergence || g == FamilyEfficiencyVsSize;
        w.cmdOverPlot->setEnabled(over);
        w.cmdOverPlot->setVisible(over);
        // 7. Index boxes of the graphs against wavelength.
        if (g == FamilyWavelength || g == FamilyEfficiencyVsWavelength || g == FamilyMapAngleVsWavelength ||
            SweepAgainstWavelength(g, st)) {
            if (w.mnuRI_Fixed1->isChecked())
                show({w.Frame4, w.txtRefractReal, w.txtRefractImag, w.Label8, w.Label9, w.Label10}, true);
            if (w.mnuRI_Fixed2->isChecked()) show({w.Frame4, w.txtRefractMedium, w.Label14}, true);
        }
        // 8. Grid and batch menus.
        const bool lines = g < FamilyLeeDiagram || g > FamilyMapMobiusShift;
        for (QAction* a : {w.mnuMajorGridX, w.mnuMinorGridX, w.mnuMajorGridY, w.mnuMinorGridY, w.mnuBatchFile})
            a->setVisible(lines);
        // 9. Backgrounds.
        for (QWidget* c : std::initializer_list<QWidget*>{w.txtXmin, w.txtXmax, w.cboStep, w.cboYmin})
            setBackground(c, platform::vbWhite);
        setBackground(w.optMono, platform::ButtonFace());
        // 10. Record of the graph the boxes are now set up for. The next set-up decides by it
        // whether its defaults are to be written: a graph only chosen, not run, has written its
        // own range and sizes as surely as one run.
        w.PrevGraphType = g;
        w.PrevGraphSubType = st;
    }
    // 11.
    if (g == FamilyAngle) {
        if (st <= angle::Watts) {
            w.mnuPolarPlot->setVisible(true);
        } else {
            w.mnuPolarPlot->setVisible(false);
            w.mnuPolarPlot->setChecked(false);
        }
    }
    // 12. Size box by method.
    if (w.CalcType == run::MethodInhomogeneous) {
        const bool size = g < FamilyWavelength || g == FamilyEfficiencyVsWavelength || SweepAgainstWavelength(g, st) ||
                          g >= FamilyImpulseResponse;
        show({w.txtRadius, w.Label7}, size);
        show({w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label8, w.Label9, w.Label10, w.Label14}, false);
    } else if (g < FamilyWavelength || g >= FamilyImpulseResponse) {
        show({w.txtRadius, w.Label7}, true);
    }
    // 13. Information frame.
    const double h = (g == FamilyImpulseResponse || g > FamilyLeeDiagram) ? 2000 : 2400;
    w.Frame6->resize(w.Frame6->width(), platform::Canvas::toPixel(h));
    auto top = [](QWidget* c, double t) { c->move(c->x(), platform::Canvas::toPixel(t)); };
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
    // The window's own layout puts the rows and lines shown back in their places.
    app::placeGraphControls(w);
    // 14.
    if (g == FamilyWavelength && st == wavelength::DebyeAnalysis) w.SetupState = app::GraphCurrent;
}

}  // namespace selection::setup
