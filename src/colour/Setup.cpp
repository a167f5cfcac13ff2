#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "colour/Cie.h"
#include "colour/Colour.h"
#include "colour/Render.h"
#include "platform/Canvas.h"

namespace colour {

namespace {

// Leaving an editable list (Tab, a click elsewhere, Enter) makes the list choose the entry its
// text names and report that as a choice when another entry was chosen. Keeping the chosen
// entry on the one the text names, just before, leaves that report for a real choice from the
// list: a box left unchanged raises nothing.
class EntryFollowsText : public QObject {
public:
    explicit EntryFollowsText(QComboBox* list) : QObject(list), list_(list) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut || e->type() == QEvent::KeyPress) {
            const int i = list_->findText(list_->currentText());
            if (i >= 0 && i != list_->currentIndex()) {
                const QSignalBlocker quiet(list_);
                list_->setCurrentIndex(i);
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QComboBox* list_;
};

}  // namespace

namespace {

void item(app::MainWindow& w, const QString& path, QAction* a, const QString& caption, bool checked,
          bool visible = true)
{
    if (!a) return;
    app::addToMenu(w, path, a, caption);
    a->setCheckable(true);
    a->setChecked(checked);
    a->setVisible(visible);
}

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    const QString spectrum = QStringLiteral("&Advanced/Spectrum");
    app::bindSubmenu(w, spectrum, w.mnuSpectrum);
    item(w, spectrum, w.mnuSpectrumLee, "Sun (Lee)", true);
    item(w, spectrum, w.mnuSpectrumWernand2, "Sun (elevation)", false, false);
    item(w, spectrum, w.mnuSpectrumWernand, "Sun (Wernand)", false);
    item(w, spectrum, w.mnuSpectrumFlat, "Flat", false);
    item(w, spectrum, w.mnuSpectrumBlackBody, "Black body 6000 K", false);
    item(w, spectrum, w.mnuSpectrumFile, "Spectrum from file", false);
    item(w, spectrum, w.mnuSpectrumBand, "380 - 700 nm band", true);
    item(w, spectrum, w.mnuEyeSensitivity, "Eye sensitivity", false, false);
    if (w.mnuEyeSensitivity) w.mnuEyeSensitivity->setEnabled(false);
    item(w, QStringLiteral("Hidden"), w.mnuSun, "Sun Rectangular", false);

