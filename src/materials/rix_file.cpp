/*
 * Turns the bytes of a refractive-index file into a table of wavelength in micrometres, n and k,
 * or into one message that says why it was refused. ReadRixFile checks and loads the file, then
 * hands the bytes to ParseRixFile, which takes the header item by item and the data rows line by
 * line from the same reader, so the order of the reads is the file format itself. The first
 * problem ends the parse through fail, and the partly filled table is dropped with it.
 */
#include "materials/rix_file.h"

#include <QFile>

#include <cmath>
#include <cstdint>

#include "materials/text_rules.h"
#include "platform/Convert.h"
#include "platform/TextFile.h"

namespace materials {

namespace {

const QChar CR(13);
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

QString problem(const QString& path, const QString& what) { return RixMessagePrefix(path) + CR + CR + what; }

// Leaves `file` empty, which is what makes ok() false for the caller.
RixRead fail(const QString& message)
{
    RixRead r;
    r.message = message;
    return r;
}

std::optional<double> number(const QString& field) { return WholeNumber(field.trimmed().toStdString()); }

}  // namespace

QString RixMessagePrefix(const QString& path) { return "Error in refractive index data file: " + path; }

RixRead ParseRixFile(const QByteArray& bytes, const QString& path, RixFirstLineMessage firstLine)
{
    platform::TextReader in;
    in.openBytes(bytes);
    const QString ends = "The file ends before its header and all of its data rows have been read";

    const auto id = in.ReadItem();
    if (!id) return fail(problem(path, ends));
    if (*id != "Orvalis 300") {
        if (firstLine == RixFirstLineMessage::NameOnly) return fail(RixMessagePrefix(path));
        return fail(problem(path, "The first line of this file should be \"Orvalis 300\"" + QString(CR) +
                                      "but it reads \"" + platform::Excerpt(*id) + "\""));
    }
    // Eleven items are passed over whatever they hold. Items are counted here, not lines, so the
    // name is found as item 13 only if the free text has no comma.
    for (int i = 2; i <= 12; ++i)
        if (!in.ReadItem()) return fail(problem(path, ends));
    const auto name = in.ReadItem();
    const auto unit = in.ReadItem();
    if (!name || !unit) return fail(problem(path, ends));
    // Factor from the file's unit to micrometres: 500 in a "nm" file becomes 500 * 0.001 = 0.5.
    double factor = 0;
    if (*unit == "m") factor = 1e6;
    else if (*unit == "mm") factor = 1000;
    else if (*unit == "um") factor = 1;
    else if (*unit == "nm") factor = 0.001;
    else return fail(problem(path, "Line 14 must specify the units of wavelength (m or mm or um or nm)"));
    const auto kind = in.ReadItem();
    if (!kind) return fail(problem(path, ends));
    if (*kind != "Real" && *kind != "Complex")
        return fail(problem(path, "Line 15 must indicate whether the data is Complex or Real"));
    const bool complex = *kind == "Complex";
    const auto countText = in.ReadItem();
    if (!countText) return fail(problem(path, ends));
    const auto count = number(*countText);
    int32_t N = 0;
    // The floor test refuses a fraction such as 2.5 before the conversion to an integer; N is used
    // only once the range check has passed.
    if (!count || *count != std::floor(*count) || !platform::tryCLng(*count, N, 1, 32767))
        return fail(problem(path, "Line 16 must give the number of data rows, a whole number from 1 to 32767"));
    const int fields = complex ? 3 : 2;

    RixFile file;
    file.material = *name;
    file.table.lambda.reserve(N);
    file.table.n.reserve(N);
    file.table.k.reserve(N);
    int row = 0;
    for (;;) {
        // Taken before the read, while the reader still stands at the row that a message may have
        // to name.
        const int lineNumber = in.lineNumber();
        const auto line = in.ReadLine();
        if (!line) break;
        // Blank lines do not count as rows, so they may stand between rows or after the last one.
        if (line->trimmed().isEmpty()) continue;
        if (row == N)
            return fail(
                problem(path, "The file holds more data rows than line 16 declares (" + QString::number(N) + ")"));
        const QString where = "Data row " + QString::number(row + 1) + " (line " + QString::number(lineNumber) + ")";
        const QString reads = " but reads \"" + platform::Excerpt(*line) + "\"";
        const QStringList parts = line->split(',');
        std::optional<double> v[3];
        // The field count must match exactly: "0.5,1.33,0" is refused in a "Real" file.
        bool good = parts.size() == fields;
        for (int j = 0; good && j < fields; ++j) {
            v[j] = number(parts[j]);  // a number beyond the range of a double is no number
            good = v[j].has_value();
        }
        if (!good)
            return fail(problem(
                path, where + " must hold " +
                          (complex ? "three numbers (wavelength, n, k)" : "two numbers (wavelength, n)") + reads));
        const double lambda = *v[0] * factor;
        // Tested after scaling, so a value that underflows to 0 is refused too; the negated form
        // would also catch a NaN.
        if (!(lambda > 0)) return fail(problem(path, where + " must begin with a wavelength greater than 0" + reads));
        // For example, 1e305 in metres times 1e6 exceeds the largest double and becomes infinite.
        if (!std::isfinite(lambda))  // in micrometres it is beyond the range of numbers
            return fail(problem(path, where + " begins with a wavelength too large to be used" + reads));
        // The three vectors grow together, so one index means the same row in each.
        file.table.lambda.push_back(lambda);
        file.table.n.push_back(*v[1]);
        file.table.k.push_back(complex ? *v[2] : 0.0);
        ++row;
    }
    if (row < N)
        return fail(problem(
            path, "The file holds " + QString::number(row) + " data rows, but line 16 declares " + QString::number(N)));
    RixRead r;
    r.file = std::move(file);
    return r;
}

RixRead ReadRixFile(const QString& path, RixFirstLineMessage firstLine)
{
    QFile f(path);
    if (!f.exists()) return fail(problem(path, "The file does not exist"));
    // Checked before readAll, so an oversized file is not loaded into memory.
    if (f.size() > kMaxFileBytes) return fail(problem(path, "The file is too large"));
    if (!f.open(QIODevice::ReadOnly)) return fail(problem(path, "The file cannot be opened"));
    const QByteArray bytes = f.readAll();
    return ParseRixFile(bytes, path, firstLine);
}

}  // namespace materials
