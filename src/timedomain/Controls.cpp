#include "timedomain/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace timedomain {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.FrameBottom = new QGroupBox(parent);
    c.FrameBottom->setObjectName("FrameBottom");
    c.FrameBottom->hide();
    c.FrameLeft = new QGroupBox(parent);
    c.FrameLeft->setObjectName("FrameLeft");
    c.FrameLeft->hide();
    c.FrameRight = new QGroupBox(parent);
    c.FrameRight->setObjectName("FrameRight");
    c.FrameRight->hide();
    c.FrameTop = new QGroupBox(parent);
    c.FrameTop->setObjectName("FrameTop");
    c.FrameTop->hide();
    c.cboFFT = new QComboBox(parent);
    c.cboFFT->setObjectName("cboFFT");
    c.cboFFT->hide();
    c.cboPulseDuration = new QComboBox(parent);
    c.cboPulseDuration->setObjectName("cboPulseDuration");
    c.cboPulseDuration->hide();
    c.cboPulseShape = new QComboBox(parent);
    c.cboPulseShape->setObjectName("cboPulseShape");
    c.cboPulseShape->hide();
    c.cboTheta = new QComboBox(parent);
    c.cboTheta->setObjectName("cboTheta");
    c.cboTheta->hide();
    c.chkSqrt = new QCheckBox(parent);
    c.chkSqrt->setObjectName("chkSqrt");
    c.chkSqrt->hide();
    c.cmdClose = new QPushButton(parent);
    c.cmdClose->setObjectName("cmdClose");
    c.cmdClose->hide();
    c.cmdHide = new QPushButton(parent);
    c.cmdHide->setObjectName("cmdHide");
    c.cmdHide->hide();
    c.lblSample = new QLabel(parent);
    c.lblSample->setObjectName("lblSample");
    c.lblSample->hide();
    c.mnuFile = new QAction(parent);
    c.mnuFile->setObjectName("mnuFile");
    c.optFFTcomplex = new QRadioButton(parent);
    c.optFFTcomplex->setObjectName("optFFTcomplex");
    c.optFFTcomplex->hide();
    c.optFFTreal = new QRadioButton(parent);
    c.optFFTreal->setObjectName("optFFTreal");
    c.optFFTreal->hide();
    c.txtFmin = new QLineEdit(parent);
    c.txtFmin->setObjectName("txtFmin");
    c.txtFmin->hide();
    c.txtThetaMax = new QLineEdit(parent);
    c.txtThetaMax->setObjectName("txtThetaMax");
    c.txtThetaMax->hide();
    c.txtThetaMin = new QLineEdit(parent);
    c.txtThetaMin->setObjectName("txtThetaMin");
    c.txtThetaMin->hide();
    c.txtWavelength = new QLineEdit(parent);
    c.txtWavelength->setObjectName("txtWavelength");
    c.txtWavelength->hide();
}

}  // namespace timedomain