    // The light source: a point or the sun's disc.
    if (w.optPoint && w.optSun && w.canvasWidget) {
        auto* frame = new QGroupBox(QStringLiteral("Light source"), w.canvasWidget);
        frame->setObjectName("fraLightSource");
        platform::placeTwips(frame, 4450, 1900, 4300, 600);
        frame->lower();
        frame->show();
        w.optPoint->setText("Point");
        w.optPoint->setToolTip("Calculation for a point source of light");
        w.optSun->setText("Sun");
        w.optSun->setToolTip("Calculation for a light source with diameter 0.5 degrees");
        platform::placeTwips(w.optPoint, 4570, 2150, 1800, 300);
        platform::placeTwips(w.optSun, 6500, 2150, 1800, 300);
        auto* group = new QButtonGroup(&w);
        for (QRadioButton* b : {w.optPoint, w.optSun}) {
            b->setAutoExclusive(false);
            group->addButton(b);
            b->show();
            b->raise();
        }
        w.optPoint->setChecked(true);
    }
    if (w.cboWave) w.cboWave->setEditable(true);
    // The colour swatch of the single wavelength (or the white point), beside its box.
    if (w.Label4) {
        platform::placeTwips(w.Label4, 8620, 300, 110, 300);
        w.Label4->setAutoFillBackground(true);
    }
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    app::MainWindow* pw = &w;
    // A user's click toggles a checkable item before `triggered`; the handlers set the marks
    // themselves ("Set normalisation" and "Saturated colours" test the mark they find), so the
    // click's own toggle is undone first.
    auto click = [pw](QAction* a, void (*handler)(app::MainWindow&)) {
        if (a)
            QObject::connect(a, &QAction::triggered, pw, [pw, a, handler] {
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                handler(*pw);
            });
    };
    auto button = [pw](QPushButton* b, void (*handler)(app::MainWindow&)) {
        if (b) QObject::connect(b, &QPushButton::clicked, pw, [pw, handler] { handler(*pw); });
    };
    auto chosen = [pw](QRadioButton* b, void (*handler)(app::MainWindow&)) {
        if (b)
            QObject::connect(b, &QRadioButton::toggled, pw, [pw, handler](bool on) {
                if (on) handler(*pw);
            });
    };
    // Every change of the text runs the handler: typing, a choice from the list, and the texts
    // start-up, the graph set-up and the input check put there (they rely on the layout that
    // follows). A choice of the entry already shown changes no text and runs it through
    // `activated`; a choice that changes the text is not run a second time.
    if (w.cboWave) {
        auto changedNow = std::make_shared<bool>(false);
        // The list holds the focus and hands its focus and key events to its box.
        w.cboWave->installEventFilter(new EntryFollowsText(w.cboWave));
        QObject::connect(w.cboWave, &QComboBox::editTextChanged, pw, [pw, changedNow] {
            *changedNow = true;
            QTimer::singleShot(0, pw, [changedNow] { *changedNow = false; });
            cboWave_Change(*pw);
        });
        QObject::connect(w.cboWave, &QComboBox::activated, pw, [pw, changedNow] {
            if (*changedNow) {
                *changedNow = false;
                return;
            }
            cboWave_Click(*pw);
        });
    }
    if (w.chkComponents) QObject::connect(w.chkComponents, &QCheckBox::clicked, pw, [pw] { chkComponents_Click(*pw); });
    click(w.mnuSpectrumLee, mnuSpectrumLee_Click);
    click(w.mnuSpectrumWernand2, mnuSpectrumWernand2_Click);
    click(w.mnuSpectrumWernand, mnuSpectrumWernand_Click);
    click(w.mnuSpectrumFlat, mnuSpectrumFlat_Click);
    click(w.mnuSpectrumBlackBody, mnuSpectrumBlackBody_Click);
    click(w.mnuSpectrumFile, mnuSpectrumFile_Click);
    click(w.mnuSpectrumBand, mnuSpectrumBand_Click);
    click(w.mnuEyeSensitivity, mnuEyeSensitivity_Click);
    click(w.mnuSun, mnuSun_Click);
    click(w.mnuPhoto, mnuPhoto_Click);
    click(w.mnuFreeze, mnuFreeze_Click);
    click(w.mnuPeakWhite, mnuPeakWhite_Click);
    click(w.mnuGammaNone, mnuGammaNone_Click);
    click(w.mnuGammaA, mnuGammaA_Click);
    click(w.mnuGammaB, mnuGammaB_Click);
    click(w.mnuSaturated, mnuSaturated_Click);
    click(w.mnuSetNormal, mnuSetNormal_Click);
    if (w.mnuGamma && w.mnuGamma->menu())
        QObject::connect(w.mnuGamma->menu(), &QMenu::aboutToShow, pw, [pw] { mnuGamma_Click(*pw); });
    // The brightness redraws at every change of its text, typed or set by code.
    if (w.cboBright) QObject::connect(w.cboBright, &QComboBox::currentTextChanged, pw, [pw] { cboBright_Change(*pw); });
    chosen(w.optSun, optSun_Click);
    chosen(w.optPoint, optPoint_Click);

    button(w.dlogBlackBody->OKButton, dlogBlackBody_OKButton_Click);
    button(w.dlogSpectrumBand->OKButton, dlogSpectrumBand_OKButton_Click);
    button(w.dlogSpectrumBand->CancelButton, dlogSpectrumBand_CancelButton_Click);
    button(w.dlogSpectrumFile->OKButton, dlogSpectrumFile_OKButton_Click);
    button(w.dlogSpectrumFile->CancelButton, dlogSpectrumFile_CancelButton_Click);
    button(w.dlogWernand->OKButton, dlogWernand_OKButton_Click);
    button(w.dlogWernand->CancelButton, dlogWernand_CancelButton_Click);
    button(w.dlogCIE->OKButton, dlogCIE_OKButton_Click);
    button(w.dlogCIE->CancelButton, dlogCIE_CancelButton_Click);
    // Closing a dialog by its frame or Escape is its Cancel.
    QObject::connect(w.dlogSpectrumBand, &QDialog::rejected, pw, [pw] {
        auto* d = pw->dlogSpectrumBand;
        d->txtSpectrumMin->setText(d->openedMin);
        d->txtSpectrumMax->setText(d->openedMax);
    });
    QObject::connect(w.dlogWernand, &QDialog::rejected, pw,
                     [pw] { pw->dlogWernand->txtElevation->setText(pw->dlogWernand->openedElevation); });
}

}  // namespace colour
