// The light source in the real window: the spectral layout, the white point of "Flat", a
// spectrum file read through the file dialog and the sun's disc refused on a coarse grid.
#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include "app/Widgets.h"
#include "colour/Colour.h"
#include "fixture.h"
#include "platform/Colour.h"

namespace e2e {

TEST_F(Session, SpectralLayoutWhitePointAndSpectrumFile)
{
    start();
    // Typing "30" into the number of wavelengths gives the spectral layout.
    type(w->cboWave->lineEdit(), "30");
    EXPECT_FALSE(w->txtLambda->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblSpectrum->isVisibleTo(w.get()));
    w->mnuSpectrumFlat->trigger();
    EXPECT_EQ(app::BackColorOf(w->Label4), platform::RGB(255, 209, 221));

    dialogs->fileAnswers.push_back(QString(ORVALIS_FIXTURES) + "/flat3.spe");
    w->mnuSpectrumFile->trigger();
    EXPECT_TRUE(w->mnuSpectrumFile->isChecked());
    EXPECT_EQ(w->lblSpectrum->text(), "Flat lamp");
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMin->text(), "380");
    EXPECT_EQ(w->dlogSpectrumBand->txtSpectrumMax->text(), "700");
    EXPECT_EQ(w->lblSpectrumBand->text(), " 380 -  700 nm band");
    // A flat file gives the white point of "Flat".
    EXPECT_EQ(app::BackColorOf(w->Label4), platform::RGB(255, 209, 221));
}

TEST_F(Session, SunNeedsAFineAngleGrid)
{
    start();
    app::SetText(w->cboStep, "0.25");
    w->optSun->click();
    ASSERT_FALSE(dialogs->messages().empty());
    EXPECT_EQ(dialogs->lastMessage()->prompt, "Sun requires angular resolution < 0.25 degrees");
    EXPECT_TRUE(w->optPoint->isChecked());
    EXPECT_FALSE(w->optSun->isChecked());
}

}  // namespace e2e
