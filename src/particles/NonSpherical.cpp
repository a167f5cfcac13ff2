// The non-spherical drop: its dialog's OK and the outline into the main window's arrays.
#include <QComboBox>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "particles/DropOutline.h"
#include "particles/Particles.h"
#include "platform/Dialogs.h"

namespace particles {

void dlogBurgeroid_OKButton_Click(app::MainWindow& w) { w.dlogBurgeroid->done(QDialog::Accepted); }

void NonSpherical(app::MainWindow& w)
{
    for (auto* v : {&w.DropOutlineRadius, &w.DropOutlineX, &w.DropOutlineZ, &w.DropOutlineAngle}) v->assign(360, 0.0);
    const double a = app::ValueOf(w.txtRadius);
    w.MeanRadius = a;
    // Only the Beard and Chuang series has an outline of its own; the list keeps its choice.
    if (w.dlogBurgeroid->cboShape->currentText() != QLatin1String("Beard & Chuang")) return;
    DropOutline o = MakeDropOutline(a);
    if (o.kind == DropOutlineKind::TooLarge) {
        platform::dialogs().MsgBox("Beard & Chuang's values are not valid for r > 3000 um", platform::vbOKOnly,
                                   "Input error");
        return;
    }
    w.DropOutlineRadius = std::move(o.radius);
    w.DropOutlineX = std::move(o.x);
    w.DropOutlineZ = std::move(o.z);
    w.DropOutlineAngle = std::move(o.angle);
}

}  // namespace particles
