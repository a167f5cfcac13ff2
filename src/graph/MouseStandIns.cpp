// Stand-ins for the routines the mouse handlers hand clicks to that are not built yet: each body
// is the least that keeps the mouse handlers working.
#include "graph/Mouse.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/MainWindow.h"

namespace graph {

// TODO(subsystem 17): the impulse-response window; here only its time axis, its angle list and
// a redraw that takes the selected row.
ImpulsePlotWindow::ImpulsePlotWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImpulsePlot"));
    txtXmin = new QLineEdit(this);
    txtXmax = new QLineEdit(this);
    cboTheta = new QComboBox(this);
}

// TODO(subsystem 17): the window belongs with the time-domain tools' dialogs.
ImpulsePlotWindow* ImpulsePlot(app::MainWindow& w)
{
    auto* ip = w.findChild<ImpulsePlotWindow*>(QStringLiteral("ImpulsePlot"), Qt::FindDirectChildrenOnly);
    if (!ip) {
        ip = new ImpulsePlotWindow(&w);
        ip->hide();
    }
    return ip;
}

// TODO(subsystem 17): draw the impulse response of the selected angle.
void ImpulsePlot_cmdReplot_Click(app::MainWindow& w)
{
    ImpulsePlotWindow* ip = ImpulsePlot(w);
    w.ColumnLoop = ip->cboTheta->currentIndex();
    ++ip->replotCount;
}

}  // namespace graph
