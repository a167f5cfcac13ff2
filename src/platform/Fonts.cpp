#include "platform/Fonts.h"

#include <QHash>

namespace platform {

namespace {
struct Entry {
    const char* windowsName;
    const char* family;
};
// Liberation fonts share the metrics of the fonts they stand in for; "MS Sans Serif" and
// "Small Fonts" were bitmap sans-serif faces, DejaVu Sans is the closest installed face at
// small sizes.
const Entry kTable[] = {
    {"ms sans serif", "DejaVu Sans"},   {"small fonts", "DejaVu Sans"},
    {"arial", "Liberation Sans"},       {"times new roman", "Liberation Serif"},
    {"courier new", "Liberation Mono"}, {"courier", "Liberation Mono"},
    {"symbol", "DejaVu Sans"},          {"ms serif", "DejaVu Serif"},
};
}  // namespace

QString mappedFamily(const QString& name)
{
    const QString key = name.trimmed().toLower();
    for (const Entry& e : kTable)
        if (key == QLatin1String(e.windowsName)) return QString::fromLatin1(e.family);
    return QStringLiteral("DejaVu Sans");
}

QFont mapFont(const QString& name, double size, bool bold)
{
    QFont f(mappedFamily(name));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(size > 0 ? size : 8.25);
    f.setBold(bold);
    return f;
}

}  // namespace platform
