#pragma once
// Reading a text report as the user gets it: its "name: value" header lines and its table.
#include <QString>
#include <QStringList>

#include <vector>

namespace e2e {

// The value of a "name: value" line of the report's header, "" when it has none.
inline QString reportField(const QStringList& lines, const QString& name)
{
    for (const QString& l : lines) {
        if (l.isEmpty()) break;
        if (l.startsWith(name + ": ")) return l.mid(name.size() + 2);
    }
    return QString();
}

// The heading line of the report's table: the line after its first empty line.
inline QStringList reportHeading(const QStringList& lines)
{
    const qsizetype blank = lines.indexOf(QString());
    return blank > 0 && blank + 1 < lines.size() ? lines[blank + 1].split('\t') : QStringList();
}

// The rows of the report's table, the heading left out.
inline std::vector<QStringList> reportRows(const QStringList& lines)
{
    std::vector<QStringList> out;
    const qsizetype blank = lines.indexOf(QString());
    for (qsizetype i = blank + 2; blank > 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        out.push_back(lines[i].split('\t'));
    return out;
}

}  // namespace e2e
