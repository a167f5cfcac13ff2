// The results file: the writer puts down the settings and the arrays of the current graph; the
// reader parses a whole file into a Parsed record, checks every count against its bound, and only
// then sets the controls (as a user would, with LoadingFile 1), fills the arrays and redraws.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "app/Dialogs.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "beam/Beam.h"
#include "beam/Dialogs.h"
#include "colour/Colour.h"
#include "colour/Dialogs.h"
#include "colour/Render.h"
#include "debye/Debye.h"
#include "debye/DebyeSeries.h"
#include "debye/Dialogs.h"
#include "files/Files.h"
#include "files/KeptWindow.h"
#include "files/ResultsFileIO.h"
#include "files/ResultsMaps.h"
#include "files/ResultsModels.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "maps/Dialogs.h"
#include "maps/Maps.h"
#include "materials/Materials.h"
#include "materials/RefRel.h"
#include "numerics/Complex.h"
#include "numerics/Constants.h"
#include "numerics/MieAnBn.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "run/Internal.h"
#include "run/Run.h"
#include "run/Sweep.h"
#include "selection/GraphFamily.h"
#include "selection/Selection.h"

namespace files {

using app::IsChecked;
using app::SetText;
using app::TextOf;

namespace {

using namespace results;

int gFileVersion = 0;  // version code of the last results file read
// The data limits of the last results file read: its redraws sum them again from its rounded data.
struct DataLimits {
    double min = 0, max = 0;
};
DataLimits& readLimits()
{
    static DataLimits limits;
    return limits;
}

struct Version {
    const char* line;
    int code;
};
constexpr Version kVersions[] = {
    {"Orvalis v1.0", 1},       {"Orvalis v1.01", 101},    {"Orvalis v2.00", 200},    {"Orvalis v2.01", 201},
    {"Orvalis v2.02", 202},    {"Orvalis v2.03", 203},    {"Orvalis v2.04", 204},    {"Orvalis v2.05", 205},
    {"Orvalis v3.1.02", 3102}, {"Orvalis v3.2.01", 3201}, {"Orvalis v3.2.02", 3202}, {"Orvalis v3.4.11", 3411},
    {"Orvalis v3.5.02", 3502}, {"Orvalis v4.0.00", 4000}, {"Orvalis v4.0.01", 4001}, {"Orvalis v4.0.02", 4002},
    {"Orvalis v4.0.03", 4003}, {"Orvalis v4.0.04", 4004}, {"Orvalis v4.0.05", 4005}, {"Orvalis v4.0.06", 4006},
    {"Orvalis v4.0.07", 4007}, {"Orvalis v4.0.08", 4008}, {"Orvalis v4.1.08", 4108}, {"Orvalis v4.2.00", 4200},
    {"Orvalis v4.2.01", 4201}, {"Orvalis v4.3.01", 4301}, {"Orvalis v4.3.02", 4302}, {"Orvalis v4.4.00", 4400},
    {"Orvalis v4.6.13", 4613}, {"Orvalis v4.6.15", 4615}, {"Orvalis v4.6.16", 4616}, {"Orvalis v4.6.21", 4621},
};

struct GraphRow {
    const char* text;
    int type, sub;
};
// The graphs whose files this version reads back: the angle graphs of family 1, the Debye
// analysis, the intensity sweeps at a fixed angle, the series' terms and coefficients, the sweeps
// of efficiencies, asymmetry, albedo and scattered power, and the pictures and maps.
constexpr GraphRow kGraphs[] = {
    {"Intensity v. scattering angle", 1, 1},
    {"Phase function", 1, 2},
    {"Watts/sq. m. v. scattering angle", 1, 3},
    {"Differential cross-section v. angle", 1, 4},
    {"Contour 2-angle", 1, 5},
    {"Scattering matrix", 1, 6},
    {"CPDF", 1, 7},
    {"CIE plot", 1, 8},
    {"Intensity v. wavelength", 10, 1},
    {"Scattering matrix: wavelength", 10, 2},
    {"Debye analysis", 10, 10},
    {"Intensity v. radius", 11, 1},
    {"Intensity v. size parameter x", 11, 2},
    {"Intensity v. diameter", 11, 3},
    {"Intensity v. refractive index", 12, 1},
    {"Convergence", 13, 1},
    {"Mie An Bn", 13, 2},
    {"Debye R121", 13, 3},
    {"Qext/Qsca/Qabs v. radius", 14, 1},
    {"Cext/Csca/Cabs v. radius", 14, 2},
    {"Qext/Qsca/Qabs v. size x", 14, 3},
    {"Cext/Csca/Cabs v. size x", 14, 4},
    {"Qext/Qsca/Qabs v. diameter", 14, 5},
    {"Cext/Csca/Cabs v. diameter", 14, 6},
    {"Qback v. radius", 14, 7},
    {"Qback v. diameter", 14, 8},
    {"Qback v. size x", 14, 9},
    {"Qradar v. radius", 14, 10},
    {"Qradar v. diameter", 14, 11},
    {"Qradar v. size x", 14, 12},
    {"Cradar v. radius", 14, 14},
    {"Cradar v. diameter", 14, 15},
    {"Cradar v. size x", 14, 16},
    {"Qext/Qsca/Qabs v. wavelength", 15, 1},
    {"Cext/Csca/Cabs v. wavelength", 15, 2},
    {"Qback v. wavelength", 15, 9},
    {"Qradar v. wavelength", 15, 12},
    {"Cradar v. wavelength", 15, 16},
    {"Qext/Qsca/Qabs impulse response", 15, 13},
    {"Asymmetry g v. radius", 16, 1},
    {"Asymmetry g v. size x", 16, 2},
    {"Asymmetry g v. wavelength", 16, 3},
    {"Albedo v. radius", 17, 1},
    {"Albedo v. size x", 17, 2},
    {"Albedo v. wavelength", 17, 3},
    {"Scattered power v. radius", 18, 1},
    {"Scattered power v. diameter", 18, 2},
    {"Scattered power v. wavelength", 18, 3},
    {"Impulse response", 19, 1},
    {"Lee diagram: radius", 20, 1},
    {"Lee diagram: refractive index", 20, 2},
    {"Lee diagram: Mobius az", 20, 3},
    {"Lee diagram: Mobius h", 20, 4},
    {"Internal field", 21, 1},
    {"Map: angle v. RI of sphere", 22, 1},
    {"Map: angle v. RI of medium", 22, 2},
    {"Map: angle v. imaginary RI", 23, 1},
    {"Map: angle v. radius", 24, 1},
    {"Map: angle v. diameter", 24, 2},
    {"Map: angle v. size x", 24, 3},
    {"Map: angle v. wavelength", 25, 1},
    {"Map: Q v. RI & size x", 26, 1},
    {"Map: Q1 v. RI and size x", 26, 2},
    {"Map: RI v. size x", 26, 4},
    {"Map: Q v. Imag RI & size x", 27, 1},
    {"Map: Q v. Real RI & Imag RI", 28, 1},
    {"Map: Q v. radius & wavelength", 28, 2},
    {"Map: real RI v. imag RI", 28, 3},
    {"Map: C v. radius & wavelength", 28, 5},
    {"Map: Mobius shift v. h & az", 29, 1},
};

// The sweeps at a fixed angle whose files hold the amplitudes S1 and S2 of each point (three
// curves with a distribution of sizes).
bool amplitudeSweep(int type)
{
    return type == selection::FamilyWavelength || type == selection::FamilySize ||
           type == selection::FamilyRefractiveIndex;
}
// Every sweep this version reads back: the x axis is a size, a wavelength or an index, and the
// file holds one line per point.
bool anySweep(int type)
{
    return amplitudeSweep(type) || (type >= selection::FamilyConvergence && type <= selection::FamilyScatteredPower);
}
// The sweeps of one order's Mie or Debye coefficients over the size parameter: in our own
// layout their files hold the coefficients' dialog and the coefficients of each point.
bool coefficientSweep(int type, int sub)
{
    return type == selection::FamilyConvergence &&
           (sub == selection::convergence::MieAnBn || sub == selection::convergence::DebyeR121);
}
// The efficiencies against wavelength over a pulse's band: in our own layout its file holds the
// pulse, the spectra of the band and the responses in time in place of the points.
bool efficiencyImpulse(int type, int sub)
{
    return type == selection::FamilyEfficiencyVsWavelength && sub == selection::efficiencyWavelength::ImpulseResponse;
}
// The two scattering-matrix graphs: they draw from their amplitudes and compute no y data limits.
bool matrixGraph(int type, int sub)
{
    return (type == selection::FamilyAngle && sub == selection::angle::Matrix) ||
           (type == selection::FamilyWavelength && sub == selection::wavelength::Matrix);
}
// The angle matrix over a size distribution: its rows hold the averaged intensities, S11 and the
// amplitudes that carry the averaged ratios of the elements, which only our own layout has a
// place for.
bool distributionMatrix(int type, int sub, bool disperse)
{
    return disperse && type == selection::FamilyAngle && sub == selection::angle::Matrix;
}
// The Lee diagram over the sphere's index: its size item holds the index minimum (the box the
// scan starts from), and our own layout holds the sphere's radius after it.
bool leeIndexGraph(int type, int sub)
{
    return type == selection::FamilyLeeDiagram && sub == selection::lee::RefractiveIndex;
}
bool debyeAnalysisGraph(int type, int sub)
{
    return type == selection::FamilyWavelength && sub == selection::wavelength::DebyeAnalysis;
}
// The dot plot's settings in its dialog's order: texts, then the option, then the ticks.
struct AnalysisBoxes {
    std::array<QComboBox*, 4> lists;  // lowest and highest term, the graph, the chain's step
    std::array<QCheckBox*, 7> ticks;
    QLineEdit* labelN;
};
AnalysisBoxes analysisBoxes(app::MainWindow& w)
{
    auto* d = w.dlogDebyeSeq;
    return {{d->cboN1, d->cboN2, d->cboGraph, d->cboN3},
            {d->chkVector, d->chkRelativePhase, d->chkLabels, d->chkSquareSum, d->chkSum, d->chkColors, d->chkLog},
            d->txtLabelN};
}
// The value the coefficient graphs show, by the option of their dialog.
const char* coefficientShown(const app::dlogMieAnBn* d)
{
    if (IsChecked(d->optR121)) return "R121";
    if (IsChecked(d->optT21)) return "T21";
    if (IsChecked(d->optT12)) return "T12";
    return IsChecked(d->optAnBn) ? "AnBn" : "None";
}
// The curve set a sweep shows: the scattered power and the distribution runs keep theirs in the
// second set.
std::array<std::vector<double>*, 3> shownCurves(app::MainWindow& w, int type, bool disperse)
{
    return graph::SweepCurves(w, type, disperse);
}

// The sweeps and the maps, whose files hold the illumination (in our own layout) after the
// index range.
bool sweepOrMap(int type) { return anySweep(type) || results::MapFileFamily(type); }

// The intensity sweeps that show their amplitudes in a unit and may add a second panel: those
// over a size or an index, and the single-size sweep against wavelength.
bool panelSweep(int type, int sub)
{
    return amplitudeSweep(type) && !(type == selection::FamilyWavelength && sub != selection::wavelength::Intensity);
}
// The angle graphs drawn in watts from the incident intensity and distance of the incident-light
// dialog, whatever the unit.
bool incidentGraph(int type, int sub)
{
    return type == selection::FamilyAngle && (sub == selection::angle::Watts || sub == selection::angle::CrossSection);
}
// The graphs whose curves the unit of the intensity dialog forms from the amplitudes, and those
// of the incident-light dialog.
bool unitGraph(int type, int sub)
{
    return (type == selection::FamilyAngle && sub == selection::angle::Intensity) || incidentGraph(type, sub) ||
           panelSweep(type, sub);
}
// The second panel a sweep shows under its intensities.
const QString kPanelPolarisation = QStringLiteral("Intensity + Polarisation");
const QString kPanelPhase = QStringLiteral("Intensity + Phase");
const QString kPanelNone = QStringLiteral("Intensity");
const QString kUnitWatts = QStringLiteral("Watts/sq.m.");
// The boxes of the incident intensity and the distance that a graph in "Watts/sq.m." takes: the
// angle graph those of the incident-light dialog, the sweeps those of the unit's own dialog.
graph::IncidentDialog* unitBoxes(app::MainWindow& w, int type)
{
    if (type == selection::FamilyAngle) return w.dlogIncident;
    return w.dlogIntensity;
}
// The unit a file of 4.6.16, which holds none, comes back in: reading it in a window as it starts
// leaves the start-up's |S|^2, and the graphs of watts and of the cross-section take an incident
// intensity of 1 at a distance of 1. Any other unit needs our own layout.
bool unitAsRead(app::MainWindow& w)
{
    if (incidentGraph(w.GraphType, w.GraphSubType)) {
        const graph::IncidentDialog* b = unitBoxes(w, w.GraphType);
        return TextOf(b->txtIncidentPD) == "1" && TextOf(b->txtDistance) == "1";
    }
    return IsChecked(w.dlogIntensity->optStheta2);
}
// 1e-6 over the volume of a sphere of radius r micrometres: the factor of intensities per volume.
double perVolume(double r)
{
    const double V = 4.0 / 3.0 * numerics::kPi * std::pow(1e-6 * r, 3);
    return V > 0 && std::isfinite(V) ? 1e-6 / V : 0;
}

const GraphRow* graphRow(const QString& text)
{
    for (const GraphRow& r : kGraphs)
        if (text == QLatin1String(r.text)) return &r;
    return nullptr;
}

const QStringList kSdNames = {"Marshall-Palmer", "Power law", "Weibull", "Gamma", "Log-normal", "Normal"};

// The whole content of a file, parsed and checked, before anything is applied.
struct Parsed {
    int version = 0;
    QString graph, sphere, medium, method, rays;
    bool descriptions = true;  // the file holds the sphere's and medium's descriptions (from 2.01)
    bool beamTexts = false, beamModifiers = false, beamLock = false;  // the beam items the file holds
    int graphType = 0, graphSub = 0;
    bool disperse = false;
    QString distrib, sd, sizes;
    QStringList distValues;  // the values of a distribution's own dialog
    QString sphereKey;
    QStringList sphereValues;
    QString mediumKey;
    QStringList mediumValues;
    QString waves, lambda, sizeKey, radius, refractReal, refractImag, xmin, xmax, step;
    QString spectrumKey, blackBody, sunElevation, bandMin, bandMax;
    QString ymin, ymax, yscale;
    double ydataMin = 0, ydataMax = 0;
    int first = 0, last = 0;
    bool xLog = false;
    QString angle;                             // the fixed angle of a sweep
    bool ampPhase = false, polarPlot = false;  // display flags of the sweeps over size and index
    // Our own layout: the unit of the intensities (with the incident intensity and distance of
    // "Watts/sq.m."), the second panel of a sweep, and the intensities per volume of a size sweep.
    QString unit, unitIncident, unitDistance, panel;
    bool constantVolume = false;
    bool eyeSensitivity = false;  // the colours of the wavelengths follow the eye's sensitivity
    // The Debye terms of "Multiple": a stepped range (its three texts) or the selected orders.
    bool multiple = false, raysStep = false;
    QString pMin, pStep, pMax;
    std::vector<int> orders;
    // The Mobius shift: the sun's elevation and azimuth, and the radius boxes.
    bool mobius = false;
    QString elevation, azimuth, mobiusRadius, rmax, rstep;
    // The Gaussian beam: the dialog's texts (focus x, y, z, half-width, tilt) and its modifiers.
    bool gaussian = false, multBeams = false, centralBeam = false, lock = false;
    bool topHat = false;  // the same block for the top-hat beam
    std::array<QString, 5> beam;
    ModelBlock model;
    UserMaterial user1, user2;
    double qsca = 0;
    results::MapBlocks maps;                     // the grids of the Lee diagrams and maps
    results::FieldBlock field;                   // the internal field
    results::ImpulseBlock impulse;               // the impulse response
    results::EfficiencyImpulseBlock effImpulse;  // the impulse response of the efficiencies
    int rowsPerAngle = 0;                        // 0: one wavelength
    QString coefOrder, coefShown;                // the coefficient graphs: the order and the value shown
    bool coefTE = false;
    // The Debye analysis: its dialog's lists and ticks, and the term range of its run.
    std::array<QString, 4> analysisLists;
    std::array<bool, 7> analysisTicks{};
    bool analysisIntensity = false;
    QString analysisLabelN, analysisPol;
    int analysisN1 = 0, analysisN2 = 0;
    std::vector<std::vector<double>> rows;
};

// ---- writing

QString sphereKeyword(app::MainWindow& w, QStringList& values)
{
    if (IsChecked(w.mnuRI_Segelstein)) {
        values << QString::number(IsChecked(w.dlogSegelstein->chkRI_Complex) ? 1 : 0);
        return "Segelstein";
    }
    if (IsChecked(w.mnuRI_KayeLaby)) return "KayeLaby";
    if (IsChecked(w.mnuRI_Vacuum1)) return "Vacuum1";
    if (IsChecked(w.mnuRI_Fixed1)) {
        values << platform::BoxNumberText(TextOf(w.txtRefractReal))
               << ImaginaryText(platform::BoxNumberText(TextOf(w.txtRefractImag)));
        return "Fixed1";
    }
    if (IsChecked(w.mnuRI_Au)) return "Gold";
    if (IsChecked(w.mnuRI_Ag)) return "Silver";
    if (IsChecked(w.mnuRI_Cu)) return "Copper";
    if (IsChecked(w.mnuRI_IAPWS)) {
        values << platform::BoxNumberText(TextOf(w.dlogTemp->txtTemp))
               << platform::BoxNumberText(TextOf(w.dlogTemp->txtDensity))
               << QString::number(IsChecked(w.dlogTemp->chkRI_Complex) ? 1 : 0);
        return "IAPWS";
    }
    if (IsChecked(w.mnuRI_File1)) return "File1";
    return OtherSphereMaterial(w, values);
}

QString mediumKeyword(app::MainWindow& w, QStringList& values)
{
    if (IsChecked(w.mnuRI_Vacuum2)) return "Vacuum2";
    if (IsChecked(w.mnuRI_Segelstein2)) return "Water2 Segelstein";
    if (IsChecked(w.mnuRI_Fixed2)) {
        values << platform::BoxNumberText(TextOf(w.txtRefractMedium));
        return "Fixed2";
    }
    if (IsChecked(w.mnuRI_File2)) return "File2";
    return OtherMediumMaterial(w, values);
}

// The spectrum of the sun at an elevation: one item, the elevation's text after this.
const QString kSunElevation = QStringLiteral("Sun elevation = ");

QString spectrumKeyword(app::MainWindow& w)
{
    if (IsChecked(w.mnuSpectrumLee)) return "Sun (Lee)";
    if (IsChecked(w.mnuSpectrumWernand)) return "Sun (Wernand)";
    if (IsChecked(w.mnuSpectrumWernand2))
        return kSunElevation + platform::BoxNumberText(TextOf(w.dlogWernand->txtElevation));
    if (IsChecked(w.mnuSpectrumFlat)) return "Flat";
    if (IsChecked(w.mnuSpectrumBlackBody)) return "Black body";
    if (IsChecked(w.mnuSpectrumFile)) return "Spectrum file";
    return QString();
}

// The Debye-term line holds "Multiple" or a term the box takes: a number within the terms the
// series sums.
bool termLineValid(const QString& text)
{
    if (text == "Multiple") return true;
    const QString t = boxTrimmed(text);
    const platform::LeadingNumber n = platform::ParseLeadingNumber(t);
    return n.found && n.length == t.size() && std::abs(n.value) <= debye::kMaxDebyeTerm;
}

// A sphere's or medium's description as long as a line of the window shows it: the names the
// window makes are far shorter, and a hand-made line of megabytes would go whole into every
// caption and every file saved after it.
constexpr qsizetype kMaxDescriptionLength = 200;
QString descriptionLine(const QString& text) { return text.left(kMaxDescriptionLength); }

// A count of wavelengths above one: a number, or one of the named sets.
bool severalWavelengths(const QString& waves)
{
    return waves == "RGB" || waves == "High" || waves == "Med." || waves == "Low" || platform::Val(waves) > 1;
}
// The count of wavelengths as the run takes it: a named set as it stands, a number as the whole
// count the run rounds it to ("3,5" ran as 4 wavelengths).
QString wavelengthCountText(const QString& text)
{
    const double n = platform::BoxValue(text);
    if (!platform::HoldsNumber(text) || n == std::floor(n)) return platform::BoxNumberText(text);
    return platform::PlainNumber(platform::RoundHalfEven(n));
}
const QString kEyeSensitivity = QStringLiteral("Eye sensitivity");
const QString kPlainColours = QStringLiteral("Plain colours");

// Rows per angle of the colour-sum table (0: the table of one wavelength).
int colourRows(int numWavelengths) { return numWavelengths <= 1 ? 0 : numWavelengths > 7 ? 3 : numWavelengths; }

// What this version cannot put down in a file that reads back to the same state; "" when it can.
QString unsupported(app::MainWindow& w, QStringList& sv, QStringList& mv)
{
    if (!graphRow(TextOf(w.cboGraph))) return "this graph";
    if (const QString why = ModelUnsavable(w); !why.isEmpty()) return why;
    if (TakesTerms(w.CalcType) && TextOf(w.cboRays) == "Multiple" && !IsChecked(w.dlogP->chkMultStep)) {
        int n = 0;
        for (int q = 0; q <= 50; ++q) n += q < int(w.RaySelected.size()) && w.RaySelected[std::size_t(q)] == 1;
        if (n == 0) return "no Debye term selected";
    }
    // A beam is held by the illumination blocks of the angle graphs, the impulse response, and
    // (in our own layout) the sweeps and the maps. The internal field is of a plane wave only.
    if (!IsChecked(w.mnuPlaneWave) && !(IsChecked(w.mnuGaussian) || IsChecked(w.mnuTopHat))) return "this illumination";
    if (!IsChecked(w.mnuPlaneWave) && !(w.GraphType == selection::FamilyAngle ||
                                        w.GraphType == selection::FamilyImpulseResponse || sweepOrMap(w.GraphType)))
        return "this illumination";
    if (!OwnMaterials(w.CalcType) && sphereKeyword(w, sv).isEmpty()) return "this sphere material";
    if (!OwnMaterials(w.CalcType) && mediumKeyword(w, mv).isEmpty()) return "this medium material";
    if (spectrumKeyword(w).isEmpty() && w.NumWavelengths > 1) return "this spectrum";
    const int g = w.GraphType;
    if (amplitudeSweep(g)) {
        // Our own layout names the second panel of the intensity sweeps; the other sweeps show none.
        if (!panelSweep(g, w.GraphSubType) && (IsChecked(w.mnuIntPol) || IsChecked(w.mnuAmpPhase)))
            return "this second panel";
        // No run forms this matrix over a distribution (it is refused), but the window can be
        // switched to one after a run of one size: its amplitudes are not the distribution's.
        if (g == selection::FamilyWavelength && w.GraphSubType == selection::wavelength::Matrix &&
            !IsChecked(w.optMono))
            return "this graph over a size distribution";
    }
    if (g == selection::FamilyInternalField) return results::FieldUnsupported(w);
    if (g == selection::FamilyImpulseResponse) return results::ImpulseUnsupported(w);
    if (efficiencyImpulse(g, w.GraphSubType)) return results::EfficiencyImpulseUnsupported(w);
    if (const QString m = results::MapUnsupported(w); !m.isEmpty()) return m;
    if (anySweep(g)) {
        if (w.XFirst < 0 || w.XLast < w.XFirst || w.XLast > kMaxSweepIndex) return "an empty graph";
    } else if (w.CalcFirst < 0 || w.CalcLast < w.CalcFirst || w.CalcLast > kMaxAngleIndex) {
        return "an empty graph";
    }
    return QString();
}

// The version the file is written in: our own layout only where 4.6.16 has no place for what
// the window holds.
int layoutOf(app::MainWindow& w)
{
    if (ModelNeedsOwnLayout(w)) return kOwnLayout;
    // A coated or inhomogeneous sphere over a size distribution or with the Mobius shift.
    if (OwnMaterials(w.CalcType) && (!IsChecked(w.optMono) || IsChecked(w.mnuMobius))) return kOwnLayout;
    const int g = w.GraphType, sub = w.GraphSubType;
    if (unitGraph(g, sub) && !unitAsRead(w)) return kOwnLayout;
    if (panelSweep(g, sub) &&
        (IsChecked(w.mnuIntPol) || (g == selection::FamilyWavelength && IsChecked(w.mnuAmpPhase))))
        return kOwnLayout;
    if (g == selection::FamilySize && IsChecked(w.mnuConstantVolume)) return kOwnLayout;
    if (distributionMatrix(g, sub, !IsChecked(w.optMono))) return kOwnLayout;
    if (leeIndexGraph(g, sub)) return kOwnLayout;
    if (IsChecked(w.mnuEyeSensitivity) && severalWavelengths(TextOf(w.cboWave)) &&
        g != selection::FamilyImpulseResponse && g != selection::FamilyInternalField)
        return kOwnLayout;
    if (!IsChecked(w.mnuPlaneWave) && sweepOrMap(w.GraphType)) return kOwnLayout;
    if (coefficientSweep(w.GraphType, w.GraphSubType) || debyeAnalysisGraph(w.GraphType, w.GraphSubType) ||
        efficiencyImpulse(w.GraphType, w.GraphSubType))
        return kOwnLayout;
    return 4616;
}

bool finish(app::MainWindow& w, platform::TextWriter& t, Writer& o, bool table = true);

}  // namespace

bool Save_Data(app::MainWindow& w)
{
    // Every control the file takes a value from is checked against the run's before it is kept.
    const app::ControlReads reads;
    QStringList sv, mv;
    const QString why = unsupported(w, sv, mv);
    if (!why.isEmpty()) {
        platform::dialogs().MsgBox("Results with " + why + " cannot be saved in this version.", platform::vbOKOnly,
                                   "Save results");
        return false;
    }
    platform::TextWriter t;
    if (!t.open(w.SelectedFileName)) {
        platform::dialogs().MsgBox("The file " + w.SelectedFileName + " could not be written.", platform::vbOKOnly,
                                   "Save results");
        return false;
    }
    Writer o(t);
    sv.clear();
    mv.clear();
    const int version = layoutOf(w);
    t.PrintLine(version >= kOwnLayout ? kOwnVersionLine : "Orvalis v4.6.16");
    o.text(TextOf(w.cboGraph));
    o.text(w.Sphere);
    o.text(w.Medium);
    WriteUserMaterial(w, o, 1);
    WriteUserMaterial(w, o, 2);
    o.text(TextOf(w.cboType));
    // A method without terms leaves the hidden box as it was: a text there that is no term
    // played no part in the run and is written as term 0, so that the file reads back.
    const QString term = platform::BoxNumberText(TextOf(w.cboRays));
    const bool noTerm = !TakesTerms(w.CalcType) && !termLineValid(term);
    o.text(noTerm ? QStringLiteral("0") : term);
    if (TakesTerms(w.CalcType) && TextOf(w.cboRays) == "Multiple") {
        // The terms of "Multiple ray paths": a stepped range, or the count and the selected orders.
        if (IsChecked(w.dlogP->chkMultStep)) {
            o.text("Step");
            o.box(TextOf(w.dlogP->txtPmin));
            o.box(TextOf(w.dlogP->txtPstep));
            o.box(TextOf(w.dlogP->txtPmax));
        } else {
            std::vector<int> orders;
            for (int q = 0; q <= 50; ++q)
                if (q < int(w.RaySelected.size()) && w.RaySelected[std::size_t(q)] == 1) orders.push_back(q);
            t.PrintNumber(double(orders.size()));
            t.EndLine();
            for (int q : orders) {
                t.PrintNumber(double(q));
                t.EndLine();
            }
        }
    }
    auto beamBlock = [&] {
        const auto* d = w.dlogGaussianBeam;
        o.text(IsChecked(w.mnuGaussian) ? "Gaussian beam" : "Top hat");
        for (const QLineEdit* e : {d->txtBeamXF, d->txtBeamYF, d->txtBeamZF, d->txtBeamWo, d->txtPhi}) o.box(TextOf(e));
        o.text(IsChecked(w.mnuMultBeams) ? "Multiple beams" : "Single beam");
        o.text(IsChecked(w.mnuCentralBeam) ? "Central beam" : "No central beam");
        o.text(IsChecked(d->chkLock) ? "Lock" : "Not Lock");
    };
    if (w.GraphType == selection::FamilyInternalField) {
        // The whole picture's file ends with its grid; our own layout holds the illumination
        // before it, always the plane wave the field is formed for.
        if (version >= kOwnLayout) o.text("Plane wave");
        results::WriteFieldBlock(w, t);
        return finish(w, t, o, false);
    }
    WriteModel(w, o, version);
    // The coated and inhomogeneous spheres keep their materials in their own block; their
    // Mobius shift and size distribution have a place in our own layout only.
    const bool distributionBlocks = !OwnMaterials(w.CalcType) || version >= kOwnLayout;
    if (distributionBlocks && IsChecked(w.mnuMobius)) {
        o.text("Mobius");
        o.box(TextOf(w.dlogMobius->txtSunElevation));
        o.box(TextOf(w.dlogMobius->txtAzimuth));
        o.box(TextOf(w.txtRadius));
        o.box(TextOf(w.txtRmax));
        o.box(TextOf(w.txtRstep));
    }
    if (distributionBlocks && !IsChecked(w.optMono)) {
        o.text("Disperse");
        const QString d = TextOf(w.cboDistrib);
        o.text(d);
        if (kSdNames.contains(d)) {
            o.box(TextOf(w.cboSD));
            o.box(TextOf(w.cboN));
        }
        WriteDistribution(w, o, d);
    }
    if (!OwnMaterials(w.CalcType)) {
        o.text(sphereKeyword(w, sv));
        for (const QString& v : sv) o.text(v);
        o.text(mediumKeyword(w, mv));
        for (const QString& v : mv) o.text(v);
        // The medium's box is the run's as the report names it: a number put there under a
        // material chosen (pasted, with no key pressed) is not what the results were run with.
        TextOf(w.txtRefractMedium);
    }
    o.text(wavelengthCountText(TextOf(w.cboWave)));
    o.box(TextOf(w.txtLambda));
    if (results::AngleInPlaceOfSize(w.GraphType, w.GraphSubType)) {
        o.box(TextOf(w.txtAngle));
    } else {
        o.text(IsChecked(w.mnuDiameter) ? "Diameter" : IsChecked(w.mnuRadiusX) ? "x" : "Radius");
        o.box(TextOf(w.txtRadius));
        if (version >= kOwnLayout && leeIndexGraph(w.GraphType, w.GraphSubType)) o.box(TextOf(w.txtAngle));
    }
    o.box(TextOf(w.txtRefractReal));
    o.text(ImaginaryText(platform::BoxNumberText(TextOf(w.txtRefractImag))));
    o.box(TextOf(w.txtXmin));
    o.box(TextOf(w.txtXmax));
    o.box(TextOf(w.cboStep));
    if (w.GraphType == selection::FamilyImpulseResponse) {
        // The pulse, the ranges and the illumination, then the map; the file ends with it.
        results::WriteImpulseHead(w, t);
        if (IsChecked(w.mnuPlaneWave)) o.text("Plane wave");
        else beamBlock();
        results::WriteImpulseMap(w, t);
        return finish(w, t, o, false);
    }
    const QString spectrum = spectrumKeyword(w);
    o.text(spectrum.isEmpty() ? "Other" : spectrum);
    if (spectrum == "Black body") o.box(TextOf(w.dlogBlackBody->txtBlackBody));
    o.box(TextOf(w.dlogSpectrumBand->txtSpectrumMin));
    o.box(TextOf(w.dlogSpectrumBand->txtSpectrumMax));
    // Our own layout: whether the colours of the wavelengths follow the eye's sensitivity.
    if (version >= kOwnLayout && severalWavelengths(TextOf(w.cboWave)))
        o.text(IsChecked(w.mnuEyeSensitivity) ? kEyeSensitivity : kPlainColours);
    const QString ymin = TextOf(w.cboYmin), ymax = TextOf(w.cboYmax);
    if (ymin == "Automatic") o.text(ymin);
    else o.number(platform::BoxValue(ymin));
    if (ymax == "Automatic") o.text(ymax);
    else o.number(platform::BoxValue(ymax));
    // The limits a redraw sums again from the file's data differ from the file's own in the last
    // digits the data were rounded to: those of the file read stand for them.
    auto limit = [](double now, double read) {
        return std::fabs(now - read) <= 1e-12 * std::max(std::fabs(now), std::fabs(read)) ? read : now;
    };
    // A map and a scattering matrix compute no y data limits: the variables hold what the graph
    // before them left, which their file must not carry (New plot on the file's settings would
    // write others).
    const bool noLimits = results::MapFileFamily(w.GraphType) || matrixGraph(w.GraphType, w.GraphSubType);
    o.number(noLimits ? 0.0 : limit(w.YDataMin, readLimits().min));
    o.number(noLimits ? 0.0 : limit(w.YDataMax, readLimits().max));
    o.text(IsChecked(w.optLog) ? "Log" : "Linear");
    auto at = [](const std::vector<double>& v, int j) { return j >= 0 && j < int(v.size()) ? v[j] : 0.0; };
    // Our own layout: the unit the intensities are shown in.
    auto unit = [&] {
        if (version < kOwnLayout || !unitGraph(w.GraphType, w.GraphSubType)) return;
        const auto* d = w.dlogIntensity;
        if (IsChecked(d->optWatts) || incidentGraph(w.GraphType, w.GraphSubType)) {
            const graph::IncidentDialog* b = unitBoxes(w, w.GraphType);
            o.text(kUnitWatts);
            o.box(TextOf(b->txtIncidentPD));
            o.box(TextOf(b->txtDistance));
        } else {
            o.text(IsChecked(d->optStheta) ? "|S|" : "|S|^2");
        }
    };
    // Our own layout: the sweeps and the maps hold their illumination after the index range.
    auto illumination = [&] {
        if (version < kOwnLayout || !sweepOrMap(w.GraphType)) return;
        if (IsChecked(w.mnuPlaneWave)) o.text("Plane wave");
        else beamBlock();
    };
    if (anySweep(w.GraphType)) {
        // The pair the run swept, as it stands: saving changes nothing.
        o.text(IsChecked(w.mnuXStepLog) ? "xLog" : "xLin");
        o.numbers(w.XFirst, w.XLast);
        illumination();
        o.box(TextOf(w.txtAngle));
        const int g = w.GraphType;
        const bool disp = IsChecked(w.optDisp);
        if (g == selection::FamilySize || g == selection::FamilyRefractiveIndex) {
            o.text(IsChecked(w.mnuAmpPhase) ? "Amp + Phase" : "Blank 1");
            o.text(IsChecked(w.mnuPolarPlot) ? "Polar plot" : "Blank 2");
        }
        if (version >= kOwnLayout && panelSweep(g, w.GraphSubType)) {
            // The second panel, the unit, and for a size sweep the weighting of its intensities.
            o.text(IsChecked(w.mnuIntPol) ? kPanelPolarisation : IsChecked(w.mnuAmpPhase) ? kPanelPhase : kPanelNone);
            unit();
            if (g == selection::FamilySize) o.text(IsChecked(w.mnuConstantVolume) ? "Constant volume" : "Per sphere");
        }
        if (efficiencyImpulse(g, w.GraphSubType)) {
            results::WriteEfficiencyImpulse(w, t);
            return finish(w, t, o, false);
        }
        if (debyeAnalysisGraph(g, w.GraphSubType)) {
            // The dot plot's settings, the term range the run kept, then the whole series and
            // each term's amplitudes (entry p + 1 is term p).
            const AnalysisBoxes b = analysisBoxes(w);
            for (const QComboBox* l : b.lists) o.box(TextOf(l));
            o.text(IsChecked(w.dlogDebyeSeq->optIntensity) ? "Intensity" : "N");
            for (const QCheckBox* k : b.ticks) o.number(IsChecked(k) ? 1 : 0);
            o.box(TextOf(b.labelN));
            o.text(TextOf(w.cboPol));  // the polarisation the dots show
            o.numbers(w.DebyeAnalysisN1, w.DebyeAnalysisN2);
            auto amp = [](const numerics::AmplitudeArray& a, std::size_t k, int c) {
                return k < a.size() ? a[k][std::size_t(c)] : 0.0;
            };
            for (std::size_t k = 0; k <= std::size_t(w.DebyeAnalysisN2) + 1; ++k)
                o.numbers(amp(w.S1Aux, k, 0), amp(w.S1Aux, k, 1), amp(w.S2Aux, k, 0), amp(w.S2Aux, k, 1));
        } else if (coefficientSweep(g, w.GraphSubType)) {
            // The order, the polarisation and the value shown, then the six curves of a point.
            const auto* d = w.dlogMieAnBn;
            o.box(TextOf(d->Text1));
            o.text(IsChecked(d->optTE) ? "TE" : "TM");
            o.text(coefficientShown(d));
            for (int j = w.XFirst; j <= w.XLast; ++j)
                o.numbers(at(w.CoefCurveRe, j), at(w.CoefCurveIm, j), at(w.T21CurveRe, j), at(w.T21CurveIm, j),
                          at(w.T12CurveRe, j), at(w.T12CurveIm, j));
        } else if (amplitudeSweep(g) && !disp) {
            auto part = [](const numerics::AmplitudeArray& a, int j, int c) {
                return j >= 0 && j < int(a.size()) ? a[std::size_t(j)][std::size_t(c)] : 0.0;
            };
            for (int j = w.XFirst; j <= w.XLast; ++j)
                o.numbers(part(w.SweepS1, j, 0), part(w.SweepS1, j, 1), part(w.SweepS2, j, 0), part(w.SweepS2, j, 1));
        } else {
            // The curves the graph shows: the distribution's intensities and the scattered power
            // per point are in the second set (the first holds the power's angles).
            const auto c = shownCurves(w, g, disp);
            for (int j = w.XFirst; j <= w.XLast; ++j) o.numbers(at(*c[0], j), at(*c[1], j), at(*c[2], j));
        }
        return finish(w, t, o);
    }
    o.numbers(w.CalcFirst, w.CalcLast);
    if (results::MapFileFamily(w.GraphType)) {
        illumination();
        results::WriteMapBlocks(w, t);
        return finish(w, t, o);
    }
    // Family 1: the plane-wave line or the beam block, then the table.
    if (IsChecked(w.mnuPlaneWave)) {
        // The Qsca of the results on hand: an input changed and put back since clears QscaResult.
        o.number(w.RunQsca);
    } else {
        beamBlock();
    }
    unit();
    const int rows = colourRows(w.NumWavelengths);
    auto amp = [](const numerics::AmplitudeArray& a, int j, int c) { return j < int(a.size()) ? a[j][c] : 0.0; };
    auto sum = [](const run::DoubleGrid& g, int k, int j) { return k < g.rows && j < g.cols ? g(k, j) : 0.0; };
    const bool disperseMatrix = distributionMatrix(w.GraphType, w.GraphSubType, IsChecked(w.optDisp));
    for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
        if (rows == 0) {
            if (disperseMatrix)
                o.numbers(at(w.Curve1, j), at(w.Curve2, j), at(w.Curve3, j), at(w.MuellerS11, j), amp(w.S1Amp, j, 0),
                          amp(w.S1Amp, j, 1), amp(w.S2Amp, j, 0), amp(w.S2Amp, j, 1));
            else if (IsChecked(w.optDisp)) o.numbers(at(w.Curve1, j), at(w.Curve2, j), at(w.Curve3, j));
            else o.numbers(amp(w.S1Amp, j, 0), amp(w.S1Amp, j, 1), amp(w.S2Amp, j, 0), amp(w.S2Amp, j, 1));
        } else {
            for (int k = 1; k <= rows; ++k) o.numbers(sum(w.ColourSumPerp, k, j), sum(w.ColourSumPar, k, j));
        }
    }
    return finish(w, t, o);
}

