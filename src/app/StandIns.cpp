#include "app/StandIns.h"

#include "app/MainWindow.h"
#include "run/Codes.h"

namespace app {

void lambdaN(MainWindow&) {}  // TODO(subsystem 8)

void CIEgrid(MainWindow&, int&, double&, double&, double&, float&, float&, float&, float&) {}  // TODO(subsystem 8)

void CIEgrid_Zoom(MainWindow& w, int&, int&, int&, int&, double&, double&, double&, float&, float&, float&,
                  float&)  // TODO(subsystem 8)
{
    w.PlotType = run::PlotReplot;
}

void CCF(MainWindow&) {}  // TODO(subsystem 17)

}  // namespace app

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Convert.h"
#include "platform/Dialogs.h"

namespace app {

void mnuSpectrumBand_Click(MainWindow& w)  // TODO(subsystem 8)
{
    platform::dialogs().ShowModal(w.dlogSpectrumBand);
    const QString lo = w.dlogSpectrumBand->txtSpectrumMin->text().trimmed();
    const QString hi = w.dlogSpectrumBand->txtSpectrumMax->text().trimmed();
    w.BandMin = float(platform::Val(lo) / 1000);
    w.BandMax = float(platform::Val(hi) / 1000);
    w.mnuSpectrumBand->setText(lo + " - " + hi + " nm band");
    w.lblSpectrumBand->setText(lo + " - " + hi + " nm band");
}

void mnuSpectrumLee_Click(MainWindow& w)  // TODO(subsystem 8)
{
    for (QAction* a :
         {w.mnuSpectrumWernand, w.mnuSpectrumWernand2, w.mnuSpectrumFlat, w.mnuSpectrumBlackBody, w.mnuSpectrumFile})
        a->setChecked(false);
    w.mnuSpectrumLee->setCheckable(true);
    w.mnuSpectrumLee->setChecked(true);
    w.lblSpectrum->setText("Sun (Lee)");
}

void mnuPhoto_Click(MainWindow& w)  // TODO(subsystem 8)
{
    w.mnuFreeze->setChecked(false);
    w.mnuPeakWhite->setChecked(false);
    w.mnuPhoto->setCheckable(true);
    w.mnuPhoto->setChecked(true);
}

}  // namespace app
