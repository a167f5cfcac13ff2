#pragma once
// Internal to the graph set-up: the shared steps the family blocks use.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Colour.h"
#include "graph/Graph.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "numerics/Constants.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/Ext.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"
#include "sizes/Sizes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace selection::setup {

using app::kMicro;
inline const QString kDegree = QString(QChar(0xB0));
using numerics::kTwoPi;

using WList = std::initializer_list<QWidget*>;

inline void show(WList ws, bool v)
{
    for (QWidget* c : ws) c->setVisible(v);
}

inline void placeLeftWidth(QWidget* c, double left, double width)
{
    c->setGeometry(platform::Canvas::toPixel(left), c->y(), platform::Canvas::toPixel(width), c->height());
}

inline void setWidthTwips(QWidget* c, double width) { c->resize(platform::Canvas::toPixel(width), c->height()); }

inline void setBackground(QWidget* box, long colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, platform::toQColor(colour));
    p.setColor(QPalette::Window, platform::toQColor(colour));
    box->setPalette(p);
}

// A size axis: its captions, the size entry that reads the size box, and the default limits
// of the efficiency and sweep graphs.
enum class Unit { None, Micrometre, Nanometre };
struct SizeAxis {
    const char* title;
    Unit unit;
    QAction* app::MainWindow::*entry;
    void (*choose)(app::MainWindow&);
    const char* lo;
    const char* hi;
};

inline const SizeAxis kRadiusAxis{"Radius",        Unit::Micrometre, &app::MainWindow::mnuRadius,
                                  mnuRadius_Click, "0.01",           "100"};
inline const SizeAxis kSizeParameterAxis{"Size parameter x", Unit::None, &app::MainWindow::mnuRadiusX,
                                         mnuRadiusX_Click,   "0.1",      "1000"};
inline const SizeAxis kDiameterAxis{"Diameter",        Unit::Micrometre, &app::MainWindow::mnuDiameter,
                                    mnuDiameter_Click, "0.02",           "200"};

// Below the maps, the graphs that use the second range frame: the efficiencies against
// wavelength (the impulse response's time axis) and the scattered power (its angle range).
inline bool keepsSecondRange(int family, int subType)
{
    return family == FamilyEfficiencyVsWavelength || family == FamilyScatteredPower ||
           subType == efficiencyWavelength::ImpulseResponse;
}

// The set-up of one selection. Value writes go through put(); they raise the controls' own
// handlers, as the user's edit would.
struct Setup {
    app::MainWindow& w;
    bool loading;

    explicit Setup(app::MainWindow& win) : w(win), loading(win.LoadingFile != 0) {}

    bool keep() const { return w.mnuKeepParameters->isChecked(); }

    // The set-up makes the sphere's or the medium's index "Fixed": it is the material chosen
    // until now at the wavelength the window shows. A run over several wavelengths leaves in
    // the index boxes the index of its last one, which nothing on the window names. The
    // material chosen is kept, and the next graph's set-up puts it back.
    void fixSphere() const
    {
        materials::KeepChoiceBeforeFixed(w, true);
        if (!w.mnuRI_Fixed1->isChecked()) atShownWavelength();
        materials::mnuRI_Fixed1_Click(w);
    }
    void fixMedium() const
    {
        materials::KeepChoiceBeforeFixed(w, false);
        if (!w.mnuRI_Fixed2->isChecked()) atShownWavelength();
        materials::mnuRI_Fixed2_Click(w);
    }
    // The materials chosen evaluated at the wavelength the window shows, as for a graph at one
    // wavelength (the graph's codes are put back): the maps over an index evaluate none of
    // their own, and a graph after them starts from the material as a fresh window has it.
    void atShownWavelength() const
    {
        if (loading) return;
        if (w.CalcType == run::MethodCoatedSphere || w.CalcType == run::MethodInhomogeneous) return;
        const double lambda = app::ValueOf(w.txtLambda);
        if (!(lambda > 0) || !std::isfinite(lambda)) return;
        const int graph = w.GraphType, sub = w.GraphSubType;
        w.GraphType = FamilyAngle;
        w.GraphSubType = 1;
        materials::RefRel(w, lambda);
        w.GraphType = graph;
        w.GraphSubType = sub;
    }
    // The common default-value rule.
    bool defaults() const { return !loading && !keep(); }
    // The x range and the scattering angle of the graph chosen: also while a batch file sets the
    // controls, whose lines name a graph and may give neither (a results file brings those of
    // its run). The lines after the choice change them as a user would.
    bool rangeDefaults() const { return (!loading || w.BatchRunning) && !keep(); }
    void own(QLineEdit* box, const QString& text) const
    {
        if (!loading || w.BatchRunning) box->setText(text);
    }
    void ownRange(const QString& lo, const QString& hi, const QString& step) const
    {
        if (loading && !w.BatchRunning) return;
        w.txtXmin->setText(lo);
        w.txtXmax->setText(hi);
        w.cboStep->setCurrentText(step);
    }