namespace {

using namespace results;

// The S1/S2 report that may close any file, then the commit of the whole.
bool finish(app::MainWindow& w, platform::TextWriter& t, Writer& o, bool table)
{
    auto amp = [](const numerics::AmplitudeArray& a, int j, int c) {
        return j >= 0 && j < int(a.size()) ? a[j][c] : 0.0;
    };
    if (table && IsChecked(w.mnuS1S2)) {
        t.PrintLine("");
        t.PrintLine("Real and imaginary values of S1 and S2");
        const double step = platform::BoxValue(TextOf(w.cboStep));
        for (int j = w.CalcFirst; j <= w.CalcLast; ++j)
            o.numbers((j - 1) * step, amp(w.S1Amp, j, 0), amp(w.S1Amp, j, 1), amp(w.S2Amp, j, 0), amp(w.S2Amp, j, 1));
    }
    // The results of a stopped run end with its mark, after an empty line: every reader stops
    // at the end of the tables it counts, or at an empty line.
    if (w.RunStopped) {
        t.PrintLine("");
        t.PrintLine(kStoppedMark);
    }
    if (const app::ControlReads* reads = app::ControlReads::current(); reads && !SettingsAsDrawn(w, *reads)) {
        t.cancel();
        return false;
    }
    // A sweep's file names its points by its x range and step: a redraw of part of the sweep
    // holds other points than they make (the range read back would spread the rows over it).
    if (anySweep(w.GraphType) && !efficiencyImpulse(w.GraphType, w.GraphSubType)) {
        const bool logSteps = IsChecked(w.mnuXStepLog) && w.GraphType != selection::FamilyRefractiveIndex;
        const double xMin = platform::BoxValue(TextOf(w.txtXmin)), xMax = platform::BoxValue(TextOf(w.txtXmax));
        const auto points = run::SweepPointsOf(logSteps, xMin, xMax, platform::BoxValue(TextOf(w.cboStep)));
        if (!points || w.XLast > points->XLast || xMin != w.RunXMin || xMax != w.RunXMax) {
            t.cancel();
            platform::dialogs().MsgBox(
                "Results with a sweep shown over part of its x range cannot be saved in this version.",
                platform::vbOKOnly, "Save results");
            return false;
        }
    }
    if (!t.commit()) {
        platform::dialogs().MsgBox("The file " + w.SelectedFileName + " could not be written; it is unchanged.",
                                   platform::vbOKOnly, "Save results");
        return false;
    }
    if (w.OverplotFlag == 1) w.OverplotFlag = 0;
    return true;
}

// Whether the last line of the file that is not empty is the mark of a stopped run.
// Whether the lines after the tables the parser read hold the mark of a stopped run. The writer
// puts it last; a line added after it (a note typed at the end) leaves the results those of a
// run that was stopped all the same.
bool stoppedMarkAfter(platform::TextReader& r)
{
    while (!r.atEnd()) {
        const std::optional<QString> line = r.ReadLine();
        if (!line) break;
        if (line->trimmed() == QLatin1String(kStoppedMark)) return true;
    }
    return false;
}

int versionCode(const QString& line)
{
    // The line of our own layout, beside the versions of the table.
    if (line == QLatin1String(kOwnVersionLine)) return kOwnLayout;
    for (const Version& v : kVersions)
        if (line == QLatin1String(v.line)) return v.code;
    return 0;
}

// Parses a whole file; throws ReadError naming the line on any fault.
Parsed parse(app::MainWindow& w, platform::TextReader& r)
{
    Parsed p;
    Cursor c(r);
    const QString first = r.atEnd() ? QString() : c.item();
    p.version = versionCode(first);
    if (p.version == 0) {
        if (first.left(7) == "Orvalis")
            throw ReadError(
                "This file has been generated by a newer version of Orvalis\rPlease obtain the latest "
                "version of Orvalis from:\rhttps://orvalis.invalid/download");
        throw ReadError("The selected file is not a valid Orvalis file");
    }
    // Each block is read by the gate of the version that brought it in; the oldest files hold the
    // graph alone, or from 2.00 on the method and the ray order before it, and no descriptions.
    const int v = p.version;
    if (v < 201) {
        p.descriptions = false;
        p.method = v == 200 ? c.item() : TextOf(w.cboType);
        p.rays = v == 200 ? c.item() : TextOf(w.cboRays);
    }
    p.graph = c.item();
    if (p.graph == "Lee diagram") p.graph = "Lee diagram: radius";
    if (p.graph == "Map: angle v. refractive index") p.graph = "Map: angle v. RI of sphere";
    const GraphRow* g = graphRow(p.graph);
    if (!g || w.cboGraph->findText(p.graph) < 0) throw ReadError("Error in Graph Type");
    p.graphType = g->type;
    p.graphSub = g->sub;
    if (v >= 201) {
        p.sphere = descriptionLine(c.item());
        p.medium = descriptionLine(c.item());
        p.user1 = ParseUserMaterial(c, 1, v >= 204);
        p.user2 = ParseUserMaterial(c, 2, v >= 204);
        p.method = c.item();
    }
    if (p.method == "Mie scattering") p.method = "Mie";
    if (p.method == "Debye series") p.method = "Debye";
    // The methods no list offers are reached by their stored text alone; any other text the list
    // lacks belongs to a mode that is off (or to no version) and stops the reading.
    if (w.cboType->findText(p.method) < 0 && !selection::InNoMethodList(p.method))
        c.fail("unknown method \"" + platform::Excerpt(p.method) + "\"");
    if (v >= 201) p.rays = c.item();
    const int method = MethodCodeOf(p.method);
    const bool debyeMethod = TakesTerms(method);
    // The terms of "Multiple": with "Debye" from 2.01 on, with the ray methods from 3.2.01 on.
    const bool terms = v >= 201 && (method == run::MethodDebye || v > 3102);
    if (debyeMethod && terms && p.rays == "Multiple") {
        p.multiple = true;
        const QString k = c.item();
        if (k == "Step") {
            p.raysStep = true;
            p.pMin = c.numberText(0, debye::kMaxDebyeTerm);
            p.pStep = c.numberText(1, debye::kMaxDebyeTerm);
            p.pMax = c.numberText(0, debye::kMaxDebyeTerm);
            if (platform::Val(p.pMax) < platform::Val(p.pMin)) c.fail("the range of Debye terms is reversed");
        } else {
            numberOf(c, k);
            const double n = platform::Val(k);
            if (n < 1 || n > 51 || n != std::floor(n)) c.fail("a count of Debye terms from 1 to 51 was expected");
            for (int i = 0; i < int(n); ++i) {
                const int q = c.whole(0, 50);
                if (!p.orders.empty() && q <= p.orders.back()) c.fail("the Debye terms must rise");
                p.orders.push_back(q);
            }
        }
    } else if ((debyeMethod || v >= 200) && !termLineValid(p.rays)) {
        // The box is hidden for a method without terms, but it keeps what the file gives it.
        c.fail("a Debye term was expected");
    }
    // The Gaussian beam's texts and modifiers, after its keyword.
    // Before 4.0.00 the keyword stands alone; the modifiers came with 4.0.03, the lock with 4.0.06.
    auto gaussianBlock = [&] {
        p.gaussian = true;
        p.beamTexts = v >= 4000;
        p.beamModifiers = v > 4002;
        p.beamLock = v > 4005;
        if (!p.beamTexts) return;
        for (int i = 0; i < 5; ++i) p.beam[std::size_t(i)] = c.numberText(i == 3 ? kTiny : -kHuge, kHuge);
        if (p.beamModifiers) {
            const QString mult = c.item();
            if (mult != "Multiple beams" && mult != "Single beam")
                c.fail("\"Multiple beams\" or \"Single beam\" was expected");
            const QString central = c.item();
            if (central != "Central beam" && central != "No central beam")
                c.fail("\"Central beam\" or \"No central beam\" was expected");
            p.multBeams = mult == "Multiple beams";
            p.centralBeam = central == "Central beam";
        }
        if (p.beamLock) {
            const QString lock = c.item();
            if (lock != "Lock" && lock != "Not Lock") c.fail("\"Lock\" or \"Not Lock\" was expected");
            p.lock = lock == "Lock";
        }
    };
    // A beam's block after its keyword; a top-hat beam is offered to the modified Young method
    // alone.
    auto beamKeyword = [&](const QString& k) {
        p.topHat = k == "Top hat";
        if (p.topHat && method != run::MethodYoungMod) c.fail("a top-hat beam needs the method \"Young mod\"");
        gaussianBlock();
    };
    if (p.graphType == selection::FamilyInternalField) {
        if (p.version < 4616) c.fail("an internal field of this version holds no field");
        if (p.version >= kOwnLayout) {
            // The field is formed for an incident plane wave: a file naming a beam describes a
            // field no run forms.
            const QString k = c.item();
            if (k == "Gaussian beam" || k == "Top hat") c.fail("an internal field is formed for a plane wave only");
            else if (k != "Plane wave") c.fail("\"Plane wave\" was expected");
        }
        results::ParseFieldBlock(c, p.field);
        return p;
    }
    if (p.method == "Airy" && p.rays != "Multiple") {
        // Airy theory takes the rainbows p = 2 and above.
        numberOf(c, p.rays);
        if (platform::Val(p.rays) < 2 || platform::Val(p.rays) > debye::kMaxDebyeTerm)
            c.fail("a ray order of 2 or more was expected");
    }
    // The blocks of the heiligenschein (from 4.3.02) and of the coated and inhomogeneous spheres
    // (from 4.4.00) came with their methods: without its block the file names none of the
    // sphere's settings, and a redraw would describe the dialog's sphere, not the file's.
    if ((method == run::MethodHeiligenschein && v < 4302) || (OwnMaterials(method) && v < 4400))
        c.fail("a file of this version holds none of the settings of the method \"" + platform::Excerpt(p.method) +
               "\"");
    p.model = ParseModel(c, method, w, p.version);
    QString x = c.item();
    // The coated and inhomogeneous spheres have a Mobius block and a distribution in our own
    // layout only.
    const bool distributionBlocks = !OwnMaterials(method) || v >= kOwnLayout;
    if (distributionBlocks && x == "Mobius") {
        p.mobius = true;
        p.elevation = c.numberText(-kHuge, kHuge);
        p.azimuth = c.numberText(-kHuge, kHuge);
        // The Lee diagrams over the azimuth and the elevation start their scan at this box.
        const bool leeScan = p.graphType == selection::FamilyLeeDiagram &&
                             (p.graphSub == selection::lee::MobiusAz || p.graphSub == selection::lee::MobiusH);
        p.mobiusRadius = c.numberText(leeScan ? 0 : kTiny, kHuge);
        // The radius range of the Lee diagrams: the boxes are hidden on the other graphs and empty
        // in a window as it starts.
        auto rangeText = [&] {
            const QString t = c.item();
            if (boxTrimmed(t).isEmpty()) return t;
            numberOf(c, t);
            if (platform::Val(t) < 0) c.fail("a value is out of range");
            return t;
        };
        p.rmax = rangeText();
        p.rstep = rangeText();
        x = c.item();
    }
    if (distributionBlocks && x == "Disperse") {
        p.disperse = true;
        p.distrib = c.item();
        if (w.cboDistrib->findText(p.distrib) < 0)
            c.fail("unknown size distribution \"" + platform::Excerpt(p.distrib) + "\"");
        if (kSdNames.contains(p.distrib)) {
            p.sd = c.numberText(0, kHuge);
            p.sizes = c.numberText(1, 100000);
            if (platform::Val(p.sizes) != std::floor(platform::Val(p.sizes))) c.fail("a count was expected");
        }
        p.distValues = ParseDistribution(c, p.distrib, p.sd, p.sizes, w);
        x = c.item();
    }
    if (!OwnMaterials(method)) {
        p.sphereKey = x;
        if (v < 201) {
            // The oldest files name three materials and the data file; any other item stands for
            // the fixed index of the boxes. No medium follows.
            if (x == "IAPWS") p.sphereValues << c.numberText(0, 100) << c.numberText(0.5, 1.1);
            else if (x != "Segelstein" && x != "KayeLaby" && x != "File1") p.sphereKey = "Fixed1";
            x = c.item();
            if (x == "File2") {
                p.mediumKey = x;
                x = c.item();
            }
        } else if (x == "Segelstein") {
            // The complex-index flags came with 2.05.
            if (v > 204) p.sphereValues << c.numberText(0, 1);
        } else if (x == "Fixed1") p.sphereValues << c.numberText(kTiny, kHuge) << c.numberText(0, kHuge);
        else if (x == "IAPWS") {
            p.sphereValues << c.numberText(0, 100) << c.numberText(0.5, 1.1);
            if (v > 204) p.sphereValues << c.numberText(0, 1);
        } else if (!(x == "KayeLaby" || x == "Vacuum1" || x == "Gold" || x == "Silver" || x == "Copper" ||
                     x == "File1") &&
                   !ParseOtherSphereMaterial(c, x, p.sphereValues))
            c.fail("unknown sphere material \"" + platform::Excerpt(x) + "\"");
        if (p.sphereKey == "User1" && !p.user1.defined) c.fail("the user-defined material is missing");
        if (v >= 201) {
            p.mediumKey = c.item();
            if (p.mediumKey == "Fixed2") p.mediumValues << c.numberText(kTiny, kHuge);
            else if (!(p.mediumKey == "Vacuum2" || p.mediumKey == "Water2 Segelstein" || p.mediumKey == "File2") &&
                     !ParseOtherMediumMaterial(c, p.mediumKey, p.mediumValues))
                c.fail("unknown medium material \"" + platform::Excerpt(p.mediumKey) + "\"");
            if (p.mediumKey == "User2" && !p.user2.defined) c.fail("the user-defined material is missing");
            x = c.item();
        }
    }
    p.waves = x;
    if (p.waves != "RGB" && p.waves != "High" && p.waves != "Med." && p.waves != "Low") {
        // Blanks and tabs around the count only: a vertical tab or form feed would reach the box.
        const QString t = boxTrimmed(p.waves);
        const platform::LeadingNumber n = platform::ParseLeadingNumber(t);
        if (!n.found || n.length != t.size() || n.value < 1 || n.value > 2000 || n.value != std::floor(n.value))
            c.fail("a count of wavelengths was expected");
    }
    p.lambda = c.numberText(kTiny, kHuge);
    if (method == run::MethodCoatedSphere) {
        // The series of the coated sphere must hold the largest of x and m x of its regions, as
        // every redraw's input check asks.
        const double k = numerics::kTwoPi / platform::Val(p.lambda);
        const auto v = [&](int i) { return platform::Val(p.model.coated[std::size_t(i)]); };
        // The moduli of the indices, with the imaginary parts of our own layout.
        const auto im = [&](int i) { return p.model.coatedImag ? platform::Val(p.model.imag[std::size_t(i)]) : 0.0; };
        const double core = std::hypot(v(1), im(0)), shell = std::hypot(v(3), im(1));
        const double longest = std::max({v(2) * k * std::max(1.0, shell), v(0) * k * core, v(2) * k * v(6)});
        if (!(longest <= numerics::kMieMaxOrder)) c.fail("a coated sphere that a run can hold was expected");
    }
    {
        // The water tables hold a band of wavelengths; a file outside it could not have been run.
        const double l = platform::Val(p.lambda);
        const bool metal = p.sphereKey == "Gold" || p.sphereKey == "Silver" || p.sphereKey == "Copper";
        if ((p.sphereKey == "IAPWS" && (l < 0.2 || l > 2.00001)) ||
            (p.sphereKey == "KayeLaby" && (l < 0.38 || l > 0.7)) || (metal && (l < 0.187878 || l > 1.93749)) ||
            ((p.sphereKey == "Segelstein" || p.mediumKey == "Water2 Segelstein") && (l < 0.01 || l > 1e7)))
            c.fail("the wavelength is outside the band of the sphere's material");
        CheckUserMaterial(c, p.user1, l);
        CheckUserMaterial(c, p.user2, l);
        CheckOtherMaterials(c, w, p.sphereKey, p.sphereValues, p.mediumKey, p.mediumValues, l);
        CheckModel(c, p.model, w, l);
    }
    // Before 4.0.00 the size item is the size box's text alone (the angle box's above family 20),
    // entered as a radius; from 4.6.16 on the maps keep the angle box in its place.
    const bool sizeItem = v < 4000 ? p.graphType <= selection::FamilyLeeDiagram
                                   : !(v >= 4616 && results::AngleInPlaceOfSize(p.graphType, p.graphSub));
    if (!sizeItem) {
        p.angle = c.item();
        if (!boxTrimmed(p.angle).isEmpty()) numberOf(c, p.angle);
    } else {
        p.sizeKey = v < 4000 ? QStringLiteral("Radius") : c.item();
        if (p.sizeKey != "Radius" && p.sizeKey != "Diameter" && p.sizeKey != "x") c.fail("a size keyword was expected");
        p.radius = c.numberText(kTiny, kHuge);
        // The size parameter every redraw's input check allows.
        const double size = platform::Val(p.radius), lambda = platform::Val(p.lambda);
        const double x = p.sizeKey == "x" ? size : size * (p.sizeKey == "Diameter" ? 1 : 2) * numerics::kPi / lambda;
        if (!(x <= app::kLargestSizeParameter && x >= app::kSmallestSizeParameter))
            c.fail("a size that a run can hold was expected");
        // The sphere's radius of a Lee diagram over the index; an older file names none, and its
        // rerun asks for one rather than take the radius the window had.
        if (v >= kOwnLayout && leeIndexGraph(p.graphType, p.graphSub)) p.angle = c.numberText(kTiny, kHuge);
    }
    // The sphere's index from 2.03 on; older files leave the boxes as they are.
    if (v >= 203) {
        p.refractReal = c.numberText(kTiny, kHuge);
        p.refractImag = c.numberText(0, kHuge);
    }
    if ((p.method == "Rayleigh" || p.method == "Airy") && platform::Val(p.refractImag) != 0)
        c.fail("this method takes a real refractive index only");
    if (p.method == "Debye" && p.rays != "0" && !p.radius.isEmpty()) {
        // The input check of every redraw: such a sphere leaves no term beyond p = 0.
        const double x = platform::Val(p.radius) * numerics::kTwoPi / platform::Val(p.lambda);
        if (platform::Val(p.refractImag) * x > 100) c.fail("the sphere absorbs too strongly for these Debye terms");
    }
    const bool sweep = anySweep(p.graphType);
    // Angles run over 0 to 180 degrees; a sweep, and the rows of the efficiency maps, over a size,
    // a wavelength or an index.
    const bool wide = sweep || results::SizeRowsMap(p.graphType);
    p.xmin = c.numberText(0, wide ? kHuge : 180);
    p.xmax = c.numberText(0, wide ? kHuge : 180);
    if (platform::Val(p.xmax) <= platform::Val(p.xmin)) c.fail("the x range is empty");
    const int stepLine = c.line();
    p.step = c.numberText(kTiny, wide ? kHuge : 180);
    if (!wide) {
        // The input check of every angle graph: a step that does not divide 90 degrees is refused.
        const double q = 90 / platform::Val(p.step);
        if (std::fabs(q - std::floor(q)) > 0.001) c.fail("the angle step is not a sub-multiple of 90 degrees");
    }
    // Our own layout: the unit of the intensities, with the incident intensity and the distance
    // of "Watts/sq.m." (the distance may have either sign, as its dialog takes it, but not 0).
    auto unitItem = [&] {
        p.unit = c.item();
        if (p.unit == kUnitWatts) {
            p.unitIncident = c.numberText(kTiny, kHuge);
            p.unitDistance = c.numberText(-kHuge, kHuge);
            if (platform::Val(p.unitDistance) == 0) c.fail("a distance other than 0 was expected");
        } else if (p.unit != "|S|" && p.unit != "|S|^2") {
            c.fail("\"|S|\", \"|S|^2\" or \"Watts/sq.m.\" was expected");
        }
    };
    if (p.graphType == selection::FamilyImpulseResponse) {
        // The pulse and its map follow the x step; the file ends with them.
        p.impulse.version = v;
        p.impulse.samplingFactor = TextOf(w.dlogImpulse->cboN);
        results::ParseImpulseHead(c, p.xmin, p.xmax, p.step, p.impulse);
        const QString k = c.item();
        std::vector<double> firstValues;
        if (k == "Gaussian beam" || k == "Top hat") {
            beamKeyword(k);
        } else if (k != "Plane wave") {
            // Older files put no keyword here: the item is the map's first line.
            for (const QString& v : k.simplified().split(' ')) {
                numberOf(c, v);
                firstValues.push_back(platform::Val(v));
            }
        }
        results::ParseImpulseMap(c, p.impulse, firstValues);
        return p;
    }
    // The spectrum from 2.02 on; older files leave it as it is.
    if (v >= 202) {
        p.spectrumKey = c.item();
        if (p.spectrumKey == "Black body") p.blackBody = c.numberText(kTiny, kHuge);
        if (p.spectrumKey.startsWith(kSunElevation)) {
            // The sun's elevation lies between the horizon and the zenith, as its dialog holds it.
            p.sunElevation = p.spectrumKey.mid(kSunElevation.size());
            numberOf(c, p.sunElevation);
            const double h = platform::Val(p.sunElevation);
            if (h < 0 || h > 90) c.fail("the elevation of the sun must be between 0 and 90 degrees");
        }
        p.bandMin = c.numberText(kTiny, kHuge);
        p.bandMax = c.numberText(kTiny, kHuge);
        if (platform::Val(p.bandMax) <= platform::Val(p.bandMin)) c.fail("the band is empty");
        // A run over several wavelengths keeps to the band its spectrum and material are known in.
        const bool several = severalWavelengths(p.waves);
        if (v >= kOwnLayout && several) {
            const QString k = c.item();
            if (k != kEyeSensitivity && k != kPlainColours)
                c.fail("\"" + kEyeSensitivity + "\" or \"" + kPlainColours + "\" was expected");
            p.eyeSensitivity = k == kEyeSensitivity;
        }
        const float lo = float(platform::Val(p.bandMin) / 1000), hi = float(platform::Val(p.bandMax) / 1000);
        auto outside = [&](float a, float b) { return lo < a || hi > b; };
        if (several && (lo < 0.38f || hi > 0.7f) &&
            ((p.spectrumKey == "Sun (Lee)") || (p.spectrumKey == "Sun (Wernand)" && outside(0.35f, 1.0f)) ||
             (p.spectrumKey != "Sun (Wernand)" &&
              ((p.sphereKey == "IAPWS" && outside(0.2f, 2.0f)) || p.sphereKey == "KayeLaby" ||
               ((p.sphereKey == "Segelstein" || p.mediumKey == "Water2 Segelstein") && outside(0.01f, 1e7f))))))
            c.fail("the band is outside that of the spectrum or the sphere's material");
    }
    p.ymin = c.item();
    if (p.ymin != "Automatic") numberOf(c, p.ymin);
    p.ymax = c.item();
    if (p.ymax != "Automatic") numberOf(c, p.ymax);
    p.ydataMin = c.number();
    p.ydataMax = c.number();
    // The scale from 4.0.01 on; older files leave the options as they are.
    if (v >= 4001) p.yscale = c.item();
    if (v >= 4001 && p.yscale != "Log" && p.yscale != "Linear") c.fail("\"Log\" or \"Linear\" was expected");
    if (p.yscale == "Log" && p.ymax != "Automatic" && platform::Val(p.ymax) <= 0)
        c.fail("a logarithmic scale needs a maximum above zero");
    if (p.ymin != "Automatic" && p.ymax != "Automatic" && platform::Val(p.ymin) >= platform::Val(p.ymax))
        c.fail("the y range is empty");
    // The x-step mode from 3.2.02 on; the sweeps of older files step linearly.
    if (sweep && v >= 3202) {
        const QString mode = c.item();
        if (mode != "xLog" && mode != "xLin") c.fail("\"xLog\" or \"xLin\" was expected");
        p.xLog = mode == "xLog";
    }
    p.first = c.whole(0, sweep ? kMaxSweepIndex : kMaxAngleIndex);
    p.last = c.whole(0, sweep ? kMaxSweepIndex : kMaxAngleIndex);
    if (p.last < p.first) c.fail("the index range is reversed");
    if (p.version >= kOwnLayout && sweepOrMap(p.graphType)) {
        // Our own layout: the illumination of a sweep or a map.
        const QString k = c.item();
        if (k == "Gaussian beam" || k == "Top hat") beamKeyword(k);
        else if (k != "Plane wave") c.fail("\"Plane wave\", \"Gaussian beam\" or \"Top hat\" was expected");
    }
    if (sweep) {
        // The range and the step must make the sweep whose points follow; the efficiencies over a
        // pulse's band are the pulse's frequency bins instead.
        const bool bins = efficiencyImpulse(p.graphType, p.graphSub);
        if (bins && p.version < kOwnLayout) c.fail("an impulse response of this version holds no responses");
        const bool logSteps = p.xLog && p.graphType != selection::FamilyRefractiveIndex;
        const auto points =
            run::SweepPointsOf(logSteps, platform::Val(p.xmin), platform::Val(p.xmax), platform::Val(p.step));
        if (!bins && (!points || points->XLast > kMaxSweepIndex)) c.fail("the x range and step make no sweep");
        if (!bins && p.last > points->XLast) c.fail("the index range does not fit the sweep");
        // The scattered power takes its angles from a band of its own: the angle box is hidden
        // and may be empty, or hold the sphere's radius of the sweep against wavelength. The
        // series' terms and coefficients need no angle either.
        if (p.graphType == selection::FamilyScatteredPower || p.graphType == selection::FamilyConvergence) {
            p.angle = c.item();
            if (!boxTrimmed(p.angle).isEmpty()) {
                numberOf(c, p.angle);
                if (platform::Val(p.angle) < 0) c.fail("a value is out of range");
            }
        } else {
            p.angle = c.numberText(0, 180);
        }
        if (p.version >= 4616 &&
            (p.graphType == selection::FamilySize || p.graphType == selection::FamilyRefractiveIndex)) {
            const QString a = c.item();
            if (a != "Amp + Phase" && a != "Blank 1") c.fail("\"Amp + Phase\" or \"Blank 1\" was expected");
            const QString b = c.item();
            if (b != "Polar plot" && b != "Blank 2") c.fail("\"Polar plot\" or \"Blank 2\" was expected");
            p.ampPhase = a == "Amp + Phase";
            p.polarPlot = b == "Polar plot";
        }
        if (p.version >= kOwnLayout && panelSweep(p.graphType, p.graphSub)) {
            p.panel = c.item();
            if (p.panel != kPanelPolarisation && p.panel != kPanelPhase && p.panel != kPanelNone)
                c.fail("\"" + kPanelPolarisation + "\", \"" + kPanelPhase + "\" or \"" + kPanelNone +
                       "\" was expected");
            // The sweeps over a size and an index name the phases in their flags as well.
            if (p.graphType != selection::FamilyWavelength && (p.panel == kPanelPhase) != p.ampPhase)
                c.fail("the second panel does not match the flags");
            unitItem();
            if (p.graphType == selection::FamilySize) {
                const QString k = c.item();
                if (k != "Constant volume" && k != "Per sphere")
                    c.fail("\"Constant volume\" or \"Per sphere\" was expected");
                p.constantVolume = k == "Constant volume";
            }
        }
        if (bins) {
            p.effImpulse.pulse.samplingFactor = TextOf(w.dlogImpulse->cboN);
            results::ParseEfficiencyImpulse(c, p.first, p.last, p.effImpulse);
            return p;
        }
        if (debyeAnalysisGraph(p.graphType, p.graphSub)) {
            if (p.version < kOwnLayout) c.fail("a Debye analysis of this version holds no terms");
            for (QString& t : p.analysisLists) t = c.item();
            for (int i : {0, 1, 3}) {
                numberOf(c, p.analysisLists[std::size_t(i)]);
                const double v = platform::Val(p.analysisLists[std::size_t(i)]);
                if (v < 0 || v > debye::kMaxDebyeTerm) c.fail("a value is out of range");
            }
            if (w.dlogDebyeSeq->cboGraph->findText(p.analysisLists[2]) < 0) c.fail("unknown dot plot");
            const QString opt = c.item();
            if (opt != "Intensity" && opt != "N") c.fail("\"Intensity\" or \"N\" was expected");
            p.analysisIntensity = opt == "Intensity";
            for (bool& t : p.analysisTicks) t = c.whole(0, 1) == 1;
            p.analysisLabelN = c.numberText(-kHuge, kHuge);
            p.analysisPol = c.item();
            if (w.cboPol->findText(p.analysisPol) < 0) c.fail("unknown polarisation");
            p.analysisN1 = c.whole(0, debye::kMaxDebyeTerm);
            p.analysisN2 = c.whole(p.analysisN1, debye::kMaxDebyeTerm);
            p.rows.resize(std::size_t(p.analysisN2) + 2);
            for (auto& row : p.rows) {
                row.resize(4);
                for (double& v : row) v = c.number();
            }
            return p;
        }
        std::size_t perPoint = amplitudeSweep(p.graphType) && !p.disperse ? 4 : 3;
        if (coefficientSweep(p.graphType, p.graphSub)) {
            if (p.version < kOwnLayout) c.fail("a coefficient graph of this version holds no coefficients");
            p.coefOrder = c.numberText(1, numerics::kMieMaxOrder);
            const QString te = c.item();
            if (te != "TE" && te != "TM") c.fail("\"TE\" or \"TM\" was expected");
            p.coefTE = te == "TE";
            p.coefShown = c.item();
            if (p.coefShown != "AnBn" && p.coefShown != "R121" && p.coefShown != "T21" && p.coefShown != "T12" &&
                p.coefShown != "None")
                c.fail("unknown coefficient \"" + platform::Excerpt(p.coefShown) + "\"");
            perPoint = 6;
        }
        // Older files: three curves a point, four for the single-size wavelength sweep, and the
        // amplitudes of the wavelength matrix.
        if (p.version < 4616) {
            const bool w10 = p.graphType == selection::FamilyWavelength;
            perPoint = w10 && (p.graphSub == selection::wavelength::Matrix || !p.disperse) ? 4 : 3;
        }
        // Before 4.0.05 every sweep holds the three curves the graph shows; a matrix needs the
        // amplitudes, which such a file does not hold.
        if (v < 4005) {
            if (p.graphType == selection::FamilyWavelength && p.graphSub == selection::wavelength::Matrix)
                c.fail("a scattering matrix of this version holds no amplitudes");
            perPoint = 3;
        }
        p.rows.resize(std::size_t(p.last - p.first + 1));
        for (auto& row : p.rows) {
            row.resize(perPoint);
            for (double& v : row) v = c.number();
        }
        return p;
    }
    if (results::MapFileFamily(p.graphType)) {
        p.maps.version = v;
        results::ParseMapBlocks(c, p.graphType, p.graphSub, p.first, p.last, p.xmin, p.xmax, p.step, p.maps);
        return p;
    }
    // The illumination item from 3.1.02 on: older files are of a plane wave.
    const bool illuminated = v > 3101;
    const QString illumination = illuminated ? c.item() : QString();
    if (illumination == "Gaussian beam" || illumination == "Top hat") {
        beamKeyword(illumination);
    } else if (illuminated) {
        numberOf(c, illumination);
        p.qsca = platform::ParseLeadingNumber(boxTrimmed(illumination)).value;
    }
    if (p.version >= kOwnLayout && unitGraph(p.graphType, p.graphSub)) unitItem();
    // The rows are the points of the x range on the grid of the step (with the margin a sun's disc
    // takes around them): a step that does not fit them (one edited by hand) would draw every
    // value at another angle. The net of two angles and the multiple scattering have grids of
    // their own.
    if (method != run::MethodMultipleScattering &&
        !(p.graphType == selection::FamilyAngle && p.graphSub == selection::angle::Contour)) {
        const auto grid =
            run::AngleGridOf(!p.gaussian, method, platform::Val(p.xmin), platform::Val(p.xmax), platform::Val(p.step));
        // A step that makes no grid at all is refused by the input checks of the redraw.
        if (grid && (p.first > grid->XFirst || p.last < grid->XLast || p.last > grid->top)) {
            c.setLine(stepLine);
            c.fail("the angle step does not fit the rows of the table");
        }
    }
    const int angles = p.last - p.first + 1;
    const QString wv = p.waves;
    const bool single = wv != "RGB" && wv != "High" && wv != "Med." && wv != "Low" && platform::Val(wv) <= 1;
    const bool disp = p.disperse;
    if (single) {
        // Files before 4.6.16 hold the three curves of each angle; the matrix of a distribution
        // holds them with its S11 and its amplitudes, in our own layout alone.
        const bool disperseMatrix = distributionMatrix(p.graphType, p.graphSub, disp);
        if (disperseMatrix && p.version < kOwnLayout)
            c.fail("a scattering matrix over a size distribution of this version holds no matrix elements");
        const int n = disperseMatrix ? 8 : disp || p.version < 4616 ? 3 : 4;
        p.rows.resize(angles);
        for (auto& row : p.rows) {
            row.resize(n);
            for (double& v : row) v = c.number();
        }
    } else {
        // Rows per angle follow from the count of wavelengths; "Low" may give 7 slots or more, so
        // the table's own length decides between them.
        std::vector<std::vector<double>> all;
        while (!c.atEnd()) {
            const int line = c.line();
            const std::optional<QString> peek = r.ReadLine();
            if (!peek || peek->trimmed().isEmpty()) break;  // the S1/S2 table that may follow
            if (int(all.size()) >= angles * 7) {
                c.setLine(line);
                c.fail("the table is longer than its index range");
            }
            platform::TextReader lr;
            lr.openBytes(peek->toLatin1());
            Cursor lc(lr);
            lc.setLine(line);
            std::vector<double> pair(2);
            try {
                pair[0] = lc.number();
                pair[1] = lc.number();
            } catch (const ReadError&) {
                c.setLine(line);
                c.fail("two numbers were expected");
            }
            all.push_back(pair);
        }
        if (all.size() % angles != 0 || all.empty()) c.fail("the colour table does not fit its index range");
        p.rowsPerAngle = int(all.size()) / angles;
        if (p.rowsPerAngle > 7) c.fail("the colour table does not fit its index range");
        // Up to seven wavelengths a row each, above them the three colour sums.
        const int n = wv == "RGB" ? 3 : int(platform::Val(wv));
        if ((n >= 2 && n <= 7 && p.rowsPerAngle != n) || (n > 7 && p.rowsPerAngle != 3))
            c.fail("the colour table does not fit the count of wavelengths");
        p.rows = std::move(all);
    }
    return p;
}

void selectText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    if (i >= 0) app::SelectIndex(box, i);
    else SetText(box, text);
}

