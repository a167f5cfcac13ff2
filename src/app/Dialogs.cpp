/*
 * Builds three fixed-size dialogs from positions in twips and connects the buttons, radio buttons
 * and text box of two of them to their handlers. createDialogs makes one hidden instance of each
 * and stores it in a DialogSet. The handlers here close a dialog by hiding it, so its widgets hold
 * the settings and answers between showings. The resonance dialog also passes its mode limit on to
 * the main window, which it finds through its parent widget.
 */
#include "app/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <type_traits>

#include "app/MainWindow.h"
#include "app/Resonances.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

namespace app {

namespace {

// The frame of a fixed dialog: title and close box only, no minimise or maximise button, a size
// that the user cannot change.
void fixedDialog(QDialog* d, const char* caption, double widthTwips, double heightTwips)
{
    d->setWindowTitle(QString::fromUtf8(caption));
    // CustomizeWindowHint turns off the default window decorations, so the title, system menu and
    // close button must each be requested here.
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The lower bound of 1 keeps the window at least one pixel in each direction, even if the
    // conversion gives 0.
    d->setFixedSize(std::max(1, platform::Canvas::toPixel(widthTwips)),
                    std::max(1, platform::Canvas::toPixel(heightTwips)));
}

// Creates a control that its Qt parent owns and deletes, so the returned pointer must not be
// deleted separately. The position counts from the parent's corner: optTE at (120, 300) inside
// Frame1 at (120, 60) lies at (240, 360) twips in its dialog.
template <class T>
T* make(QWidget* parent, const char* name, const QString& text, double l, double t, double wd, double h)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    // QGroupBox has a title and no setText, so the choice must be made at compile time; an
    // ordinary if would not compile for it.
    if constexpr (!std::is_same_v<T, QGroupBox>) {
        if (!text.isEmpty()) c->setText(text);
    } else {
        c->setTitle(text);
    }
    platform::placeTwips(c, l, t, wd, h);
    return c;
}

// Gives null when the dialog is null, has no parent or has a parent that is not a MainWindow, so
// callers must test the result.
app::MainWindow* ownerWindow(QWidget* dialog)
{
    return dialog ? qobject_cast<app::MainWindow*>(dialog->parentWidget()) : nullptr;
}

}  // namespace

dlogCalibration::dlogCalibration(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogCalibration");
    fixedDialog(this, "Speed calibration", 4800, 1800);
    Label1 = make<QLabel>(this, "Label1", QString(), 120, 120, 4500, 600);
    Label1->setWordWrap(true);
    txtFlag = make<QLineEdit>(this, "txtFlag", QString(), 120, 1300, 600, 285);
    txtFlag->hide();
    cmdYes = make<QPushButton>(this, "cmdYes", "Yes", 840, 840, 1100, 375);
    cmdLater = make<QPushButton>(this, "cmdLater", "Later", 2040, 840, 1100, 375);
    cmdNever = make<QPushButton>(this, "cmdNever", "Never", 3240, 840, 1100, 375);
}

dlogMieAnBn::dlogMieAnBn(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMieAnBn");
    fixedDialog(this, "Mie (An and Bn)", 4680, 2520);
    // Radio buttons exclude each other within one parent. The two frames therefore keep the
    // polarisation and the value as independent choices.
    Frame1 = make<QGroupBox>(this, "Frame1", "Polarisation", 120, 60, 1320, 1000);
    optTE = make<QRadioButton>(Frame1, "optTE", "TE", 120, 300, 1000, 255);
    optTM = make<QRadioButton>(Frame1, "optTM", "TM", 120, 620, 1000, 255);
    // Checked before the toggled signals are connected, so optTE_Click does not run here; optAnBn
    // is created with the matching caption "Bn" instead.
    optTE->setChecked(true);
    Frame2 = make<QGroupBox>(this, "Frame2", "Value ", 1560, 60, 1560, 1560);
    optAnBn = make<QRadioButton>(Frame2, "optAnBn", "Bn", 120, 300, 1200, 255);
    optT21 = make<QRadioButton>(Frame2, "optT21", "T21", 120, 600, 1200, 255);
    optR121 = make<QRadioButton>(Frame2, "optR121", "R121", 120, 900, 1200, 255);
    optT12 = make<QRadioButton>(Frame2, "optT12", "T12", 120, 1200, 1200, 255);
    optAnBn->setChecked(true);
    Label1 = make<QLabel>(this, "Label1", "n", 120, 1300, 300, 255);
    Text1 = make<QLineEdit>(this, "Text1", "110", 480, 1260, 900, 285);
    OKButton = make<QPushButton>(this, "OKButton", "OK", 3300, 120, 1215, 375);
    CancelButton = make<QPushButton>(this, "CancelButton", "Cancel", 3300, 600, 1215, 375);
    OKButton->setDefault(true);
    // Kept from the first layout; nothing of this dialog shows them.
    cboYmax = new QComboBox(this);
    cboYmax->setObjectName("cboYmax");
    cboYmax->hide();
    chkVector = new QCheckBox(this);
    chkVector->setObjectName("chkVector");
    chkVector->hide();

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    // A change of choice raises toggled on both buttons, once for off and once for on. Testing
    // `on` runs just the handler of the newly chosen one.
    connect(optTE, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optTE_Click();
    });
    connect(optTM, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optTM_Click();
    });
}

