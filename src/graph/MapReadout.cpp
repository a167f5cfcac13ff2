// A click on the maps against radius and wavelength: the nearest computed cell marked in all
// three panels with its value, wavelength and radius.
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "graph/Mouse.h"
#include "maps/Maps.h"
#include "platform/Canvas.h"

namespace graph {

void MapReadout(app::MainWindow& w, int, float& x, float& y)
{
    if (w.MarkerShown == 1) graph::cmdReplot_Click(w);
    w.MarkerX = int(std::nearbyint(x));
    w.MarkerY = int(std::nearbyint(y));
    // The boxes as they stand; the map's own step counts and ratio stay as the run left them.
    const double f9Min = app::ValueOf(w.txtF9_min), f9Max = app::ValueOf(w.txtF9_max);
    const double S = app::ValueOf(w.txtF9_step), N = app::ValueOf(w.cboStep);
    const double GL = w.GraphLeft, PW = w.PanelWidth, GT = w.GraphTop, GB = w.GraphBottom;
    if (w.MarkerY < GT || w.MarkerY > GB) return;
    if (GL + PW <= w.MarkerX && w.MarkerX <= 2 * PW) {
        x -= float(PW);
        w.MarkerX = int(std::nearbyint(x));
    } else if (GL + 2 * PW <= w.MarkerX && w.MarkerX <= 3 * PW) {
        x -= float(2 * PW);
        w.MarkerX = int(std::nearbyint(x));
    }
    if (w.MarkerX < GL || w.MarkerX > PW) return;
    if (S == 0 || N == 0 || f9Max == f9Min || !(w.CalcXMin > 0) || !(w.CalcXMax > 0) || w.CalcXMin == w.CalcXMax ||
        !(w.XMin > 0) || !(w.XMax > 0) || w.XMin == w.XMax)
        return;

    const double H = f9Min + (w.MarkerX - GL) * (f9Max - f9Min) / (PW - GL);
    const double d = (f9Max - f9Min) / S;
    const int c = int(std::floor((H - f9Min) / d + 0.5));
    const double Hs = c * d + f9Min;
    const double t = (w.MarkerY - GB) / (GT - GB);
    const double R = w.CalcXMin * std::exp(t * (std::log(w.CalcXMax) - std::log(w.CalcXMin)));
    const double q = std::pow(w.CalcXMin / w.CalcXMax, 1 / N);
    const int r = int(std::floor((std::log(R) - std::log(w.CalcXMax)) / std::log(q) + 0.5));
    // A cell beyond the stored map (the boxes edited since the run) shows nothing.
    if (!w.MapPerp.inside(r, c) || !w.MapPar.inside(r, c)) return;
    const double Rs = w.CalcXMax * std::pow(q, r);
    w.MarkerX = int(std::nearbyint(GL + (Hs - f9Min) / (f9Max - f9Min) * (PW - GL)));
    w.MarkerY = int(std::nearbyint(GT + (GB - GT) * std::log(Rs / w.XMax) / std::log(w.XMin / w.XMax)));

    const double e = w.MapPerp(r, c), s = w.MapPar(r, c);
    const double values[3] = {e, s, e - s};
    const QString l2 = maps::WavelengthLabel(Hs), l3 = maps::RadiusLabel(Rs);
    for (int k = 0; k < 3; ++k)
        maps::MarkMapCell(w, w.MarkerX + k * PW, w.MarkerY, maps::MapValueLine(w, k, values[k]), l2, l3);
    platform::Canvas& cv = w.canvas();
    cv.FontBold = false;
    cv.DrawMode = platform::vbCopyPen;
    w.MarkerShown = 1;
}

}  // namespace graph
