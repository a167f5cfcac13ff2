// "Replot": redraws the stored results of the last run with the current display settings.
#include "graph/Graph.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"

namespace graph {

using namespace detail;

// TODO(subsystem 4): the full replot (map, colour, chromaticity and time-domain graphs, the two
// panel layouts, the x-range check). This one redraws a stored one-wavelength line graph.
void cmdReplot_Click(app::MainWindow& w)
{
    if (w.GraphType < 19 || w.GraphType >= 30) {
        if (w.SetupState == 1) {
            if (w.cmdReplot) {
                w.cmdReplot->setEnabled(false);
                w.cmdReplot->setVisible(false);
            }
            return;
        }
    }
    if (w.PlotType == 0 || w.Curve1.empty()) return;  // nothing computed yet
    w.PrevGraphType = w.GraphType;
    w.PrevGraphSubType = w.GraphSubType;
    w.PlotType = 3;
    w.OverlayPass = 0;
    Display(w, w.Curve1, w.Curve2, w.Curve3);
    PolarLabel(w);
    VisibleData(w);
    if (w.cmdReplot) w.cmdReplot->setVisible(false);
    w.PlotType = 1;
}

void connectReplot(app::MainWindow& w)
{
    if (w.cmdReplot)
        QObject::connect(w.cmdReplot, &QPushButton::clicked, &w, [&w] { cmdReplot_Click(w); });
}

}  // namespace graph
