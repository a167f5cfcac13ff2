#pragma once
// The material models of the sphere and the medium as plain functions of their parameters:
// wavelength lambda in micrometres (vacuum), temperatures in degrees Celsius, coefficients
// and tables as given. No window state is read here; RefRelCore (relative_index.h) joins them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace materials {

// n + i k of one material (ComplexIndex); k >= 0 is the absorbing part.
struct ComplexIndex {
    double n = 0.0;
    double k = 0.0;
};

// A message box the caller shows (modal, OK button): text and title.
struct Message {
    std::string text;
    std::string title;
    bool operator==(const Message&) const = default;
};

// Refused cubic fits: two of the wavelengths given are equal.
inline const Message kCubicEqualX{"All x values must be different", "Error in input data"};

// ---- Small complex and interpolation helpers -----------------------------------------

// (a) / (b) by Smith's method; empty when b is 0.
std::optional<ComplexIndex> ComplexDivide(ComplexIndex a, ComplexIndex b);

// Square root of e1 + i e2 whose imaginary part is never negative (half the angle of e
// taken in [0, 2 pi)); the real part is negative when e2 < 0.
ComplexIndex RootNonNegativeImag(double e1, double e2);

// Lagrange cubic through four points at x (also outside them); empty when two x are equal.
std::optional<double> Cubic(const double (&x)[4], const double (&y)[4], double xAt);

// ---- Formula materials -----------------------------------------------------------------

// Three-term Sellmeier equation (C in um^2); empty where n^2 < 0 or at a pole.
std::optional<double> SellmeierIndex(const std::array<double, 3>& B, const std::array<double, 3>& C, double lambda);

// Kaye & Laby's polynomial for water in the wavelength in nm (w rounded to single).
double KayeLabyIndex(double lambda);

// IAPWS (1997) refractive index of water; relTemp = T/273.15 K, relDensity = rho/1000 kg/m3
// (both single precision as the model keeps them). Empty where (1 + 2Q)/(1 - Q) < 0.
std::optional<double> IapwsIndex(double lambda, float relTemp, float relDensity);

// Density of water in units of 1000 kg/m3 at T degrees Celsius (Kell 1975), double.
double KellDensity(double T);

// Check of a water temperature box (0 to 100 degrees accepted): the message to show, if any.
std::optional<Message> WaterTemperatureError(double T);

// Dry air, Edlen's equation as updated by Birch and Downs (1993): t in degrees C (single),
// p in Pa. Empty when the formula has no finite value.
std::optional<double> AirIndex(double lambda, float t, double p);

// Principal square root of the dielectric function e' + i e'', formed without cancellation:
// the larger of n and |k| from the root, the other as e''/(2 times it), k with the sign of e''
// (so a gain medium, e'' < 0, gives k < 0).
ComplexIndex DielectricIndex(double epsReal, double epsImag);

// TiO2 dispersion formula; empty where n^2 <= 0 or at its pole (about 0.198 to 0.283 um).
std::optional<double> TiO2Index(double lambda);

// The cubic through four user points (single precision) at lambda; empty when two of the
// wavelengths are equal.
std::optional<double> UserIndex(const std::array<float, 4>& lambdas, const std::array<float, 4>& indices,
                                double lambda);

// ---- Built-in water tables (water_tables.h) ------------------------------------------

// Sphere "Ray": linear interpolation at lambda rounded to single precision; k only when
// complex values are asked for. Empty outside 0.2 .. 30000 um.
std::optional<ComplexIndex> RayIndex(double lambda, bool complexValues);

// Sphere "Segelstein": as RayIndex, 0.01 um .. 10 m.
std::optional<ComplexIndex> SegelsteinIndex(double lambda, bool complexValues);

// Imaginary part of the IAPWS model: Segelstein k interpolated at lambda in double
// precision (table wavelengths single, the interval width formed in single). Empty outside.
std::optional<double> SegelsteinImagForIapws(double lambda);

// Medium "Segelstein": the real part only, at lambda rounded to single precision.
std::optional<double> SegelsteinMediumIndex(double lambda);

// ---- Metals ------------------------------------------------------------------------------

enum class Metal { Gold, Silver, Copper };

// One row of MetalTable: wavelength (um) and n, k of copper, silver and gold.
struct MetalRow {
    float lambda;
    float copperN, copperK, silverN, silverK, goldN, goldK;
};
inline constexpr int kMetalRows = 49;
// Rows 1 to 49 of the table are elements 0 to 48.
extern const MetalRow MetalTable[kMetalRows];

struct MetalConstants {
    double plasmaEnergyEv;  // Ep
    double fermiVelocity;   // vF, m/s
    double bulkDamping;     // gamma_bulk, 1/s
};
MetalConstants MetalConstantsOf(Metal m);

// Bulk n, k of a metal from MetalTable at lambda (single precision), linear or, with
// cubic, the four-point cubic through the neighbouring rows. Empty outside the table.
// A cubic through two equal wavelengths adds its message to `messages` and falls back
// to the linear value.
std::optional<ComplexIndex> MetalTableIndex(Metal m, double lambda, bool cubic,
                                            std::vector<Message>* messages = nullptr);

// Free-electron size correction of a metal sphere of radius a (um), applied when
// 0 < a < lambda/10: the bulk Drude term wp^2/(w^2 + i w gamma_bulk) is replaced by one
// with the damping of the small particle, gamma = gamma_bulk + vF/a, where wp = Ep/hbar
// is the angular plasma frequency. Otherwise the index is returned unchanged.
ComplexIndex MetalSizeCorrection(Metal m, ComplexIndex bulk, double lambda, double radius);

// ---- Refractive-index data files ---------------------------------------------------------

// Rows 1 to N of a loaded refractive-index data file as elements 0 to N-1: wavelength in
// um (expected ascending), n and k.
struct IndexTable {
    std::vector<double> lambda, n, k;
    int rows() const { return static_cast<int>(lambda.size()); }
};

// Interpolation in a data file at lambda: brackets tested at single precision, every
// bracketing interval taken (the later one writes last); cubic (when asked for and i + 3 <= N)
// through rows 1..4 for the first interval and i-1..i+2 otherwise; linear elsewhere; the end
// rows' values beyond the file's range. A one-row file gives its row everywhere; an empty
// table, or an interval of zero width, gives no value from that interval.
std::optional<ComplexIndex> FileIndex(const IndexTable& t, double lambda, bool cubic,
                                      std::vector<Message>* messages = nullptr);

}  // namespace materials