void setOption(QRadioButton* b)
{
    if (!b->isChecked()) b->click();
}

// The unit of the intensity dialog as a user chooses it, with the boxes its OK takes.
void applyUnit(app::MainWindow& w, const Parsed& p)
{
    auto* d = w.dlogIntensity;
    if (p.unit.isEmpty()) {
        // A file that names no unit holds the intensities in the unit such a file comes back in,
        // |S|^2, whatever unit a graph before the read left marked.
        if (unitGraph(p.graphType, p.graphSub) && !incidentGraph(p.graphType, p.graphSub)) {
            d->optStheta2->setChecked(true);
            w.IntensityUnitKept = 0;
        }
        return;
    }
    // A graph other than the intensity against angle drew in watts by its own set-up: the unit
    // the user had stays kept for the intensity graph chosen next, as after its run. Any other
    // unit read is the user's own.
    const bool ownUnit = p.graphType == selection::FamilyAngle && p.graphSub == selection::angle::Intensity;
    if (p.unit == kUnitWatts && !ownUnit) selection::KeepUserIntensityUnit(w);
    else w.IntensityUnitKept = 0;
    if (p.unit == kUnitWatts) {
        graph::IncidentDialog* b = unitBoxes(w, p.graphType);
        SetText(b->txtIncidentPD, p.unitIncident);
        SetText(b->txtDistance, p.unitDistance);
        d->optWatts->setChecked(true);
        if (b == w.dlogIncident) graph::dlogIncident_OKButton_Click(w);
        else graph::dlogIntensity_OKButton_Click(w);
    } else {
        (p.unit == "|S|" ? d->optStheta : d->optStheta2)->setChecked(true);
    }
}

