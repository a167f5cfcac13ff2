#pragma once
// Small helpers shared by the line-graph sources (not part of the folder's public face).

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <cmath>

#include "app/Widgets.h"
#include "numerics/Constants.h"
#include "platform/Convert.h"
#include "selection/GraphFamily.h"

namespace app {
class MainWindow;
}

namespace graph {
// Menu placement and signal wiring of the folder's parts.
void setupOptions(app::MainWindow& w);
void connectOptions(app::MainWindow& w);
void connectReplot(app::MainWindow& w);
void connectOverlays(app::MainWindow& w);
void connectMouse(app::MainWindow& w);

// The chromaticity diagram of a run over several wavelengths, with the enlarged view of a
// selected region.
void ReplotChromaticity(app::MainWindow& w);

// Connects a menu item whose handler keeps its own check mark: the toolkit's automatic toggle
// is undone first, so the handler sees the mark as the user saw it.
void onMark(app::MainWindow& w, QAction* item, void (*handler)(app::MainWindow&));
// The false-colour picture of the field inside the sphere in Picture4, with its colour bar.
void InternalFieldPicture(app::MainWindow& w);
}  // namespace graph

namespace graph::detail {

// A shade above ln 10, so that the decade of an exact power of ten is that power itself.
inline constexpr double kLn10Wide = 2.302585093;

// The special size mark ("mnuSizeSpecial") is set.
bool sizeSpecialMarked(app::MainWindow& w);

inline void check(QAction* a, bool v)
{
    if (a) a->setChecked(v);
}

using app::IsChecked;
using app::TextOf;
using app::ValueOf;
inline bool isAutomatic(const QComboBox* c) { return TextOf(c) == QLatin1String("Automatic"); }

// A value rounded to 12 significant digits: quotients such as 0.7 / 0.1 are taken as the
// decimal numbers they stand for (7), not as the binary result just below.
inline double round12(double v)
{
    if (v == 0 || !std::isfinite(v)) return v;
    const double e = std::floor(std::log10(std::fabs(v)));
    const double p = std::pow(10.0, 11 - e);
    return std::round(v * p) / p;
}
// Whole part of a quotient taken in decimal.
inline double floorDec(double v) { return std::floor(round12(v)); }

// Round half to even to a whole number (indices from typed values and twips).
inline int roundIndex(double v)
{
    const double r = platform::RoundHalfEven(v);
    if (r > 2.0e9) return 2000000000;
    if (r < -2.0e9) return -2000000000;
    return int(r);
}

// The scattering-matrix graphs of angle and of wavelength (four panels, no legend).
inline bool scatteringMatrix(int family, int subType)
{
    return (family == selection::FamilyAngle && subType == selection::angle::Matrix) ||
           (family == selection::FamilyWavelength && subType == selection::wavelength::Matrix);
}
// The Debye-analysis dot plot.
inline bool debyeAnalysis(int family, int subType)
{
    return family == selection::FamilyWavelength && subType == selection::wavelength::DebyeAnalysis;
}

}  // namespace graph::detail
