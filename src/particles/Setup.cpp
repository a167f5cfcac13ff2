/*
 * Turns edits and clicks in the profile dialog, and OK in the drop dialog, into recalculation and
 * replotting. A text box's signal goes through onChange to a small handler that decides whether
 * the new value reaches an equation or GraphPlot. A profile option goes through profileChosen,
 * which also swaps the visible frame. No state is kept here: the handlers look at the widgets
 * through the main window when a signal arrives.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "particles/Particles.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"

namespace particles {

namespace {

// A text box's change handler.
void onChange(app::MainWindow& w, QLineEdit* box, void (*handler)(app::MainWindow&, QLineEdit*))
{
    // textChanged also fires when code sets the text, so filling a connected box runs its handler.
    // With w as context, Qt drops the connection when the window is destroyed.
    QObject::connect(box, &QLineEdit::textChanged, &w, [&w, box, handler] { handler(w, box); });
}

void redraw(app::MainWindow& w, QLineEdit*) { GraphPlot(w); }
void exponentialBox(app::MainWindow& w, QLineEdit*) { Equation1(w); }
void polynomialBox(app::MainWindow& w, QLineEdit*) { Equation2(w); }

// Zero or a negative value turns the box red and skips Equation3; the next positive value turns it
// white again first.
void fBox(app::MainWindow& w, QLineEdit* box)
{
    if (app::ValueOf(box) > 0) {
        app::SetBackColor(box, platform::vbWhite);
        Equation3(w);
    } else {
        app::SetBackColor(box, platform::vbRed);
    }
}

void luneburgBox(app::MainWindow& w, QLineEdit* box)
{
    // Only zero is held back here: a negative value still reaches Equation4.
    if (app::IsChecked(w.dlogInhomSphere->chkGraphUpdate) && app::ValueOf(box) != 0) Equation4(w);
}

void nMaxBox(app::MainWindow& w, QLineEdit* box)
{
    // Exactly 1 does not replot; the value must be above it.
    if (app::ValueOf(box) > 1) GraphPlot(w);
}

// A profile option's handler: its own frame only, chkGraphUpdate for the Luneburg profile only,
// then its equation or graph.
void profileChosen(app::MainWindow& w, QRadioButton* option)
{
    auto* d = w.dlogInhomSphere;
    const bool luneburg = option == d->optLuneburg;
    if (option == d->optPolynomial) Equation2(w);
    if (option == d->optExponential) Equation1(w);
    // In twips, at 15 to the pixel: top 1680 is pixel 112, height 1335 is 89 pixels.
    if (option == d->optSinusoidal) platform::placeTwips(d->Frame10, d->kRight, 1680, d->kRightWidth, 1335);
    // The fallback frame, which the linear and cosine options share.
    QGroupBox* shown = d->Frame2;
    if (option == d->opt3Layer) shown = d->Frame9;
    else if (luneburg) shown = d->Frame8;
    else if (option == d->OptModLuneburg) shown = d->Frame7;
    else if (option == d->optPolynomial) shown = d->Frame5;
    else if (option == d->optExponential) shown = d->Frame4;
    else if (option == d->optSinusoidal) shown = d->Frame10;
    for (QGroupBox* f : {d->Frame2, d->Frame4, d->Frame5, d->Frame7, d->Frame8, d->Frame9, d->Frame10})
        f->setVisible(f == shown);
    d->chkGraphUpdate->setVisible(luneburg);
    if (luneburg) {
        if (app::IsChecked(d->chkGraphUpdate)) Equation4(w);
    } else if (option == d->OptModLuneburg) {
        Equation3(w);
    } else if (option != d->optPolynomial && option != d->optExponential) {
        // Left for linear, cosine, three-layer and sinusoidal; polynomial and exponential already
        // ran their equation above.
        GraphPlot(w);
    }
}

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w) { dlogInhomSphere_Form_Load(w); }

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    // Connections add up: a second call would make each handler run twice per signal.
    auto* d = w.dlogInhomSphere;
    for (QRadioButton* o : {d->optLinear, d->optCosine, d->opt3Layer, d->optLuneburg, d->OptModLuneburg,
                            d->optPolynomial, d->optExponential, d->optSinusoidal})
        QObject::connect(o, &QRadioButton::toggled, &w, [&w, o](bool on) {
            // Switching options toggles two buttons, one off and one on; only the newly chosen one
            // may act.
            if (on) profileChosen(w, o);
        });
    for (QLineEdit* b : {d->txtN1, d->txtN2, d->txtR1, d->txtR2, d->txt3N1, d->txt3N2, d->txt3N3, d->txt3N4, d->txt3R1,
                         d->txt3R2, d->txt3R3, d->txt3R4, d->txtJ2, d->txtK2, d->txtL2, d->txtM2})
        onChange(w, b, redraw);
    for (QLineEdit* b : {d->txtJ, d->txtK, d->txtL}) onChange(w, b, exponentialBox);
    for (QLineEdit* b : {d->txtJ1, d->txtK1, d->txtL1, d->txtM1}) onChange(w, b, polynomialBox);
    onChange(w, d->txtF, fBox);
    onChange(w, d->txtLB, luneburgBox);
    onChange(w, d->txtLC, luneburgBox);
    onChange(w, d->txtnMax, nMaxBox);
    QObject::connect(d->OKButton, &QPushButton::clicked, &w, [&w] { dlogInhomSphere_OKButton_Click(w); });
    QObject::connect(d->CancelButton, &QPushButton::clicked, &w, [&w] { dlogInhomSphere_CancelButton_Click(w); });
    QObject::connect(w.dlogBurgeroid->OKButton, &QPushButton::clicked, &w, [&w] { dlogBurgeroid_OKButton_Click(w); });
    // "Cancel" of the drop dialog has no action of its own: the dialog stays until it is closed.
}

}  // namespace particles