// The stored points of a sweep into the curve set the graph on screen shows; amplitudes also go
// back into the sweep's amplitude arrays, and their curves follow the run's rule (the squared
// modulus, or the modulus when that unit is chosen). True when an efficiency curve shows
// absorption at some point.
bool putSweep(app::MainWindow& w, const Parsed& p)
{
    // The Debye analysis keeps its terms, not points of the sweep.
    if (debyeAnalysisGraph(p.graphType, p.graphSub)) return false;
    const std::size_t n = std::size_t(p.last) + 1;
    for (auto* v : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
        if (v->size() < n) v->resize(n, 0.0);
    const auto c = shownCurves(w, p.graphType, IsChecked(w.optDisp));
    const bool modulus = w.dlogIntensity && IsChecked(w.dlogIntensity->optStheta);
    const bool watts = w.dlogIntensity && IsChecked(w.dlogIntensity->optWatts);
    // The single-size wavelength sweep of older files holds four curves, not amplitudes.
    const bool oldCurves = p.version < 4616 && p.graphType == selection::FamilyWavelength &&
                           p.graphSub == selection::wavelength::Intensity;
    const bool amplitudes = !p.rows.empty() && p.rows.front().size() == 4 && !oldCurves;
    // Watts/sq.m.: |S|^2 over k^2 d^2 / P, with the wave number in the medium of each point as the
    // run formed it.
    double perArea = 0;
    if (watts) {
        const double P = app::ValueOf(w.dlogIntensity->txtIncidentPD);
        const double d = app::ValueOf(w.dlogIntensity->txtDistance);
        perArea = d != 0 ? P / (d * d) : 0;
    }
    auto waveNumberSq = [&](int j) {
        double lambda = app::WavelengthInBox(w), n = w.MediumRI;
        if (p.graphType == selection::FamilyWavelength) {
            const bool logSteps = IsChecked(w.mnuXStepLog);
            lambda = run::SweepValue(logSteps, platform::Val(p.xmin), platform::Val(p.step), w.StepRatio, j) / 1000;
            materials::RefRel(w, lambda);
            n = w.MediumRI;
        } else {
            n = app::MediumIndexInBox(w);
        }
        if (n == 0) n = 1;
        w.MediumRI = n;
        const double k = n * numerics::kTwoPi / (lambda * 1e-6);
        return perArea != 0 ? k * k / perArea : 0;
    };
    // The intensities per volume of a size sweep: the radius of each point, from a radius, a
    // diameter or a size parameter in the medium of the boxes.
    const bool perVolumeOfRadius = amplitudes && p.graphType == selection::FamilySize && IsChecked(w.mnuConstantVolume);
    auto radiusAt = [&](int j) {
        const double v =
            run::SweepValue(IsChecked(w.mnuXStepLog), platform::Val(p.xmin), platform::Val(p.step), w.StepRatio, j);
        if (p.graphSub == selection::sizeScan::Diameter) return v / 2;
        if (p.graphSub != selection::sizeScan::SizeParameter) return v;
        const double n = app::MediumIndexInBox(w) != 0 ? app::MediumIndexInBox(w) : 1;
        return app::WavelengthInBox(w) * v / (n * numerics::kTwoPi);
    };
    if (amplitudes) {
        for (auto* a : {&w.SweepS1, &w.SweepS2})
            if (a->size() < n) a->resize(n, numerics::ComplexPair{0.0, 0.0});
    }
    bool absorbing = false;
    if (coefficientSweep(p.graphType, p.graphSub)) {
        for (auto* v : {&w.CoefCurveRe, &w.CoefCurveIm, &w.T21CurveRe, &w.T21CurveIm, &w.T12CurveRe, &w.T12CurveIm})
            v->assign(n, 0.0);
        for (int j = p.first; j <= p.last; ++j) {
            const auto& row = p.rows[std::size_t(j - p.first)];
            const std::size_t k = std::size_t(j);
            w.CoefCurveRe[k] = row[0], w.CoefCurveIm[k] = row[1], w.T21CurveRe[k] = row[2];
            w.T21CurveIm[k] = row[3], w.T12CurveRe[k] = row[4], w.T12CurveIm[k] = row[5];
        }
    }
    for (int j = p.first; j <= p.last && !coefficientSweep(p.graphType, p.graphSub); ++j) {
        const auto& row = p.rows[std::size_t(j - p.first)];
        const std::size_t k = std::size_t(j);
        if (amplitudes) {
            w.SweepS1[k] = {row[0], row[1]};
            w.SweepS2[k] = {row[2], row[3]};
            double c1 = 0, c2 = 0;
            numerics::ComplexAbs(row[0], row[1], c1);
            numerics::ComplexAbs(row[2], row[3], c2);
            if (watts) {
                const double k2 = waveNumberSq(j);
                c1 = k2 != 0 ? c1 * c1 / k2 : 0;
                c2 = k2 != 0 ? c2 * c2 / k2 : 0;
            } else if (!modulus) {
                c1 *= c1;
                c2 *= c2;
            }
            double c3 = (c1 + c2) / 2;
            if (perVolumeOfRadius) {
                // Per unit volume of the point's sphere, as the run weights it.
                const double X = perVolume(radiusAt(j));
                c1 *= X;
                c2 *= X;
                c3 *= X;
            }
            (*c[0])[k] = c1;
            (*c[1])[k] = c2;
            (*c[2])[k] = c3;
            continue;
        }
        if (oldCurves && row.size() == 4) {
            w.Curve1[k] = row[0], w.Curve2[k] = row[1], w.Curve3[k] = row[2], w.Curve4[k] = row[3];
            continue;
        }
        (*c[0])[k] = row[0];
        (*c[1])[k] = row[1];
        (*c[2])[k] = row[2];
        // Older files fill both curve sets of the sweeps over a size, a wavelength or an index.
        if (p.version >= 4005 && p.version < 4616 && p.graphType != selection::FamilyWavelength) {
            w.Curve1[k] = w.Curve4[k] = row[0];
            w.Curve2[k] = w.Curve5[k] = row[1];
            w.Curve3[k] = w.Curve6[k] = row[2];
        }
        // Extinction above scattering beyond rounding: the sphere absorbed at this point.
        if (row[2] > 1e-12 * std::abs(row[0])) absorbing = true;
    }
    w.XFirst = w.CalcFirst = p.first;
    w.XLast = w.CalcLast = p.last;
    return absorbing;
}

// Applies a checked record as a user would set the controls.
// The descriptions of the sphere and medium as the file has them: the caption routine writes
// its own from the controls, and the file's texts are put back on both sides of it.
void describe(app::MainWindow& w, const Parsed& p)
{
    if (!p.descriptions) {
        // The oldest files hold none: the material handlers have set them.
        selection::DebyeLabel(w);
        return;
    }
    w.Sphere = p.sphere;
    w.Medium = p.medium;
    selection::DebyeLabel(w);
    w.Sphere = p.sphere;
    w.Medium = p.medium;
}

// The illumination as the beam's menu items and dialog leave it.
void applyIllumination(app::MainWindow& w, const Parsed& p)
{
    if (p.gaussian) {
        auto* d = w.dlogGaussianBeam;
        // The lock box first: clearing it resets the tilt, which the file then sets. Files before
        // 4.0.06 hold no lock, before 4.0.03 no modifiers, before 4.0.00 no texts: those stay.
        if (p.beamLock && IsChecked(d->chkLock) != p.lock) {
            d->chkLock->setChecked(p.lock);
            beam::dlogGaussianBeam_chkLock_Click(w);
        }
        const std::array<QLineEdit*, 5> boxes = {d->txtBeamXF, d->txtBeamYF, d->txtBeamZF, d->txtBeamWo, d->txtPhi};
        if (p.beamTexts)
            for (std::size_t i = 0; i < boxes.size(); ++i) SetText(boxes[i], p.beam[i]);
        // The beam is selected before its modifiers: the multiple-beam handler only toggles its
        // mark away from a plane wave, so either mark comes back as it was saved.
        if (p.topHat) beam::mnuTopHat_Click(w);
        else beam::mnuGaussian_Click(w);
        if (p.beamTexts && IsChecked(w.mnuMultBeams)) beam::mnuMultBeams_Click(w);
        if (p.beamTexts && IsChecked(w.mnuCentralBeam)) beam::mnuCentralBeam_Click(w);
        if (p.multBeams) {
            w.mnuMultBeams->setVisible(true);
            beam::mnuMultBeams_Click(w);
        }
        if (p.centralBeam) {
            w.mnuCentralBeam->setVisible(true);
            beam::mnuCentralBeam_Click(w);
        }
        // The Gaussian beam's position from its boxes; the top hat's handler has taken its own.
        if (!p.topHat) {
            w.BeamPhi = platform::BoxValue(TextOf(d->txtPhi)) * numerics::kPi / 180;
            w.Rho0 = std::sqrt(w.x0 * w.x0 + w.y0 * w.y0);
            if (w.x0 == 0) w.BeamAzimuth = w.y0 > 0 ? numerics::kHalfPi : -numerics::kHalfPi;
            else w.BeamAzimuth = std::atan(w.y0 / w.x0) + (w.x0 < 0 ? numerics::kPi : 0);
            if (w.BeamAzimuth < 0) w.BeamAzimuth += numerics::kTwoPi;
            w.BeamAzimuthDeg = w.BeamAzimuth * 180 / numerics::kPi;
        }
    } else if (!IsChecked(w.mnuPlaneWave)) {
        beam::mnuPlaneWave_Click(w);
    }
}

void apply(app::MainWindow& w, const Parsed& p)
{
    gFileVersion = p.version;
    if (IsChecked(w.mnuRadius) == false) selection::mnuRadius_Click(w);
    selectText(w.cboGraph, p.graph);
    ApplyUserMaterial(w, p.user1, 1);
    ApplyUserMaterial(w, p.user2, 2);
    selection::SetMethodText(w, p.method);
    run::TypeCalc(w);
    SetText(w.cboRays, p.rays);
    if (TakesTerms(p.model.method)) {
        // The terms go into "Multiple ray paths" as a user ticks them, then the selection is
        // rebuilt from the dialog as its handler does.
        auto* d = w.dlogP;
        if (p.multiple) {
            d->chkMultStep->setChecked(p.raysStep);
            d->chkMultStep_Click();
            if (p.raysStep) {
                SetText(d->txtPmin, p.pMin);
                SetText(d->txtPstep, p.pStep);
                SetText(d->txtPmax, p.pMax);
            } else {
                for (QCheckBox* b : d->chkp) b->setChecked(false);
                for (int q : p.orders) d->chkp[std::size_t(q)]->setChecked(true);
            }
        }
        debye::cborays_Click(w);
    }
    if (p.graphType == selection::FamilyInternalField) {
        if (p.version >= kOwnLayout) applyIllumination(w, p);
        results::ApplyFieldBlock(w, p.field);
        describe(w, p);
        return;
    }
    ApplyModel(w, p.model);
    applyIllumination(w, p);
    if (p.mobius) {
        if (!IsChecked(w.mnuMobius)) maps::mnuMobius_Click(w);
        SetText(w.dlogMobius->txtSunElevation, p.elevation);
        SetText(w.dlogMobius->txtAzimuth, p.azimuth);
        SetText(w.txtRadius, p.mobiusRadius);
        SetText(w.txtRmax, p.rmax);
        SetText(w.txtRstep, p.rstep);
    }
    if (p.disperse) {
        selectText(w.cboDistrib, p.distrib);
        if (kSdNames.contains(p.distrib)) {
            SetText(w.cboSD, p.sd);
            SetText(w.cboN, p.sizes);
        }
        ApplyDistribution(w, p.distrib, p.distValues);
        setOption(w.optDisp);
        // Marking "Disperse" in a window of one size puts the list's own width back: the file's
        // width and count stay.
        if (kSdNames.contains(p.distrib)) {
            SetText(w.cboSD, p.sd);
            SetText(w.cboN, p.sizes);
        }
    } else {
        setOption(w.optMono);
    }
    // Sphere material; the coated and inhomogeneous spheres keep theirs in their own block.
    const QString& k = p.sphereKey;
    if (OwnMaterials(p.model.method)) {
        // The menus stay as the method's own handler set them.
    } else if (k == "File1") {
        materials::ClearMenuRI(w);
        w.mnuRI_File1->setChecked(true);
    } else {
        materials::ClearMenuRI(w);
        if (k == "Vacuum1") w.mnuRI_Vacuum1->setChecked(true);
        else if (k == "Gold") w.mnuRI_Au->setChecked(true);
        else if (k == "Silver") w.mnuRI_Ag->setChecked(true);
        else if (k == "Copper") w.mnuRI_Cu->setChecked(true);
        else if (k == "KayeLaby") materials::mnuRI_KayeLaby_Click(w);
        else if (k == "Segelstein") {
            materials::mnuRI_Segelstein_Click(w);
            if (!p.sphereValues.isEmpty()) w.dlogSegelstein->chkRI_Complex->setChecked(p.sphereValues[0] != "0");
        } else if (k == "Fixed1") {
            materials::mnuRI_Fixed1_Click(w);
            if (p.sphereValues.size() == 2) {
                SetText(w.txtRefractReal, p.sphereValues[0]);
                SetText(w.txtRefractImag, p.sphereValues[1]);
            }
        } else if (k == "IAPWS") {
            const QString& T = p.sphereValues[0];
            SetText(w.dlogTemp->txtTemp, T);
            SetText(w.dlogTemp->txtDensity, p.sphereValues[1]);
            // The flag came with 2.05; the oldest files name the temperature alone.
            if (p.sphereValues.size() > 2) {
                const bool real = p.sphereValues[2] == "0";
                w.dlogTemp->chkRI_Complex->setChecked(!real);
                w.mnuRI_IAPWS->setText("IAPWS " + T + (real ? "C Real" : "C Complex"));
                if (real) SetText(w.txtRefractImag, "0");
            } else if (p.version < 201) {
                w.mnuRI_IAPWS->setText("IAPWS " + T + "C");
            }
            w.mnuRI_IAPWS->setChecked(true);
            materials::mnuRI_IAPWS_Click(w);
        } else {
            ApplyOtherSphereMaterial(w, k, p.sphereValues);
        }
    }
    // Medium material.
    if (p.mediumKey == "File2") {
        materials::ClearMenuRI2(w);
        w.mnuRI_File2->setChecked(true);
    } else if (p.mediumKey == "Vacuum2") {
        materials::mnuRI_Vacuum2_Click(w);
    } else if (p.mediumKey == "Water2 Segelstein") {
        materials::mnuRI_Segelstein2_Click(w);
    } else if (p.mediumKey == "Fixed2") {
        materials::mnuRI_Fixed2_Click(w);
        SetText(w.txtRefractMedium, p.mediumValues[0]);
    } else if (!p.mediumKey.isEmpty()) {  // files before 2.01 hold no medium
        ApplyOtherMediumMaterial(w, p.mediumKey, p.mediumValues);
    }
    app::SetBackColor(w.txtRefractReal, 0xFFFFFF);
    // Wavelengths, size, index, x range.
    SetText(w.cboWave, p.waves);
    colour::lambdaN(w);
    SetText(w.txtLambda, p.lambda);
    if (p.sizeKey.isEmpty()) {
        SetText(w.txtAngle, p.angle);
    } else {
        if (p.sizeKey == "Diameter") selection::mnuDiameter_Click(w);
        else if (p.sizeKey == "x") selection::mnuRadiusX_Click(w);
        else if (!IsChecked(w.mnuRadius)) selection::mnuRadius_Click(w);
        SetText(w.txtRadius, p.radius);
        if (leeIndexGraph(p.graphType, p.graphSub)) SetText(w.txtAngle, p.angle);
    }
    if (!p.refractReal.isEmpty()) {
        SetText(w.txtRefractReal, p.refractReal);
        SetText(w.txtRefractImag, ImaginaryText(p.refractImag));
    }
    SetText(w.txtXmin, p.xmin);
    w.CalcXMin = platform::Val(p.xmin);
    SetText(w.txtXmax, p.xmax);
    w.CalcXMax = platform::Val(p.xmax);
    SetText(w.cboStep, p.step);
    w.XStep = platform::Val(p.step);
    if (p.graphType == selection::FamilyImpulseResponse) {
        results::ApplyImpulseBlock(w, p.impulse);
        describe(w, p);
        return;
    }
    if (p.version >= kOwnLayout && severalWavelengths(p.waves)) {
        w.mnuEyeSensitivity->setCheckable(true);
        w.mnuEyeSensitivity->setChecked(p.eyeSensitivity);
    }
    if (w.NumWavelengths > 1 && !p.bandMin.isEmpty()) {
        if (p.spectrumKey == "Sun (Lee)") colour::mnuSpectrumLee_Click(w);
        else if (p.spectrumKey == "Sun (Wernand)") colour::mnuSpectrumWernand_Click(w);
        else if (p.spectrumKey == "Flat") colour::mnuSpectrumFlat_Click(w);
        else if (p.spectrumKey == "Black body") {
            // The temperature first: the menu handler marks the entry, the dialog's OK applies it.
            SetText(w.dlogBlackBody->txtBlackBody, p.blackBody);
            colour::mnuSpectrumBlackBody_Click(w);
            colour::dlogBlackBody_OKButton_Click(w);
        } else if (!p.sunElevation.isEmpty()) {
            // The mark, the elevation and the caption as the menu item's dialog leaves them.
            colour::ClearMenuSpectrum(w);
            w.mnuSpectrumWernand2->setCheckable(true);
            w.mnuSpectrumWernand2->setChecked(true);
            SetText(w.dlogWernand->txtElevation, p.sunElevation);
            w.lblSpectrum->setText(kSunElevation + p.sunElevation + QChar(0x00B0));
        } else if (p.spectrumKey == "Spectrum file") {
            // The mark alone: the spectrum file is not read again.
            for (QAction* a : {w.mnuSpectrumLee, w.mnuSpectrumWernand, w.mnuSpectrumWernand2, w.mnuSpectrumFlat,
                               w.mnuSpectrumBlackBody})
                a->setChecked(false);
            w.mnuSpectrumFile->setChecked(true);
        }
        SetText(w.dlogSpectrumBand->txtSpectrumMin, p.bandMin);
        SetText(w.dlogSpectrumBand->txtSpectrumMax, p.bandMax);
        colour::dlogSpectrumBand_OKButton_Click(w);
        // The wavelengths, their colours and weights as the run formed them, from the band read.
        colour::lambdaN(w);
    }
    // The scale option first: its handler resets the limit lists, which the file then sets.
    if (p.yscale == "Log") setOption(w.optLog);
    else if (p.yscale == "Linear") setOption(w.optLinear);
    SetText(w.cboYmin, p.ymin);
    SetText(w.cboYmax, p.ymax);
    w.YDataMin = p.ydataMin;
    w.YDataMax = p.ydataMax;
    if (anySweep(p.graphType)) w.mnuXStepLog->setChecked(p.xLog);  // the mark alone
    const bool map = results::MapFileFamily(p.graphType);
    if (map) results::ApplyMapBoxes(w, p.graphType, p.graphSub, p.maps);
    if (efficiencyImpulse(p.graphType, p.graphSub)) {
        SetText(w.txtAngle, p.angle);
        results::ApplyEfficiencyImpulse(w, p.effImpulse, p.first, p.last);
        describe(w, p);
        RestoreCaptions(w, p.model);
        return;
    }
    w.CalcFirst = w.XFirst = p.first;
    w.CalcLast = w.XLast = p.last;
    run::Array_Size(w);
    if (map) {
        results::ApplyMapGrids(w, p.graphType, p.graphSub, p.maps, p.first, p.last);
        describe(w, p);
        return;
    }
    w.CalcFirst = w.XFirst = p.first;
    w.CalcLast = w.XLast = p.last;
    if (anySweep(p.graphType)) {
        SetText(w.txtAngle, p.angle);
        w.CalcXMin = platform::Val(p.xmin);
        w.CalcXMax = platform::Val(p.xmax);
        // The index sweep takes linear steps whatever the mark says.
        if (p.xLog && p.graphType != selection::FamilyRefractiveIndex) {
            if (const auto points = run::SweepPointsOf(true, w.CalcXMin, w.CalcXMax, platform::Val(p.step)))
                w.StepRatio = points->StepRatio;
        }
        if (coefficientSweep(p.graphType, p.graphSub)) {
            // The dialog as the run had it: the polarisation names the value's option.
            auto* d = w.dlogMieAnBn;
            SetText(d->Text1, p.coefOrder);
            (p.coefTE ? d->optTE : d->optTM)->setChecked(true);
            if (p.coefTE) d->optTE_Click();
            else d->optTM_Click();
            for (QRadioButton* b : {d->optAnBn, d->optR121, d->optT21, d->optT12}) b->setAutoExclusive(false);
            d->optAnBn->setChecked(p.coefShown == "AnBn");
            d->optR121->setChecked(p.coefShown == "R121");
            d->optT21->setChecked(p.coefShown == "T21");
            d->optT12->setChecked(p.coefShown == "T12");
            for (QRadioButton* b : {d->optAnBn, d->optR121, d->optT21, d->optT12}) b->setAutoExclusive(true);
        }
        if (debyeAnalysisGraph(p.graphType, p.graphSub)) {
            const AnalysisBoxes b = analysisBoxes(w);
            for (std::size_t i = 0; i < b.lists.size(); ++i) selectText(b.lists[i], p.analysisLists[i]);
            (p.analysisIntensity ? w.dlogDebyeSeq->optIntensity : w.dlogDebyeSeq->optN)->setChecked(true);
            for (std::size_t i = 0; i < b.ticks.size(); ++i) b.ticks[i]->setChecked(p.analysisTicks[i]);
            SetText(b.labelN, p.analysisLabelN);
            selectText(w.cboPol, p.analysisPol);
            // The analysis takes its size box as the size parameter.
            w.SizeParam = app::ValueOf(w.txtRadius);
            w.DebyeAnalysisN1 = p.analysisN1;
            w.DebyeAnalysisN2 = p.analysisN2;
            w.S1Aux.assign(p.rows.size(), numerics::ComplexPair{0.0, 0.0});
            w.S2Aux.assign(p.rows.size(), numerics::ComplexPair{0.0, 0.0});
            for (std::size_t k = 0; k < p.rows.size(); ++k) {
                w.S1Aux[k] = {p.rows[k][0], p.rows[k][1]};
                w.S2Aux[k] = {p.rows[k][2], p.rows[k][3]};
            }
            w.XFirst = w.CalcFirst = p.first;
            w.XLast = w.CalcLast = p.last;
            describe(w, p);
            return;
        }
        applyUnit(w, p);
        if (p.version >= kOwnLayout && p.graphType == selection::FamilySize)
            w.mnuConstantVolume->setChecked(p.constantVolume);
        const bool absorbing = putSweep(w, p);
        if (p.graphType == selection::FamilySize || p.graphType == selection::FamilyRefractiveIndex) {
            // The marks alone, as a user's earlier choice: a blank flag leaves the item as it is.
            if (p.ampPhase) w.mnuAmpPhase->setChecked(true);
            if (p.polarPlot) w.mnuPolarPlot->setChecked(true);
        } else if (p.graphType == selection::FamilyWavelength) {
            const bool intensity = p.graphSub == selection::wavelength::Intensity;
            w.mnuIntPol->setVisible(intensity);
            w.mnuAmpPhase->setVisible(intensity);
        }
        if (!p.panel.isEmpty()) {
            // The marks as the display items leave them: either panel hides the Fourier view.
            w.mnuIntPol->setChecked(p.panel == kPanelPolarisation);
            if (p.graphType == selection::FamilyWavelength) w.mnuAmpPhase->setChecked(p.panel == kPanelPhase);
            if (p.panel != kPanelNone) w.mnuFFT->setVisible(false);
        }
        // The efficiency legend names absorption only when the run met an absorbing sphere.
        if (p.graphType == selection::FamilyEfficiencyVsSize || p.graphType == selection::FamilyEfficiencyVsWavelength)
            w.PolPass = absorbing ? 2 : 0;
        describe(w, p);
        RestoreCaptions(w, p.model);
        return;
    }
    // Family 1 data.
    applyUnit(w, p);
    w.QscaResult = p.qsca;
    if (p.rowsPerAngle == 0 && (incidentGraph(p.graphType, p.graphSub) || IsChecked(w.dlogIntensity->optWatts))) {
        // Values in watts divide |S|^2 by (k d)^2: the wave number in the medium at the file's
        // wavelength, as the run formed it (the graph's set-up left a placeholder of 1).
        w.Wavelength = app::WavelengthInBox(w);
        if (OwnMaterials(p.model.method)) w.MediumRI = app::MediumIndexOfRun(w);
        else materials::RefRel(w, w.Wavelength);
        if (w.MediumRI == 0) w.MediumRI = 1;
        w.WaveNumber = numerics::kTwoPi * w.MediumRI / (w.Wavelength * 1e-6);
        w.WaveNumberSq = w.WaveNumber * w.WaveNumber;
    }
    // The phase function, the cross-section and the powers sum over the angles of the run's grid.
    w.AngleStep = w.XStep * numerics::kPi / 180;
    // Its points per 90 degrees as the run counted them (per 180 under a beam, whose grid is the
    // whole circle), not those of the graph before.
    if (w.XStep > 0 && std::isfinite(w.XStep))
        w.PointsPer90 = int(std::min(std::nearbyint((IsChecked(w.mnuPlaneWave) ? 90 : 180) / w.XStep + 1), 1e9));
    const int n = p.last + 1;
    if (p.rowsPerAngle == 0) {
        w.S1Amp.assign(n, {0.0, 0.0});
        w.S2Amp.assign(n, {0.0, 0.0});
        for (auto* v : {&w.Curve1, &w.Curve2, &w.Curve3, &w.Curve4, &w.Curve5, &w.Curve6})
            if (int(v->size()) < n) v->resize(n, 0.0);
        const bool modulus = w.dlogIntensity && IsChecked(w.dlogIntensity->optStheta);
        if (distributionMatrix(p.graphType, p.graphSub, p.disperse)) w.MuellerS11.assign(n, 0.0);
        for (int j = p.first; j <= p.last; ++j) {
            const auto& row = p.rows[j - p.first];
            if (row.size() == 8) {
                w.Curve1[j] = row[0];
                w.Curve2[j] = row[1];
                w.Curve3[j] = row[2];
                w.MuellerS11[j] = row[3];
                w.S1Amp[j] = {row[4], row[5]};
                w.S2Amp[j] = {row[6], row[7]};
            } else if (row.size() == 3) {
                w.Curve1[j] = row[0];
                w.Curve2[j] = row[1];
                w.Curve3[j] = row[2];
                // Files before 4.6.16 fill the second set with the same curves.
                if (p.version < 4616) w.Curve4[j] = row[0], w.Curve5[j] = row[1], w.Curve6[j] = row[2];
            } else {
                w.S1Amp[j] = {row[0], row[1]};
                w.S2Amp[j] = {row[2], row[3]};
                const double i1 = row[0] * row[0] + row[1] * row[1], i2 = row[2] * row[2] + row[3] * row[3];
                w.Curve1[j] = modulus ? std::sqrt(i1) : i1;
                w.Curve2[j] = modulus ? std::sqrt(i2) : i2;
                w.Curve3[j] = (w.Curve1[j] + w.Curve2[j]) / 2;
            }
        }
    } else {
        if (w.ColourSumPerp.rows < 8 || w.ColourSumPerp.cols < n) w.ColourSumPerp.redim(7, p.last);
        if (w.ColourSumPar.rows < 8 || w.ColourSumPar.cols < n) w.ColourSumPar.redim(7, p.last);
        for (int j = p.first; j <= p.last; ++j)
            for (int k = 1; k <= p.rowsPerAngle; ++k) {
                const auto& row = p.rows[std::size_t(j - p.first) * p.rowsPerAngle + (k - 1)];
                w.ColourSumPerp(k, j) = row[0];
                w.ColourSumPar(k, j) = row[1];
            }
        const bool components = p.rowsPerAngle != 3 || w.NumWavelengths <= 7;
        w.chkComponents->setChecked(components);
        w.chkComponents->setVisible(components);
        // Up to seven wavelengths the rows are one per wavelength, as the run laid them out;
        // above, the red, green and blue sums.
        colour::StoreSumLayout(w, w.NumWavelengths <= 7, w.NumWavelengths);
    }
    describe(w, p);
    RestoreCaptions(w, p.model);
}

// The table "<material>.rix" in the folder of the results file at `file`: a plain file (no link)
// whose name is the material's and nothing more; "" where there is none.
QString tableBeside(const QString& file, const QString& material)
{
    static const QRegularExpression kNotAName(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    if (material.isEmpty() || material == "." || material == ".." || material.contains(kNotAName)) return {};
    const QFileInfo f(QFileInfo(file).absoluteDir(), material + ".rix");
    if (f.isSymLink() || !f.isFile()) return {};
    return f.filePath();
}

// A file of a material from a data file names the material alone (the name its table holds): a
// table of that name beside the file is taken when it holds that material; else a table the
// window has loaded stands for it, as before; else the read is refused with a message that names
// the table to load.
bool tablesOnHand(app::MainWindow& w, const Parsed& p, const QString& path)
{
    if (OwnMaterials(p.model.method)) return true;
    struct Side {
        bool used;
        bool sphere;
        const QString& material;
        const int& rows;
        const char* menu;
    };
    const Side sides[] = {
        {p.sphereKey == "File1", true, p.sphere, w.FileRows, "Sphere"},
        {p.mediumKey == "File2", false, p.medium, w.File2Rows, "Surrounding medium"},
    };
    for (const Side& s : sides) {
        if (!s.used) continue;
        const QString beside = tableBeside(path, s.material);
        if (!beside.isEmpty() && materials::TakeTableOf(w, s.sphere, s.material, beside)) continue;
        if (s.rows > 0) continue;
        const QString text = QStringLiteral(
                                 "The results in %1 were computed with the refractive index of %2 from a "
                                 "data file. Load its table (Advanced, Refractive index, %3, \"Data from "
                                 "file ...\"), or put it as \"%2.rix\" in the folder of the results "
                                 "file, and read the file again.")
                                 .arg(path, platform::Excerpt(s.material), QString::fromLatin1(s.menu));
        platform::dialogs().MsgBox(text, platform::vbOKOnly, "Refractive index data file");
        return false;
    }
    return true;
}

}  // namespace

int FileVersion() { return gFileVersion; }

bool ReadResultsFrom(app::MainWindow& w, const QString& path)
{
    gFileVersion = 0;
    platform::TextReader r;
    auto refuse = [&](const QString& message, const QString& title) {
        platform::dialogs().MsgBox(message, platform::vbOKOnly, title);
        w.LoadingFile = 0;
        return false;
    };
    // The reader takes the file whole; asking for no more than its size keeps the buffer small.
    constexpr qint64 kMaxFileBytes = 512LL * 1024 * 1024;
    const qint64 size = QFileInfo(path).size();
    if (size > kMaxFileBytes) return refuse("The file " + path + " is too large to be a results file.", "Orvalis");
    if (!r.open(path, size)) return refuse("The file " + path + " could not be read.", "Orvalis");
    Parsed p;
    bool stopped = false;
    try {
        p = parse(w, r);
        stopped = stoppedMarkAfter(r);
    } catch (const ReadError& e) {
        const QString m = QString::fromStdString(e.what());
        QString title = "File error";
        if (m.startsWith("This file has been generated")) title = "Please update Orvalis";
        else if (m.startsWith("The selected file")) title = "Orvalis";
        return refuse(m, title);
    }
    // A file of another graph family holds x values of another quantity (angles against sizes or
    // wavelengths): they cannot share the axes on screen; nor has a map curves to lay over one.
    // The curves are drawn point by point on the graph's x grid: a file of another step (or a sweep
    // stepped the other way) would have its values drawn at the x values of other points.
    const QString graphStep = TextOf(w.cboStep);
    const bool otherMode =
        anySweep(p.graphType) && p.graphType != selection::FamilyRefractiveIndex && p.xLog != IsChecked(w.mnuXStepLog);
    const bool otherStep = otherMode || platform::BoxValue(p.step) != platform::BoxValue(graphStep);
    if (w.OverplotFlag == 1 &&
        (p.graphType != w.GraphType || !(anySweep(p.graphType) || p.graphType == selection::FamilyAngle) ||
         efficiencyImpulse(p.graphType, p.graphSub) ||
         platform::BoxValue(p.xmin) != platform::BoxValue(TextOf(w.txtXmin)) ||
         platform::BoxValue(p.xmax) != platform::BoxValue(TextOf(w.txtXmax)) || otherStep)) {
        QWidget* box = otherStep && p.graphType == w.GraphType ? static_cast<QWidget*>(w.cboStep) : w.txtXmin;
        app::SetBackColor(box, 0x0000FF);
        QString why = "Incompatible x-values";
        if (box == w.cboStep && otherMode)
            why += QStringLiteral(": the file's x values are stepped ") + (p.xLog ? "logarithmically" : "linearly") +
                   ", the graph's " + (p.xLog ? "linearly" : "logarithmically");
        else if (box == w.cboStep)
            why += ": the file's x step is " + platform::BoxNumberText(p.step) + ", the graph's " +
                   platform::BoxNumberText(graphStep);
        platform::dialogs().MsgBox(why, platform::vbOKOnly, "Overplot from file");
        app::SetBackColor(box, 0xFFFFFF);
        w.LoadingFile = 0;
        return false;
    }
    // From here the file's values go into the window; a refusal of its redraw (an input check
    // that turns one down) puts everything back as it was.
    KeptWindow before(w);
    // An overplot only draws the stored curves over the graph: the arrays, index ranges and state
    // of the window's own run are its again afterwards, for a redraw, a file and a report alike.
    std::vector<double>* const ownCurves[] = {&w.Curve1,     &w.Curve2,     &w.Curve3,      &w.Curve4,
                                              &w.Curve5,     &w.Curve6,     &w.CoefCurveRe, &w.CoefCurveIm,
                                              &w.T21CurveRe, &w.T21CurveIm, &w.T12CurveRe,  &w.T12CurveIm};
    std::vector<std::vector<double>> ownValues;
    numerics::AmplitudeArray ownS1, ownS2;
    const int ownRange[4] = {w.XFirst, w.XLast, w.CalcFirst, w.CalcLast};
    const double ownMedium = w.MediumRI;
    const int ownSetupState = w.SetupState;
    if (w.OverplotFlag == 1) {
        for (const auto* c : ownCurves) ownValues.push_back(*c);
        ownS1 = w.SweepS1;
        ownS2 = w.SweepS2;
    }
    if (w.OverplotFlag != 1 && !tablesOnHand(w, p, path)) {
        before.restore();
        w.LoadingFile = 0;
        return false;
    }
    ReadMessages messages;
    w.ErrorFlag = 0;
    w.LoadingFile = 1;
    w.SetupState = 1;
    messages.settingBoxes = true;
    if (w.OverplotFlag == 1) {
        // Only the stored curves go over the graph on screen; the settings stay.
        const int n = p.last + 1;
        if (anySweep(p.graphType)) {
            putSweep(w, p);
            w.XFirst = w.CalcFirst = p.first;
            w.XLast = w.CalcLast = p.last;
        } else if (p.rowsPerAngle == 0) {
            for (auto* v : {&w.Curve1, &w.Curve2, &w.Curve3})
                if (int(v->size()) < n) v->resize(n, 0.0);
            for (int j = p.first; j <= p.last; ++j) {
                const auto& row = p.rows[j - p.first];
                if (row.size() == 3) {
                    w.Curve1[j] = row[0], w.Curve2[j] = row[1], w.Curve3[j] = row[2];
                } else {
                    w.Curve1[j] = row[0] * row[0] + row[1] * row[1];
                    w.Curve2[j] = row[2] * row[2] + row[3] * row[3];
                    w.Curve3[j] = (w.Curve1[j] + w.Curve2[j]) / 2;
                }
            }
        }
    } else {
        apply(w, p);
        // The boxes of the indices as the run over the file's wavelengths left them (one
        // wavelength's box sets them already).
        if (w.NumWavelengths > 1 && w.NumWavelengths < int(w.Wavelengths.size()))
            materials::ShowIndexBoxesOfRun(w, w.Wavelengths[std::size_t(w.NumWavelengths)]);
        w.MapRunRanges = run::MapRangeTexts(w);
        w.LastRunRefused = false;
    }
    // The caption as the run that made the results left it.
    run::MethodCaption(w);
    messages.settingBoxes = false;
    w.SetupState = 0;
    w.LoadingFile = 1;
    // The impulse map is drawn as its run draws it: the checks of "Replot" ask for boxes its file
    // does not hold.
    // The redraw of a map forms its column maxima again from the single-precision cells, which
    // can differ from the run's in the last digit: the maxima read are the ones kept.
    const bool grid = w.OverplotFlag != 1 && results::MapGridFamily(p.graphType);
    const run::FloatGrid columnInfo = grid ? w.MapColumnInfo : run::FloatGrid();
    // The two-angle net is drawn from the settings of its two dialogs, which the file does not
    // hold: a redraw over the restored range would start a new run in place of the read.
    const bool net = p.graphType == selection::FamilyAngle && p.graphSub == selection::angle::Contour;
    if (p.graphType == selection::FamilyImpulseResponse) maps::PlotLee(w);
    else if (efficiencyImpulse(p.graphType, p.graphSub)) results::DrawEfficiencyImpulse(w);
    else if (!net) graph::cmdReplot_Click(w);
    if (grid && w.MapColumnInfo.rows == columnInfo.rows && w.MapColumnInfo.cols == columnInfo.cols)
        w.MapColumnInfo = columnInfo;
    // The same for the data limits: the redraw sums them again from the file's 15-digit values.
    if (w.OverplotFlag != 1) {
        w.YDataMin = p.ydataMin;
        w.YDataMax = p.ydataMax;
    }
    if (messages.shown > 0 || w.ErrorFlag == 1) {
        before.restore();
        w.LoadingFile = 0;
        return false;
    }
    if (w.OverplotFlag == 1) {
        for (std::size_t k = 0; k < ownValues.size(); ++k) *ownCurves[k] = std::move(ownValues[k]);
        w.SweepS1 = std::move(ownS1);
        w.SweepS2 = std::move(ownS2);
        w.XFirst = ownRange[0], w.XLast = ownRange[1], w.CalcFirst = ownRange[2], w.CalcLast = ownRange[3];
        w.MediumRI = ownMedium;
        w.SetupState = ownSetupState;
        w.OverplottedFile = path;
    } else {
        readLimits() = {p.ydataMin, p.ydataMax};
    }
    w.LoadingFile = 0;
    // No file holds the net of a contour: one the window drew before is not of the file's settings.
    if (w.OverplotFlag != 1) w.ContourNet.clear();
    if (w.OverplotFlag != 1) run::KeepRunSettings(w);
    if (w.OverplotFlag != 1) {
        w.RunStopped = stopped;
        w.RunSettingsWhole = !stopped;
    }
    if (stopped)
        platform::dialogs().MsgBox("The file " + path +
                                       " holds the results of a calculation that was stopped before its end: they "
                                       "are not complete.",
                                   platform::vbOKOnly + platform::vbInformation, "Calculation stopped");
    return true;
}

void Read_File(app::MainWindow& w)
{
    w.StoreColours = 0;
    cmdSelectOpen_Click(w);
    if (w.DialogCancelled == 1) {
        w.LoadingFile = 0;
        return;
    }
    ReadResultsFrom(w, w.SelectedFileName);
}

}  // namespace files
