/*
 * Turns the texts of the input boxes into numbers afresh on each call; only ReadWavelength stores
 * its result in the window.
 */
#include "app/Inputs.h"

#include <QAction>
#include <QLineEdit>

#include "app/MainWindow.h"
#include "numerics/Constants.h"
#include "platform/Convert.h"
#include "run/Codes.h"

namespace app {

namespace {
// A null box gives 0, just like a text without a number.
double boxValue(const QLineEdit* box) { return box ? platform::BoxValue(box->text()) : 0.0; }
bool marked(const QAction* a) { return a && a->isChecked(); }
}  // namespace

double WavelengthInBox(const MainWindow& w) { return boxValue(w.txtLambda); }

void ReadWavelength(MainWindow& w) { w.Wavelength = WavelengthInBox(w); }

double SizeInBox(const MainWindow& w) { return boxValue(w.txtRadius); }

double RadiusFromSizeBox(const MainWindow& w, double wavelength, double mediumIndex)
{
    const double size = SizeInBox(w);
    if (marked(w.mnuDiameter)) return size / 2;
    // Size 10 at wavelength 0.5 and index 1 gives a radius of about 0.796; mediumIndex must not be
    // 0, as it divides.
    if (marked(w.mnuRadiusX)) return size * wavelength / (mediumIndex * numerics::kTwoPi);
    return size;
}

double SphereIndexRealInBox(const MainWindow& w) { return boxValue(w.txtRefractReal); }
double SphereIndexImagInBox(const MainWindow& w) { return boxValue(w.txtRefractImag); }
double MediumIndexInBox(const MainWindow& w) { return boxValue(w.txtRefractMedium); }

double MediumIndexOfRun(const MainWindow& w)
{
    if (w.CalcType == run::MethodInhomogeneous) return 1;
    const double n = MediumIndexInBox(w);
    // A typed 0 also becomes 1, which keeps the divisor in RadiusFromSizeBox nonzero; negative
    // values pass unchanged.
    return n == 0 ? 1 : n;
}

}  // namespace app
