#pragma once
// The refractive-index data file (".rix"): read whole into a temporary table, so that a file
// is taken only when all of it is valid.
//
//   line 1       "Orvalis 300"
//   lines 2-12   free text
//   line 13      material name
//   line 14      wavelength unit: "m", "mm", "um" or "nm"
//   line 15      "Real" or "Complex"
//   line 16      number of data rows N (1 to 32767)
//   then N rows  wavelength, n[, k] separated by commas
//
// The header is read by items (a comma, like a line end, ends an item); each data row is one
// line of comma-separated numbers.

#include <QByteArray>
#include <QString>

#include <optional>

#include "materials/index_models.h"

namespace materials {

struct RixFile {
    QString material;  // line 13
    IndexTable table;  // wavelengths in micrometres, n, k (k = 0 for a "Real" file)
};

// What a read gives: the file, or the message to show (nothing has been taken then).
struct RixRead {
    std::optional<RixFile> file;
    QString message;
    bool ok() const { return file.has_value(); }
};

enum class RixFirstLineMessage {
    Full,      // names the expected and the read first line
    NameOnly,  // only the file name
};

// Parses the bytes of a file whose name (for the messages) is `path`.
RixRead ParseRixFile(const QByteArray& bytes, const QString& path,
                     RixFirstLineMessage firstLine = RixFirstLineMessage::Full);
// Reads the file at `path`.
RixRead ReadRixFile(const QString& path, RixFirstLineMessage firstLine = RixFirstLineMessage::Full);

// The beginning of every message about a data file.
QString RixMessagePrefix(const QString& path);

}  // namespace materials
