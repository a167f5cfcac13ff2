/*
 * Wires the size distribution controls of the main window and its dialogs to their handlers, and
 * sets the tooltips of the main controls. Simple reactions, such as showing frames or closing a
 * dialog, are handled in the lambdas; the rest is passed on to handlers that take the main window.
 * Edits in the multimodal dialog lead to multiModalRedraw, with checks in front where a half-typed
 * value could not be drawn. The dialogs must exist before connectControls runs, since it
 * dereferences them at once.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "sizes/Sizes.h"

namespace sizes {

// These signatures must match the definitions exactly, or linking fails.
void dlogPowerLaw_OK(app::MainWindow& w);
void dlogPowerLaw_Cancel(app::MainWindow& w);
void dlogGammaDist_OK(app::MainWindow& w);
void multiModalRedraw(app::MainWindow& w);

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    w.optMono->setToolTip("Assumes that all the spherical drops are identical in size");
    w.optDisp->setToolTip("Calculation for spherical drops of varying sizes");
    w.cboDistrib->setToolTip("Select type of statistical distribution");
    w.cboSD->setToolTip("Standard deviation of drop radius (% of median radius)");
    w.cboN->setToolTip("Number of samples to approximate statistical distribution");
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    // The lambdas copy this pointer. Passing w as context object makes Qt drop the connections
    // when the window is destroyed.
    app::MainWindow* pw = &w;
    QObject::connect(w.optDisp, &QRadioButton::clicked, &w, [pw] { optDisp_Click(*pw); });
    QObject::connect(w.optMono, &QRadioButton::clicked, &w, [pw] { optMono_Click(*pw); });
    // The activated signal comes from a user's choice, not from code setting the index. The change
    // handler is skipped while LoadingFile is 1, but the distribution is still marked as changed.
    QObject::connect(w.cboDistrib, qOverload<int>(&QComboBox::activated), &w, [pw] {
        if (pw->LoadingFile != 1) cboDistrib_Change(*pw);
        markDistributionChanged(*pw);
    });
    // Unlike activated, this signal also fires when code changes the text, as the multimodal
    // dialog does below.
    QObject::connect(w.cboN, &QComboBox::currentTextChanged, &w, [pw] {
        cboN_Change(*pw);
        markDistributionChanged(*pw);
    });
    QObject::connect(w.cboSD, &QComboBox::currentTextChanged, &w, [pw] { cboSD_Change(*pw); });

    auto* pl = w.dlogPowerLaw;
    QObject::connect(pl->OKButton, &QPushButton::clicked, &w, [pw] { dlogPowerLaw_OK(*pw); });
    QObject::connect(pl->CancelButton, &QPushButton::clicked, &w, [pw] { dlogPowerLaw_Cancel(*pw); });
    auto* g = w.dlogGammaDist;
    QObject::connect(g->OKButton, &QPushButton::clicked, &w, [pw] { dlogGammaDist_OK(*pw); });
    QObject::connect(g->CancelButton, &QPushButton::clicked, g, &QDialog::hide);
    auto* f = w.dlogDistFile;
    QObject::connect(f->OKButton, &QPushButton::clicked, f, [f] {
        // Set before hiding, so that code reacting to the closed dialog already finds the flag;
        // Cancel hides without setting it.
        f->setProperty("newFile", true);
        f->hide();
    });
    QObject::connect(f->CancelButton, &QPushButton::clicked, f, &QDialog::hide);
    auto* dd = w.dlogDistDisplay;
    // A click both picks the axis and closes the dialog. It also fires on the button already
    // selected, so the display can be reopened with the same axis.
    for (QRadioButton* b : {dd->optLinearX, dd->optLogX})
        QObject::connect(b, &QRadioButton::clicked, &w, [pw, dd] {
            dd->hide();
            DistDisplay(*pw);
        });

    auto* m = w.dlogMultiModal;
    QObject::connect(m->OKButton, &QPushButton::clicked, m, &QDialog::hide);
    QObject::connect(m->cboN, &QComboBox::currentTextChanged, &w, [pw, m] {
        // A changed text makes the main box emit its own signal, which also marks the distribution
        // as changed; the direct call below covers a text that was already the same.
        pw->cboN->setEditText(m->cboN->currentText());
        cboN_Change(*pw);
    });
    QObject::connect(m->chkDiscrete, &QCheckBox::clicked, &w, [m] {
        m->Frame5->setVisible(m->chkDiscrete->isChecked());
        m->Frame6->setVisible(!m->chkDiscrete->isChecked());
    });
    QObject::connect(m->chkMode2, &QCheckBox::clicked, &w, [pw, m] {
        // Mode 3 depends on mode 2, because the sampler uses modes 1 to active without gaps.
        const bool on = m->chkMode2->isChecked();
        m->fraMode[1]->setVisible(on);
        m->chkMode3->setEnabled(on);
        if (!on) {
            // Unchecking from code emits no clicked signal, so the handler of chkMode3 does not
            // run and its frame must be hidden here.
            m->chkMode3->setChecked(false);
            m->fraMode[2]->hide();
        }
        multiModalRedraw(*pw);
    });
    QObject::connect(m->chkMode3, &QCheckBox::clicked, &w, [pw, m] {
        m->fraMode[2]->setVisible(m->chkMode3->isChecked());
        multiModalRedraw(*pw);
    });
    for (QRadioButton* b : {m->optBinLinear, m->optDistribNormal, m->optDistribLogNormal, m->optDistribGamma})
        QObject::connect(b, &QRadioButton::clicked, &w, [pw] { multiModalRedraw(*pw); });
    QObject::connect(m->optBinLog, &QRadioButton::clicked, &w, [pw, m] {
        // Logarithmic bins need a minimum above 0, so a maximum of 10 supplies 0.01. This has to
        // happen before the redraw.
        if (!(app::ValueOf(m->txtMinRadius) > 0))
            m->txtMinRadius->setText(QString::number(app::ValueOf(m->txtMaxRadius) / 1000));
        multiModalRedraw(*pw);
    });
    // A range or mode value redraws only when the panel can take it.
    auto range = [pw, m](bool fromMin) {
        const double lo = app::ValueOf(m->txtMinRadius), hi = app::ValueOf(m->txtMaxRadius);
        const bool linear = m->optBinLinear->isChecked();
        // The conditional applies to the whole of fromMin && linear: editing the minimum under
        // linear bins needs only lo < hi, so 0 to 10 redraws. Every other case also needs lo above
        // 0.
        if (fromMin && linear ? lo < hi : (0 < lo && lo < hi)) multiModalRedraw(*pw);
    };
    QObject::connect(m->txtMinRadius, &QLineEdit::textChanged, &w, [range] { range(true); });
    QObject::connect(m->txtMaxRadius, &QLineEdit::textChanged, &w, [range] { range(false); });
    // The signal fires on each keystroke, so a field that reads as 0 or less while being typed
    // leaves the drawing as it was.
    for (int i = 0; i < 3; ++i)
        for (QLineEdit* e : {m->txtModeR[i], m->txtModeSD[i], m->txtModeN[i]})
            QObject::connect(e, &QLineEdit::textChanged, &w, [pw, e] {
                if (app::ValueOf(e) > 0) multiModalRedraw(*pw);
            });
}

}  // namespace sizes
