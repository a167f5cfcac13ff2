#pragma once
// The program names its fonts by their Windows names ("MS Sans Serif", "Small Fonts", "Arial",
// "Times New Roman", "Courier New", "Symbol"); this one table maps each to an installed font of
// the same point size. Unknown names fall back to the sans-serif face.

#include <QFont>
#include <QString>

namespace platform {

QFont mapFont(const QString& name, double size, bool bold);

// The installed family used for a Windows font name.
QString mappedFamily(const QString& name);

}  // namespace platform
