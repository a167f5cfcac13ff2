/*
 * Checks a spectrum file's bytes from front to back and returns either the complete data or a
 * message. The header items come first, then the row count is worked out, and then the rows are
 * read and tested one by one. The first failed check ends the parse through refused(), whose
 * result carries no partial data. ok becomes true only after the last check.
 */
#include "colour/SpectrumFile.h"

#include <cmath>
#include <limits>

#include "platform/Convert.h"
#include "platform/TextFile.h"

namespace colour {

namespace {

const QString kBadFile = QStringLiteral("Error in spectrum data file");
const QString kBadMinimum = QStringLiteral("Error in spectrum data file: minimum wavelength incorrect");
const QString kBadMaximum = QStringLiteral("Error in spectrum data file: maximum wavelength incorrect");

SpectrumFileRead refused(const QString& message)
{
    SpectrumFileRead r;
    r.message = message;
    return r;
}

}  // namespace

SpectrumFileRead ParseSpectrumFile(const QByteArray& bytes)
{
    if (bytes.size() > kMaxSpectrumFileBytes) return refused(kBadFile);
    platform::TextReader in;
    in.openBytes(bytes);
    const auto first = in.ReadItem();
    if (!first || *first != QLatin1String("Orvalis")) return refused(kBadFile);

    SpectrumFileRead r;
    SpectrumFileData& d = r.data;
    const auto title = in.ReadItem();
    const auto spacing = in.ReadItem();
    const auto free4 = in.ReadItem();
    if (!title || !spacing || !free4) return refused(kBadFile);
    d.title = *title;
    d.nonUniform = *spacing == QLatin1String("Non-uniform") || *spacing == QLatin1String("non-uniform");
    const auto a = in.ReadNumber(), b = in.ReadNumber(), c = in.ReadNumber();
    if (!a || !b || !c || !std::isfinite(*a) || !std::isfinite(*b) || !std::isfinite(*c)) return refused(kBadFile);
    // Wavelengths are lengths; the range is kept in single precision.
    constexpr double kMaxSingle = std::numeric_limits<float>::max();
    // A positive value too small for single precision would be stored as 0, so the rounded value
    // is tested as well.
    if (!(*a > 0) || *a > kMaxSingle || float(*a) == 0.0f) return refused(kBadMinimum);
    if (std::fabs(*b) > kMaxSingle) return refused(kBadMaximum);
    d.minNm = float(*a);
    d.maxNm = float(*b);
    if (!std::isfinite(d.minNm) || !std::isfinite(d.maxNm)) return refused(kBadFile);
    if (!in.ReadItem() || !in.ReadItem()) return refused(kBadFile);

    // Number of rows: from the step of an even grid (the range in single precision), or given.
    double count;
    if (d.nonUniform) {
        count = *c;
    } else {
        if (!(*c > 0)) return refused(kBadFile);
        // A range of 380 to 700 nm in steps of 5 gives 1 + 320 / 5 = 65 rows.
        count = 1 + double(float(d.maxNm - d.minNm)) / *c;
    }
    int32_t n = 0;
    // The count comes from the file, so it is bounded before it sizes the vectors.
    if (!platform::tryCLng(count, n, 2, kMaxSpectrumRows)) return refused(kBadFile);

    d.lambda.assign(std::size_t(n) + 1, 0.0);
    d.value.assign(std::size_t(n) + 1, 0.0);
    bool anyLight = false;
    for (int i = 1; i <= n; ++i) {
        const auto L = in.ReadNumber();
        const auto V = in.ReadNumber();
        if (!L || !V || !std::isfinite(*L) || !std::isfinite(*V)) return refused(kBadFile);
        // Both sides are rounded to float because minNm is; a value such as 380.1 read as a double
        // would not equal its single-precision copy.
        if (i == 1 && float(*L) != d.minNm) return refused(kBadMinimum);
        // Strictly increasing rows also give FileWeight a spacing above 0 to divide by.
        if (i > 1 && !(*L > d.lambda[std::size_t(i - 1)])) return refused(kBadFile);
        if (i == n && float(*L) != d.maxNm) return refused(kBadMaximum);
        if (*V < 0) return refused(kBadFile);
        anyLight = anyLight || *V > 0;
        d.lambda[std::size_t(i)] = *L;
        d.value[std::size_t(i)] = *V;
    }
    // With all values 0 the weights would sum to 0 and leave no white point to scale.
    if (!anyLight) return refused(kBadFile);
    r.ok = true;
    return r;
}

}  // namespace colour