    void put(QLineEdit* box, const QString& text) const
    {
        if (!loading) box->setText(text);
    }
    void put(QComboBox* list, const QString& text) const
    {
        if (!loading) list->setCurrentText(text);
    }
    void putIndex(QComboBox* list, int index) const
    {
        if (!loading) list->setCurrentIndex(index);
    }
    // A dialog of the set-up, shown over the window as the graph will have it (see
    // GraphClosing.cpp).
    void modal(QDialog* dlg) const;
    void range(const QString& lo, const QString& hi, const QString& step) const
    {
        put(w.txtXmin, lo);
        put(w.txtXmax, hi);
        put(w.cboStep, step);
    }
    void range2(const QString& lo, const QString& hi, const QString& step) const
    {
        put(w.txtF9_min, lo);
        put(w.txtF9_max, hi);
        put(w.txtF9_step, step);
    }
    void choose(QRadioButton* opt) const { opt->setChecked(true); }
    // The graphs drawn in "Watts/sq.m." choose that unit themselves; the unit the user had is
    // kept, so that the intensity graph chosen after them offers it again.
    void chooseWatts() const
    {
        KeepUserIntensityUnit(w);
        choose(w.dlogIntensity->optWatts);
    }
    // A text the graph writes into a list for itself; what the list held is kept and put back
    // by the set-up of the next graph (listsBack). No file holds these lists (a file of a graph
    // that takes one sets it after the set-up): a file read sets them as its graph's run does.
    void putOwn(QComboBox* list, const QString& text) const
    {
        const bool kept =
            std::any_of(w.ListsKept.begin(), w.ListsKept.end(), [list](const auto& k) { return k.first == list; });
        if (!kept) w.ListsKept.emplace_back(list, list->currentText());
        list->setCurrentText(text);
    }
    // A hidden list the graph always draws with: no file holds it, so a file read sets it as the
    // graph's run did (what the user had is kept for the next graph all the same).
    void putOwnHidden(QComboBox* list, const QString& text) const
    {
        putOwn(list, text);
        if (loading) list->setCurrentText(text);
    }
    void listsBack() const
    {
        for (const auto& [list, text] : w.ListsKept) list->setCurrentText(text);
        w.ListsKept.clear();
    }
    // The spectrum a graph marks for itself ("Flat" for the map over wavelengths); the one the
    // user had is kept and put back by the set-up of the next graph (spectrumBack).
    void ownSpectrum(QAction* item, void (*choose)(app::MainWindow&)) const
    {
        if (!w.SpectrumKept) {
            for (QAction* a : {w.mnuSpectrumLee, w.mnuSpectrumWernand, w.mnuSpectrumWernand2, w.mnuSpectrumFlat,
                               w.mnuSpectrumBlackBody, w.mnuSpectrumFile})
                if (a->isChecked()) w.SpectrumKept = a;
            w.SpectrumCaptionKept = w.lblSpectrum->text();
        }
        if (w.SpectrumKept == item) w.SpectrumKept = nullptr;
        w.SpectrumOwn = item;
        choose(w);
    }
    // A spectrum the user chose since stays.
    void spectrumBack() const
    {
        QAction* kept = std::exchange(w.SpectrumKept, nullptr);
        QAction* own = std::exchange(w.SpectrumOwn, nullptr);
        if (!kept || !own || !own->isChecked()) return;
        colour::ClearMenuSpectrum(w);
        kept->setCheckable(true);
        kept->setChecked(true);
        w.lblSpectrum->setText(w.SpectrumCaptionKept);
    }
    void unitBack() const
    {
        auto* d = w.dlogIntensity;
        if (w.IntensityUnitKept != 0 && !loading) choose(w.IntensityUnitKept == 2 ? d->optStheta : d->optStheta2);
        w.IntensityUnitKept = 0;
    }

