// The coefficient graphs: one order's Mie coefficient a_n or b_n, or its Debye coefficients
// R11, T21 and T12, at every point of a sweep over the size parameter.
#include "run/Run.h"

#include <QLineEdit>
#include <QRadioButton>

#include "app/App.h"
#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "app/Widgets.h"
#include "debye/Coefficients.h"
#include "debye/Debye.h"
#include "numerics/MieAnBn.h"
#include "platform/Convert.h"
#include "run/Internal.h"
#include "selection/Selection.h"

namespace run {

bool CoefficientSweep(const app::MainWindow& w)
{
    return w.GraphType == selection::FamilyConvergence &&
           (w.GraphSubType == selection::convergence::MieAnBn || w.GraphSubType == selection::convergence::DebyeR121);
}

void SizeCoefficientCurves(app::MainWindow& w, std::size_t n)
{
    for (auto* c : {&w.CoefCurveRe, &w.CoefCurveIm, &w.T21CurveRe, &w.T21CurveIm, &w.T12CurveRe, &w.T12CurveIm})
        c->assign(n, 0.0);
}

void CoefficientPoint(app::MainWindow& w, int k, double x, bool& refused)
{
    w.PolPass = 1;
    w.Wavelength = app::ValueOf(w.txtLambda);
    const double medium = app::ValueOf(w.txtRefractMedium);
    w.RelIndexReal = app::ValueOf(w.txtRefractReal) / medium;
    w.RelIndexImag = app::ValueOf(w.txtRefractImag) / medium;
    if (w.RelIndexImag > 0) w.PolPass = 2;
    w.SizeParam = x;
    const auto* d = w.dlogMieAnBn;
    const double n = d && d->Text1 ? app::ValueOf(d->Text1) : 1;
    const bool te = d && d->optTE && d->optTE->isChecked();
    const std::size_t i = std::size_t(k);
    if (i >= w.CoefCurveRe.size()) return;
    if (w.GraphSubType == selection::convergence::MieAnBn) {
        numerics::ComplexPair an{0.0, 0.0}, bn{0.0, 0.0};
        bool written;
        if (!refused) {
            written = app::Mie_An_Bn(w, x, w.RelIndexReal, w.RelIndexImag, n, an, bn);
            refused = !written;
        } else {
            // The refusal was told once in this run; later points stay empty without a message.
            numerics::MieAnBnContext quiet;
            written = numerics::Mie_An_Bn(x, w.RelIndexReal, w.RelIndexImag, n, an, bn, &quiet);
        }
        if (!written) return;
        const auto& c = te ? bn : an;
        w.CoefCurveRe[i] = c[0];
        w.CoefCurveIm[i] = c[1];
        return;
    }
    // The order was checked before the run; one read again from a changed box stays in range.
    if (!(n >= 1 && n <= debye::kMaxR11Order)) return;
    const int order = int(platform::RoundHalfEven(n));
    if (order < 1) return;
    debye::Debye_R11(w, x, w.RelIndexReal, w.RelIndexImag, order, w.CoefCurveRe[i], w.CoefCurveIm[i], w.T21CurveRe[i],
                     w.T21CurveIm[i], w.T12CurveRe[i], w.T12CurveIm[i], te ? 0 : 1);
}

}  // namespace run
