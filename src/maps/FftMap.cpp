// The Fourier spectra of the angle-map columns drawn in place of the map: one column per map
// step, one row per frequency bin up to the maximum frequency of the FFT dialog.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "maps/Dialogs.h"
#include "maps/Maps.h"
#include "maps/Marks.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"

namespace maps {

namespace {

// Bins or columns outside the stored grid read as 0, so the loops below need no bounds checks of
// their own.
float at(const run::FloatGrid& g, int k, int c) { return g.inside(k, c) ? g(k, c) : 0.0f; }

}  // namespace

void FFT_Map(app::MainWindow& w)
{
    platform::Canvas& cv = w.canvas();
    const auto* d = w.dlogFFT2;
    const double GL = w.GraphLeft, PW = w.PanelWidth, GT = w.GraphTop, GB = w.GraphHeight;
    const int N = w.MapFftPoints;
    const double s = w.XStep;
    const double F = d ? app::ValueOf(d->txtFmax) : 10;
    // R is the bin number that belongs to the maximum frequency F, as bin k stands for k / (s *
    // N). Example: F = 10, s = 0.05 and N = 1000 give R = 500.
    const double R = F * s * N;
    w.Brightness = float(app::ValueOf(w.cboBright));
    const double n = std::nearbyint(w.NumColumns);
    // Only bins 0..N exist; a maximum frequency beyond them shows the bins there are.
    int K = R > 0 && std::isfinite(R) ? int(std::nearbyint(std::min(R + 1, double(N)))) : -1;
    K = std::min(K, N);
    const int cols = int(n);
    const double cw = n > 0 ? (PW - GL) / n : PW - GL;
    const bool linear = !d || app::IsChecked(d->optLinear);
    const bool falseColour = !d || app::IsChecked(d->optFalseColour);
    const QString lee = w.cboLee ? w.cboLee->currentText() : QString();
    const double b = w.Brightness == 0 ? 1.0 : double(w.Brightness);

    // Only the first two grids are searched; the third panel is drawn on the larger of their
    // maxima.
    auto search = [&](int c0, int c1) {
        w.MaxPerp = w.MaxPar = 0;
        for (int c = c0; c <= c1; ++c)
            for (int k = 0; k <= K; ++k) {
                if (at(w.FftMapA, k, c) > w.MaxPerp) w.MaxPerp = at(w.FftMapA, k, c);
                if (at(w.FftMapB, k, c) > w.MaxPar) w.MaxPar = at(w.FftMapB, k, c);
            }
    };
    // "Absolute" uses one maximum for the whole map, while "Normalised" searches again for each
    // column. With another choice, the maxima already in the window are used.
    if (lee == QLatin1String("Absolute")) search(0, cols);
    const run::FloatGrid* arrays[3] = {&w.FftMapA, &w.FftMapB, &w.FftMapC};
    for (int c = 0; c <= cols && K >= 0; ++c) {
        // A cell is centred on its column, and the two outer ones are halved to stay inside the
        // panel. With cw = 1000, column 0 covers GL to GL + 500 and column 1 the next 1000 twips.
        double x1 = GL + (c - 0.5) * cw, x2 = x1 + cw;
        if (cols <= 0) x1 = GL, x2 = PW;
        else if (c == 0) x1 = GL, x2 = GL + cw / 2;
        else if (c == cols) x1 = PW - cw / 2, x2 = PW;
        if (lee == QLatin1String("Normalised")) search(c, c);
        w.f3maxmax = std::max(w.MaxPerp, w.MaxPar);
        double yPrev = GB;
        for (int k = 0; k <= K; ++k) {
            const double f = F * k / R;
            // The limit at GT cuts off the extra bin. Each bin fills the space from the previous
            // bin's height to its own, so bin 0 has no height.
            const double y = std::max(GT, GB - (GB - GT) * f / F);
            for (int p = 0; p < 3; ++p) {
                // A column without light is black, not a division by zero.
                if (!(w.f3maxmax > 0)) {
                    cv.ForeColor = 0;
                } else {
                    const double v = at(*arrays[p], k, c) / w.f3maxmax;
                    // Both forms show the square of the ratio: v = 0.1 gives 0.01 in linear form,
                    // or -2 divided by the brightness in logarithmic form.
                    w.ColourValue = linear ? v * v : 2 * numerics::Log10Safe(v) / b;
                    ColourScale(w, falseColour ? ScaleLogarithmic : ScaleFft, falseColour && linear);
                }
                draw::filledBox(cv, x1 + p * PW, yPrev, x2 + p * PW, y);
            }
            yPrev = y;
        }
    }
    const QString colourText = !d || app::IsChecked(d->optFalseColour) ? QStringLiteral("False")
                               : app::IsChecked(d->optBlack)           ? QStringLiteral("Black")
                                                                       : QStringLiteral("True");
    ColourScaleBox(w, colourText, linear ? QStringLiteral("Linear") : QStringLiteral("Log"));
    for (QLabel* pic : {w.Picture1, w.Picture2, w.Picture3}) {
        if (!pic) continue;
        pic->setText(QStringLiteral("Frequency (cycles/degree)"));
        pic->setVisible(true);
    }
}

}  // namespace maps
