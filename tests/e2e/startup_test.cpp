// Start-up as the user meets it: the first plot of the default water drop.
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "fixture.h"

namespace {

using e2e::Session;

TEST_F(Session, StartupDrawsTheFirstPlot)
{
    start();
    savePicture("startup.png");
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_EQ(w->PlotType, 1);
    EXPECT_EQ(w->windowTitle(), QString("Mie scattering:   Water in a vacuum "));
    EXPECT_EQ(countColour(14745599) > 1000, true) << "plot background";
    std::printf("YAxis %g %g XMin %g XMax %g\n", w->YAxisMin, w->YAxisMax, w->XMin, w->XMax);
    for (const auto& m : dialogs->messages()) std::printf("MSG %s | %s\n", qPrintable(m.title), qPrintable(m.prompt));
}

}  // namespace
