#pragma once
// The window steps the two beam series (Mie and Debye forms) share: the beam read from its
// dialog and checked, the series limits and their dialog, the read-out and the maps.
#include <QString>

#include <vector>

#include "beam/GaussianCore.h"
#include "run/State.h"

namespace app {
class MainWindow;
}

namespace beam::detail {

extern const QString CR;
void normalLayout(app::MainWindow& w);
BeamGeometry readBeam(app::MainWindow& w);
// The beam read and checked with its warnings; false after Cancel.
bool settleBeam(app::MainWindow& w, BeamGeometry& b);
QString integerText(long v);
void takeEditedLimits(app::MainWindow& w, SeriesLimits& L);
void readOut(app::MainWindow& w, double s, double w0, Cplx a);
double seconds();
std::vector<numerics::ComplexPair> pairs(const std::vector<Cplx>& v);
void copyMap(const std::vector<std::vector<double>>& from, run::FloatGrid& to);

}  // namespace beam::detail
