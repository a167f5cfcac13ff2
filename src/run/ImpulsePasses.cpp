// The window side of an impulse-response run: weighting a computed column by the pulse and
// the time passes over the maps.
#include <QLineEdit>

#include "app/MainWindow.h"
#include "numerics/Complex.h"
#include "platform/Convert.h"
#include "platform/System.h"
#include "run/ImpulseRun.h"
#include "run/Run.h"

namespace run {

// Overwrites the column's cells, so the caller takes its display copy first. The spectrum bin is
// multiplied by the wavenumber once, since that product is the same for every angle.
void ImpulseWeightColumn(app::MainWindow& w, std::int32_t column, double waveNumber)
{
    const timedomain::Pulse& p = w.ImpulsePulse;
    if (column <= 0 || column >= static_cast<std::int32_t>(p.spectrumRe.size())) return;
    const double pr = p.spectrumRe[column] * waveNumber, pi = p.spectrumIm[column] * waveNumber;
    for (int j = w.CalcFirst; j <= w.CalcLast; ++j) {
        // Map row 0 belongs to angle index CalcFirst: with CalcFirst 180, amplitude 183 goes to
        // row 3. An angle outside the grid or the amplitude arrays is skipped and its cell stays
        // as it was.
        const int r = j - w.CalcFirst;
        if (!w.MapPerp.inside(r, column) || j < 0 || j >= static_cast<int>(w.S1Amp.size()) ||
            j >= static_cast<int>(w.S2Amp.size()))
            continue;
        double cr = 0, ci = 0;
        numerics::ComplexMul(pr, pi, w.S1Amp[j][0], w.S1Amp[j][1], cr, ci);
        w.MapPerp(r, column) = static_cast<float>(cr);
        w.MapPerpG(r, column) = static_cast<float>(ci);
        numerics::ComplexMul(pr, pi, w.S2Amp[j][0], w.S2Amp[j][1], cr, ci);
        w.MapPar(r, column) = static_cast<float>(cr);
        w.MapParG(r, column) = static_cast<float>(ci);
    }
}

bool ImpulseTimePasses(app::MainWindow& w, std::int32_t shift)
{
    const std::int32_t N = w.ImpulsePulse.settings.points;
    const std::int32_t first = w.ImpulsePulse.ImpulseFirstIndex, last = w.ImpulsePulse.ImpulseLastIndex;
    const int rows = w.MapPerp.rows;
    // ImpulseTimeRow writes N + 1 values through bare pointers into a row, so every grid must be
    // exactly that wide.
    if (N < 2 || w.MapPerp.cols != N + 1 || w.MapPar.cols != N + 1 || w.MapPerpG.cols != N + 1 ||
        w.MapParG.cols != N + 1 || last >= N || first < 1)
        return false;
    const double scale = ImpulseIntensityScale(platform::BoxValue(w.txtLambda->text()));
    ImpulseWork work;
    work.resize(N);
    // The time maps are built aside, so that a Stop never leaves a half-transformed map.
    FloatGrid perp = w.MapPerp, perpG = w.MapPerpG, par = w.MapPar, parG = w.MapParG;
    // Only the band is gathered, with bin `first` at index 0: bins 40 to 100 need 61 values.
    std::vector<float> re(last - first + 1), im(last - first + 1);
    for (int pass = 0; pass < 2; ++pass) {
        const FloatGrid& a = pass == 0 ? w.MapPerp : w.MapPar;
        const FloatGrid& b = pass == 0 ? w.MapPerpG : w.MapParG;
        FloatGrid& out = pass == 0 ? perp : par;
        FloatGrid& outG = pass == 0 ? perpG : parG;
        for (int r = 0; r < rows; ++r) {
            for (std::int32_t c = first; c <= last; ++c) {
                re[c - first] = a(r, c);
                im[c - first] = b(r, c);
            }
            // Time column N repeats column 0: with N 1024 and shift 512, both read sample 512.
            ImpulseTimeRow(N, first, last, re.data(), im.data(), shift, scale, work, &out(r, 0), &outG(r, 0));
            platform::DoEvents();
            // Returning here drops the copies; the window's maps still hold the spectrum, which
            // the caller then clears.
            if (StopRequested(w)) return false;
        }
    }
    // No events are handled between these moves, so no paint can meet a mix of time and frequency
    // maps.
    w.MapPerp = std::move(perp);
    w.MapPerpG = std::move(perpG);
    w.MapPar = std::move(par);
    w.MapParG = std::move(parG);
    return true;
}

}  // namespace run
