#include "app/StandIns.h"

#include "app/MainWindow.h"
#include "run/Codes.h"

namespace app {

void CIEgrid(MainWindow&, int&, double&, double&, double&, float&, float&, float&, float&) {}  // TODO(subsystem 8)

void CIEgrid_Zoom(MainWindow& w, int&, int&, int&, int&, double&, double&, double&, float&, float&, float&,
                  float&)  // TODO(subsystem 8)
{
    w.PlotType = run::PlotReplot;
}

}  // namespace app

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Convert.h"
#include "platform/Dialogs.h"

namespace app {

void mnuPhoto_Click(MainWindow& w)  // TODO(subsystem 8)
{
    w.mnuFreeze->setChecked(false);
    w.mnuPeakWhite->setChecked(false);
    w.mnuPhoto->setCheckable(true);
    w.mnuPhoto->setChecked(true);
}

}  // namespace app
