// The method code: the exact, case-sensitive text of the method list becomes CalcType (and,
// for the three diffraction texts, DiffractionMode).
#include <QComboBox>
#include <QPalette>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace run {

// Matches the list text against the entries table. A null box gives an empty text, which matches
// no entry, so it ends in the message like any unknown method, but with no box to mark red.
void TypeCalc(app::MainWindow& w)
{
    QComboBox* box = w.cboType;
    // Red is the mark of an earlier refusal. Only that colour is reset, so a box with any other
    // background keeps it.
    if (box && app::BackColorOf(box) == platform::RGB(255, 0, 0)) app::SetBackColor(box, platform::RGB(255, 255, 255));
    // Reset before the search, so that a text without an entry cannot leave the previous method's
    // code in force.
    w.CalcType = MethodUnknown;
    const QString t = box ? box->currentText() : QString();
    struct Entry {
        const char* text;
        int code;
        int variant;  // -1: DiffractionMode unchanged
    };
    static const Entry entries[] = {
        {"Mie", MethodMie, -1},
        {"Debye", MethodDebye, -1},
        {"Rayleigh", MethodRayleigh, -1},
        {"Diffraction", MethodDiffraction, 0},
        {"Diffraction new", MethodDiffraction, 1},
        {"Resonant waves", MethodDiffraction, 2},
        {"Airy", MethodAiry, -1},
        {"Descartes", MethodDescartes, -1},
        {"Young", MethodYoung, -1},
        {"Young mod", MethodYoungMod, -1},
        {"Huygens", MethodHuygens, -1},
        {"Aperture", MethodAperture, -1},
        {"Surface wave", MethodSurfaceWave, -1},
        {"van de Hulst", MethodVanDeHulst, -1},
        {"Coated sphere", MethodCoatedSphere, -1},
        {"Young + Airy", MethodYoungAiry, -1},
        {"Burgeroid", MethodBurgeroid, -1},
        {"Heiligenschein", MethodHeiligenschein, -1},
        {"Inhomogeneous sphere", MethodInhomogeneous, -1},
        {"Multiple scattering", MethodMultipleScattering, -1},
    };
    for (const Entry& e : entries) {
        if (t == QLatin1String(e.text)) {
            w.CalcType = e.code;
            // "Diffraction new" sets MethodDiffraction and mode 1, while "Mie" carries -1 and
            // leaves DiffractionMode as the last diffraction choice set it.
            if (e.variant >= 0) w.DiffractionMode = e.variant;
        }
    }
    if (w.CalcType == MethodUnknown) {
        if (box) app::SetBackColor(box, platform::RGB(255, 0, 0));
        platform::dialogs().MsgBox(QStringLiteral("Unknown calculation method"), platform::vbOKOnly,
                                   QStringLiteral("Error"));
    }
}

}  // namespace run
