#pragma once
// The Sellmeier material list file ("Dispersion.rxi", and its installed copy
// "DispersionBackup.rxi"): one field per line,
//
//   "Orvalis: Coefficients for Sellmeier equation"
//   "**** Machine-generated file: do NOT edit"
//   format number (accepted when greater than 3999; written as 4000)
//   number of materials M
//   then per material: an empty line, the name, B1, B2, B3, C1, C2, C3 (um^2), the lowest and
//   the highest valid wavelength (um; 0 = no limit)
//
// Fields are read as items (a comma also ends one). The numbers of each record are kept as the
// text they were read with, so rewriting the list never changes a record.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace materials {

struct SellmeierRecord {
    QString name;
    std::array<QString, 8> numbers;  // B1, B2, B3, C1, C2, C3, minimum, maximum, as written
};

struct SellmeierListRead {
    std::optional<std::vector<SellmeierRecord>> records;
    QString message;  // when records is empty: "Error in data file: " + path
};

SellmeierListRead ReadSellmeierList(const QString& path);

// Writes the list through a temporary file renamed over `path`; an empty optional on success,
// otherwise the message to show (the file is then left as it was).
std::optional<QString> WriteSellmeierList(const QString& path, const std::vector<SellmeierRecord>& records);

// A name line: the name, in double quotes when it holds a comma or has blanks at an end. The
// reader refuses a list holding a name no line can give back (one with a double quote in it).
QString SellmeierNameLine(const QString& name);

// A number line: the number's text, a blank before it unless it is negative, a blank after.
QString SellmeierNumberLine(const QString& numberText);

// Why a material cannot be added under this name or with these box texts (empty: it can).
std::optional<QString> SellmeierRecordProblem(const QString& name, const std::array<QString, 8>& numbers);

}  // namespace materials