void dlogMieAnBn::OKButton_Click()
{
    const double n = platform::BoxValue(Text1->text());
    // The limit is strict: 1 is refused and 2 passes. Accepting also turns the box white again,
    // which clears the red of an earlier refusal.
    if (n > 1) {
        SetBackColor(Text1, platform::vbWhite);
        hide();
    } else {
        SetBackColor(Text1, platform::RGB(255, 0, 0));
        platform::dialogs().ShowModeless(this);
    }
}

// Hides without restoring anything, so a changed order or choice is still in the controls at the
// next showing.
void dlogMieAnBn::CancelButton_Click() { hide(); }

// Only the caption follows the polarisation, Bn for TE and An for TM. The checked state of optAnBn
// stays, so code reading it must read optTE or optTM as well.
void dlogMieAnBn::optTE_Click() { optAnBn->setText("Bn"); }

void dlogMieAnBn::optTM_Click() { optAnBn->setText("An"); }

dlogResonance::dlogResonance(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogResonance");
    fixedDialog(this, "Mie resonances", 6300, 1212);
    Label1 = make<QLabel>(this, "Label1", "Do you want the  Mie resonances to be identified?", 120, 60, 3800, 360);
    // Two lines where the question is wider than the room left of the order box.
    Label1->setWordWrap(true);
    Label2 = make<QLabel>(this, "Label2", "Lmax", 4020, 60, 600, 255);
    txtLmax = make<QLineEdit>(this, "txtLmax", "4", 4020, 330, 600, 285);
    txtLmax->setAlignment(Qt::AlignRight);
    OKButton = make<QPushButton>(this, "OKButton", "Yes", 4860, 60, 1215, 375);
    CancelButton = make<QPushButton>(this, "CancelButton", "No", 4860, 500, 1215, 375);
    OKButton->setDefault(true);
    Frame1 = make<QGroupBox>(this, "Frame1", QString(), 120, 420, 3800, 560);
    Frame1->setFlat(true);
    Frame1->setStyleSheet("QGroupBox { border: 0px; margin: 0px; padding: 0px; }");
    optAnBn = make<QRadioButton>(Frame1, "optAnBn", "Im(An) = 0 or Im(Bn) = 0 ", 0, 20, 3600, 255);
    optR11 = make<QRadioButton>(Frame1, "optR11", "Im(R11e) = 0 or Im(R11m) = 0 ", 0, 290, 3600, 255);
    optR11->setChecked(true);
    // Hiding the frame hides both criterion buttons with it, but their checked state can still be
    // read, with optR11 as the initial choice.
    Frame1->hide();
    // Never shown to the user by this constructor: it stores the Yes or No answer, which starts as
    // No.
    chkResonance = make<QCheckBox>(this, "chkResonance", QString(), 4020, 700, 600, 255);
    chkResonance->setChecked(false);
    chkResonance->hide();

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    // Connected after the box received its initial "4", so that construction does not write to the
    // main window's partial-wave box.
    connect(txtLmax, &QLineEdit::textChanged, this, [this] { txtLmax_Change(); });
}

void dlogResonance::OKButton_Click()
{
    chkResonance->setChecked(true);
    hide();
}

void dlogResonance::CancelButton_Click()
{
    chkResonance->setChecked(false);
    hide();
}

// Runs on each text change, whether typed or set by code, and copies the text unchecked. With no
// MainWindow as parent, or no target box, nothing is copied.
void dlogResonance::txtLmax_Change()
{
    if (auto* w = ownerWindow(this)) {
        if (QLineEdit* box = PartialLmaxBox(*w)) SetText(box, txtLmax->text());
    }
}

void dlogResonance::closeEvent(QCloseEvent* event)
{
    // Only hidden, never unloaded: the mode limit and the criterion stay as they are.
    CancelButton_Click();
    event->accept();
}

// Replaces QDialog::reject without calling it, so Escape records "No" and hides the dialog, but
// the finished and rejected signals are not emitted.
void dlogResonance::reject() { CancelButton_Click(); }

// The parent owns the dialogs, and the set only points to them. It should be the MainWindow, since
// ownerWindow looks for one there. A second call would overwrite the pointers while the earlier
// dialogs live on under the parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogCalibration = new app::dlogCalibration(parent);
    s.dlogCalibration->hide();
    s.dlogMieAnBn = new app::dlogMieAnBn(parent);
    s.dlogMieAnBn->hide();
    s.dlogResonance = new app::dlogResonance(parent);
    s.dlogResonance->hide();
}

}  // namespace app