    // Captions of the range frame: its title and the limit captions in the axis' unit.
    void limitCaptions(Unit unit) const
    {
        const QString tail = unit == Unit::Micrometre  ? " (" + kMicro + "m)"
                             : unit == Unit::Nanometre ? QString(" (nm)")
                                                       : QString();
        w.Label2->setText("Maximum" + tail);
        w.Label3->setText("Minimum" + tail);
    }
    void rangeCaptions(const QString& title, Unit unit) const
    {
        w.Frame2->setTitle(title);
        limitCaptions(unit);
    }
    // The size entry of the axis, chosen only when it is not chosen already.
    void ensureEntry(const SizeAxis& axis) const
    {
        if (!(w.*axis.entry)->isChecked()) axis.choose(w);
    }
    // The size entry of the axis as the only one offered.
    void onlyEntry(const SizeAxis& axis) const
    {
        w.mnuRadiusDiameter->setVisible(true);
        axis.choose(w);
        for (QAction* a : {w.mnuRadius, w.mnuDiameter, w.mnuRadiusX}) a->setVisible(a == w.*axis.entry);
    }
    // The scattering-angle box shown.
    void angleBox() const
    {
        w.Label19->setText("Scattering angle");
        show({w.Label19, w.txtAngle}, true);
    }
    // "Logarithmic steps" offered or not; logSteps also sets its mark.
    void offerLogSteps(bool offered) const
    {
        w.mnuXStepLog->setEnabled(offered);
        w.mnuXStepLog->setVisible(offered);
    }
    void logSteps(bool offered, bool checked) const
    {
        offerLogSteps(offered);
        w.mnuXStepLog->setChecked(checked);
    }
    // "Intensity + Phase" and "Intensity + Polarisation" unmarked, and shown or not.
    void phaseItems(bool shown) const
    {
        for (QAction* a : {w.mnuAmpPhase, w.mnuIntPol}) {
            a->setChecked(false);
            a->setVisible(shown);
        }
    }
    // One wavelength, fixed at "1"; the list shown or not.
    void oneWavelength(bool shown) const
    {
        put(w.cboWave, "1");
        w.cboWave->setEnabled(false);
        w.cboWave->setVisible(shown);
    }
    // The wavelength-count list shown but fixed, and no colour components.
    void fixedWavelengthList() const
    {
        w.cboWave->setVisible(true);
        w.cboWave->setEnabled(false);
        w.chkComponents->setVisible(false);
    }
    // The scattering-angle box hidden and at 0.
    void noAngleBox() const
    {
        show({w.Label19, w.txtAngle}, false);
        put(w.txtAngle, "0");
    }
    // The box of the scattering angle holds the radius instead.
    void radiusInAngleBox() const
    {
        w.Label19->setText(micro("Radius (") + ":");
        show({w.Label19, w.txtAngle}, true);
    }
    // One size: "Monodisperse" marked as its own handler marks it, so that the distribution's
    // list and boxes and its panel go with the mark and the Information frame the panel took the
    // place of comes back (a mark set here raises no click).
    void oneSize() const
    {
        if (w.optDisp->isChecked() && !loading) sizes::optMono_Click(w);
        choose(w.optMono);
        show({w.cboDistrib, w.Label11, w.cboSD, w.Label13, w.cboN}, false);
    }
    void monodisperse() const
    {
        oneSize();
        put(w.cboDistrib, "Log-normal");
    }
    // The frames of a line graph over a scanned quantity: light frame caption shown, no light
    // source, horizontal scale shown, no brightness.
    void scanFrames() const
    {
        w.Label27->setVisible(true);
        w.Frame5->setVisible(false);
        w.Frame8->setVisible(true);
        show({w.cboBright, w.Label18}, false);
    }
    // The second range frame as the time axis of an impulse response.
    void timeAxis() const
    {
        w.Frame9->setTitle("Time axis");
        setWidthTwips(w.txtF9_min, 700);
        setWidthTwips(w.txtF9_max, 700);
        show({w.txtF9_fixed, w.txtF9_step, w.Label35, w.Label30}, false);
        w.Label32->setText("Time (femtoseconds)");
    }
    // The incident-intensity dialog asks for the power (no distance) or for Watts/sq m.
    void incidentDialogFor(bool power) const
    {
        auto* inc = w.dlogIncident;
        // The power takes no distance; back from it, the box shows the distance every other
        // graph shares (the unit dialog keeps it).
        if (power) inc->txtDistance->setText("1");
        else if (!inc->txtDistance->isEnabled()) inc->txtDistance->setText(w.dlogIntensity->txtDistance->text());
        inc->txtDistance->setEnabled(!power);
        inc->txtDistance->setVisible(!power);
        inc->Label1->setVisible(!power);
        inc->setWindowTitle(power ? "Calculation of power" : "Calculation of Watts/sq m");
    }

