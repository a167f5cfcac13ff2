/*
 * Builds four fixed-size option dialogs and handles their buttons. The constructors place child
 * widgets at twip coordinates through shared helpers, set the starting values and then connect the
 * signals. The widgets themselves hold the user's choices: a button handler hides its dialog
 * instead of destroying it, so ticks and texts stay readable and are still there at the next show.
 * Handlers with something to pass on find the main window through the dialog's parent, and skip
 * that step when the parent is not one. createDialogs makes the whole set, hidden, under a single
 * parent.
 */
#include "debye/Dialogs.h"

#include <QCheckBox>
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
#include "app/Widgets.h"
#include "debye/Debye.h"
#include "platform/Canvas.h"
#include "selection/Selection.h"

namespace debye {

namespace {

// Gives a dialog its caption, frame and unchangeable size. Sizes come in twips, 1/1440 inch, and
// become pixels here, so the constructors can keep all their layout in one unit.
void fixedDialog(QDialog* d, const char* caption, double widthTwips, double heightTwips)
{
    d->setWindowTitle(QString::fromUtf8(caption));
    // CustomizeWindowHint turns off the default title bar decorations, so title, system menu and
    // close button each have to be asked for again; dropping one of those hints removes that part
    // of the frame.
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The lower bound of 1 keeps a width or height that rounds down to nothing from giving an
    // empty window.
    d->setFixedSize(std::max(1, platform::Canvas::toPixel(widthTwips)),
                    std::max(1, platform::Canvas::toPixel(heightTwips)));
}

// Creates one child widget, names it, sets its text and places it; l, t, wd and h are left, top,
// width and height in twips, relative to the parent given. The parent owns the result, so callers
// keep plain pointers and never delete them.
template <class T>
T* make(QWidget* parent, const QString& name, const QString& text, double l, double t, double wd, double h)
{
    auto* c = new T(parent);
    c->setObjectName(name);
    // The choice has to be made at compile time: QGroupBox has setTitle but no setText, and
    // QComboBox has neither, so an ordinary if would not compile for them. Text passed for a combo
    // box is ignored, which is why the constructors fill combos afterwards.
    if constexpr (std::is_same_v<T, QGroupBox>) c->setTitle(text);
    else if constexpr (!std::is_same_v<T, QComboBox>) {
        if (!text.isEmpty()) c->setText(text);
    }
    platform::placeTwips(c, l, t, wd, h);
    return c;
}

// Null comes back for a null dialog, a dialog without a parent, or a parent that is not an
// app::MainWindow, so every caller tests the result before using it.
app::MainWindow* ownerWindow(QWidget* dialog)
{
    return dialog ? qobject_cast<app::MainWindow*>(dialog->parentWidget()) : nullptr;
}

}  // namespace

dlogDebyeSeq::dlogDebyeSeq(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogDebyeSeq");
    fixedDialog(this, "Debye analysis", 8400, 3000);
    Label8 = make<QLabel>(this, "Label8", "Size parameter x", 120, 120, 1800, 255);
    txtSizeX = make<QLineEdit>(this, "txtSizeX", "98.1932", 2040, 120, 1000, 285);
    Label9 = make<QLabel>(this, "Label9", QString(), 120, 480, 1800, 255);
    txtRefractReal = make<QLineEdit>(this, "txtRefractReal", QString(), 2040, 480, 1000, 285);
    Label10 = make<QLabel>(this, "Label10", QString(), 120, 840, 1800, 255);
    cboN2 = make<QComboBox>(this, "cboN2", QString(), 2040, 840, 1000, 315);
    Label14 = make<QLabel>(this, "Label14", QString(), 120, 1560, 3000, 255);
    cboN1 = make<QComboBox>(this, "cboN1", QString(), 2040, 1200, 1000, 315);
    // setEditText acts only on an editable combo box, so setEditable has to come first, here and
    // for cboN2.
    cboN1->setEditable(true);
    cboN1->setEditText(QStringLiteral("0"));
    cboN2->setEditable(true);
    if (cboN2->currentText().isEmpty()) cboN2->setEditText(QStringLiteral("1000"));
    cboGraph = make<QComboBox>(this, "cboGraph", QString(), 4200, 120, 1800, 315);
    app::AddItems(cboGraph, {QStringLiteral("Amp v Phase"), QStringLiteral("Amp v p"), QStringLiteral("Phase v p")});
    app::SelectIndex(cboGraph, 0);
    chkVector = make<QCheckBox>(this, "chkVector", "Vector", 4200, 480, 1800, 255);
    chkRelativePhase = make<QCheckBox>(this, "chkRelativePhase", "Relative phase?", 4200, 780, 1800, 255);
    chkLabels = make<QCheckBox>(this, "chkLabels", "Labels?", 4200, 1080, 1800, 255);
    chkLabels->setChecked(true);
    // Radio buttons under the same parent exclude each other, so optN and optIntensity form one
    // pair without a button group.
    optN = make<QRadioButton>(this, "optN", "N", 4200, 1380, 700, 255);
    optIntensity = make<QRadioButton>(this, "optIntensity", "Intensity", 4950, 1380, 1200, 255);
    optN->setChecked(true);
    txtLabelN = make<QLineEdit>(this, "txtLabelN", "50", 6200, 1380, 700, 285);
    // Neither box has a caption of its own: their tool tips say what they hold.
    txtLabelN->setToolTip(QStringLiteral("Label limit: the dots labelled"));
    chkSquareSum = make<QCheckBox>(this, "chkSquareSum", "Square sum", 6300, 120, 1800, 255);
    chkSum = make<QCheckBox>(this, "chkSum", "Sum", 6300, 480, 1800, 255);
    cboN3 = make<QComboBox>(this, "cboN3", QString(), 6300, 780, 1000, 315);
    app::AddItems(cboN3,
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
                   QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
                   QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("5000")});
    app::SelectIndex(cboN3, 0);
    cboN3->setToolTip(QStringLiteral("Step of the vector chain"));
    chkColors = make<QCheckBox>(this, "chkColors", "Repeated colours?", 4200, 1740, 2080, 255);
    chkLog = make<QCheckBox>(this, "chkLog", "Log colours?", 6300, 1740, 1800, 255);
    OKButton = make<QPushButton>(this, "OKButton", "OK", 7000, 2400, 1215, 375);
    // The default button answers the Enter key, so Enter in a text box confirms the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
}

