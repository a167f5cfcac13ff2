// Stand-ins for the light-source and colour routines until that subsystem is built: the
// smallest bodies the calculation drivers rely on.
#include "colour/Colour.h"

#include <QComboBox>
#include <QRadioButton>
#include <cmath>

#include "app/MainWindow.h"
#include "graph/Controls.h"
#include "platform/Convert.h"

namespace colour {

// TODO(subsystem 8): the distribution-file mean radius for "Data from file".
void NumberWavelengths(app::MainWindow& w)
{
    const QString t = w.cboWave ? w.cboWave->currentText() : QStringLiteral("1");
    const double r = w.MeanRadius > 0 ? w.MeanRadius : 1.0;
    auto limited = [](double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); };
    int n = 1;
    if (t == QLatin1String("RGB")) n = 3;
    else if (t == QLatin1String("High")) n = int(limited(std::floor(6000 / r), 30, 1000));
    else if (t == QLatin1String("Med.")) n = int(limited(std::floor(3000 / r), 10, 300));
    else if (t == QLatin1String("Low")) n = int(limited(std::floor(1000 / r), 7, 100));
    else {
        int16_t v = 1;
        if (!platform::tryCInt(platform::Val(t), v)) v = 1;
        n = v;
    }
    w.NumWavelengths = n;
}

// TODO(subsystem 8): the "Sun Rectangular" option (mnuSun) is not built yet; the disc profile
// is always the circular one.
void SunCorrection(app::MainWindow& w)
{
    const double s = platform::Val(w.cboStep->currentText());
    const int half = s > 0 ? int(std::floor(0.25 / s)) : 0;
    w.SunHalfWidth = half;
    w.SunKernel.assign(std::size_t(half) + 2, 0.0);
    w.SunKernelSum = 1;
    for (int i = 1; i <= half; ++i) {
        const double q = i * s / 0.25;
        w.SunKernel[std::size_t(i)] = std::sqrt(std::max(0.0, 1 - q * q));
        w.SunKernelSum += 2 * w.SunKernel[std::size_t(i)];
    }
}

}  // namespace colour