    void angleCaptions() const
    {
        w.Frame2->setTitle("Angle scale");
        w.Frame2->setToolTip("Forward scattering = 0" + kDegree + ", back-scattering = 180" + kDegree);
        w.Label5->setText("Angular resolution");
        w.Label2->setText("Maximum angle");
        w.Label3->setText("Minimum angle");
    }
    void graphSizeReset() const
    {
        if (w.ScreenWidthPx <= 1024) graph::mnuLarge_Click(w);
        else graph::mnuVLarge_Click(w);
    }
    void falseColourOn() const
    {
        graph::PlotLineColour(w);
        w.mnuFalseColours->setChecked(true);
        w.mnuFalseColours->setVisible(true);
    }
    // Line colours again in place of the false colours of a map: the graphs of one line or of
    // true colours (the Lee diagrams among them) draw nothing with "False colours" marked.
    void trueColourBack() const
    {
        if (w.mnuFalseColours->isChecked()) {
            graph::PlotLineColour(w);
            w.mnuTrueColour->setChecked(true);
        }
        w.mnuFalseColours->setChecked(false);
        w.mnuFalseColours->setVisible(false);
    }
    void mapNormaliseOffer() const
    {
        w.mnuMapNormalise->setEnabled(true);
        w.mnuMapNormalise->setVisible(true);
        w.mnuMapNormalise->setChecked(false);
    }
    void radiusOnlyEntry() const
    {
        w.mnuRadiusDiameter->setVisible(false);
        w.mnuDiameter->setChecked(false);
        w.mnuRadiusX->setChecked(false);
        w.mnuRadius->setChecked(true);
    }
    // The map lists in place of the polarisation list; the range of sizes is the Lee diagram's
    // and the particle frame is no map's.
    void mapListDisplay() const
    {
        show({w.cboPol, w.Label12, w.txtRmax, w.txtRstep, w.Label24, w.Label25, w.Frame3}, false);
        w.cboLee->setVisible(true);
        w.Label26->setVisible(true);
        w.cboBright->setVisible(true);
        w.Label18->setVisible(true);
        w.cboLee->setCurrentText(loading ? "Absolute" : "Normalised");
        // A false-colour map is always absolute: the list's own handler turns the text, but a
        // write of the text the list already holds raises no handler.
        if (w.mnuFalseColours->isChecked() && !w.mnuFFT->isChecked()) w.cboLee->setCurrentText("Absolute");
        w.cboLee->setEnabled(false);
        // The spectrum of several wavelengths is no map's: one wavelength per column.
        show({w.lblSpectrum, w.lblSpectrumBand}, false);
    }
    // The last steps of every map: graph size, radius entry, no logo.
    void mapClose() const
    {
        graphSizeReset();
        radiusOnlyEntry();
        w.lblLogo->setVisible(false);
    }
    // The same for the maps over angle, after the light-source frame is shown.
    void angleMapClose() const
    {
        // The second range of these maps is stepped by a count of columns.
        w.Label35->setText("No. of steps");
        w.Label35->setVisible(true);
        w.Label27->setVisible(true);
        w.Frame5->setVisible(true);
        w.Frame8->setVisible(false);
        mapClose();
    }
    void wavelengthFromBox() const
    {
        w.Wavelength = platform::BoxValue(w.txtLambda->text());
        materials::txtLambda_change(w);
    }
    void sphereCaption(const QString& label, const QString& name) const
    {
        w.lblSphere->setText(label);
        w.Sphere = name;
    }
    void mediumCaption(const QString& label, const QString& name) const
    {
        w.lblRI_Medium->setText(label);
        w.Medium = name;
    }
    QString micro(const QString& head) const { return head + kMicro + "m)"; }
    // Sizes from the boxes and the wavenumber of the medium; a wavelength of 0 leaves both 0.
    void sizesFromBoxes() const
    {
        w.MeanRadius = platform::BoxValue(w.txtRadius->text());
        w.Wavelength = platform::BoxValue(w.txtLambda->text());
        w.MediumRI = platform::BoxValue(w.txtRefractMedium->text());
        w.SizeParam = w.Wavelength != 0 ? w.MeanRadius * kTwoPi / w.Wavelength * w.MediumRI : 0;
    }
    void wavenumberFromBoxes() const
    {
        w.WaveNumber = w.Wavelength != 0 ? w.MediumRI * kTwoPi / (w.Wavelength * 1e-6) : 0;
        w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    }
    void singleWavelengthSizeMenu() const
    {
        if (w.cboWave->currentText() == "1") w.mnuRadiusX->setVisible(true);
    }
    void incidentDistanceCaption() const
    {
        w.lblDistance->setText("Distance = " + w.dlogIncident->txtDistance->text() + " m");
    }
    void wavelengthReset() const
    {
        put(w.txtLambda, "0.65");
        wavelengthFromBox();
    }
    // The boxes and captions of the light frame's wavelength and the refractive indices.
    void lightBoxes(bool v) const
    {
        show({w.txtLambda, w.txtRefractReal, w.txtRefractImag, w.txtRefractMedium, w.Label4, w.Label6, w.Label8,
              w.Label9, w.Label10, w.Label14},
             v);
    }
};

