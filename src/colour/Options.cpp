// The colour option menus (saturation, gamma, normalisation, saturated colours) and the
// brightness combo: marks read by the renderers when they draw.
#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Render.h"
#include "graph/Graph.h"
#include "selection/GraphFamily.h"

namespace colour {

namespace {

// Marks one action and clears its rivals, since no QActionGroup does it here. An action that is
// not checkable does not take a mark, hence setCheckable first. Null actions are skipped.
void radio(QAction* on, std::initializer_list<QAction*> off)
{
    if (on) {
        on->setCheckable(true);
        on->setChecked(true);
    }
    for (QAction* a : off)
        if (a) a->setChecked(false);
}

// While SetupState is not 0 the marks may change without a replot being offered.
bool setupQuiet(const app::MainWindow& w) { return w.SetupState != 0; }

// With "1" in the wavelength box no replot is offered for a change of gamma; the mark still
// changes and counts for the next drawing.
void offerGammaReplot(app::MainWindow& w)
{
    if (app::TextOf(w.cboWave) == QLatin1String("1") || setupQuiet(w)) return;
    graph::OfferReplot(w);
}

}  // namespace

void mnuPhoto_Click(app::MainWindow& w)
{
    radio(w.mnuPhoto, {w.mnuFreeze, w.mnuPeakWhite});
    if (!setupQuiet(w)) graph::OfferReplot(w);
}

void mnuFreeze_Click(app::MainWindow& w)
{
    radio(w.mnuFreeze, {w.mnuPhoto, w.mnuPeakWhite});
    if (!setupQuiet(w)) graph::OfferReplot(w);
}

void mnuPeakWhite_Click(app::MainWindow& w)
{
    radio(w.mnuPeakWhite, {w.mnuPhoto, w.mnuFreeze});
    if (!setupQuiet(w)) graph::OfferReplot(w);
}

void mnuGammaNone_Click(app::MainWindow& w)
{
    radio(w.mnuGammaNone, {w.mnuGammaA, w.mnuGammaB});
    offerGammaReplot(w);
}

void mnuGammaA_Click(app::MainWindow& w)
{
    radio(w.mnuGammaA, {w.mnuGammaNone, w.mnuGammaB});
    offerGammaReplot(w);
}

void mnuGammaB_Click(app::MainWindow& w)
{
    radio(w.mnuGammaB, {w.mnuGammaNone, w.mnuGammaA});
    offerGammaReplot(w);
}

void mnuGamma_Click(app::MainWindow& w) { offerGammaReplot(w); }

void mnuSaturated_Click(app::MainWindow& w)
{
    if (app::IsChecked(w.mnuSaturated)) {
        w.mnuSaturated->setChecked(false);
    } else {
        w.mnuSaturated->setCheckable(true);
        w.mnuSaturated->setChecked(true);
        // Saturated cells are scaled to 255 times the brightness, so a factor of 1 puts their
        // largest channel exactly at 255.
        if (app::TextOf(w.cboBright) != QLatin1String("1")) app::SetText(w.cboBright, QStringLiteral("1"));
    }
    graph::OfferReplot(w);
}

void mnuSetNormal_Click(app::MainWindow& w)
{
    if (app::IsChecked(w.mnuSetNormal)) {
        w.mnuSetNormal->setChecked(false);
        if (w.cmdReplot) {
            w.cmdReplot->setEnabled(true);
            w.cmdReplot->setVisible(true);
        }
        return;
    }
    w.mnuSetNormal->setCheckable(true);
    w.mnuSetNormal->setChecked(true);
    // Freezes the maxima of the present picture. While the mark is set, PlotBow and PlotBow2 can
    // divide by these instead of a new run's own maxima, which makes successive strips comparable
    // in brightness.
    w.FixedMaxPerp = w.MaxPerp;
    w.FixedMaxPar = w.MaxPar;
    w.FixedMaxUnpol = w.MaxUnpol;
}

void cboBright_Change(app::MainWindow& w) { cboBright_click(w); }

void cboBright_click(app::MainWindow& w)
{
    // With StoreColours at 1 PlotBow would fill the colour table and paint nothing.
    if (w.StoreColours == 1) w.StoreColours = 0;
    if (app::ValueOf(w.cboBright) < 0 || w.SetupState != 0) return;
    // These pictures need the whole plot again, since PlotBow paints one map column per call. The
    // others are repainted from the stored sums without a new calculation.
    if (w.GraphType > 18 || app::IsChecked(w.mnuMieGConv) || app::IsChecked(w.mnuMieGConv2)) {
        graph::cmdReplot_Click(w);
        return;
    }
    app::LockON(w);
    PlotBow(w, w.ColourSumPerp, w.ColourSumPar, w.ColourBarY);
    app::LockOFF(w);
}

}  // namespace colour