// Shows and enables the main window's cmdOverPlot button, if it exists, then hands the size text
// to txtRadius exactly as typed, with no parsing or range check here. Without a main window the
// dialog just hides.
void dlogDebyeSeq::OKButton_Click()
{
    if (auto* w = ownerWindow(this)) {
        if (w->cmdOverPlot) {
            w->cmdOverPlot->setVisible(true);
            w->cmdOverPlot->setEnabled(true);
        }
        app::SetText(w->txtRadius, txtSizeX->text());
    }
    hide();
}

dlogP::dlogP(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogP");
    fixedDialog(this, "Multiple ray paths", 6400, 4800);
    for (int p = 0; p <= 50; ++p) {
        // Fills columns of 13 boxes from top to bottom; p / 13 is integer division and gives the
        // column. For p = 30 that is column 2, row 4: left 120 + 2 * 1200 = 2520, top 120 + 4 *
        // 280 = 1240. The last column, p = 39 to 50, starts at 3720 and ends at 4820, just short
        // of the controls at 5000, so more columns would need a new layout.
        const double left = 120 + (p / 13) * 1200, top = 120 + (p % 13) * 280;
        chkp[std::size_t(p)] = make<QCheckBox>(this, QStringLiteral("chkp%1").arg(p), QStringLiteral("p = %1").arg(p),
                                               left, top, 1100, 255);
    }
    chkDiffraction = make<QCheckBox>(this, "chkDiffraction", "Diffraction", 5000, 120, 1300, 255);
    chkMultStep = make<QCheckBox>(this, "chkMultStep", "Step", 5000, 420, 1300, 255);
    chkMultStep->hide();
    lblPmin = make<QLabel>(this, "lblPmin", "Pmin", 5000, 720, 600, 255);
    txtPmin = make<QLineEdit>(this, "txtPmin", "2", 5600, 720, 700, 285);
    lblPstep = make<QLabel>(this, "lblPstep", "Step", 5000, 1040, 600, 255);
    txtPstep = make<QLineEdit>(this, "txtPstep", "4", 5600, 1040, 700, 285);
    lblPmax = make<QLabel>(this, "lblPmax", "Pmax", 5000, 1360, 600, 255);
    txtPmax = make<QLineEdit>(this, "txtPmax", "1000", 5600, 1360, 700, 285);
    // A child hidden explicitly stays hidden when its dialog is shown, so these six appear only
    // once chkMultStep_Click makes them visible.
    for (QWidget* c : std::initializer_list<QWidget*>{lblPmin, txtPmin, lblPstep, txtPstep, lblPmax, txtPmax})
        c->hide();
    cmdSelectAll = make<QPushButton>(this, "cmdSelectAll", "Select All", 5000, 2400, 1300, 375);
    cmdSelectNone = make<QPushButton>(this, "cmdSelectNone", "Select None", 5000, 2840, 1300, 375);
    OKButton = make<QPushButton>(this, "OKButton", "OK", 5000, 3400, 1300, 375);
    CancelButton = make<QPushButton>(this, "CancelButton", "Cancel", 5000, 3840, 1300, 375);
    OKButton->setDefault(true);
    cboRays = make<QComboBox>(this, "cboRays", QString(), 0, 0, 10, 10);
    cboRays->hide();
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    // clicked follows the user's action and is not sent by setChecked, so code that ticks
    // chkMultStep itself does not change which step fields are shown.
    connect(chkMultStep, &QCheckBox::clicked, this, [this] { chkMultStep_Click(); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    connect(cmdSelectNone, &QPushButton::clicked, this, [this] { cmdSelectNone_Click(); });
}

// The dialog is hidden before RaysCheck runs; the ticks stay readable, since hiding does not reset
// the widgets.
void dlogP::OKButton_Click()
{
    hide();
    if (auto* w = ownerWindow(this)) RaysCheck(*w);
}

// Skips RaysCheck and leaves the boxes as they are: earlier ticks are not restored.
void dlogP::CancelButton_Click() { hide(); }

void dlogP::chkMultStep_Click()
{
    const bool on = chkMultStep->isChecked();
    for (QWidget* c : std::initializer_list<QWidget*>{lblPmin, lblPstep, lblPmax, txtPmin, txtPstep, txtPmax})
        c->setVisible(on);
}

void dlogP::cmdSelectAll_Click()
{
    // isHidden reports an explicit hide of the box itself, whereas isVisible would also be false
    // whenever the dialog is not on screen. A hidden Diffraction box is thus never selected by
    // this button, while Select None clears it in either case.
    if (!chkDiffraction->isHidden()) chkDiffraction->setChecked(true);
    for (QCheckBox* c : chkp) c->setChecked(true);
}

void dlogP::cmdSelectNone_Click()
{
    chkDiffraction->setChecked(false);
    for (QCheckBox* c : chkp) c->setChecked(false);
}

dlogPartial::dlogPartial(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPartial");
    fixedDialog(this, "Full or partial waves", 6600, 4200);
    optFull = make<QRadioButton>(this, "optFull", "Full", 120, 120, 1600, 255);
    // The six radio buttons placed directly on this dialog, Full, Partial and the four An/Bn
    // choices, share one parent and so form a single exclusive group: picking "An only" also
    // unticks Partial.
    optFull->setChecked(true);
    optPartial = make<QRadioButton>(this, "optPartial", "Partial", 120, 420, 1600, 255);
    lblMin0 = make<QLabel>(this, "lblMin0", "Minimum", 1800, 120, 1000, 255);
    lblMin1 = make<QLabel>(this, "lblMin1", "Maximum", 2900, 120, 1000, 255);
    txtMin = make<QLineEdit>(this, "txtMin", "0.2", 1800, 420, 900, 285);
    txtMax = make<QLineEdit>(this, "txtMax", "0.4", 2900, 420, 900, 285);
    // The limits start out locked because Full is the initial choice; optPartial_Click unlocks
    // them.
    txtMin->setEnabled(false);
    txtMax->setEnabled(false);
    optAnONLY = make<QRadioButton>(this, "optAnONLY", "An only", 120, 780, 1600, 255);
    optBnONLY = make<QRadioButton>(this, "optBnONLY", "Bn only", 120, 1080, 1600, 255);
    optAnX = make<QRadioButton>(this, "optAnX", "Except An", 120, 1380, 1600, 255);
    optBnX = make<QRadioButton>(this, "optBnX", "Except Bn", 120, 1680, 1600, 255);
    lblN = make<QLabel>(this, "lblN", "n", 1800, 780, 300, 255);
    txtN = make<QLineEdit>(this, "txtN", "110", 2100, 780, 900, 285);
    chkExtend = make<QCheckBox>(this, "chkExtend", "Modify?", 1800, 1140, 1400, 255);
    lblLmax = make<QLabel>(this, "lblLmax", "Max L", 4100, 120, 900, 255);
    txtLmax = make<QLineEdit>(this, "txtLmax", "4", 5100, 120, 700, 285);
    fraWavelength = make<QGroupBox>(this, "fraWavelength", "Wavelength limits (nm)", 120, 2040, 4200, 1000);
    // Children of the frame are placed relative to the frame, not to the dialog.
    chkWavelength = make<QCheckBox>(fraWavelength, "chkWavelength", "Limit wavelengths?", 120, 240, 2400, 255);
    lblLambda = make<QLabel>(fraWavelength, "lblLambda", "Minimum         Maximum", 120, 520, 2400, 255);
    txtLambdaMin = make<QLineEdit>(fraWavelength, "txtLambdaMin", "632.664", 2600, 240, 700, 285);
    txtLambdaMax = make<QLineEdit>(fraWavelength, "txtLambdaMax", "662.629", 3400, 240, 700, 285);
    chkCancel = make<QCheckBox>(this, "chkCancel", "Cancel", 4500, 2040, 1400, 255);
    chkShowAgain = make<QCheckBox>(this, "chkShowAgain", "Show again?", 4500, 2340, 1800, 255);
    chkShowAgain->setChecked(true);
    OKButton = make<QPushButton>(this, "OKButton", "OK", 5100, 3000, 1215, 375);
    CancelButton = make<QPushButton>(this, "CancelButton", "Cancel", 5100, 3440, 1215, 375);
    OKButton->setDefault(true);
    cboGraph = make<QComboBox>(this, "cboGraph", QString(), 0, 0, 10, 10);
    cboGraph->hide();
    cboPol = make<QComboBox>(this, "cboPol", QString(), 0, 0, 10, 10);
    cboPol->hide();
    // The connections come after the initial values, so setting "110" in txtN or ticking optFull
    // during construction triggers no handler.
    connect(optPartial, &QRadioButton::toggled, this, [this] { optPartial_Click(); });
    connect(txtN, &QLineEdit::textChanged, this, [this] { txtN_change(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void dlogPartial::optPartial_Click()
{
    // toggled fires both when the button is switched on and when another choice switches it off;
    // only switching on has work to do.
    if (!optPartial->isChecked()) return;
    for (QLineEdit* e : {txtMin, txtMax}) {
        e->setEnabled(true);
        e->setVisible(true);
    }
}

// Copies the order to Text1 of the main window's dlogMieAnBn at every change of the text, whether
// typed or set by code, so half-typed or empty values pass through too. Nothing is copied while
// the window, that dialog or its box is null.
void dlogPartial::txtN_change()
{
    auto* w = ownerWindow(this);
    if (w && w->dlogMieAnBn && w->dlogMieAnBn->Text1) w->dlogMieAnBn->Text1->setText(txtN->text());
}

// DebyeLabel is called before the dialog is hidden, and only when there is a main window.
void dlogPartial::OKButton_Click()
{
    if (auto* w = ownerWindow(this)) selection::DebyeLabel(*w);
    hide();
}

void dlogPartial::CancelButton_Click()
{
    // OK and Cancel both end in hide, so this tick is what tells them apart once the dialog is
    // gone.
    chkCancel->setChecked(true);
    hide();
}

dlogPartialInternal::dlogPartialInternal(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPartialInternal");
    fixedDialog(this, "Partial - Internal fields", 6000, 3600);
    Frame1 = make<QGroupBox>(this, "Frame1", "Equations", 120, 120, 2400, 2700);
    // The three arrays run in parallel: entry i of names, captions and members describes the same
    // button, so a change of order must be made in all of them. members holds the addresses of the
    // pointer fields because the loop assigns the new buttons through them.
    const char* const names[] = {"optBH",      "optGrandy522", "optGrandy388", "optGrandy3132",
                                 "optLock215", "optLock418",   "optLockJOSAA", "optArruda"};
    const char* const captions[] = {"B+H 4.56",  "Grandy 5.22", "Grandy 3.88",     "Grandy 3.132",
                                    "Lock 2.15", "Lock 4.18",   "Lock JOSAA 1998", "Arruda JOSAA 2010"};
    QRadioButton** members[] = {&optBH,      &optGrandy522, &optGrandy388, &optGrandy3132,
                                &optLock215, &optLock418,   &optLockJOSAA, &optArruda};
    // Rows are 290 twips apart: the last, i = 7, starts at 280 + 2030 = 2310 and ends at 2565,
    // inside the frame's height of 2700. A ninth row would end at 2855 and be cut off, and the
    // count of 8 is written out, so new entries need both adjusted.
    for (int i = 0; i < 8; ++i)
        *members[i] = make<QRadioButton>(Frame1, names[i], captions[i], 120, 280 + i * 290, 2200, 255);
    optGrandy388->setChecked(true);
    // Each group box is a parent of its own, so the choices in Frame1, Frame2 and Frame3 are
    // independent and each gets its own starting selection.
    Frame2 = make<QGroupBox>(this, "Frame2", "Field equations", 2640, 720, 3200, 900);
    optArrudaField = make<QRadioButton>(Frame2, "optArrudaField", "Arruda", 120, 280, 1400, 255);
    optLockField = make<QRadioButton>(Frame2, "optLockField", "Lock", 1620, 280, 1400, 255);
    optArrudaField->setChecked(true);
    Frame3 = make<QGroupBox>(this, "Frame3", "Frame2", 2640, 1740, 3200, 1200);
    optTerm1 = make<QRadioButton>(Frame3, "optTerm1", "Term 1", 120, 280, 1400, 255);
    optTerm2 = make<QRadioButton>(Frame3, "optTerm2", "Term 2", 1620, 280, 1400, 255);
    optTerm1_2 = make<QRadioButton>(Frame3, "optTerm1_2", "Terms 1 and 2", 120, 640, 2000, 255);
    optTerm1->setChecked(true);
    chkTest = make<QCheckBox>(this, "chkTest", "Test", 2640, 3060, 1400, 255);
    txtF9_fixed = make<QLineEdit>(this, "txtF9_fixed", QString(), 0, 0, 10, 10);
    txtF9_fixed->hide();
    OKButton = make<QPushButton>(this, "OKButton", "OK", 2640, 120, 1215, 375);
    OKButton->setDefault(true);
    // Nothing is handed over on OK; the selection simply remains in the radio buttons.
    connect(OKButton, &QPushButton::clicked, this, [this] { hide(); });
    CancelButton = make<QPushButton>(this, "CancelButton", "Cancel", 4000, 120, 1215, 375);
}

// The parent should be the main window: it owns the dialogs, and the handlers reach it through
// ownerWindow. A second call with the same set would replace the pointers, while the earlier
// dialogs live on under their parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogDebyeSeq = new debye::dlogDebyeSeq(parent);
    s.dlogDebyeSeq->hide();
    s.dlogP = new debye::dlogP(parent);
    s.dlogP->hide();
    s.dlogPartial = new debye::dlogPartial(parent);
    s.dlogPartial->hide();
    s.dlogPartialInternal = new debye::dlogPartialInternal(parent);
    s.dlogPartialInternal->hide();
}

}  // namespace debye
