// The Gaussian-beam convergence map "L v M" redrawn by Replot in the real window: every cell of
// the three panels shows the logarithmic false colour of its value relative to the largest
// value of the three arrays, and a second Replot draws the same picture.

#include "fixture.h"

#include <QAction>
#include <QPushButton>

#include <cmath>
#include <vector>

#include "graph/Graph.h"
#include "maps/Maps.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

TEST_F(Session, ConvergenceMapCellsShowTheirLogarithmicColour)
{
    start();
    const int Lmax = 20, Mmax = 7;
    w->Lmax = Lmax;
    w->Mmax = Mmax;
    // Three decay patterns over l and m, with a few empty cells.
    auto pattern = [](int term, int l, int m) -> double {
        if (term == 2 && (l + m) % 7 == 0) return 0;
        return (term + 1) * std::pow(10.0, -0.12 * l - 0.2 * m);
    };
    std::vector<std::vector<double>>* arrays[3] = {&w->MieGConv1, &w->MieGConv2, &w->MieGConv3};
    double maximum = 0;
    for (int t = 0; t < 3; ++t) {
        arrays[t]->assign(Lmax + 1, std::vector<double>(Mmax + 1, 0));
        for (int l = 0; l <= Lmax; ++l)
            for (int m = 0; m <= Mmax; ++m) {
                (*arrays[t])[l][m] = pattern(t, l, m);
                maximum = std::max(maximum, float(pattern(t, l, m)) * 1.0);
            }
    }
    w->cboBright->setCurrentText("1");
    w->mnuMieGConv->setChecked(true);
    graph::OfferReplot(*w);
    w->cmdReplot->click();
    savePicture("convergence_l_v_m.png");

    const double PW = w->PanelWidth, GL = w->GraphLeft, GT = w->GraphTop, GB = w->GraphHeight;
    const double cw = (PW - GL) / Mmax, rh = (GB - GT) / Lmax;
    int checked = 0;
    for (int t = 0; t < 3; ++t) {
        for (int l = 0; l <= Lmax; ++l) {
            const double y = l == 0 ? GB - rh / 4 : (l == Lmax ? GT + rh / 4 : GB - l * rh);
            for (int m = 0; m <= Mmax; ++m) {
                const double x = t * PW + (m == 0 ? GL + cw / 4 : (m == Mmax ? PW - cw / 4 : GL + m * cw));
                const float v = float(pattern(t, l, m));
                long expected = platform::RGB(192, 192, 192);
                if (v > 0) {
                    w->ColourValue = std::log10(v / maximum);
                    maps::ColourScale(*w, maps::ScaleLogarithmic);
                    expected = w->canvas().ForeColor;
                }
                EXPECT_EQ(w->canvas().Point(x, y), expected) << "term " << t + 1 << " l " << l << " m " << m;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 3 * 21 * 8);

    const QImage first = w->canvas().image().copy();
    graph::OfferReplot(*w);
    w->cmdReplot->click();
    EXPECT_EQ(w->canvas().image(), first);
}

}  // namespace
}  // namespace e2e
