#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QString>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "coated/Dialogs.h"
#include "export/Export.h"
#include "files/Files.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "timedomain/FftDialog.h"

namespace exporter {

namespace {

std::string text(const QString& s) { return s.toStdString(); }
std::string text(const QWidget* control) { return app::TextOf(control).toStdString(); }

std::string withoutName(const std::string& caption, const std::string& name)
{
    if (caption.rfind(name, 0) != 0) return caption;
    const std::size_t from = caption.find_first_not_of(' ', name.size());
    return from == std::string::npos ? std::string() : caption.substr(from);
}

// The graphs of one sphere whose radius is typed in the angle box (the angle maps over an index
// or the wavelength, the Lee diagrams but the one over the radius): their runs take it from
// there, and their files hold it in place of the size box, which they hide.
bool sizeInAngleBox(const app::MainWindow& w)
{
    namespace sel = selection;
    const int g = w.GraphType;
    return g == sel::FamilyMapAngleVsIndex || g == sel::FamilyMapAngleVsImagIndex ||
           g == sel::FamilyMapAngleVsWavelength || (g == sel::FamilyLeeDiagram && w.GraphSubType != sel::lee::Radius);
}

// The size distribution a run over one takes its sizes from: its kind, its width where a box
// sets one, and the number of sizes it sums over.
void distribution(app::MainWindow& w, ReportText& r)
{
    const QString kind = app::TextOf(w.cboDistrib);
    r.field("Size distribution", text(kind));
    if (kind == QLatin1String("Normal") || kind == QLatin1String("Log-normal"))
        r.field("Standard deviation (%)", text(w.cboSD));
    else if (kind == QLatin1String("Gamma") || kind == QLatin1String("Weibull"))
        r.field("Shape parameter", text(w.cboSD));
    const bool sampled = kind == QLatin1String("Normal") || kind == QLatin1String("Log-normal");
    r.field("Number of sizes", sampled ? text(w.cboN) : std::to_string(w.NumSizes));
}

// A coated sphere as its run took it from its dialog: the radius and the material of the core
// and of the shell, and the medium; the index of a region of fixed index as it was typed (a
// named material's index follows the wavelength).
void coatedRegions(app::MainWindow& w, ReportText& r)
{
    const auto* d = w.dlogCoatedSphere;
    struct Region {
        const char* name;
        const QLineEdit* radius;
        const QComboBox* list;
        const QLabel* material;
        const QLineEdit* real;
        const QLineEdit* imag;
    };
    const Region regions[] = {
        {"Core", d->txtCoreRadius, d->cboRIcore, d->lblCoreMaterial, d->txtRIcore, d->txtRIcoreImag},
        {"Shell", d->txtShellRadius, d->cboRIshell, d->lblShellMaterial, d->txtRIshell, d->txtRIshellImag},
        {"Medium", nullptr, d->cboRImedium, d->lblMediumMaterial, d->txtRImedium, nullptr},
    };
    for (const Region& g : regions) {
        const std::string name = g.name;
        if (g.radius) r.field(name + " radius", text(g.radius));
        // The list is read as well: the label alone names a data file's material, not the choice.
        const bool fixed = app::TextOf(g.list) == QLatin1String("Fixed");
        r.field(name + " material", text(g.material));
        if (!fixed) continue;
        r.field(name + " refractive index (real)", text(g.real));
        if (g.imag) r.field(name + " refractive index (imaginary)", text(g.imag));
    }
}

// The parameters of the calculation, one "name: value" line each.
void parameters(app::MainWindow& w, ReportText& r)
{
    // A coated sphere takes its regions from its dialog, not from the sphere's and the medium's
    // boxes, which it leaves as an earlier run set them.
    const bool coated = w.CalcType == run::MethodCoatedSphere;
    if (coated) {
        coatedRegions(w, r);
    } else {
        r.field("Sphere refractive index (real)", text(w.txtRefractReal));
        r.field("Sphere refractive index (imaginary)", text(w.txtRefractImag));
        r.field("Medium refractive index", text(w.txtRefractMedium));
    }
    // A run over several wavelengths has its numbers from every one of them, not from the box.
    const int n = std::clamp(w.NumWavelengths, 1, int(w.Wavelengths.size()) - 1);
    if (w.NumWavelengths > 1) {
        r.field("Wavelength", Num(w.Wavelengths[1]) + " to " + Num(w.Wavelengths[std::size_t(n)]));
    } else {
        r.field("Wavelength", text(w.txtLambda));
    }
    // A named set of wavelengths ("RGB") is given beside its count.
    const QString set = app::TextOf(w.cboWave);
    bool plain = false;
    set.toDouble(&plain);
    r.field("Number of wavelengths",
            std::to_string(w.NumWavelengths) + (plain || set.isEmpty() ? "" : " (" + text(set) + ")"));
    if (w.NumWavelengths > 1) {
        std::string all;
        for (int k = 1; k <= n; ++k) all += (k > 1 ? "\t" : "") + Num(w.Wavelengths[std::size_t(k)]);
        r.field("Wavelengths", all);
    }
    if (!coated) {
        r.field("Size", text(sizeInAngleBox(w) ? w.txtAngle : w.txtRadius));
        const char* mode = app::IsChecked(w.mnuDiameter) ? "diameter" : app::IsChecked(w.mnuRadiusX) ? "x" : "radius";
        r.field("Size entry", mode);
    }
    if (app::IsChecked(w.optDisp)) distribution(w, r);
    r.field("x minimum", text(w.txtXmin));
    r.field("x maximum", text(w.txtXmax));
    r.field("x step", text(w.cboStep));
    r.field("Polarisation", text(w.cboPol));
    // The captions are made from the method's and the materials' controls: those are read too,
    // so that a report is refused as a results file is once one of them changed since the run.
    if (app::ControlReads* reads = app::ControlReads::current())
        for (const QObject* c : w.CaptionSources) reads->add(c);
    r.field("Method", text(w.lblDebyeRays));
    // The captions name their line already ("Sphere: Water"): the name is not written twice. A
    // coated sphere's captions name its core and its shell, written above.
    if (coated) return;
    r.field("Sphere", withoutName(text(w.lblSphere), "Sphere:"));
    r.field("Medium", withoutName(text(w.lblRI_Medium), "Medium:"));
}

bool isMap(int g)
{
    return g == selection::FamilyLeeDiagram ||
           (g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapMobiusShift);
}

// The x value of point j of the graph on screen.
double xOf(const app::MainWindow& w, int j)
{
    if (w.GraphType < selection::FamilyWavelength) {
        if (app::IsChecked(w.mnuPlaneWave) && w.PointsPer90 > 1) return (j - 1) * 180.0 / (2 * w.PointsPer90 - 2);
        return (j - 1) * w.XStep - (w.CalcXMin < 0 ? 180.0 : 0.0);
    }
    if (app::IsChecked(w.mnuXStepLog) && w.CalcXMin > 0 && w.XStep != 0)
        return w.CalcXMin * std::pow(w.CalcXMax / w.CalcXMin, (j - 1) / w.XStep);
    return w.CalcXMin + (j - 1) * w.XStep;
}

std::vector<double> slice(const std::vector<double>& v, int first, int last)
{
    std::vector<double> out;
    for (int j = first; j <= last && j >= 0 && std::size_t(j) < v.size(); ++j) out.push_back(v[std::size_t(j)]);
    return out;
}

// The real and imaginary parts of S1 and S2 at points first to last (as far as they were computed).
std::vector<Column> amplitudeColumns(const app::MainWindow& w, int first, int last)
{
    std::vector<Column> s = {{"S1 real", {}}, {"S1 imaginary", {}}, {"S2 real", {}}, {"S2 imaginary", {}}};
    for (int j = first; j <= last && std::size_t(j) < w.S1Amp.size() && std::size_t(j) < w.S2Amp.size(); ++j) {
        s[0].values.push_back(w.S1Amp[std::size_t(j)][0]);
        s[1].values.push_back(w.S1Amp[std::size_t(j)][1]);
        s[2].values.push_back(w.S2Amp[std::size_t(j)][0]);
        s[3].values.push_back(w.S2Amp[std::size_t(j)][1]);
    }
    return s;
}

// The unit of the intensities of the unit dialog.
std::string intensityUnit(const app::MainWindow& w)
{
    const auto* d = w.dlogIntensity;
    if (d && app::IsChecked(d->optWatts)) return "W/m2";
    if (d && app::IsChecked(d->optStheta)) return "|S|";
    return "|S|^2";
}

// The incident intensity (and the distance) of values in watts, from the dialog they are taken from.
std::string incidentOf(const graph::IncidentDialog* b, bool distance = true)
{
    if (!b) return {};
    const std::string incident = ", for an incident intensity of " + Num(app::ValueOf(b->txtIncidentPD)) + " W/m2";
    return distance ? incident + " at a distance of " + Num(app::ValueOf(b->txtDistance)) + " m" : incident;
}

// The intensities in the unit of the unit dialog, with the incident light of values in watts
// taken from `incident`.
std::string intensityText(const app::MainWindow& w, const graph::IncidentDialog* incident)
{
    const std::string unit = intensityUnit(w);
    if (unit == "W/m2") return "Intensity in W/m2" + incidentOf(incident);
    return unit == "|S|" ? "Intensity as |S|, the modulus of the amplitude function"
                         : "Intensity as |S|^2, the squared modulus of the amplitude function";
}

// What the curve columns of the graph on screen hold: the quantity and its unit for the header,
// the column names as the legend names the curves ("" for a curve the graph leaves unfilled),
// and the unit each of them carries.
struct Quantity {
    std::string what;
    std::array<std::string, 3> names = {"Curve1", "Curve2", "Curve3"};
    std::string unit;
};

Quantity quantityOf(app::MainWindow& w)
{
    namespace sel = selection;
    const int g = w.GraphType, sub = w.GraphSubType;
    const std::array<std::string, 3> polarisations = {"Perpendicular", "Parallel", "Unpolarised"};
    Quantity q;
    if (g == sel::FamilyAngle && w.NumWavelengths > 1) {
        // Up to seven wavelengths the curves keep the last wavelength's row of the colour table.
        q.what = w.NumWavelengths > 7 ? "Intensity |S|^2 weighted by the spectrum, summed over the wavelengths"
                                      : "Intensity |S|^2 weighted by the spectrum, of the last wavelength";
        q.names = polarisations;
    } else if (g == sel::FamilyAngle) {
        q.names = polarisations;
        if (sub == sel::angle::Intensity) {
            q.what = intensityText(w, w.dlogIncident);
            q.unit = intensityUnit(w);
        } else if (sub == sel::angle::PhaseFunction) {
            q.what = "Phase function, normalised to 4 pi over all directions";
            q.unit = "phase function";
        } else if (sub == sel::angle::Watts) {
            q.what = "Intensity in W/m2" + incidentOf(w.dlogIncident);
            q.unit = "W/m2";
        } else if (sub == sel::angle::CrossSection) {
            q.what = "Differential cross-section |S|^2 / k^2 times pi sin(angle), in W/m2" + incidentOf(w.dlogIncident);
            q.unit = "W/m2";
        } else if (sub == sel::angle::Cpdf) {
            q.what = "Cumulative distribution of the scattered light from 0 degrees, 1 at 180 degrees";
            q.unit = "cumulative";
        } else {
            // The graphs drawn from the amplitudes themselves: the curves hold the intensities
            // the run formed, |S| in that unit and |S|^2 in any other.
            const bool modulus = w.dlogIntensity && app::IsChecked(w.dlogIntensity->optStheta);
            q.what = modulus ? "Intensity as |S|, the modulus of the amplitude function"
                             : "Intensity as |S|^2, the squared modulus of the amplitude function";
            q.unit = modulus ? "|S|" : "|S|^2";
        }
    } else if ((g == sel::FamilyWavelength && sub == sel::wavelength::Intensity) || g == sel::FamilySize ||
               g == sel::FamilyRefractiveIndex) {
        q.names = polarisations;
        q.unit = intensityUnit(w);
        q.what = intensityText(w, w.dlogIntensity);
        if (g == sel::FamilySize && app::IsChecked(w.mnuConstantVolume)) {
            q.what += ", of the spheres of 1 cm3 of their material";
            q.unit += " per cm3";
        }
        if (app::IsChecked(w.optDisp)) q.what += ", averaged over the size distribution";
    } else if (g == sel::FamilyScatteredPower) {
        q.names = polarisations;
        q.what = "Power scattered into the range of angles, in W" + incidentOf(w.dlogIncident, false);
        q.unit = "W";
    } else if (g == sel::FamilyEfficiencyVsSize || g == sel::FamilyEfficiencyVsWavelength) {
        namespace es = sel::efficiencySize;
        namespace ew = sel::efficiencyWavelength;
        const bool size = g == sel::FamilyEfficiencyVsSize;
        if (size ? (sub == es::QRadius || sub == es::QSizeParameter || sub == es::QDiameter) : sub == ew::Q) {
            q.names = {"Qext", "Qsca", "Qabs"};
            q.what = "Efficiencies of extinction, scattering and absorption";
        } else if (size ? (sub == es::CRadius || sub == es::CSizeParameter || sub == es::CDiameter) : sub == ew::C) {
            q.names = {"Cext (m2)", "Csca (m2)", "Cabs (m2)"};
            q.what = "Cross-sections of extinction, scattering and absorption in m2";
        } else if (size ? (sub >= es::QbackRadius && sub <= es::QbackSizeParameter) : sub == ew::Qback) {
            q.names = {"Qback", "", ""};
            q.what = "Backscattering efficiency";
        } else if (size ? (sub >= es::QradarRadius && sub <= es::QradarSizeParameter) : sub == ew::Qradar) {
            q.names = {"Qradar", "", ""};
            q.what = "Radar backscattering efficiency";
        } else if (size ? (sub >= es::CradarRadius && sub <= es::CradarSizeParameter) : sub == ew::Cradar) {
            q.names = {"Cradar (m2)", "", ""};
            q.what = "Radar backscattering cross-section in m2";
        }
    } else if (g == sel::FamilyAsymmetry) {
        q.names = {"Asymmetry g", "", ""};
        q.what = "Asymmetry parameter g";
    } else if (g == sel::FamilyAlbedo) {
        q.names = {"Albedo", "", ""};
        q.what = "Single-scattering albedo";
    }
    if (graph::DrawnInTwoPanels(w))
        q.what += app::IsChecked(w.mnuIntPol) ? "; below them the degree of linear polarisation"
                                              : "; below them the phases of the amplitudes in degrees";
    return q;
}

// The scattering angle of a sweep at a fixed angle, "" for other graphs: the angle box a run of
// these graphs reads, the angles of the scattered power from its range boxes.
std::string sweepAngle(const app::MainWindow& w)
{
    namespace sel = selection;
    const int g = w.GraphType;
    if ((g == sel::FamilyWavelength &&
         (w.GraphSubType == sel::wavelength::Intensity || w.GraphSubType == sel::wavelength::Matrix)) ||
        g == sel::FamilySize || g == sel::FamilyRefractiveIndex)
        return Num(app::ValueOf(w.txtAngle)) + " degrees";
    if (g == sel::FamilyScatteredPower)
        return Num(app::ValueOf(w.txtF9_min)) + " to " + Num(app::ValueOf(w.txtF9_max)) + " degrees";
    return {};
}

bool isMatrix(const app::MainWindow& w)
{
    return (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Matrix) ||
           (w.GraphType == selection::FamilyWavelength && w.GraphSubType == selection::wavelength::Matrix);
}

// What the four panels of a scattering-matrix graph show.
std::string matrixQuantity(const app::MainWindow& w)
{
    std::string q = "Scattering matrix: S11 = (|S1|^2 + |S2|^2) / 2 as |S|^2, and the ratios S12/S11, S33/S11, S34/S11";
    if (w.GraphType == selection::FamilyAngle && app::IsChecked(w.optDisp)) {
        q += ", averaged over the size distribution";
        // The ratios of a range from 0 degrees are scaled so that S33/S11 is 1 there.
        if (w.CalcFirst == 1) q += ", the ratios divided by S33/S11 at 0 degrees";
    }
    return q;
}

// A table of the graph's points: its x values, the columns `shown` over the points drawn and,
// for an angle graph of one sphere at one wavelength, the amplitudes.
void curveTable(app::MainWindow& w, ReportText& r,
                const std::vector<std::pair<std::string, const std::vector<double>*>>& shown)
{
    const int first = std::max(w.XFirst, 1), last = w.XLast;
    std::vector<Column> cols(1);
    cols[0].name = w.GraphType < selection::FamilyWavelength ? "Angle" : "x";
    for (int j = first; j <= last; ++j) cols[0].values.push_back(xOf(w, j));
    for (const auto& [name, values] : shown) cols.push_back({name, slice(*values, first, last)});
    // The amplitudes are of one sphere at one wavelength: a run over several wavelengths or a size
    // distribution leaves only the last one computed, which is not what the curves hold.
    const bool amplitudes = w.GraphType < selection::FamilyWavelength && w.NumWavelengths == 1 &&
                            app::IsChecked(w.optMono) && std::size_t(std::max(last, 0)) < w.S1Amp.size() &&
                            std::size_t(std::max(last, 0)) < w.S2Amp.size();
    if (amplitudes)
        for (auto& c : amplitudeColumns(w, first, last)) cols.push_back(std::move(c));
    r.table(cols);
}

// The curves the graph shows, in their unit: a sweep over a distribution and the scattered power
// keep theirs in the second set; the scattering matrix shows its four elements.
void curveTable(app::MainWindow& w, ReportText& r)
{
    if (isMatrix(w)) {
        curveTable(w, r,
                   {{"S11 (|S|^2)", &w.MuellerS11},
                    {"S12/S11", &w.MuellerS12},
                    {"S33/S11", &w.MuellerS33},
                    {"S34/S11", &w.MuellerS34}});
        return;
    }
    const auto curves = graph::ShownCurves(w);
    const Quantity q = quantityOf(w);
    std::vector<std::pair<std::string, const std::vector<double>*>> shown;
    for (std::size_t k = 0; k < 3; ++k)
        if (!q.names[k].empty()) shown.push_back({q.names[k] + (q.unit.empty() ? "" : " (" + q.unit + ")"), curves[k]});
    // The lower of two panels: the degree of polarisation of the intensities above, or the phases
    // of the amplitudes (the third of their mean).
    if (graph::DrawnInTwoPanels(w)) {
        if (app::IsChecked(w.mnuIntPol)) {
            shown.push_back({"Polarisation (I1 - I2) / (I1 + I2)", &w.Curve4});
        } else {
            shown.push_back({"Perpendicular phase (degrees)", &w.Curve4});
            shown.push_back({"Parallel phase (degrees)", &w.Curve5});
            shown.push_back({"Phase of (S1 + S2) / 2 (degrees)", &w.Curve6});
        }
    }
    curveTable(w, r, shown);
}

bool isContour(const app::MainWindow& w)
{
    return w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Contour;
}

// The two angle ranges of the contour as its dialog holds them, "a to b degrees".
std::array<std::string, 2> contourRanges(const app::MainWindow& w)
{
    const auto* d = w.dlogTwoAngle;
    if (!d) return {};
    return {Num(app::ValueOf(d->txtAngle1min)) + " to " + Num(app::ValueOf(d->txtAngle1max)) + " degrees",
            Num(app::ValueOf(d->txtAngle2min)) + " to " + Num(app::ValueOf(d->txtAngle2max)) + " degrees"};
}

std::string contourQuantity(const app::MainWindow& w)
{
    const auto ranges = contourRanges(w);
    return "Power in W scattered into angle range 1 (" + ranges[0] + ", the x axis) and range 2 (" + ranges[1] +
           ", the y axis), perpendicular polarisation" + incidentOf(w.dlogIncident, false) +
           "; the curves of constant index, then those of constant radius";
}

// The net of the contour, one row a point of its curves as they were drawn.
void contourTable(app::MainWindow& w, ReportText& r)
{
    std::vector<Column> cols = {
        {"Refractive index", {}}, {"Radius (um)", {}}, {"Range 1 (W)", {}}, {"Range 2 (W)", {}}};
    for (const auto& point : w.ContourNet)
        for (std::size_t k = 0; k < 4; ++k) cols[k].values.push_back(point[k]);
    r.table(cols);
}

// The CIE plot: per angle the screen colour (0-255) and the chromaticity coordinates x, y, z of
// each polarisation whose track the diagram shows, as the plot stored them.
void cieTable(app::MainWindow& w, ReportText& r)
{
    const QString pol = app::TextOf(w.cboPol);
    // The tracks in the order the diagram draws them; the first index of the stored colours is 0
    // unpolarised, 1 perpendicular, 2 parallel.
    std::vector<std::pair<int, std::string>> tracks;
    if (pol == QLatin1String("Perpendicular") || pol == QLatin1String("Both") || pol == QLatin1String("All 3"))
        tracks.push_back({1, "Perpendicular"});
    if (pol == QLatin1String("Parallel") || pol == QLatin1String("Both") || pol == QLatin1String("All 3"))
        tracks.push_back({2, "Parallel"});
    if (pol == QLatin1String("Unpolarised") || pol == QLatin1String("All 3")) tracks.push_back({0, "Unpolarised"});
    const int first = std::max(w.XFirst, 1), last = w.XLast;
    std::vector<Column> cols(1);
    cols[0].name = "Angle";
    for (int j = first; j <= last; ++j) cols[0].values.push_back(xOf(w, j));
    static const char* const kNames[] = {"R", "G", "B", "CIE X", "CIE Y", "CIE Z"};
    for (const auto& [flag, name] : tracks) {
        const run::DoubleGrid& store = w.AngleColours[std::size_t(flag)];
        for (int k = 1; k <= 6; ++k) {
            Column c{tracks.size() > 1 ? name + " " + kNames[k - 1] : std::string(kNames[k - 1]), {}};
            for (int j = first; j <= last && store.inside(k, j); ++j) c.values.push_back(store(k, j));
            cols.push_back(std::move(c));
        }
    }
    r.table(cols);
}

// The column value and the row value each cell of the map on hand was computed at, as the run
// stepped them: the scan of a Lee diagram from its run values, the second variable of the other
// maps from the range boxes, the rows over the angles of the grid or over the x range.
struct MapAxes {
    std::vector<double> columns, rows;
};

MapAxes mapAxes(const app::MainWindow& w, int cols, int rows)
{
    namespace sel = selection;
    const int g = w.GraphType, sub = w.GraphSubType;
    MapAxes m;
    const double fMin = app::ValueOf(w.txtF9_min), fMax = app::ValueOf(w.txtF9_max);
    const double steps = std::nearbyint(app::ValueOf(w.txtF9_step));
    for (int c = 0; c < cols; ++c) {
        double v = fMin;
        if (g == sel::FamilyLeeDiagram) {
            if (sub == sel::lee::Radius) v = std::pow(w.StepRatio, c) * w.ScanMin;
            else if (sub == sel::lee::RefractiveIndex)
                v = (double(w.ScanMax) - w.ScanMin) * c / w.NumColumns + w.ScanMin;
            else if (sub == sel::lee::MobiusAz) v = double(w.SecondStepA) * c + w.SecondMinA;
            else v = double(w.SecondStepB) * c + w.SecondMinB;
        } else if (steps > 0) {
            v = fMin + (fMax - fMin) * c / steps;
        }
        m.columns.push_back(v);
    }
    const bool sizeRows = g >= sel::FamilyMapQVsIndexAndSize && g <= sel::FamilyMapTwoParameter;
    const double xMin = app::ValueOf(w.txtXmin), xMax = app::ValueOf(w.txtXmax), xSteps = app::ValueOf(w.cboStep);
    const double q = std::pow(xMax / xMin, 1.0 / xSteps);
    for (int r = 0; r < rows; ++r) {
        if (!sizeRows) {
            // Angle index j stands for (j - 1) angle steps.
            m.rows.push_back((w.CalcFirst + r - 1) * xSteps);
        } else if (g == sel::FamilyMapQVsIndexAndSize && sub == sel::mapQ::RI) {
            // The intensity at one angle over x: logarithmic or even steps up from the minimum.
            m.rows.push_back((w.optXLog && w.optXLog->isChecked()) ? xMin * std::pow(q, r)
                                                                   : xMin + (xMax - xMin) * r / xSteps);
        } else {
            // The efficiency maps step the rows down from the maximum in a constant ratio.
            m.rows.push_back(xMax / std::pow(q, r));
        }
    }
    return m;
}

// One row per map cell: the column value, the row value and the two panels.
void mapTable(app::MainWindow& w, ReportText& r)
{
    std::vector<Column> cols = {{"Column", {}, false}, {"Row", {}, false}, {"Perpendicular", {}, true}};
    if (w.GraphType == selection::FamilyMapMobiusShift) {
        // One value a cell: the shift over the sun's elevation (columns) and azimuth (rows).
        const auto& m = w.MobiusMap;
        cols[2] = {"Shift", {}, false};
        const double hMin = app::ValueOf(w.txtF9_min), hStep = app::ValueOf(w.txtF9_step);
        const double azMin = app::ValueOf(w.txtXmin), azStep = app::ValueOf(w.cboStep);
        for (int a = 0; a < m.rows; ++a)
            for (int b = 0; b < m.cols; ++b) {
                cols[0].values.push_back(hMin + a * hStep);
                cols[1].values.push_back(azMin + b * azStep);
                cols[2].values.push_back(m(a, b));
            }
        r.table(cols);
        return;
    }
    const auto& a = w.MapPerp;
    const auto& b = w.MapPar;
    const bool both = b.rows == a.rows && b.cols == a.cols;
    if (both) cols.push_back({"Parallel", {}, true});
    // The colour maps keep a cell as the parts of its colour: the intensities where one
    // wavelength's line colour weighted them, else every part of the colour.
    const bool colour =
        w.GraphType == selection::FamilyLeeDiagram ||
        (w.GraphType >= selection::FamilyMapAngleVsIndex && w.GraphType <= selection::FamilyMapAngleVsWavelength);
    const bool intensities = colour && run::MapIntensitiesKnown(w);
    const run::FloatGrid* channels[6] = {&w.MapPerp, &w.MapPerpG, &w.MapPerpB, &w.MapPar, &w.MapParG, &w.MapParB};
    if (colour && !intensities)
        cols = {{"Column", {}, false},
                {"Row", {}, false},
                {"Perpendicular red", {}, true},
                {"Perpendicular green", {}, true},
                {"Perpendicular blue", {}, true},
                {"Parallel red", {}, true},
                {"Parallel green", {}, true},
                {"Parallel blue", {}, true}};
    // The angle maps keep a row beyond the last angle computed: only computed rows are cells.
    const bool sizeRows =
        w.GraphType >= selection::FamilyMapQVsIndexAndSize && w.GraphType <= selection::FamilyMapTwoParameter;
    const int rows = sizeRows || w.CalcLast < w.CalcFirst ? a.rows : std::min(a.rows, w.CalcLast - w.CalcFirst + 1);
    const MapAxes axes = mapAxes(w, a.cols, rows);
    for (int c = 0; c < a.cols; ++c)
        for (int row = 0; row < rows; ++row) {
            cols[0].values.push_back(axes.columns[std::size_t(c)]);
            cols[1].values.push_back(axes.rows[std::size_t(row)]);
            if (colour && !intensities) {
                for (int i = 0; i < 6; ++i) cols[std::size_t(i) + 2].values.push_back(channels[i]->valueOr0(row, c));
                continue;
            }
            cols[2].values.push_back(intensities ? run::MapCellIntensity(w, true, row, c) : a(row, c));
            if (both) cols[3].values.push_back(intensities ? run::MapCellIntensity(w, false, row, c) : b(row, c));
        }
    r.table(cols);
}

void warn(const QString& message)
{
    platform::dialogs().MsgBox(message, platform::vbOKOnly, QStringLiteral("File error"));
}

}  // namespace

bool WriteReport(const ReportText& report, const QString& path)
{
    std::string error;
    if (WriteReplacing(QFileInfo(path).absoluteFilePath().toStdString(), report.bytes(), error)) return true;
    warn(QString::fromStdString(error));
    return false;
}

void Save_Text1(app::MainWindow& w, ReportText& r)
{
    r.line("Orvalis v4.6.21");
    r.line("Date & Time: " + text(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    r.line("Calculation Method: " + text(w.cboType));
    r.line("Graph type: " + text(w.cboGraph));
    // Results of a run the user stopped are not complete.
    if (w.RunStopped) r.line(files::kStoppedMark);
    if (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Cie) {
        r.field("Quantity",
                "R, G, B the colour on screen (0 to 255), CIE X, Y, Z the chromaticity coordinates x, y, z");
    } else if (isMatrix(w)) {
        r.field("Quantity", matrixQuantity(w));
    } else if (isContour(w)) {
        r.field("Quantity", contourQuantity(w));
    } else if (!isMap(w.GraphType)) {
        if (const Quantity q = quantityOf(w); !q.what.empty()) r.field("Quantity", q.what);
    }
    if (const std::string angle = sweepAngle(w); !angle.empty()) r.field("Scattering angle", angle);
    parameters(w, r);
    // Curves laid over the graph from a file are of another run: the report holds the window's own.
    if (!w.OverplottedFile.isEmpty())
        r.field("Not in this report", "the curves overplotted from " + text(w.OverplottedFile));
    r.line();
    if (isMap(w.GraphType)) mapTable(w, r);
    else if (w.GraphType == selection::FamilyAngle && w.GraphSubType == selection::angle::Cie) cieTable(w, r);
    else if (isContour(w)) contourTable(w, r);
    else curveTable(w, r);
}

bool Save_Text2(app::MainWindow& w, ReportText& r)
{
    // With "S1 + S2" ticked the amplitudes of the angle graph close the report as a table of their
    // own, over every computed angle.
    if (app::IsChecked(w.mnuS1S2) && w.GraphType < selection::FamilyWavelength) {
        const int first = std::max(w.CalcFirst, 1), last = w.CalcLast;
        std::vector<Column> cols = {{"Angle", {}}};
        for (auto& c : amplitudeColumns(w, first, last)) cols.push_back(std::move(c));
        for (std::size_t j = 0; j < cols[1].values.size(); ++j) cols[0].values.push_back(xOf(w, first + int(j)));
        r.line();
        r.line("an2  & bn2");
        r.table(cols);
    }
    PulseTable(w, r);
    // The spectrum of the FFT view is always the last block.
    if (app::IsChecked(w.mnuFFT)) timedomain::FFT_text(w, r);
    if (const app::ControlReads* reads = app::ControlReads::current(); reads && !files::SettingsAsDrawn(w, *reads))
        return false;
    return WriteReport(r, w.SelectedFileName);
}

void Save_Text(app::MainWindow& w)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every control the report takes a value from is checked against the run's before it is written.
    const app::ControlReads reads;
    ReportText r;
    Save_Text1(w, r);
    Save_Text2(w, r);
    QApplication::restoreOverrideCursor();
}

void save_Volume(app::MainWindow& w)
{
    ReportText r;
    r.line("Orvalis Volume");
    std::vector<Column> cols;
    auto single = [](const std::vector<float>& v, int first, int last) {
        std::vector<double> out;
        for (int j = first; j <= last && std::size_t(j) < v.size(); ++j) out.push_back(v[std::size_t(j)]);
        return out;
    };
    const int g = w.GraphType;
    if (g == selection::FamilyVolPosition || g == selection::FamilyVolTime) {
        const int first = 1, last = w.VolumeCount - 1;
        cols = {{"xPart", single(w.VolumeXPart, first, last), true},
                {"d1", single(w.VolumeD1, first, last), true},
                {"d2", single(w.VolumeD2, first, last), true},
                {"theta", single(w.VolumeTheta, first, last), true},
                {"Curve1", slice(w.Curve1, first, last)},
                {"Curve2", slice(w.Curve2, first, last)},
                {"Curve3", slice(w.Curve3, first, last)}};
    } else {
        const int last = static_cast<int>(w.VolumeRowCount) - 1;
        cols = {{"xPart", single(w.VolumeXPart, 0, last), true}, {"Curve1", slice(w.Curve1, 0, last)}};
        if (g == selection::FamilyVolCount) {
            cols.push_back({"Curve2", slice(w.Curve2, 0, last)});
            cols.push_back({"Curve3", slice(w.Curve3, 0, last)});
        }
    }
    r.table(cols);
    WriteReport(r, w.SelectedFileName);
}

void Save_MieGConv(app::MainWindow& w)
{
    ReportText r;
    r.line("MieGaussian Convergence");
    std::vector<Column> cols = {{"l", {}}, {"m", {}}, {"Term 1", {}}, {"Term 2", {}}, {"Term 3", {}}};
    const auto& a = w.MieGConv1;
    for (std::size_t l = 0; l < a.size(); ++l)
        for (std::size_t m = 0; m < a[l].size(); ++m) {
            auto at = [&](const std::vector<std::vector<double>>& g) {
                return l < g.size() && m < g[l].size() ? g[l][m] : 0.0;
            };
            cols[0].values.push_back(double(l));
            cols[1].values.push_back(double(m));
            cols[2].values.push_back(a[l][m]);
            cols[3].values.push_back(at(w.MieGConv2));
            cols[4].values.push_back(at(w.MieGConv3));
        }
    r.table(cols);
    WriteReport(r, w.SelectedFileName);
}

}  // namespace exporter
