/*
 * Builds the option dialogs of the colour code with their starting values and lays out their
 * controls. The constructors share small helpers for edit boxes, buttons and the window frame, and
 * publish the controls as members, through which other code reads the values. createDialogs makes
 * one hidden instance of each, so a value typed once is still there when the dialog is shown
 * again.
 */
#include "colour/Dialogs.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Canvas.h"

namespace colour {

namespace {

// Dialogs with a fixed frame: no minimise or maximise buttons.
void fixedFrame(QDialog* d, const QString& caption)
{
    d->setWindowTitle(caption);
    // CustomizeWindowHint switches off the default title bar buttons; the title and the close
    // button then have to be asked for by name.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// An edit box with its starting text. The parent owns it, and a layout added later only places it.
QLineEdit* box(QWidget* parent, const char* name, const char* text, bool right)
{
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(name);
    if (right) e->setAlignment(Qt::AlignRight);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Qt makes push buttons inside a dialog auto-default, so Enter could press one unasked. With
    // that off, Enter presses a button by default only where a constructor calls setDefault(true).
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Temperature in kelvin, starting at 6000; Enter presses OK.
dlogBlackBody::dlogBlackBody(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogBlackBody");
    fixedFrame(this, "Black body radiation");
    auto* form = new QFormLayout(this);
    txtBlackBody = box(this, "txtBlackBody", "6000", true);
    form->addRow("Black body temperature K", txtBlackBody);
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    form->addRow(OKButton);
}

dlogCIE::dlogCIE(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogCIE");
    fixedFrame(this, "Chromaticity");
    auto* layout = new QVBoxLayout(this);
    auto* gamut = new QGroupBox("RGB colour gamut", this);
    auto* g = new QVBoxLayout(gamut);
    // The parent matters as much as the layout: radio buttons exclude each other among siblings,
    // so giving each group box its own buttons keeps the gamut and the coordinate system
    // independent choices.
    auto radio = [](QWidget* parent, QBoxLayout* l, const char* name, const char* caption) {
        auto* r = new QRadioButton(QString::fromUtf8(caption), parent);
        r->setObjectName(name);
        l->addWidget(r);
        return r;
    };
    optNone = radio(gamut, g, "optNone", "None");
    opt709 = radio(gamut, g, "opt709", "ITU B.T. 709");
    opt2020 = radio(gamut, g, "opt2020", "ITU B.T. 2020");
    // One button of each group starts checked, so each choice has an answer before the dialog is
    // first opened.
    opt709->setChecked(true);
    layout->addWidget(gamut);
    auto* system = new QGroupBox("CIE coordinate system", this);
    auto* c = new QVBoxLayout(system);
    opt_xy = radio(system, c, "opt_xy", "x - y");
    opt_uv = radio(system, c, "opt_uv", "u' - v'");
    opt_xy->setChecked(true);
    layout->addWidget(system);
    auto* buttons = new QHBoxLayout;
    OKButton = button(this, "OKButton", "OK");
    CancelButton = button(this, "CancelButton", "Cancel");
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
}

// Unlike the other dialogs it keeps the standard window frame. The canvas widget is private and is
// reached through picture().
Form3::Form3(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    setWindowTitle("Enlarged CIE plot");
    auto* layout = new QVBoxLayout(this);
    picture_ = new platform::CanvasWidget(this);
    // 9000 canvas units against a minimum of 600 pixels make 15 units to the pixel.
    picture_->canvas().Resize(9000, 9000);
    picture_->setMinimumSize(600, 600);
    layout->addWidget(picture_);
    auto* buttons = new QHBoxLayout;
    OKButton = button(this, "OKButton", "OK");
    CancelButton = button(this, "CancelButton", "Cancel");
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // "Cancel" clears the picture; "OK" leaves it as it is.
    connect(CancelButton, &QPushButton::clicked, this, [this] { picture().Cls(); });
}

platform::Canvas& Form3::picture() { return picture_->canvas(); }

// Starts with the band 380 to 700 nm. The limits are plain text with no validator, so whoever
// reads them has to check range and order.
dlogSpectrumBand::dlogSpectrumBand(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogSpectrumBand");
    fixedFrame(this, "Spectrum limits");
    auto* form = new QFormLayout(this);
    txtSpectrumMin = box(this, "txtSpectrumMin", "380", false);
    form->addRow("Lower limit (nm)", txtSpectrumMin);
    txtSpectrumMax = box(this, "txtSpectrumMax", "700", false);
    form->addRow("Upper limit (nm)", txtSpectrumMax);
    OKButton = button(this, "OKButton", "OK");
    OKButton->setDefault(true);
    CancelButton = button(this, "CancelButton", "Cancel");
    form->addRow(OKButton, CancelButton);
}

// A question with two answers: the usual OK and Cancel members carry the captions "New file" and
// "Existing data", so Cancel here is a real choice and not a way of backing out.
dlogSpectrumFile::dlogSpectrumFile(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogSpectrumFile");
    fixedFrame(this, "Spectrum data");
    auto* form = new QFormLayout(this);
    auto* question =
        new QLabel("Do you want to read data from a new file or use the data from the file used earlier?", this);
    question->setWordWrap(true);
    form->addRow(question);
    OKButton = button(this, "OKButton", "New file");
    CancelButton = button(this, "CancelButton", "Existing data");
    form->addRow(OKButton, CancelButton);
}

// The elevation box has no label in the form; the window title and the tool tip say what is asked.
dlogWernand::dlogWernand(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogWernand");
    fixedFrame(this, "Sun elevation");
    auto* form = new QFormLayout(this);
    txtElevation = box(this, "txtElevation", "30", true);
    txtElevation->setToolTip("Elevation of the sun (degrees)");
    form->addRow(txtElevation);
    OKButton = button(this, "OKButton", "OK");
    CancelButton = button(this, "CancelButton", "Cancel");
    form->addRow(OKButton, CancelButton);
}

// To be called once for a DialogSet: a second call would overwrite the pointers, while the first
// dialogs lived on under `parent`, which owns them.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogBlackBody = new colour::dlogBlackBody(parent);
    s.dlogBlackBody->hide();
    s.dlogCIE = new colour::dlogCIE(parent);
    s.dlogCIE->hide();
    s.Form3 = new colour::Form3(parent);
    s.Form3->hide();
    s.dlogSpectrumBand = new colour::dlogSpectrumBand(parent);
    s.dlogSpectrumBand->hide();
    s.dlogSpectrumFile = new colour::dlogSpectrumFile(parent);
    s.dlogSpectrumFile->hide();
    s.dlogWernand = new colour::dlogWernand(parent);
    s.dlogWernand->hide();
}

}  // namespace colour
