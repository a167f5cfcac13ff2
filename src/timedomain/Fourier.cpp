// The "FFT" menu item: the Fourier view of the result on screen switched on and off, and for the
// angle maps the transform of every map column along the angle into the three FFT maps.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "app/MainWindow.h"
#include "app/Undo.h"
#include "app/Widgets.h"
#include "graph/Graph.h"
#include "maps/Dialogs.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "timedomain/FftDialog.h"
#include "timedomain/Spectrum.h"
#include "timedomain/TimeDomain.h"

namespace timedomain {

namespace {

bool angleMap(int g) { return g >= selection::FamilyMapAngleVsIndex && g <= selection::FamilyMapAngleVsWavelength; }

// Every column of the stored maps along the angle, over the map's own window of N + 1 rows.
void mapTransform(app::MainWindow& w, const app::UndoOnDismiss& undo)
{
    maps::dlogFFT2* d = w.dlogFFT2;
    if (d) platform::dialogs().ShowModal(d);
    if (undo.dismissed(d)) return;
    if (w.cboBright && d) w.cboBright->setEnabled(app::IsChecked(d->optLog));
    const int N = w.MapFftPoints;
    const int C = int(std::nearbyint(w.NumColumns));
    for (run::FloatGrid* f : {&w.FftMapA, &w.FftMapB, &w.FftMapC}) f->redim(N, std::max(C, 0));
    w.MaxPerp = w.MaxPar = w.MaxUnpol = 0;
    if (N < 2 || C < 0) return;
    const bool raised = !d || app::IsChecked(d->optRaisedCosine);
    // The window's rows within the stored map: they start at the window's first angle.
    int r0 = int(std::nearbyint(w.MapFftFirst)) - w.CalcFirst;
    if (r0 < 0 || r0 + N >= w.MapPerp.rows) r0 = 0;
    std::vector<double> s(std::size_t(N) + 1);
    for (int pass = 0; pass < 3; ++pass) {
        run::FloatGrid& out = pass == 0 ? w.FftMapA : pass == 1 ? w.FftMapB : w.FftMapC;
        double& peak = pass == 0 ? w.MaxPerp : pass == 1 ? w.MaxPar : w.MaxUnpol;
        for (int c = 0; c <= C; ++c) {
            for (int k = 0; k <= N; ++k) {
                const int r = r0 + k;
                // The cell's intensity, not one part of its colour: a blue line leaves no red.
                const double a = run::MapCellIntensity(w, true, r, c);
                const double b = run::MapCellIntensity(w, false, r, c);
                s[std::size_t(k)] = pass == 0 ? a : pass == 1 ? b : (b + a) / 2;
            }
            const std::vector<float> f = MapColumnSpectrum(s, N, raised);
            for (int m = 0; m <= N && std::size_t(m) < f.size(); ++m) {
                out(m, c) = f[std::size_t(m)];
                if (m >= 1 && f[std::size_t(m)] > float(peak)) peak = f[std::size_t(m)];
            }
            platform::DoEvents();
        }
    }
}

}  // namespace

void mnuFFT_Click(app::MainWindow& w)
{
    if (!w.mnuFFT) return;
    if (w.mnuFFT->isChecked()) {
        w.mnuFFT->setChecked(false);
        graph::cmdReplot_Click(w);
        return;
    }
    if (!angleMap(w.GraphType)) {
        if (const QString why = FftRefusal(w); !why.isEmpty()) {
            w.mnuFFT->setChecked(false);
            platform::dialogs().MsgBox(why, platform::vbOKOnly, QStringLiteral("Fast Fourier Transform"));
            return;
        }
    }
    const app::UndoOnDismiss undo(w);
    w.mnuFFT->setChecked(true);
    if (w.cmdReplot) {
        w.cmdReplot->setVisible(true);
        w.cmdReplot->setEnabled(true);
        app::SetDefaultButton(w.cmdReplot);
    }
    if (angleMap(w.GraphType)) {
        mapTransform(w, undo);
    } else {
        FftDialogSetup(w);
    }
    // Escape or the close box put the window back as it was, the view off; the replot below
    // then draws the graph over the spectrum the dialog may have drawn.
    if (!undo.dismissed(w.dlogFFT)) undo.dismissed(w.dlogFFT2);
    // The spectra are only kept while the dialog is open; a replot with the view still on
    // computes them again.
    for (std::vector<double>* a : {&w.ImpulseArray5, &w.ImpulseArray6, &w.ImpulseArray7}) a->resize(1, 0.0);
    graph::cmdReplot_Click(w);
}

}  // namespace timedomain
