// Airy theory in the real window: it draws the rainbow of p = 2, and an index without a
// rainbow for the chosen order is refused before anything is computed.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "app/Widgets.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Run.h"

namespace e2e {
namespace {

// Runs Airy theory through the window's own boxes and the "New plot" button. One good run is made
// first and its curve, amplitudes and picture are kept; each bad index is then tried against them,
// and nothing may have changed.
class AiryRun : public Session {
protected:
    bool press()
    {
        // Drops earlier messages, so that the count of one below belongs to this press alone.
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        return w->SetupState == 0 && w->PlotType != 4;
    }
};

TEST_F(AiryRun, DrawsThePrimaryBowAndRefusesAnIndexWithoutOne)
{
    start();
    choose(w->cboType, "Airy");
    choose(w->cboRays, "2");
    type(w->txtRefractImag, "0");
    type(w->txtRadius, "100");
    ASSERT_TRUE(press()) << (dialogs->lastMessage() ? dialogs->lastMessage()->prompt.toStdString() : "");
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    double s = 0;
    // The index is also held below the array's size, as CalcLast alone does not guarantee that.
    for (int j = w->CalcFirst; j <= w->CalcLast && j < int(w->S1Amp.size()); ++j) s += std::fabs(w->S1Amp[j][0]);
    EXPECT_GT(s, 0);
    EXPECT_GT(countColour(platform::vbBlack) + countColour(platform::vbRed) + countColour(platform::vbBlue), 0);
    savePicture("airy_p2.png");

    const auto curve = w->Curve1;
    const auto s1 = w->S1Amp;
    const QImage picture = w->canvas().image().copy();
    // For p = 2 the index must lie between 1 and 2: 2.5 is above p, 1 sits on the excluded lower
    // limit and 0.9 is below it.
    for (const char* bad : {"2.5", "1", "0.9"}) {
        SCOPED_TRACE(bad);
        type(w->txtRefractReal, bad);
        type(w->txtRefractImag, "0");
        press();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->prompt,
                  "Airy theory needs a refractive index above 1 and below p for every selected p");
        EXPECT_EQ(app::BackColorOf(w->txtRefractReal), platform::vbRed);
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_EQ(w->S1Amp, s1);
        EXPECT_TRUE(w->canvas().image() == picture);
    }
}

}  // namespace
}  // namespace e2e
