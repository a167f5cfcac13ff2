#pragma once
// The materials of the three regions of a coated sphere (core, coating, medium), evaluated
// at one wavelength. No window state is read here; RIcoat (Materials.h) fills the input from
// the coated-sphere dialog.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "materials/index_models.h"

namespace materials {

// SilicaTable: rows 0 to 100 of the real index of silica (single precision). The wavelength
// of row i is 0.198 + i (2.0531 - 0.198)/100 rounded to four significant figures; the index
// follows from the Sellmeier equation of fused silica at that rounded wavelength.
inline constexpr int kSilicaRows = 101;
struct SilicaTableData {
    std::array<float, kSilicaRows> lambda;
    std::array<float, kSilicaRows> index;
};
const SilicaTableData& SilicaTable();

struct CoatRegionInput {
    int n1 = 1;            // 1 core, 2 coating, 3 medium
    std::string material;  // String1
    double fixedReal = 0;  // leading numbers of the region's index boxes ("Fixed")
    double fixedImag = 0;
    bool thinFilm = false;  // "Thin film correction for RI?" checked
    double thickness = 0;   // um: core radius (core), coating thickness (coating)
    bool cubic = false;     // "Cubic interpolation" checked
    // The region's data-file table, rows 1..N (row 0 all zero); may be null or empty.
    const std::vector<std::array<double, 3>>* file = nullptr;
};

struct CoatRegionResult {
    bool known = false;                         // String1 names a material
    std::optional<double> n, k;                 // the values found (unset: leave as passed)
    std::optional<std::array<double, 2>> band;  // the region's new valid band
    bool waterState = false;                    // RelTemp, RelDensity take their 5 C values
    bool outside = false;                       // the wavelength lies outside the material's data
    std::vector<Message> messages;              // e.g. a cubic through equal wavelengths
};

inline constexpr float kCoatRelTemp = float(278.15 / 273.15);
inline constexpr float kCoatRelDensity = 0.99996382f;

// The region's index at lambda (um).
CoatRegionResult CoatRegionIndex(const CoatRegionInput& in, double lambda);

// Text of a region's index box: "Scientific" below 0.001 or above 1000 (an imaginary part of
// exactly 0 as "0"), otherwise rounded to 5 decimals in its shortest text.
std::string CoatBoxText(double v, bool imaginary);

}  // namespace materials
