// A method's own defaults run, and a graph keeps its colours when its results file is read back.

#include "app/Widgets.h"
#include "results_fixture.h"

#include <QComboBox>

namespace e2e {
namespace {

class MethodDefaults : public Session {};

// A method chosen in a fresh window runs with what it sets up itself: nothing to correct first.
TEST_F(MethodDefaults, SurfaceWaveRunsWithTheOrderItSetsUp)
{
    start();
    choose(w->cboType, "Surface wave");
    dialogs->calls.clear();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    EXPECT_EQ(w->SetupState, 0) << "the run did not complete";
    EXPECT_GT(app::ValueOf(w->cboRays), 0);
}

class ReadBackColours : public ResultsFileSession {
protected:
    static int differentPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if ((a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u)) ++n;
        return n;
    }
};

// The curves of a scan over wavelength take the true colour of one wavelength; that colour is
// the same whether the graph was just computed or read back from its file.
TEST_F(ReadBackColours, IntensityAgainstWavelengthKeepsItsCurveColours)
{
    start();
    choose(w->cboGraph, "Intensity v. wavelength");
    setStep("1");
    newPlot();
    const QImage computed = graphPicture();
    save(dialogs, path("wavelength.orv"));
    restart();
    read(dialogs, path("wavelength.orv"));
    ASSERT_EQ(w->GraphType, 10);
    const QImage read = graphPicture();
    EXPECT_EQ(differentPixels(computed, read), 0);
}

}  // namespace
}  // namespace e2e
