#pragma once
// The graph family codes (GraphType) and the text-to-code table of the graph list.
// Every driver, plot, file and report works with the pair (GraphType, GraphSubType); the list's
// exact text is the only other record of the choice.

#include <QString>
#include <QStringList>

namespace selection {

enum GraphFamily : int {
    FamilyAngle = 1,
    FamilyWavelength = 10,
    FamilySize = 11,
    FamilyRefractiveIndex = 12,
    FamilyConvergence = 13,
    FamilyEfficiencyVsSize = 14,
    FamilyEfficiencyVsWavelength = 15,
    FamilyAsymmetry = 16,
    FamilyAlbedo = 17,
    FamilyScatteredPower = 18,
    FamilyImpulseResponse = 19,
    FamilyLeeDiagram = 20,
    FamilyInternalField = 21,
    FamilyMapAngleVsIndex = 22,
    FamilyMapAngleVsImagIndex = 23,
    FamilyMapAngleVsSize = 24,
    FamilyMapAngleVsWavelength = 25,
    FamilyMapQVsIndexAndSize = 26,
    FamilyMapQVsImagIndexAndSize = 27,
    FamilyMapTwoParameter = 28,
    FamilyMapMobiusShift = 29,
    FamilyVolPosition = 30,
    FamilyVolCount = 31,
    FamilyVolTime = 32,
    FamilyVolRadius = 33,
};

// GraphSubType by name, one set per family (the value is the code; the graph list's texts in
// quotes).

// The sub-type of the families with a single graph.
inline constexpr int SingleGraph = 1;
namespace angle {  // FamilyAngle
enum : int {
    Intensity = 1,      // "Intensity v. scattering angle"
    PhaseFunction = 2,  // "Phase function"
    Watts = 3,          // "Watts/sq. m. v. scattering angle"
    CrossSection = 4,   // "Differential cross-section v. angle"
    Contour = 5,        // "Contour 2-angle"
    Matrix = 6,         // "Scattering matrix"
    Cpdf = 7,           // "CPDF"
    Cie = 8,            // "CIE plot"
};
}
namespace wavelength {  // FamilyWavelength
enum : int {
    Intensity = 1,       // "Intensity v. wavelength"
    Matrix = 2,          // "Scattering matrix: wavelength"
    DebyeAnalysis = 10,  // "Debye analysis"
};
}
namespace sizeScan {  // FamilySize
enum : int {
    Radius = 1,         // "Intensity v. radius"
    SizeParameter = 2,  // "Intensity v. size parameter x"
    Diameter = 3,       // "Intensity v. diameter"
};
}
namespace convergence {  // FamilyConvergence
enum : int {
    Series = 1,     // "Convergence"
    MieAnBn = 2,    // "Mie An Bn"
    DebyeR121 = 3,  // "Debye R121"
};
}
namespace efficiencySize {  // FamilyEfficiencyVsSize
enum : int {
    QRadius = 1,               // "Qext/Qsca/Qabs v. radius"
    CRadius = 2,               // "Cext/Csca/Cabs v. radius"
    QSizeParameter = 3,        // "Qext/Qsca/Qabs v. size x"
    CSizeParameter = 4,        // "Cext/Csca/Cabs v. size x"
    QDiameter = 5,             // "Qext/Qsca/Qabs v. diameter"
    CDiameter = 6,             // "Cext/Csca/Cabs v. diameter"
    QbackRadius = 7,           // "Qback v. radius"
    QbackDiameter = 8,         // "Qback v. diameter"
    QbackSizeParameter = 9,    // "Qback v. size x"
    QradarRadius = 10,         // "Qradar v. radius"
    QradarDiameter = 11,       // "Qradar v. diameter"
    QradarSizeParameter = 12,  // "Qradar v. size x"
    CradarRadius = 14,         // "Cradar v. radius"
    CradarDiameter = 15,       // "Cradar v. diameter"
    CradarSizeParameter = 16,  // "Cradar v. size x"
};
}
namespace efficiencyWavelength {  // FamilyEfficiencyVsWavelength
enum : int {
    Q = 1,                 // "Qext/Qsca/Qabs v. wavelength"
    C = 2,                 // "Cext/Csca/Cabs v. wavelength"
    Qback = 9,             // "Qback v. wavelength"
    Qradar = 12,           // "Qradar v. wavelength"
    ImpulseResponse = 13,  // "Qext/Qsca/Qabs impulse response"
    Cradar = 16,           // "Cradar v. wavelength"
};
}
namespace sweep {  // FamilyAsymmetry, FamilyAlbedo ("... v. radius", "... v. size x", "... v. wavelength")
enum : int {
    Radius = 1,
    SizeParameter = 2,
    Wavelength = 3,
};
}
namespace power {  // FamilyScatteredPower
enum : int {
    Radius = 1,      // "Scattered power v. radius"
    Diameter = 2,    // "Scattered power v. diameter"
    Wavelength = 3,  // "Scattered power v. wavelength"
};
}
namespace lee {  // FamilyLeeDiagram
enum : int {
    Radius = 1,           // "Lee diagram: radius"
    RefractiveIndex = 2,  // "Lee diagram: refractive index"
    MobiusAz = 3,         // "Lee diagram: Mobius az"
    MobiusH = 4,          // "Lee diagram: Mobius h"
};
}
namespace mapIndex {  // FamilyMapAngleVsIndex
enum : int {
    Sphere = 1,  // "Map: angle v. RI of sphere"
    Medium = 2,  // "Map: angle v. RI of medium"
};
}
namespace mapSize {  // FamilyMapAngleVsSize
enum : int {
    Radius = 1,         // "Map: angle v. radius"
    Diameter = 2,       // "Map: angle v. diameter"
    SizeParameter = 3,  // "Map: angle v. size x"
};
}
namespace mapQ {  // FamilyMapQVsIndexAndSize
enum : int {
    Q = 1,   // "Map: Q v. RI & size x"
    Q1 = 2,  // "Map: Q1 v. RI and size x"
    RI = 4,  // "Map: RI v. size x"
};
}
namespace mapTwo {  // FamilyMapTwoParameter
enum : int {
    RealImag = 1,           // "Map: Q v. Real RI & Imag RI"
    RadiusWavelength = 2,   // "Map: Q v. radius & wavelength"
    RealVsImag = 3,         // "Map: real RI v. imag RI"
    CRadiusWavelength = 5,  // "Map: C v. radius & wavelength"
};
}

// The asymmetry, albedo and scattered-power graphs against wavelength.
inline bool SweepAgainstWavelength(int family, int subType)
{
    return ((family == FamilyAsymmetry || family == FamilyAlbedo) && subType == sweep::Wavelength) ||
           (family == FamilyScatteredPower && subType == power::Wavelength);
}

// The graphs that vary the sphere's index themselves (over the real or the imaginary part): a
// "Fixed" sphere is "Variable" on them, and the index they compute with is the one they step.
inline bool VariesSphere(int family, int subType)
{
    return family == FamilyRefractiveIndex || (family == FamilyLeeDiagram && subType == lee::RefractiveIndex) ||
           (family == FamilyMapAngleVsIndex && subType == mapIndex::Sphere) || family == FamilyMapQVsIndexAndSize ||
           family == FamilyMapQVsImagIndexAndSize || family == FamilyMapTwoParameter;
}

// The map that varies the medium's index itself: its medium is "Variable", whatever item marks it.
inline bool VariesMedium(int family, int subType)
{
    return family == FamilyMapAngleVsIndex && subType == mapIndex::Medium;
}

// The caption of the brightness list: the maps and pictures scale their colours by it, the line
// graphs over several wavelengths set the brightness of their colour strips.
inline const char* ColourListCaption(int family)
{
    return family >= FamilyImpulseResponse ? "Colour scale" : "Brightness";
}

// One known text of the graph list.
struct GraphTextCode {
    const char* text;
    int family;
    int subType;
};

// Every known text in the order in which they are compared: ascending (family, sub-type),
// the "Vol:" texts last.
const GraphTextCode* GraphTextTable(int& count);

// The 57 texts the start-up puts into the graph list, in list order.
QStringList StandardGraphTexts();
// The texts each completion of the expert mode's key sequence appends.
QStringList ExpertGraphTexts();
// The texts each switching-on of the special mode appends.
QStringList SpecialGraphTexts();

// Matches `text` exactly (case, blanks and punctuation included) against the table. A match
// writes the family and the sub-type and returns true; no match leaves both unchanged and
// returns false.
bool MatchGraphText(const QString& text, int& graphType, int& graphSubType);

}  // namespace selection
