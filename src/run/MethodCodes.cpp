// The method code: the exact, case-sensitive text of the method list becomes CalcType (and,
// for the three diffraction texts, DiffractionMode).
#include <QComboBox>
#include <QPalette>

#include "app/MainWindow.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Run.h"
#include "run/Widgets.h"

namespace run {

void TypeCalc(app::MainWindow& w)
{
    QComboBox* box = w.cboType;
    if (box && backColour(box) == platform::RGB(255, 0, 0)) setBackColour(box, platform::RGB(255, 255, 255));
    w.CalcType = 0;
    const QString t = box ? box->currentText() : QString();
    struct Entry {
        const char* text;
        int code;
        int variant;  // -1: DiffractionMode unchanged
    };
    static const Entry entries[] = {
        {"Mie", 1, -1},           {"Debye", 2, -1},         {"Rayleigh", 3, -1},
        {"Diffraction", 4, 0},    {"Diffraction new", 4, 1}, {"Resonant waves", 4, 2},
        {"Airy", 5, -1},          {"Descartes", 6, -1},     {"Young", 7, -1},
        {"Young mod", 8, -1},     {"Huygens", 9, -1},       {"Aperture", 10, -1},
        {"Surface wave", 11, -1}, {"van de Hulst", 12, -1}, {"Coated sphere", 13, -1},
        {"Young + Airy", 14, -1}, {"Burgeroid", 15, -1},    {"Heiligenschein", 16, -1},
        {"Inhomogeneous sphere", 17, -1}, {"Multiple scattering", 18, -1},
    };
    for (const Entry& e : entries) {
        if (t == QLatin1String(e.text)) {
            w.CalcType = e.code;
            if (e.variant >= 0) w.DiffractionMode = e.variant;
        }
    }
    if (w.CalcType == 0) {
        if (box) setBackColour(box, platform::RGB(255, 0, 0));
        platform::dialogs().MsgBox(QStringLiteral("Unknown calculation method"), platform::vbOKOnly,
                                   QStringLiteral("Error"));
    }
}

}  // namespace run
