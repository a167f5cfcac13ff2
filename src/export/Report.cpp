/*
 * Collects a report as UTF-8 lines in memory and turns them into a file in one go. Callers append
 * lines, fields and tables to a ReportText, where the order of the calls is the order in the file.
 * Its bytes() then converts each line to the code page and adds the line ends, and WriteReplacing
 * puts the result on disk. Nothing touches the disk before that last step, so a report can be
 * dropped at any point until then.
 */
#include "export/Report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace exporter {

namespace {
std::string printed(double v, int digits)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return buf;
}
}  // namespace

std::string Num(double v) { return printed(v, 15); }
std::string NumSingle(float v) { return printed(v, 7); }

void ReportText::line(std::string text) { lines_.push_back(std::move(text)); }

void ReportText::field(const std::string& name, const std::string& value) { lines_.push_back(name + ": " + value); }

void ReportText::table(const std::vector<Column>& columns)
{
    // Must come before front(), which is undefined on an empty vector.
    if (columns.empty()) return;
    std::string head;
    std::size_t rows = columns.front().values.size();
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (k) head += '\t';
        head += columns[k].name;
        rows = std::min(rows, columns[k].values.size());
    }
    lines_.push_back(std::move(head));
    for (std::size_t r = 0; r < rows; ++r) {
        std::string row;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (k) row += '\t';
            const double v = columns[k].values[r];
            // Narrowing back to float hides the digits that widening exposed: 0.1f held as a
            // double prints as 0.1 here, but as 0.100000001490116 through Num.
            row += columns[k].single ? NumSingle(static_cast<float>(v)) : Num(v);
        }
        lines_.push_back(std::move(row));
    }
}

std::string ReportText::bytes() const
{
    std::string out;
    for (const auto& l : lines_) {
        out += ToWindows1252(l);
        out += "\r\n";
    }
    return out;
}

std::string ToWindows1252(std::string_view s)
{
    // Code points of 0x80 to 0x9F in the code page (0 where the code page has no character).
    static const char32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        std::size_t len = 1;
        // The lead byte gives the sequence length and the top bits of the code point. A stray
        // continuation byte falls to the last branch and ends up as '?'.
        if (b < 0x80) cp = b;
        else if ((b & 0xE0) == 0xC0) cp = b & 0x1F, len = 2;
        else if ((b & 0xF0) == 0xE0) cp = b & 0x0F, len = 3;
        else if ((b & 0xF8) == 0xF0) cp = b & 0x07, len = 4;
        else cp = 0xFFFD;
        bool ok = i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the bad lead byte is skipped, so the next byte is decoded afresh: C3 41 gives "?A".
        if (!ok) cp = 0xFFFD, len = 1;
        i += len;
        // These code points equal their byte in the code page; 0x80 to 0x9F do not and go through
        // the table.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        // The position in the table gives the byte: E2 82 AC decodes to 0x20AC, found at position
        // 0, and becomes 0x80.
        const auto* hit = std::find(std::begin(high), std::end(high), cp);
        out += hit != std::end(high) && cp != 0 ? static_cast<char>(0x80 + (hit - std::begin(high))) : '?';
    }
    return out;
}

bool WriteReplacing(const std::string& path, const std::string& bytes, std::string& error)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // Staying in the target's directory keeps the rename within one file system.
    fs::path temp = target;
    temp += ".tmp~";
    {
        // Binary mode stops Windows from expanding the LF of each CR LF into another pair.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) {
            error = "Cannot write " + path;
            return false;
        }
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a full disk may show only now; the state is therefore
        // tested after it and before the rename.
        f.close();
        if (!f) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            error = "Cannot write " + path;
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        // A separate code, so that the clean-up does not overwrite the rename error reported
        // below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        error = "Cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace exporter
