/*
 * Translates the graph names shown to the user into the pair of family and sub-type that the
 * set-up code branches on. One constant table holds the pairs; MatchGraphText searches it, and
 * GraphTextTable hands it out for callers that walk the rows themselves. Three further functions
 * supply the names as separate lists, each in its own order. The lists and the table are tied by
 * nothing but identical spelling, so a name has to be changed in both places. Nothing here alters
 * state, and the functions can be called in any order.
 */
#include "selection/GraphFamily.h"

#include <iterator>

namespace selection {

namespace {

// Ascending (family, sub-type); the "Vol:" texts last. The comparison order matters only for
// the set-up steps tied to the angle-graph texts, which run in this order. The graph against
// refractive index and the "Vol:" graphs have one variant each and take SingleGraph, never the
// sub-type of the previous graph's family.
const GraphTextCode kTable[] = {
    {"Intensity v. scattering angle", FamilyAngle, angle::Intensity},
    {"Phase function", FamilyAngle, angle::PhaseFunction},
    {"Watts/sq. m. v. scattering angle", FamilyAngle, angle::Watts},
    {"Differential cross-section v. angle", FamilyAngle, angle::CrossSection},
    {"Contour 2-angle", FamilyAngle, angle::Contour},
    {"Scattering matrix", FamilyAngle, angle::Matrix},
    {"CPDF", FamilyAngle, angle::Cpdf},
    {"CIE plot", FamilyAngle, angle::Cie},
    {"Intensity v. wavelength", FamilyWavelength, wavelength::Intensity},
    {"Scattering matrix: wavelength", FamilyWavelength, wavelength::Matrix},
    {"Debye analysis", FamilyWavelength, wavelength::DebyeAnalysis},
    {"Intensity v. radius", FamilySize, sizeScan::Radius},
    {"Intensity v. size parameter x", FamilySize, sizeScan::SizeParameter},
    {"Intensity v. diameter", FamilySize, sizeScan::Diameter},
    {"Intensity v. refractive index", FamilyRefractiveIndex, SingleGraph},
    {"Convergence", FamilyConvergence, convergence::Series},
    {"Mie An Bn", FamilyConvergence, convergence::MieAnBn},
    {"Debye R121", FamilyConvergence, convergence::DebyeR121},
    {"Qext/Qsca/Qabs v. radius", FamilyEfficiencyVsSize, efficiencySize::QRadius},
    {"Cext/Csca/Cabs v. radius", FamilyEfficiencyVsSize, efficiencySize::CRadius},
    {"Qext/Qsca/Qabs v. size x", FamilyEfficiencyVsSize, efficiencySize::QSizeParameter},
    {"Cext/Csca/Cabs v. size x", FamilyEfficiencyVsSize, efficiencySize::CSizeParameter},
    {"Qext/Qsca/Qabs v. diameter", FamilyEfficiencyVsSize, efficiencySize::QDiameter},
    {"Cext/Csca/Cabs v. diameter", FamilyEfficiencyVsSize, efficiencySize::CDiameter},
    {"Qback v. radius", FamilyEfficiencyVsSize, efficiencySize::QbackRadius},
    {"Qback v. diameter", FamilyEfficiencyVsSize, efficiencySize::QbackDiameter},
    {"Qback v. size x", FamilyEfficiencyVsSize, efficiencySize::QbackSizeParameter},
    {"Qradar v. radius", FamilyEfficiencyVsSize, efficiencySize::QradarRadius},
    {"Qradar v. diameter", FamilyEfficiencyVsSize, efficiencySize::QradarDiameter},
    {"Qradar v. size x", FamilyEfficiencyVsSize, efficiencySize::QradarSizeParameter},
    {"Cradar v. radius", FamilyEfficiencyVsSize, efficiencySize::CradarRadius},
    {"Cradar v. diameter", FamilyEfficiencyVsSize, efficiencySize::CradarDiameter},
    {"Cradar v. size x", FamilyEfficiencyVsSize, efficiencySize::CradarSizeParameter},
    {"Qext/Qsca/Qabs v. wavelength", FamilyEfficiencyVsWavelength, efficiencyWavelength::Q},
    {"Cext/Csca/Cabs v. wavelength", FamilyEfficiencyVsWavelength, efficiencyWavelength::C},
    {"Qback v. wavelength", FamilyEfficiencyVsWavelength, efficiencyWavelength::Qback},
    {"Qradar v. wavelength", FamilyEfficiencyVsWavelength, efficiencyWavelength::Qradar},
    {"Qext/Qsca/Qabs impulse response", FamilyEfficiencyVsWavelength, efficiencyWavelength::ImpulseResponse},
    {"Cradar v. wavelength", FamilyEfficiencyVsWavelength, efficiencyWavelength::Cradar},
    {"Asymmetry g v. radius", FamilyAsymmetry, sweep::Radius},
    {"Asymmetry g v. size x", FamilyAsymmetry, sweep::SizeParameter},
    {"Asymmetry g v. wavelength", FamilyAsymmetry, sweep::Wavelength},
    {"Albedo v. radius", FamilyAlbedo, sweep::Radius},
    {"Albedo v. size x", FamilyAlbedo, sweep::SizeParameter},
    {"Albedo v. wavelength", FamilyAlbedo, sweep::Wavelength},
    {"Scattered power v. radius", FamilyScatteredPower, power::Radius},
    {"Scattered power v. diameter", FamilyScatteredPower, power::Diameter},
    {"Scattered power v. wavelength", FamilyScatteredPower, power::Wavelength},
    {"Impulse response", FamilyImpulseResponse, SingleGraph},
    {"Lee diagram: radius", FamilyLeeDiagram, lee::Radius},
    {"Lee diagram: refractive index", FamilyLeeDiagram, lee::RefractiveIndex},
    {"Lee diagram: Mobius az", FamilyLeeDiagram, lee::MobiusAz},
    {"Lee diagram: Mobius h", FamilyLeeDiagram, lee::MobiusH},
    {"Internal field", FamilyInternalField, SingleGraph},
    {"Map: angle v. RI of sphere", FamilyMapAngleVsIndex, mapIndex::Sphere},
    {"Map: angle v. RI of medium", FamilyMapAngleVsIndex, mapIndex::Medium},
    {"Map: angle v. imaginary RI", FamilyMapAngleVsImagIndex, SingleGraph},
    {"Map: angle v. radius", FamilyMapAngleVsSize, mapSize::Radius},
    {"Map: angle v. diameter", FamilyMapAngleVsSize, mapSize::Diameter},
    {"Map: angle v. size x", FamilyMapAngleVsSize, mapSize::SizeParameter},
    {"Map: angle v. wavelength", FamilyMapAngleVsWavelength, SingleGraph},
    {"Map: Q v. RI & size x", FamilyMapQVsIndexAndSize, mapQ::Q},
    {"Map: Q1 v. RI and size x", FamilyMapQVsIndexAndSize, mapQ::Q1},
    {"Map: RI v. size x", FamilyMapQVsIndexAndSize, mapQ::RI},
    {"Map: Q v. Imag RI & size x", FamilyMapQVsImagIndexAndSize, SingleGraph},
    {"Map: Q v. Real RI & Imag RI", FamilyMapTwoParameter, mapTwo::RealImag},
    {"Map: Q v. radius & wavelength", FamilyMapTwoParameter, mapTwo::RadiusWavelength},
    {"Map: real RI v. imag RI", FamilyMapTwoParameter, mapTwo::RealVsImag},
    {"Map: C v. radius & wavelength", FamilyMapTwoParameter, mapTwo::CRadiusWavelength},
    {"Map: Mobius shift v. h & az", FamilyMapMobiusShift, SingleGraph},
    {"Vol: Int v. xPart", FamilyVolPosition, SingleGraph},
    {"Vol: Int v. N", FamilyVolCount, SingleGraph},
    {"Vol: Int v. time", FamilyVolTime, SingleGraph},
    {"Vol: Int v. radius", FamilyVolRadius, SingleGraph},
};

}  // namespace

// Gives direct access to the rows without a copy. The array is constant and lives as long as the
// program, so the pointer stays valid and the caller must not free it. Whatever count held before
// is overwritten, and the rows run from 0 to count - 1; no end marker follows them.
const GraphTextCode* GraphTextTable(int& count)
{
    // Taken from the array itself, so a row added to the table is counted without a second edit.
    count = int(std::size(kTable));
    return kTable;
}

// The order here is that of the list and not of the table: "Watts/sq. m. v. scattering angle"
// stands second here but third there, and "CIE plot" comes last although it belongs to the angle
// family. Reordering these entries therefore has no effect on which family a text selects. A new
// graph needs a table row as well as an entry in one of the three lists.
QStringList StandardGraphTexts()
{
    // A new list is built on each call, so a caller may sort or extend its copy without disturbing
    // another. Every text must repeat its table row character for character, including the points
    // and the "&"; a text that differs would be offered but not recognised by MatchGraphText.
    return {
        "Intensity v. scattering angle",
        "Watts/sq. m. v. scattering angle",
        "Phase function",
        "CPDF",
        "Scattering matrix",
        "Scattering matrix: wavelength",
        "Scattered power v. radius",
        "Scattered power v. diameter",
        "Scattered power v. wavelength",
        "Intensity v. wavelength",
        "Intensity v. radius",
        "Intensity v. diameter",
        "Intensity v. size parameter x",
        "Intensity v. refractive index",
        "Lee diagram: radius",
        "Lee diagram: refractive index",
        "Qext/Qsca/Qabs v. radius",
        "Cext/Csca/Cabs v. radius",
        "Qext/Qsca/Qabs v. diameter",
        "Cext/Csca/Cabs v. diameter",
        "Qext/Qsca/Qabs v. size x",
        "Cext/Csca/Cabs v. size x",
        "Qext/Qsca/Qabs v. wavelength",
        "Cext/Csca/Cabs v. wavelength",
        "Qback v. radius",
        "Qback v. diameter",
        "Qback v. size x",
        "Qback v. wavelength",
        "Qradar v. radius",
        "Qradar v. diameter",
        "Qradar v. size x",
        "Qradar v. wavelength",
        "Cradar v. radius",
        "Cradar v. diameter",
        "Cradar v. size x",
        "Cradar v. wavelength",
        "Asymmetry g v. radius",
        "Asymmetry g v. size x",
        "Asymmetry g v. wavelength",
        "Albedo v. radius",
        "Albedo v. size x",
        "Albedo v. wavelength",
        "Map: angle v. RI of sphere",
        "Map: angle v. RI of medium",
        "Map: angle v. imaginary RI",
        "Map: angle v. radius",
        "Map: angle v. diameter",
        "Map: angle v. size x",
        "Map: angle v. wavelength",
        "Map: real RI v. imag RI",
        "Map: RI v. size x",
        "Map: Q v. RI & size x",
        "Map: Q v. Imag RI & size x",
        "Map: Q v. Real RI & Imag RI",
        "Map: Q v. radius & wavelength",
        "Impulse response",
        "CIE plot",
    };
}

// These come from two families, FamilyWavelength for the first and FamilyConvergence for the
// others. None of them is repeated in the standard or special list, so joining the lists gives no
// duplicates.
QStringList ExpertGraphTexts() { return {"Debye analysis", "Mie An Bn", "Debye R121"}; }

// Taken with the standard and expert lists, this covers the table except for the four "Vol:"
// texts. Those are in none of the lists, though MatchGraphText still recognises them.
QStringList SpecialGraphTexts()
{
    // The entries are variants from several families, some of which also have members in the
    // standard list: "Lee diagram: radius" is standard while "Lee diagram: Mobius az" is here.
    // Membership of a list therefore cannot be worked out from the family number.
    return {
        "Internal field",
        "Lee diagram: Mobius az",
        "Lee diagram: Mobius h",
        "Map: Mobius shift v. h & az",
        "Contour 2-angle",
        "Differential cross-section v. angle",
        "Map: Q1 v. RI and size x",
        "Convergence",
        "Qext/Qsca/Qabs impulse response",
        "Map: C v. radius & wavelength",
    };
}

// Looks up the whole text and reports success through the return value. "Mie An Bn", for instance,
// gives FamilyConvergence with convergence::MieAnBn. An empty or unknown text gives false and
// leaves both output arguments as the caller had them, so the result must be tested before they
// are used.
bool MatchGraphText(const QString& text, int& graphType, int& graphSubType)
{
    // A plain search from the top that stops at the first hit. The texts in the table are all
    // different, so at most one row can match; a duplicate added later would be hidden by the
    // earlier row.
    for (const GraphTextCode& e : kTable) {
        // The comparison is exact and case-sensitive, and it has to cover the full text:
        // "Scattering matrix" is also the beginning of "Scattering matrix: wavelength", which
        // belongs to another family. Stray spaces around the text also prevent a match.
        if (text == QLatin1String(e.text)) {
            // Both values come from the same row and are set together, because a sub-type number
            // has meaning only within its family.
            graphType = e.family;
            graphSubType = e.subType;
            return true;
        }
    }
    return false;
}

}  // namespace selection
