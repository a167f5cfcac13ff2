#include "colour/Dialogs.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace colour {

namespace {

// Dialogs with a fixed frame: no minimise or maximise buttons.
void fixedFrame(QDialog* d, const QString& caption)
{
    d->setWindowTitle(caption);
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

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
    b->setAutoDefault(false);
    return b;
}

}  // namespace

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
    auto* form = new QFormLayout(this);
    opt2020 = new QRadioButton(this);
    opt2020->setObjectName("opt2020");
    form->addRow(opt2020);
    opt709 = new QRadioButton(this);
    opt709->setObjectName("opt709");
    form->addRow(opt709);
    optNone = new QRadioButton(this);
    optNone->setObjectName("optNone");
    form->addRow(optNone);
    opt_xy = new QRadioButton(this);
    opt_xy->setObjectName("opt_xy");
    form->addRow(opt_xy);
}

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

dlogWernand::dlogWernand(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogWernand");
    fixedFrame(this, "Sun elevation");
    auto* form = new QFormLayout(this);
    txtElevation = box(this, "txtElevation", "30", true);
    form->addRow(txtElevation);
    OKButton = button(this, "OKButton", "OK");
    CancelButton = button(this, "CancelButton", "Cancel");
    form->addRow(OKButton, CancelButton);
}

void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogBlackBody = new colour::dlogBlackBody(parent);
    s.dlogBlackBody->hide();
    s.dlogCIE = new colour::dlogCIE(parent);
    s.dlogCIE->hide();
    s.dlogSpectrumBand = new colour::dlogSpectrumBand(parent);
    s.dlogSpectrumBand->hide();
    s.dlogSpectrumFile = new colour::dlogSpectrumFile(parent);
    s.dlogSpectrumFile->hide();
    s.dlogWernand = new colour::dlogWernand(parent);
    s.dlogWernand->hide();
}

}  // namespace colour
