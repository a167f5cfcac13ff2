/*
 * Evaluates the complex refractive index of one region of a coated sphere at one wavelength, and
 * formats such values for a text box. CoatRegionIndex picks a branch by material name, then uses a
 * constant, a formula or a table; a value that was not found stays unset and raises the outside
 * flag. The silica table is computed once and shared by later calls. Silica and file intervals are
 * searched with both sides of the comparison in single precision, so a wavelength equal to a table
 * entry is recognised.
 */
#include "materials/coat_materials.h"

#include <cmath>
#include <cstdio>

#include "materials/text_rules.h"

namespace materials {

namespace {

std::optional<Metal> metalOf(const std::string& s)
{
    if (s == "Gold") return Metal::Gold;
    if (s == "Silver") return Metal::Silver;
    if (s == "Copper") return Metal::Copper;
    return std::nullopt;
}

// Four significant figures, halves up, done in whole millionths so no binary rounding creeps in.
double roundedSilicaWavelength(int i)
{
    long long micro = 198000 + (18551LL * i);  // (2.0531 - 0.198) / 100 = 0.018551
    // Four significant figures are steps of 0.0001 below 1 um and of 0.001 from there on. Row 1 is
    // 216551 millionths and becomes 216600 (0.2166 um); row 50 is 1125550 and becomes 1126000
    // (1.126 um).
    const long long unit = micro < 1000000 ? 100 : 1000;
    micro = (micro + unit / 2) / unit * unit;
    return double(micro) / 1e6;
}

SilicaTableData makeSilica()
{
    SilicaTableData t{};
    for (int i = 0; i < kSilicaRows; ++i) {
        const double l = roundedSilicaWavelength(i);
        const double L = l * l;
        const double n2 = 1.28604141 + 1.07044083 * L / (L - 0.0100585997) + 1.10202242 * L / (L - 100.0);
        t.lambda[size_t(i)] = float(l);
        t.index[size_t(i)] = float(std::sqrt(n2));
    }
    return t;
}

}  // namespace

const SilicaTableData& SilicaTable()
{
    static const SilicaTableData table = makeSilica();
    return table;
}

CoatRegionResult CoatRegionIndex(const CoatRegionInput& in, double lambda)
{
    CoatRegionResult r;
    const std::string& m = in.material;
    const float ls = float(lambda);
    r.known = true;
    if (m == "Fixed") {
        r.n = in.fixedReal;
        // The medium is taken as non-absorbing, so its imaginary input is ignored.
        r.k = in.n1 == 3 ? 0.0 : in.fixedImag;
        r.band = {0.001, 1000};
    } else if (m == "Water") {
        r.band = {0.2, 1.9};
        r.waterState = true;
        // n and k are looked up independently: one can be set while the other is missing, and
        // either miss raises outside.
        if (auto n = IapwsIndex(lambda, kCoatRelTemp, kCoatRelDensity)) r.n = *n;
        else r.outside = true;
        if (auto k = SegelsteinImagForIapws(lambda)) r.k = *k;
        else r.outside = true;
    } else if (m == "Vacuum") {
        r.n = 1.0;
        r.k = 0.0;
        r.band = {0, 1000};
    } else if (m == "Glass") {
        if (auto n = SellmeierIndex({1.03961212, 0.231792344, 1.01046945}, {0.00600069867, 0.0200179144, 103.560653},
                                    lambda)) {
            r.n = *n;
            r.k = 0.0;
        } else {
            r.outside = true;
        }
        r.band = {0.2, 1.6};
    } else if (auto metal = metalOf(m)) {
        if (auto v = MetalTableIndex(*metal, lambda, in.cubic, &r.messages)) {
            ComplexIndex x = *v;
            // The free-electron correction for a film thinner than a tenth of the wavelength;
            // none for the medium, which has no thickness, nor for a thickness of 0.
            if (in.thinFilm && in.n1 != 3) x = MetalSizeCorrection(*metal, x, lambda, in.thickness);
            r.n = x.n;
            r.k = x.k;
        } else {
            r.outside = true;
        }
        r.band = {double(MetalTable[0].lambda), double(MetalTable[kMetalRows - 1].lambda)};
    } else if (m == "Silica") {
        const SilicaTableData& t = SilicaTable();
        // The intervals below exclude their left end, so the very first wavelength needs its own
        // test.
        if (ls == t.lambda[0]) {
            r.n = double(t.index[0]);
            r.k = 0.0;
        }
        for (int l = 0; l < kSilicaRows - 1 && !r.n; ++l) {
            const float a = t.lambda[size_t(l)], b = t.lambda[size_t(l) + 1];
            if (a < ls && ls <= b) {
                const double f = (double(ls) - a) / (double(b) - a);
                r.n = t.index[size_t(l)] + f * (double(t.index[size_t(l) + 1]) - t.index[size_t(l)]);
                r.k = 0.0;
            }
        }
        if (!r.n) r.outside = true;
        r.band = {double(t.lambda[0]), double(t.lambda[kSilicaRows - 1])};
    } else if (m == "TiO2") {
        if (auto n = TiO2Index(lambda)) {
            r.n = *n;
            r.k = 0.0;
        } else {
            r.outside = true;
        }
        r.band = {0.43, 1.53};
    } else if (m == "Data from file ...") {
        const auto* f = in.file;
        // Row 0 is a placeholder, so a null, empty or one-element table gives N below 1 and ends
        // as outside. With a single data row only its own wavelength matches.
        const int N = f ? int(f->size()) - 1 : 0;
        if (N >= 1) {
            const auto& first = (*f)[1];
            if (ls == float(first[0])) {
                r.n = first[1];
                r.k = first[2];
            }
            for (int l = 1; l <= N - 1 && !r.n; ++l) {
                const auto& a = (*f)[size_t(l)];
                const auto& b = (*f)[size_t(l) + 1];
                if (float(a[0]) < ls && ls <= float(b[0])) {
                    // The bracket test guarantees a[0] < b[0], so the divisor is positive. The
                    // fraction uses the unrounded wavelength and may fall a hair outside 0 to 1.
                    const double fr = (lambda - a[0]) / (b[0] - a[0]);
                    r.n = a[1] + fr * (b[1] - a[1]);
                    r.k = a[2] + fr * (b[2] - a[2]);
                }
            }
        }
        if (!r.n) r.outside = true;
    } else {
        r.known = false;
    }
    return r;
}

std::string CoatBoxText(double v, bool imaginary)
{
    if (std::isnan(v)) return "NaN";
    // Negative values take this branch too: -0.5 gives -5.00E-01. A real part of 0 prints as
    // 0.00E+00.
    if (v < 0.001 || v > 1000) {
        if (imaginary && v == 0.0) return "0";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2E", v);
        return buf;
    }
    return ShortestText(std::floor(v * 1e5 + 0.5) / 1e5);
}

}  // namespace materials
