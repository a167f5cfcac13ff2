#include "selection/GraphFamily.h"

#include <iterator>

namespace selection {

namespace {

// Ascending (family, sub-type); the "Vol:" texts last. The comparison order matters only for
// the set-up steps tied to the family-1 texts, which run in this order. The graph against
// refractive index and the "Vol:" graphs have one variant each and take sub-type 1: keeping the
// previous graph's number would hand them a sub-type of another family.
const GraphTextCode kTable[] = {
    {"Intensity v. scattering angle", 1, 1, false},
    {"Phase function", 1, 2, false},
    {"Watts/sq. m. v. scattering angle", 1, 3, false},
    {"Differential cross-section v. angle", 1, 4, false},
    {"Contour 2-angle", 1, 5, false},
    {"Scattering matrix", 1, 6, false},
    {"CPDF", 1, 7, false},
    {"CIE plot", 1, 8, false},
    {"Intensity v. wavelength", 10, 1, false},
    {"Scattering matrix: wavelength", 10, 2, false},
    {"Debye analysis", 10, 10, false},
    {"Intensity v. radius", 11, 1, false},
    {"Intensity v. size parameter x", 11, 2, false},
    {"Intensity v. diameter", 11, 3, false},
    {"Intensity v. refractive index", 12, 1, false},
    {"Convergence", 13, 1, false},
    {"Mie An Bn", 13, 2, false},
    {"Debye R121", 13, 3, false},
    {"Qext/Qsca/Qabs v. radius", 14, 1, false},
    {"Cext/Csca/Cabs v. radius", 14, 2, false},
    {"Qext/Qsca/Qabs v. size x", 14, 3, false},
    {"Cext/Csca/Cabs v. size x", 14, 4, false},
    {"Qext/Qsca/Qabs v. diameter", 14, 5, false},
    {"Cext/Csca/Cabs v. diameter", 14, 6, false},
    {"Qback v. radius", 14, 7, false},
    {"Qback v. diameter", 14, 8, false},
    {"Qback v. size x", 14, 9, false},
    {"Qradar v. radius", 14, 10, false},
    {"Qradar v. diameter", 14, 11, false},
    {"Qradar v. size x", 14, 12, false},
    {"Cradar v. radius", 14, 14, false},
    {"Cradar v. diameter", 14, 15, false},
    {"Cradar v. size x", 14, 16, false},
    {"Qext/Qsca/Qabs v. wavelength", 15, 1, false},
    {"Cext/Csca/Cabs v. wavelength", 15, 2, false},
    {"Qback v. wavelength", 15, 9, false},
    {"Qradar v. wavelength", 15, 12, false},
    {"Qext/Qsca/Qabs impulse response", 15, 13, false},
    {"Cradar v. wavelength", 15, 16, false},
    {"Asymmetry g v. radius", 16, 1, false},
    {"Asymmetry g v. size x", 16, 2, false},
    {"Asymmetry g v. wavelength", 16, 3, false},
    {"Albedo v. radius", 17, 1, false},
    {"Albedo v. size x", 17, 2, false},
    {"Albedo v. wavelength", 17, 3, false},
    {"Scattered power v. radius", 18, 1, false},
    {"Scattered power v. diameter", 18, 2, false},
    {"Scattered power v. wavelength", 18, 3, false},
    {"Impulse response", 19, 1, false},
    {"Lee diagram: radius", 20, 1, false},
    {"Lee diagram: refractive index", 20, 2, false},
    {"Lee diagram: Mobius az", 20, 3, false},
    {"Lee diagram: Mobius h", 20, 4, false},
    {"Internal field", 21, 1, false},
    {"Map: angle v. RI of sphere", 22, 1, false},
    {"Map: angle v. RI of medium", 22, 2, false},
    {"Map: angle v. imaginary RI", 23, 1, false},
    {"Map: angle v. radius", 24, 1, false},
    {"Map: angle v. diameter", 24, 2, false},
    {"Map: angle v. size x", 24, 3, false},
    {"Map: angle v. wavelength", 25, 1, false},
    {"Map: Q v. RI & size x", 26, 1, false},
    {"Map: Q1 v. RI and size x", 26, 2, false},
    {"Map: RI v. size x", 26, 4, false},
    {"Map: Q v. Imag RI & size x", 27, 1, false},
    {"Map: Q v. Real RI & Imag RI", 28, 1, false},
    {"Map: Q v. radius & wavelength", 28, 2, false},
    {"Map: real RI v. imag RI", 28, 3, false},
    {"Map: C v. radius & wavelength", 28, 5, false},
    {"Map: Mobius shift v. h & az", 29, 1, false},
    {"Vol: Int v. xPart", 30, 1, false},
    {"Vol: Int v. N", 31, 1, false},
    {"Vol: Int v. time", 32, 1, false},
    {"Vol: Int v. radius", 33, 1, false},
};

}  // namespace

const GraphTextCode* GraphTextTable(int& count)
{
    count = int(std::size(kTable));
    return kTable;
}

QStringList StandardGraphTexts()
{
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

QStringList ExpertGraphTexts()
{
    return {"Debye analysis", "Mie An Bn", "Debye R121"};
}

QStringList SpecialGraphTexts()
{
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

bool MatchGraphText(const QString& text, int& graphType, int& graphSubType)
{
    for (const GraphTextCode& e : kTable) {
        if (text == QLatin1String(e.text)) {
            graphType = e.family;
            if (!e.keepsSubType) graphSubType = e.subType;
            return true;
        }
    }
    return false;
}

}  // namespace selection
