// Stand-in for the window side of the refractive-index code until it is built: the start-up
// materials only, water (IAPWS formulation at 5 degrees C) in vacuum.
#include "materials/RefRel.h"

#include <QLineEdit>

#include "app/MainWindow.h"
#include "materials/index_models.h"
#include "platform/Convert.h"

namespace materials {

namespace {
QString sixDecimals(double v)
{
    const double a = v < 0 ? -v : v;
    if (v != 0 && (a < 0.0001 || a >= 10000)) return platform::Scientific(v);
    return platform::Format(v, QStringLiteral("0.000000"));
}
}  // namespace

// TODO(subsystem 5): every other sphere and medium model of the menus, the dialogs' settings,
// the skipped graph families and the messages.
double RefRel(app::MainWindow& w, double lambda)
{
    const double T = 5.0;
    const float relTemp = float((273.15 + T) / 273.15);
    const float relDensity = float(KellDensity(T));
    const std::optional<double> n = IapwsIndex(lambda, relTemp, relDensity);
    w.SphereRIReal = n ? *n : 0.0;
    w.SphereRIImag = 0.0;
    w.MediumRI = 1.0;
    w.RefRelImag = 0.0;
    if (w.txtRefractReal) w.txtRefractReal->setText(sixDecimals(w.SphereRIReal));
    if (w.txtRefractImag) w.txtRefractImag->setText(sixDecimals(w.SphereRIImag));
    if (w.txtRefractMedium) w.txtRefractMedium->setText(sixDecimals(w.MediumRI));
    return w.SphereRIReal / w.MediumRI;
}

}  // namespace materials
