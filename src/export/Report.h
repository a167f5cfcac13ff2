#pragma once
// The text reports as lines of text: numbers in the report's formats, TAB-separated tables, and
// the bytes written to disk (lines ended by CR LF, Windows-1252). No window state is read here.

#include <string>
#include <string_view>
#include <vector>

namespace exporter {

// A double with 15 significant digits, a single-precision value with 7: enough to read back the
// value the program held.
std::string Num(double v);
std::string NumSingle(float v);

// One column of a table: its heading and its values, one per row.
struct Column {
    std::string name;
    std::vector<double> values;
    bool single = false;  // printed with the single-precision format
};

class ReportText {
public:
    void line(std::string text = {});
    // "name: value"
    void field(const std::string& name, const std::string& value);
    // One heading line of the column names, then one line per row (the shortest column sets the
    // count), items separated by TAB.
    void table(const std::vector<Column>& columns);
    const std::vector<std::string>& lines() const { return lines_; }
    // The report as the file holds it.
    std::string bytes() const;

private:
    std::vector<std::string> lines_;
};

// UTF-8 text in the Windows-1252 code page; characters the code page lacks become '?'.
std::string ToWindows1252(std::string_view utf8);

// Writes `bytes` to `path` through a temporary file beside it and a rename, so a failed write
// leaves any earlier file of that name as it was. False with `error` set on failure.
bool WriteReplacing(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace exporter
