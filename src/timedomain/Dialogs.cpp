/*
 * Builds three fixed-size dialogs with their start values and hands them out through DialogSet.
 * Each constructor lays its controls out in twips and divides by 15 to get pixels, integer
 * division dropping the remainder. createDialogs makes the three as hidden children of one parent.
 * The only behaviour here is dlogFFT's close handling, which hides the window and passes on to the
 * onClose callback; connections to the buttons and boxes are made by other code. Some controls are
 * created and then hidden, yet they still hold values that can be read.
 */
#include "timedomain/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace timedomain {

// Sets up the controls only; connectFftDialog attaches the handlers, and FftDialogSetup overwrites
// N, the minimum and the frequencies before it shows the dialog.
dlogFFT::dlogFFT(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogFFT");
    setWindowTitle(QStringLiteral("Fast Fourier Transform"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The result is 440 by 173 pixels: 2604 / 15 is 173.6, and the fraction is dropped.
    setFixedSize(6600 / 15, 2604 / 15);
    // The object name is set together with the geometry, so a control placed through this helper
    // can be found by name. The default size fits a number box, 80 by 20 pixels.
    auto place = [this](QWidget* c, const char* name, int left, int top, int width = 1200, int height = 300) {
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(left / 15, top / 15, width / 15, height / 15);
    };
    auto label = [&](const char* text, int left, int top) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setGeometry(left / 15, top / 15, 1860 / 15, 300 / 15);
        return l;
    };
    auto box = [&](const char* name, const char* text, int left, int top) {
        auto* b = new QLineEdit(QString::fromLatin1(text), this);
        place(b, name, left, top);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    label("N-point FFT", 120, 150);
    cboFFT = new QComboBox(this);
    place(cboFFT, "cboFFT", 2040, 120);
    // Editable, so that a length can be typed as well as chosen. No items are added here, and
    // FftDialogSetup checks its index against the number of items for that reason.
    cboFFT->setEditable(true);
    cboFFT->setEditText(QStringLiteral("2048"));
    label("Minimum x-value", 120, 570);
    txtThetaMin = box("txtThetaMin", "", 2040, 540);
    label("Maximum x-value", 120, 990);
    txtThetaMax = box("txtThetaMax", "", 2040, 960);
    // Read-only because runChecks works it out: the x-value of the last sample, from the minimum,
    // N and the step of the graph.
    txtThetaMax->setReadOnly(true);
    lblFmin = label("Minimum frequency", 3360, 150);
    lblFmin->setObjectName(QStringLiteral("Label1"));
    lblFmin->hide();
    txtFmin = box("txtFmin", "0", 5280, 120);
    // Hidden, but still part of the checks: runChecks reads it, and the handlers in
    // connectFftDialog keep it at 0 for real inputs or at minus the maximum for complex ones.
    txtFmin->hide();
    label("Maximum frequency", 3360, 570);
    txtFmax = box("txtFmax", "", 5280, 540);
    optFFTreal = new QRadioButton(QStringLiteral("Real inputs"), this);
    place(optFFTreal, "optFFTreal", 3360, 960, 1900);
    // Both radio buttons have the dialog as parent, so Qt keeps them exclusive: checking one
    // clears the other.
    optFFTreal->setChecked(true);
    optFFTcomplex = new QRadioButton(QStringLiteral("Complex inputs"), this);
    place(optFFTcomplex, "optFFTcomplex", 3360, 1320, 1900);
    chkSqrt = new QCheckBox(QStringLiteral("Square root"), this);
    place(chkSqrt, "chkSqrt", 120, 1380, 1500);
    // FFTcalc reads the tick whether or not the box is visible, so its state must stay meaningful
    // while it is hidden.
    chkSqrt->hide();
    OKButton = new QPushButton(QStringLiteral("Display spectrum"), this);
    place(OKButton, "OKButton", 120, 1860, 1800, 375);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Return to graph"), this);
    place(CancelButton, "CancelButton", 2100, 1860, 1800, 375);
    // A second way to hide the dialog. Its handler hides this button as well, and the next
    // spectrum asked for with OKButton makes it visible again.
    cmdHide = new QPushButton(QStringLiteral("x"), this);
    place(cmdHide, "cmdHide", 6180, 2040, 300, 300);
}

// Replaces the handling of QDialog, so closing does not go through reject(). The window is hidden
// before the callback runs; the callback set by connectFftDialog hides it once more, which changes
// nothing, then unticks the menu item.
void dlogFFT::closeEvent(QCloseEvent* e)
{
    // Hidden, never discarded: the list of N values and the settings stay loaded.
    e->ignore();
    hide();
    if (onClose) onClose();
}

// Creates the drawing surface first, then the controls, and fills the lists last, between the two
// writes to ImpulseDialogLoaded.
dlogImpulse::dlogImpulse(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogImpulse");
    setWindowTitle(QStringLiteral("Impulse response"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Wider than the drawing: each caption is as wide as its text in this program's type.
    constexpr int width = 9000, height = 6396;
    // 9000 by 6396 twips come to 600 by 426 pixels. The canvas below uses the same division, so it
    // covers the dialog exactly.
    setFixedSize(width / 15, height / 15);
    // The width and height parameters hide the constants of the same name above; a call that
    // leaves them out gets 900 by 300 twips, not the size of the dialog.
    auto place = [this](QWidget* c, const char* name, int left, int top, int width = 900, int height = 300) {
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(left / 15, top / 15, width / 15, height / 15);
    };
    // The drawing lies under the controls.
    picture = new QLabel(this);
    // Qt stacks later siblings above earlier ones, so this label must be created before the other
    // controls or it would cover them.
    place(picture, "picture", 0, 0, width, height);
    canvas = QImage(width / 15, height / 15, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // The label holds a pixmap made from the canvas at this moment. Later painting on the canvas
    // shows only after the pixmap is set again.
    picture->setPixmap(QPixmap::fromImage(canvas));

    // Two rows of three captioned boxes above the drawing.
    constexpr int captionA = 120, boxA = 2100, captionB = 3120, boxB = 4380, captionC = 6300, boxC = 7950;
    constexpr int row1 = 120, row2 = 480;
    Label1 = new QLabel(this);
    // A caption ends 60 twips before its box: 2100 - 120 - 60 = 1920 twips, or 128 pixels. The
    // extra 30 twips lower it by 2 pixels against the box.
    place(Label1, "Label1", captionA, row1 + 30, boxA - captionA - 60, 255);
    txtWavelength = new QLineEdit(QStringLiteral("0"), this);
    place(txtWavelength, "txtWavelength", boxA, row1, 900);
    txtWavelength->setAlignment(Qt::AlignRight);
    auto* label2 = new QLabel(QStringLiteral("Pulse duration (fs)"), this);
    place(label2, "Label2", captionA, row2 + 30, boxA - captionA - 60, 255);
    cboPulseDuration = new QComboBox(this);
    cboPulseDuration->setEditable(true);
    place(cboPulseDuration, "cboPulseDuration", boxA, row2, 900);
    auto* label3 = new QLabel(QStringLiteral("Pulse shape"), this);
    place(label3, "Label3", captionB, row1 + 30, boxB - captionB - 60, 255);
    cboPulseShape = new QComboBox(this);
    place(cboPulseShape, "cboPulseShape", boxB, row1, 1800);
    auto* label4 = new QLabel(QStringLiteral("N-point FFT"), this);
    place(label4, "Label4", captionB, row2 + 30, boxB - captionB - 60, 255);
    cboFFT = new QComboBox(this);
    place(cboFFT, "cboFFT", boxB, row2, 1800);
    auto* label9 = new QLabel(QStringLiteral("Cut-off (dB)"), this);
    place(label9, "Label9", captionC, row1 + 30, boxC - captionC - 60, 255);
    cbodB = new QComboBox(this);
    cbodB->setEditable(true);
    place(cbodB, "cbodB", boxC, row1, 900);
    lblSample = new QLabel(QStringLiteral("Sampling  factor"), this);
    place(lblSample, "lblSample", captionC, row2 + 30, boxC - captionC - 60, 255);
    cboN = new QComboBox(this);
    cboN->setEditable(true);
    place(cboN, "cboN", boxC, row2, 900);
    auto* frame = new QGroupBox(QStringLiteral("Spectrum"), this);
    place(frame, "Frame1", 5000, 4680, 2700, 975);
    // The parent is the frame, not the dialog, so these two buttons form an exclusive pair of
    // their own. Their geometry is in pixels inside the frame, which is 180 by 65: the lower one
    // ends at 40 + 20 = 60.
    optLog = new QRadioButton(QStringLiteral("Logarithmic y-axis"), frame);
    optLog->setObjectName("optLog");
    optLog->setGeometry(8, 18, 165, 20);
    optLog->setChecked(true);
    optLinear = new QRadioButton(QStringLiteral("Linear y-axis"), frame);
    optLinear->setObjectName("optLinear");
    optLinear->setGeometry(8, 40, 165, 20);
    chkWavelengthPlot = new QCheckBox(QStringLiteral("Plot wavelength?"), this);
    place(chkWavelengthPlot, "chkWavelengthPlot", 3900, 5940, 2400);
    chkTimeRef = new QCheckBox(QStringLiteral("Time reference = 0"), this);
    place(chkTimeRef, "chkTimeRef", 240, 5400, 2200);
    chkTimeRef->hide();
    chkSave = new QCheckBox(QStringLiteral("Save all?"), this);
    place(chkSave, "chkSave", 240, 5700, 2200);
    chkSave->hide();
    chkTimeDelay = new QCheckBox(QStringLiteral("Time plot"), this);
    place(chkTimeDelay, "chkTimeDelay", 240, 6000, 2200);
    chkTimeDelay->hide();
    chkWavelength = new QCheckBox(this);
    place(chkWavelength, "chkWavelength", 2520, 6000, 1300);
    chkWavelength->hide();
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    place(OKButton, "OKButton", 7500, 5880, 1215, 375);

    // Filling the lists must not compute a pulse.
    ImpulseDialogLoaded = 0;
    Label1->setText(QStringLiteral("Wavelength (") + QChar(0xB5) + QStringLiteral("m)"));
    // CCF passes the chosen text to PulseEnvelopeFromName and falls back to Gaussian when the name
    // is not recognised, so the wording of these items matters.
    cboPulseShape->addItems({"Raised cosine", "Hamming", "Gaussian", "Rectangular"});
    cboPulseDuration->addItems({"2", "5", "10", "20", "50", "100", "200", "500", "1000"});
    // Powers of two from 2^7 to 2^20. The list is not editable, so the user can pick only one of
    // these lengths.
    cboFFT->addItems({"128", "256", "512", "1024", "2048", "4096", "8192", "16384", "32768", "65536", "131072",
                      "262144", "524288", "1048576"});
    cbodB->addItems({"-3", "-6", "-10", "-12", "-15", "-18", "-20", "-25", "-30", "-35", "-40", "-45", "-50", "-55",
                     "-60", "-65", "-70", "-75", "-80"});
    cboN->addItems({"1", "2", "4", "8", "16", "32", "64", "128"});
    cboPulseShape->setCurrentText(QStringLiteral("Gaussian"));
    // The start values given by index depend on the order of the lists above: 1 is a duration of 5
    // fs, 14 is a cut-off of -60 dB and 0 is a sampling factor of 1.
    cboPulseDuration->setCurrentIndex(1);
    cboFFT->setCurrentText(QStringLiteral("8192"));
    cbodB->setCurrentIndex(14);
    cboN->setCurrentIndex(0);
    // Set last, once the lists and the start choices are in place; a handler that tests this flag
    // can then tell a user's change from the filling.
    ImpulseDialogLoaded = 1;
}

// Lays out one row of inputs, a second row for the tick labels and the index, and the buttons
// beneath, in 352 by 104 pixels.
dlogTimePlot::dlogTimePlot(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogTimePlot");
    setWindowTitle(QStringLiteral("Time plot"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(5280 / 15, 1560 / 15);
    auto place = [this](QWidget* c, const char* name, int left, int top, int width = 720, int height = 300) {
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(left / 15, top / 15, width / 15, height / 15);
    };
    auto box = [&](const char* name, const char* text, int left, int top) {
        auto* b = new QLineEdit(QString::fromLatin1(text), this);
        place(b, name, left, top);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    txtRaysGO = box("txtRaysGO", "1", 120, 120);
    // The dialog has no captions: each box says what it holds in its tool tip.
    txtRaysGO->setToolTip(QStringLiteral("Ray order p (coated sphere: the number of reflections N)"));
    txtQ = box("txtQ", "0", 960, 120);
    // This box and the next are created with start values 0 and 2 but stay hidden until other code
    // shows them.
    txtQ->hide();
    txtB = box("txtB", "2", 1800, 120);
    txtB->hide();
    // Has neither text nor tool tip, and is placed only 300 twips (20 pixels) wide, enough for the
    // tick box alone.
    chkNS = new QCheckBox(this);
    place(chkNS, "chkNS", 2640, 150, 300);
    cboStep = new QComboBox(this);
    place(cboStep, "cboStep", 3120, 120, 900);
    cboStep->setEditable(true);
    cboStep->setToolTip(QStringLiteral("Spacing of the ticks along the curve, in impact parameter"));
    txtGap = box("txtGap", "100", 4200, 120);
    txtGap->setToolTip(QStringLiteral("Longest segment the overlay draws (twips)"));
    chkValues = new QCheckBox(QStringLiteral("Values"), this);
    place(chkValues, "chkValues", 3120, 540, 1000);
    chkValues->setChecked(true);
    txtRI_Surface = box("txtRI_Surface", "1", 4200, 540);
    txtRI_Surface->setToolTip(QStringLiteral("Refractive index of the surface wave"));
    cmdGO = new QPushButton(QStringLiteral("Geometrical optics"), this);
    place(cmdGO, "cmdGO", 120, 1020, 1800, 375);
    cmdSW = new QPushButton(QStringLiteral("Surface wave"), this);
    place(cmdSW, "cmdSW", 2040, 1020, 1500, 375);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    place(CancelButton, "CancelButton", 3720, 1020, 1200, 375);
}

// Call it once, after the QApplication exists. A non-null parent owns the dialogs and deletes
// them, so the pointers in the set must not be deleted separately or used after the parent has
// gone. A second call would overwrite the pointers while the first dialogs live on under the
// parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogFFT = new timedomain::dlogFFT(parent);
    s.dlogFFT->hide();
    s.dlogImpulse = new timedomain::dlogImpulse(parent);
    s.dlogImpulse->hide();
    s.dlogTimePlot = new timedomain::dlogTimePlot(parent);
    s.dlogTimePlot->hide();
}

}  // namespace timedomain
