// Generated once by scripts/gen_controls.py, then kept by hand by this folder's owner.
#include "graph/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace graph {

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboN2 = new QComboBox(parent); c.cboN2->setObjectName("cboN2"); c.cboN2->hide();
    c.cboN3 = new QComboBox(parent); c.cboN3->setObjectName("cboN3"); c.cboN3->hide();
    c.cboPol = new QComboBox(parent); c.cboPol->setObjectName("cboPol"); c.cboPol->hide();
    c.cboR0 = new QComboBox(parent); c.cboR0->setObjectName("cboR0"); c.cboR0->hide();
    c.cboStep = new QComboBox(parent); c.cboStep->setObjectName("cboStep"); c.cboStep->hide();
    c.cboX0 = new QComboBox(parent); c.cboX0->setObjectName("cboX0"); c.cboX0->hide();
    c.cboY0 = new QComboBox(parent); c.cboY0->setObjectName("cboY0"); c.cboY0->hide();
    c.cboYmax = new QComboBox(parent); c.cboYmax->setObjectName("cboYmax"); c.cboYmax->hide();
    c.cboYmin = new QComboBox(parent); c.cboYmin->setObjectName("cboYmin"); c.cboYmin->hide();
    c.chkColors = new QCheckBox(parent); c.chkColors->setObjectName("chkColors"); c.chkColors->hide();
    c.chkLabels = new QCheckBox(parent); c.chkLabels->setObjectName("chkLabels"); c.chkLabels->hide();
    c.chkLog = new QCheckBox(parent); c.chkLog->setObjectName("chkLog"); c.chkLog->hide();
    c.chkRelativePhase = new QCheckBox(parent); c.chkRelativePhase->setObjectName("chkRelativePhase"); c.chkRelativePhase->hide();
    c.chkSquareSum = new QCheckBox(parent); c.chkSquareSum->setObjectName("chkSquareSum"); c.chkSquareSum->hide();
    c.chkSum = new QCheckBox(parent); c.chkSum->setObjectName("chkSum"); c.chkSum->hide();
    c.cmdColour = new QPushButton(parent); c.cmdColour->setObjectName("cmdColour"); c.cmdColour->hide();
    c.cmdReplot = new QPushButton(parent); c.cmdReplot->setObjectName("cmdReplot"); c.cmdReplot->hide();
    c.lblAverage = new QLabel(parent); c.lblAverage->setObjectName("lblAverage"); c.lblAverage->hide();
    c.lblCubic = new QLabel(parent); c.lblCubic->setObjectName("lblCubic"); c.lblCubic->hide();
    c.mnuBackground = new QAction(parent); c.mnuBackground->setObjectName("mnuBackground");
    c.mnuBlack = new QAction(parent); c.mnuBlack->setObjectName("mnuBlack");
    c.mnuBlackLine = new QAction(parent); c.mnuBlackLine->setObjectName("mnuBlackLine");
    c.mnuBlueLine = new QAction(parent); c.mnuBlueLine->setObjectName("mnuBlueLine");
    c.mnuCyanLine = new QAction(parent); c.mnuCyanLine->setObjectName("mnuCyanLine");
    c.mnuDash = new QAction(parent); c.mnuDash->setObjectName("mnuDash");
    c.mnuDefault = new QAction(parent); c.mnuDefault->setObjectName("mnuDefault");
    c.mnuDot = new QAction(parent); c.mnuDot->setObjectName("mnuDot");
    c.mnuDrawWidth0 = new QAction(parent); c.mnuDrawWidth0->setObjectName("mnuDrawWidth0");
    c.mnuDrawWidth2 = new QAction(parent); c.mnuDrawWidth2->setObjectName("mnuDrawWidth2");
    c.mnudrawwidth = new QAction(parent); c.mnudrawwidth->setObjectName("mnudrawwidth");
    c.mnuGraph = new QAction(parent); c.mnuGraph->setObjectName("mnuGraph");
    c.mnuGreenLine = new QAction(parent); c.mnuGreenLine->setObjectName("mnuGreenLine");
    c.mnuGrey = new QAction(parent); c.mnuGrey->setObjectName("mnuGrey");
    c.mnuGreyLine = new QAction(parent); c.mnuGreyLine->setObjectName("mnuGreyLine");
    c.mnuHideLogo = new QAction(parent); c.mnuHideLogo->setObjectName("mnuHideLogo");
    c.mnuLarge = new QAction(parent); c.mnuLarge->setObjectName("mnuLarge");
    c.mnuLogoPositionBL = new QAction(parent); c.mnuLogoPositionBL->setObjectName("mnuLogoPositionBL");
    c.mnuLogoPositionBR = new QAction(parent); c.mnuLogoPositionBR->setObjectName("mnuLogoPositionBR");
    c.mnuLogoPositionTL = new QAction(parent); c.mnuLogoPositionTL->setObjectName("mnuLogoPositionTL");
    c.mnuLogoPositionTR = new QAction(parent); c.mnuLogoPositionTR->setObjectName("mnuLogoPositionTR");
    c.mnuMagentaLine = new QAction(parent); c.mnuMagentaLine->setObjectName("mnuMagentaLine");
    c.mnuMedium = new QAction(parent); c.mnuMedium->setObjectName("mnuMedium");
    c.mnuMinorGridY = new QAction(parent); c.mnuMinorGridY->setObjectName("mnuMinorGridY");
    c.mnuMoreColours = new QAction(parent); c.mnuMoreColours->setObjectName("mnuMoreColours");
    c.mnuPlotLine = new QAction(parent); c.mnuPlotLine->setObjectName("mnuPlotLine");
    c.mnuPlotLineStyle = new QAction(parent); c.mnuPlotLineStyle->setObjectName("mnuPlotLineStyle");
    c.mnuPolarPlot = new QAction(parent); c.mnuPolarPlot->setObjectName("mnuPolarPlot");
    c.mnuRedLine = new QAction(parent); c.mnuRedLine->setObjectName("mnuRedLine");
    c.mnuSizeSpecial = new QAction(parent); c.mnuSizeSpecial->setObjectName("mnuSizeSpecial");
    c.mnuSizeSpecial_click = new QAction(parent); c.mnuSizeSpecial_click->setObjectName("mnuSizeSpecial_click");
    c.mnuSizeVariable = new QAction(parent); c.mnuSizeVariable->setObjectName("mnuSizeVariable");
    c.mnuSmall = new QAction(parent); c.mnuSmall->setObjectName("mnuSmall");
    c.mnuSolid = new QAction(parent); c.mnuSolid->setObjectName("mnuSolid");
    c.mnuVLarge = new QAction(parent); c.mnuVLarge->setObjectName("mnuVLarge");
    c.mnuWhite = new QAction(parent); c.mnuWhite->setObjectName("mnuWhite");
    c.mnuYellowLine = new QAction(parent); c.mnuYellowLine->setObjectName("mnuYellowLine");
    c.mnuZoom = new QAction(parent); c.mnuZoom->setObjectName("mnuZoom");
    c.optIntensity = new QRadioButton(parent); c.optIntensity->setObjectName("optIntensity"); c.optIntensity->hide();
    c.optLinear = new QRadioButton(parent); c.optLinear->setObjectName("optLinear"); c.optLinear->hide();
    c.optLog = new QRadioButton(parent); c.optLog->setObjectName("optLog"); c.optLog->hide();
    c.optN = new QRadioButton(parent); c.optN->setObjectName("optN"); c.optN->hide();
    c.optStheta2 = new QRadioButton(parent); c.optStheta2->setObjectName("optStheta2"); c.optStheta2->hide();
    c.optTM = new QRadioButton(parent); c.optTM->setObjectName("optTM"); c.optTM->hide();
    c.optXLinear = new QRadioButton(parent); c.optXLinear->setObjectName("optXLinear"); c.optXLinear->hide();
    c.optXLog = new QRadioButton(parent); c.optXLog->setObjectName("optXLog"); c.optXLog->hide();
    c.opt_xy = new QRadioButton(parent); c.opt_xy->setObjectName("opt_xy"); c.opt_xy->hide();
    c.txtAverage = new QLineEdit(parent); c.txtAverage->setObjectName("txtAverage"); c.txtAverage->hide();
    c.txtIndex = new QLineEdit(parent); c.txtIndex->setObjectName("txtIndex"); c.txtIndex->hide();
    c.txtLabelN = new QLineEdit(parent); c.txtLabelN->setObjectName("txtLabelN"); c.txtLabelN->hide();
    c.txtXmax = new QLineEdit(parent); c.txtXmax->setObjectName("txtXmax"); c.txtXmax->hide();
    c.txtXmin = new QLineEdit(parent); c.txtXmin->setObjectName("txtXmin"); c.txtXmin->hide();
}

}  // namespace graph
