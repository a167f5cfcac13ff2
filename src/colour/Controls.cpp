/*
 * Builds the colour controls of the main window in one go and stores their pointers in a plain
 * struct, each with an object name equal to its member name so that it can be found by that name.
 */
#include "colour/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace colour {

// The struct holds bare pointers while `parent` owns the objects, so they die with it and must not
// be deleted through the struct. Combos and labels start without entries or text. The explicit
// hide() matters because Qt shows a child with its parent unless it was hidden by hand.
void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.cboBright = new QComboBox(parent);
    c.cboBright->setObjectName("cboBright");
    c.cboBright->setToolTip("Adjusts the brightness of the coloured bars or Lee diagram");
    c.cboBright->hide();
    c.cboPolarisation = new QComboBox(parent);
    c.cboPolarisation->setObjectName("cboPolarisation");
    c.cboPolarisation->hide();
    c.cboWave = new QComboBox(parent);
    c.cboWave->setObjectName("cboWave");
    c.cboWave->hide();
    c.lblSpectrum = new QLabel(parent);
    c.lblSpectrum->setObjectName("lblSpectrum");
    c.lblSpectrum->hide();
    c.lblSpectrumBand = new QLabel(parent);
    c.lblSpectrumBand->setObjectName("lblSpectrumBand");
    c.lblSpectrumBand->hide();
    // Actions are not widgets and need no hide(). They are created without being checkable, so
    // code that marks one must call setCheckable(true) first.
    c.mnuFreeze = new QAction(parent);
    c.mnuFreeze->setObjectName("mnuFreeze");
    c.mnuGamma = new QAction(parent);
    c.mnuGamma->setObjectName("mnuGamma");
    c.mnuGammaA = new QAction(parent);
    c.mnuGammaA->setObjectName("mnuGammaA");
    c.mnuGammaB = new QAction(parent);
    c.mnuGammaB->setObjectName("mnuGammaB");
    c.mnuGammaNone = new QAction(parent);
    c.mnuGammaNone->setObjectName("mnuGammaNone");
    c.mnuPeakWhite = new QAction(parent);
    c.mnuPeakWhite->setObjectName("mnuPeakWhite");
    c.mnuPhoto = new QAction(parent);
    c.mnuPhoto->setObjectName("mnuPhoto");
    c.mnuSaturated = new QAction(parent);
    c.mnuSaturated->setObjectName("mnuSaturated");
    c.mnuSetNormal = new QAction(parent);
    c.mnuSetNormal->setObjectName("mnuSetNormal");
    c.mnuSpectrumBand = new QAction(parent);
    c.mnuSpectrumBand->setObjectName("mnuSpectrumBand");
    c.mnuSpectrumBlackBody = new QAction(parent);
    c.mnuSpectrumBlackBody->setObjectName("mnuSpectrumBlackBody");
    c.mnuSun = new QAction(parent);
    c.mnuSun->setObjectName("mnuSun");
    c.optSun = new QRadioButton(parent);
    c.optSun->setObjectName("optSun");
    c.optSun->hide();
}

}  // namespace colour
