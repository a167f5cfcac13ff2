// The zoom of the polar plot: the "Zoom" menu item and the dialog that turns a chosen point and
// a magnification into a new centre.
#include "graph/Graph.h"
#include "graph/Mouse.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "app/MainWindow.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

namespace graph {

using namespace detail;

namespace {

// The unzoomed polar plot: centre (18000, 6840), magnification 1.
void resetZoomSettings(app::MainWindow& w)
{
    if (!w.dlogZoom) return;
    if (w.dlogZoom->cboX0) w.dlogZoom->cboX0->setCurrentText(QStringLiteral("18000"));
    if (w.dlogZoom->cboY0) w.dlogZoom->cboY0->setCurrentText(QStringLiteral("6840"));
    if (w.dlogZoom->cboR0) w.dlogZoom->cboR0->setCurrentText(QStringLiteral("1"));
}

}  // namespace

void mnuZoom_Click(app::MainWindow& w)
{
    if (IsChecked(w.mnuZoom)) {
        check(w.mnuZoom, false);
        resetZoomSettings(w);
    } else {
        check(w.mnuZoom, true);
        if (w.dlogZoom) platform::dialogs().ShowModal(w.dlogZoom);
    }
    // Erase the read-out of the polar geometry; nothing is redrawn until "Replot".
    platform::Canvas& c = w.canvas();
    c.ForeColor = platform::vbWhite;
    c.FilledBox(22000, 0, 24000, 1250);
    if (w.cmdReplot) {
        w.cmdReplot->setEnabled(true);
        w.cmdReplot->setVisible(true);
    }
}

void dlogZoom_OKButton_Click(app::MainWindow& w)
{
    if (!w.dlogZoom) return;
    const double x0 = ValueOf(w.dlogZoom->cboX0);
    const double y0 = ValueOf(w.dlogZoom->cboY0);
    const double r = ValueOf(w.dlogZoom->cboR0);
    // The chosen point of the unzoomed plot lands at (12000, 7000) on the zoomed one.
    const double X = 12000 - r * (x0 - 18000);
    const double Y = 7000 + r * (6840 - y0);
    if (w.dlogZoom->cboX0) w.dlogZoom->cboX0->setCurrentText(platform::Str(X));
    if (w.dlogZoom->cboY0) w.dlogZoom->cboY0->setCurrentText(platform::Str(Y));
    if (w.cmdOverPlot) w.cmdOverPlot->setVisible(true);
    if (w.cmdReplot) {
        w.cmdReplot->setVisible(true);
        w.cmdReplot->setEnabled(true);
    }
    w.dlogZoom->hide();
}

void dlogZoom_CancelButton_Click(app::MainWindow& w)
{
    resetZoomSettings(w);
    if (w.dlogZoom) w.dlogZoom->hide();
}

void connectZoom(app::MainWindow& w)
{
    if (w.mnuZoom) w.mnuZoom->setCheckable(true);
    onMark(w, w.mnuZoom, mnuZoom_Click);
    if (!w.dlogZoom) return;
    if (QPushButton* ok = w.dlogZoom->OKButton)
        QObject::connect(ok, &QPushButton::clicked, &w, [&w] { dlogZoom_OKButton_Click(w); });
    if (QPushButton* cancel = w.dlogZoom->CancelButton)
        QObject::connect(cancel, &QPushButton::clicked, &w, [&w] { dlogZoom_CancelButton_Click(w); });
}

}  // namespace graph