// Angle graphs (GraphBlocksAngle.cpp): the match of the list's text, with the steps tied to the
// angle-graph texts, and the decision between redrawing and recalculating.
void matchAndAngleSteps(Setup& s);
void familyOneDecision(Setup& s);

// The blocks of the families (one file per group of families).
void wavelengthBlock(Setup& s);            // FamilyWavelength
void sizeBlock(Setup& s);                  // FamilySize
void refractiveIndexBlock(Setup& s);       // FamilyRefractiveIndex
void convergenceBlock(Setup& s);           // FamilyConvergence
void efficiencySizeBlock(Setup& s);        // FamilyEfficiencyVsSize
void efficiencyWavelengthBlock(Setup& s);  // FamilyEfficiencyVsWavelength
void asymmetryAlbedoBlock(Setup& s);       // FamilyAsymmetry, FamilyAlbedo
void powerBlock(Setup& s);                 // FamilyScatteredPower
void impulseBlock(Setup& s);               // FamilyImpulseResponse
void leeBlock(Setup& s);                   // FamilyLeeDiagram
void internalFieldBlock(Setup& s);         // FamilyInternalField
void mapIndexBlock(Setup& s);              // FamilyMapAngleVsIndex
void mapImagIndexBlock(Setup& s);          // FamilyMapAngleVsImagIndex
void mapSizeBlock(Setup& s);               // FamilyMapAngleVsSize
void mapWavelengthBlock(Setup& s);         // FamilyMapAngleVsWavelength
void mapQBlock(Setup& s);                  // FamilyMapQVsIndexAndSize, FamilyMapQVsImagIndexAndSize, angle::Contour
void mapTwoBlock(Setup& s);                // FamilyMapTwoParameter
void mobiusMapBlock(Setup& s);             // FamilyMapMobiusShift

// The closing steps; with bypass (an overplot from a file) only the last group.
void closingSteps(Setup& s, bool bypass);

}  // namespace selection::setup
