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
// The beam and its derived quantities written into the window state for the read-outs.
BeamDerived publishBeam(app::MainWindow& w, const BeamGeometry& b, double x);
// The series options of the window: the terms, Lock, the skipped amplitudes, the grid, and the
// convergence display; in the L v M display nMin = nMax = the one angle of the angle box.
SeriesOptions seriesOptionsOf(app::MainWindow& w, bool lock, int NANG, std::size_t tableSize, int& nMin, int& nMax);
// The three convergence tables of a display of `rows` rows, handed to the series.
void prepareConvergenceTables(app::MainWindow& w, SeriesOptions& o, int rows, int Mmax);

}  // namespace beam::detail
