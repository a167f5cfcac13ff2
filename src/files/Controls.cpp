#include "files/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace files {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.chkMultStep = new QCheckBox(parent);
    c.chkMultStep->setObjectName("chkMultStep");
    c.chkMultStep->hide();
    c.mnuCentralBeam = new QAction(parent);
    c.mnuCentralBeam->setObjectName("mnuCentralBeam");
    c.mnuExit = new QAction(parent);
    c.mnuExit->setObjectName("mnuExit");
    c.mnuGaussian = new QAction(parent);
    c.mnuGaussian->setObjectName("mnuGaussian");
    c.mnuMultBeams = new QAction(parent);
    c.mnuMultBeams->setObjectName("mnuMultBeams");
    c.mnuOverplot = new QAction(parent);
    c.mnuOverplot->setObjectName("mnuOverplot");
    c.mnuRI_User1 = new QAction(parent);
    c.mnuRI_User1->setObjectName("mnuRI_User1");
    c.mnuRead = new QAction(parent);
    c.mnuRead->setObjectName("mnuRead");
    c.mnuS1S2 = new QAction(parent);
    c.mnuS1S2->setObjectName("mnuS1S2");
    c.mnuSave = new QAction(parent);
    c.mnuSave->setObjectName("mnuSave");
    c.mnuSaveText = new QAction(parent);
    c.mnuSaveText->setObjectName("mnuSaveText");
    c.mnuSphere = new QAction(parent);
    c.mnuSphere->setObjectName("mnuSphere");
    c.mnuSurround = new QAction(parent);
    c.mnuSurround->setObjectName("mnuSurround");
    c.optBinLinear = new QRadioButton(parent);
    c.optBinLinear->setObjectName("optBinLinear");
    c.optBinLinear->hide();
    c.optBinLog = new QRadioButton(parent);
    c.optBinLog->setObjectName("optBinLog");
    c.optBinLog->hide();
    c.optDistribGamma = new QRadioButton(parent);
    c.optDistribGamma->setObjectName("optDistribGamma");
    c.optDistribGamma->hide();
    c.optDistribLogNormal = new QRadioButton(parent);
    c.optDistribLogNormal->setObjectName("optDistribLogNormal");
    c.optDistribLogNormal->hide();
    c.txt3N1 = new QLineEdit(parent);
    c.txt3N1->setObjectName("txt3N1");
    c.txt3N1->hide();
    c.txt3N2 = new QLineEdit(parent);
    c.txt3N2->setObjectName("txt3N2");
    c.txt3N2->hide();
    c.txt3N3 = new QLineEdit(parent);
    c.txt3N3->setObjectName("txt3N3");
    c.txt3N3->hide();
    c.txt3N4 = new QLineEdit(parent);
    c.txt3N4->setObjectName("txt3N4");
    c.txt3N4->hide();
    c.txt3R1 = new QLineEdit(parent);
    c.txt3R1->setObjectName("txt3R1");
    c.txt3R1->hide();
    c.txt3R2 = new QLineEdit(parent);
    c.txt3R2->setObjectName("txt3R2");
    c.txt3R2->hide();
    c.txt3R3 = new QLineEdit(parent);
    c.txt3R3->setObjectName("txt3R3");
    c.txt3R3->hide();
    c.txt3R4 = new QLineEdit(parent);
    c.txt3R4->setObjectName("txt3R4");
    c.txt3R4->hide();
    c.txtBeamYF = new QLineEdit(parent);
    c.txtBeamYF->setObjectName("txtBeamYF");
    c.txtBeamYF->hide();
    c.txtJ = new QLineEdit(parent);
    c.txtJ->setObjectName("txtJ");
    c.txtJ->hide();
    c.txtJ1 = new QLineEdit(parent);
    c.txtJ1->setObjectName("txtJ1");
    c.txtJ1->hide();
    c.txtK = new QLineEdit(parent);
    c.txtK->setObjectName("txtK");
    c.txtK->hide();
    c.txtK1 = new QLineEdit(parent);
    c.txtK1->setObjectName("txtK1");
    c.txtK1->hide();
    c.txtL = new QLineEdit(parent);
    c.txtL->setObjectName("txtL");
    c.txtL->hide();
    c.txtL1 = new QLineEdit(parent);
    c.txtL1->setObjectName("txtL1");
    c.txtL1->hide();
    c.txtM1 = new QLineEdit(parent);
    c.txtM1->setObjectName("txtM1");
    c.txtM1->hide();
    c.txtMode1N = new QLineEdit(parent);
    c.txtMode1N->setObjectName("txtMode1N");
    c.txtMode1N->hide();
    c.txtMode1R = new QLineEdit(parent);
    c.txtMode1R->setObjectName("txtMode1R");
    c.txtMode1R->hide();
    c.txtMode1SD = new QLineEdit(parent);
    c.txtMode1SD->setObjectName("txtMode1SD");
    c.txtMode1SD->hide();
    c.txtMode2N = new QLineEdit(parent);
    c.txtMode2N->setObjectName("txtMode2N");
    c.txtMode2N->hide();
    c.txtMode2R = new QLineEdit(parent);
    c.txtMode2R->setObjectName("txtMode2R");
    c.txtMode2R->hide();
    c.txtMode2SD = new QLineEdit(parent);
    c.txtMode2SD->setObjectName("txtMode2SD");
    c.txtMode2SD->hide();
    c.txtMode3N = new QLineEdit(parent);
    c.txtMode3N->setObjectName("txtMode3N");
    c.txtMode3N->hide();
    c.txtMode3R = new QLineEdit(parent);
    c.txtMode3R->setObjectName("txtMode3R");
    c.txtMode3R->hide();
    c.txtMode3SD = new QLineEdit(parent);
    c.txtMode3SD->setObjectName("txtMode3SD");
    c.txtMode3SD->hide();
    c.txtN1 = new QLineEdit(parent);
    c.txtN1->setObjectName("txtN1");
    c.txtN1->hide();
    c.txtN2 = new QLineEdit(parent);
    c.txtN2->setObjectName("txtN2");
    c.txtN2->hide();
    c.txtR1 = new QLineEdit(parent);
    c.txtR1->setObjectName("txtR1");
    c.txtR1->hide();
    c.txtR2 = new QLineEdit(parent);
    c.txtR2->setObjectName("txtR2");
    c.txtR2->hide();
}

}  // namespace files
