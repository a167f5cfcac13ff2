#include "colour/Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace colour {

dlogBlackBody::dlogBlackBody(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogBlackBody");
    auto* form = new QFormLayout(this);
    txtBlackBody = new QLineEdit(this);
    txtBlackBody->setObjectName("txtBlackBody");
    form->addRow(txtBlackBody);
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
    auto* form = new QFormLayout(this);
    cboWave = new QComboBox(this);
    cboWave->setObjectName("cboWave");
    form->addRow(cboWave);
    lblSpectrumBand = new QLabel(this);
    lblSpectrumBand->setObjectName("lblSpectrumBand");
    form->addRow(lblSpectrumBand);
    txtSpectrumMax = new QLineEdit(this);
    txtSpectrumMax->setObjectName("txtSpectrumMax");
    form->addRow(txtSpectrumMax);
    txtSpectrumMin = new QLineEdit(this);
    txtSpectrumMin->setObjectName("txtSpectrumMin");
    form->addRow(txtSpectrumMin);
}

dlogSpectrumFile::dlogSpectrumFile(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogSpectrumFile");
    new QFormLayout(this);  // its controls come with the dialog's own work
}

dlogWernand::dlogWernand(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogWernand");
    auto* form = new QFormLayout(this);
    lblSpectrum = new QLabel(this);
    lblSpectrum->setObjectName("lblSpectrum");
    form->addRow(lblSpectrum);
    txtElevation = new QLineEdit(this);
    txtElevation->setObjectName("txtElevation");
    form->addRow(txtElevation);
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
