#include "materials/sellmeier_list.h"

#include <QFileInfo>

#include "materials/text_rules.h"
#include "platform/Convert.h"
#include "platform/TextFile.h"

namespace materials {

namespace {
const char* const kTitle = "Orvalis: Coefficients for Sellmeier equation";
const char* const kComment = "**** Machine-generated file: do NOT edit";

SellmeierListRead refused(const QString& path)
{
    SellmeierListRead r;
    r.message = "Error in data file: " + path;
    return r;
}

bool isNumber(const QString& t) { return WholeNumber(t.trimmed().toStdString()).has_value(); }

// Whether `line`, written as a line of the list, reads back as the item `item`: a record the list
// cannot write again as it was read (a name with a comma, quotes or a character the code page
// lacks) would come back changed, or shift the records after it.
bool readsBackAs(const QString& line, const QString& item)
{
    platform::TextReader back;
    back.openBytes(platform::toWindows1252(line) + "\r\n");
    const auto again = back.ReadItem();
    return again && *again == item && back.atEnd();
}
}  // namespace

SellmeierListRead ReadSellmeierList(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    platform::TextReader in;
    if (!in.open(path, 16LL * 1024 * 1024)) return refused(full);
    const auto title = in.ReadItem();
    if (!title || *title != kTitle) return refused(full);
    const auto comment = in.ReadItem();
    const auto format = in.ReadItem();
    if (!comment || !format || !(platform::Val(*format) > 3999)) return refused(full);
    const auto countText = in.ReadItem();
    if (!countText || !isNumber(*countText)) return refused(full);
    const double count = platform::Val(*countText);
    if (count < 0 || count > 32767 || count != double(long(count))) return refused(full);
    std::vector<SellmeierRecord> records;
    records.reserve(size_t(count));
    for (long i = 0; i < long(count); ++i) {
        const auto empty = in.ReadItem();
        const auto name = in.ReadItem();
        if (!empty || !name) return refused(full);
        SellmeierRecord rec;
        rec.name = *name;
        if (!readsBackAs(SellmeierNameLine(rec.name), rec.name)) return refused(full);
        for (auto& n : rec.numbers) {
            const auto item = in.ReadItem();
            if (!item || !isNumber(*item)) return refused(full);
            n = item->trimmed();
            if (!readsBackAs(SellmeierNumberLine(n), n)) return refused(full);
        }
        records.push_back(std::move(rec));
    }
    SellmeierListRead r;
    r.records = std::move(records);
    return r;
}

QString SellmeierNameLine(const QString& name)
{
    // A comma or blanks at an end would not survive an item; quotes keep them.
    const bool quote = name.contains(',') || name.trimmed() != name || name.startsWith('"');
    return quote ? '"' + name + '"' : name;
}

QString SellmeierNumberLine(const QString& numberText)
{
    const QString t = numberText.trimmed();
    return (t.startsWith('-') ? t : " " + t) + " ";
}

std::optional<QString> WriteSellmeierList(const QString& path, const std::vector<SellmeierRecord>& records)
{
    platform::TextWriter out;
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!out.open(path, platform::TextWriter::Mode::Output, true))
        return "The material list cannot be written: " + full;
    out.PrintLine(kTitle);
    out.PrintLine(kComment);
    out.PrintLine("4000");
    out.PrintLine(platform::PrintForm(double(records.size())));
    out.PrintLine(QString());
    for (const auto& r : records) {
        out.PrintLine(SellmeierNameLine(r.name));
        for (const auto& n : r.numbers) out.PrintLine(SellmeierNumberLine(n));
        out.PrintLine(QString());
    }
    if (!out.commit()) return "The material list cannot be written: " + full;
    return std::nullopt;
}

std::optional<QString> SellmeierRecordProblem(const QString& name, const std::array<QString, 8>& numbers)
{
    if (name.contains(',') || name.contains('"'))
        return QStringLiteral("A material name must not hold a comma or a double quote");
    if (name.trimmed() != name) return QStringLiteral("A material name must not begin or end with a blank");
    static const char* const boxes[] = {"B1", "B2", "B3", "C1", "C2", "C3", "Minimum", "Maximum"};
    for (int i = 0; i < 8; ++i)
        if (!isNumber(numbers[i])) return QString("%1 must be a number").arg(boxes[i]);
    return std::nullopt;
}

}  // namespace materials
