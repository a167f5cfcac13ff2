// Displays that must match their run: a combination with no result is refused before the run,
// a redraw shows the run's y range, a Lee diagram over the Mobius angles labels its axis, and the
// internal field is not offered for a beam it does not compute.

#include "../e2e/fixture.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

#include "app/Widgets.h"
#include "graph/Graph.h"

namespace e2e {
namespace {

class DisplayMends : public Session {
protected:
    void chooseGraph(const QString& text)
    {
        const int i = w->cboGraph->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        w->cboGraph->setCurrentIndex(i);
    }
    // Dark pixels left of the first panel, where the scattering-angle labels stand.
    int angleLabelInk() const
    {
        const QImage& img = w->canvas().image();
        const int x0 = platform::Canvas::toPixel(w->GraphLeft - 1000),
                  x1 = platform::Canvas::toPixel(w->GraphLeft - 150);
        const int y0 = platform::Canvas::toPixel(w->GraphTop), y1 = platform::Canvas::toPixel(w->GraphHeight);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
                if (qGray(img.pixel(x, y)) < 100) ++n;
        return n;
    }
    QStringList prompts()
    {
        QStringList l;
        for (const auto& m : dialogs->messages()) l << m.prompt;
        return l;
    }
};

TEST_F(DisplayMends, ConvergenceReplotKeepsTheRunsYRange)
{
    start();
    specialMode();
    chooseGraph("Convergence");
    w->SetupState = 1;
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, 0) << prompts().join(" | ").toStdString();
    const double lo = w->YAxisMin, hi = w->YAxisMax;
    // The mean of the two partial sums at every order the series summed.
    double mx = 0;
    for (int i = 1; i <= w->XLast && i < int(w->Curve3.size()); ++i) mx = std::max(mx, w->Curve3[std::size_t(i)]);
    ASSERT_GT(mx, 0);
    graph::cmdReplot_Click(*w);
    // The run's axis holds the largest partial sum (a log axis: to the decade above).
    EXPECT_GE(hi, mx);
    EXPECT_LE(hi, 10 * mx);
    EXPECT_DOUBLE_EQ(w->YAxisMin, lo);
    EXPECT_DOUBLE_EQ(w->YAxisMax, hi);

    // The same graph read from its results file in a fresh window.
    QTemporaryDir dir;
    const QString file = dir.filePath("convergence.orv");
    dialogs->fileAnswers.push_back(file);
    w->mnuSave->trigger();
    ASSERT_TRUE(QFile::exists(file)) << prompts().join(" | ").toStdString();
    TearDown();
    SetUp();
    start();
    specialMode();
    dialogs->calls.clear();
    dialogs->fileAnswers.push_back(file);
    w->mnuRead->trigger();
    ASSERT_TRUE(dialogs->messages().empty()) << prompts().join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(w->YAxisMin, lo);
    EXPECT_DOUBLE_EQ(w->YAxisMax, hi);
    graph::cmdReplot_Click(*w);
    EXPECT_DOUBLE_EQ(w->YAxisMin, lo);
    EXPECT_DOUBLE_EQ(w->YAxisMax, hi);
}

// The distribution run forms no scattering matrix against wavelength: the run is refused with one
// message before anything is computed or drawn, and the same graph runs for one size.
TEST_F(DisplayMends, WavelengthMatrixOverADistributionIsRefusedBeforeTheRun)
{
    start();
    chooseGraph("Scattering matrix: wavelength");
    w->optDisp->click();
    ASSERT_TRUE(w->optDisp->isChecked());
    dialogs->calls.clear();
    w->SetupState = 1;
    w->cmdNewPlot->click();
    ASSERT_EQ(dialogs->messages().size(), 1u) << prompts().join(" | ").toStdString();
    EXPECT_EQ(dialogs->lastMessage()->prompt, "This graph cannot be drawn for a distribution of sizes");
    EXPECT_NE(w->SetupState, 0);
    EXPECT_FALSE(app::Locked(*w));

    w->optMono->click();
    dialogs->calls.clear();
    w->SetupState = 1;
    w->cmdNewPlot->click();
    EXPECT_EQ(w->SetupState, 0) << prompts().join(" | ").toStdString();
    EXPECT_TRUE(dialogs->messages().empty()) << prompts().join(" | ").toStdString();
}

// The Lee diagrams over the Mobius azimuth and sun elevation label their scattering-angle axis on
// the run's own drawing, as every redraw does.
TEST_F(DisplayMends, MobiusLeeDiagramsLabelTheAngleAxisOnTheRun)
{
    for (const char* graph : {"Lee diagram: Mobius az", "Lee diagram: Mobius h"}) {
        SCOPED_TRACE(graph);
        TearDown();
        SetUp();
        start();
        specialMode();
        chooseGraph(graph);
        w->mnuSmall->trigger();
        type(w->txtRadius, "10");
        type(w->txtRmax, "50");
        type(w->txtRstep, "10");
        w->mnuRI_Fixed1->trigger();
        type(w->txtRefractReal, "1.33");
        type(w->txtRefractImag, "0");
        w->cboType->setCurrentIndex(w->cboType->findText(QStringLiteral("Airy")));
        type(w->txtXmin, "130");
        type(w->txtXmax, "150");
        setStep("0.5");
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        ASSERT_TRUE(dialogs->messages().empty()) << prompts().join(" | ").toStdString();
        const int run = angleLabelInk();
        graph::cmdReplot_Click(*w);
        const int redraw = angleLabelInk();
        EXPECT_GT(redraw, 20);
        EXPECT_EQ(run, redraw);
    }
}

// The field picture is formed for an incident plane wave only: with a beam chosen in the window
// the run is refused before anything is computed and the beam stays chosen; with the plane wave
// chosen the next run forms the field.
TEST_F(DisplayMends, InternalFieldRefusesABeam)
{
    struct Case {
        const char* method;
        QAction* app::MainWindow::*beam;
        const char* message;
        const char* title;
    };
    const QString CR(QChar(13));
    const Case cases[] = {
        {"Debye", &app::MainWindow::mnuGaussian, "Gaussian beam calculations are not available for graph type ",
         "Error: Gaussian beam"},
        {"Young mod", &app::MainWindow::mnuTopHat, "Top hat beam calculations are not available for graph type ",
         "Error: Top hat beam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TearDown();
        SetUp();
        start();
        specialMode();
        chooseGraph("Internal field");
        choose(w->cboType, c.method);
        QAction* beam = (*w).*(c.beam);
        ASSERT_TRUE(beam->isVisible() && beam->isEnabled());
        beam->trigger();
        ASSERT_TRUE(beam->isChecked());
        dialogs->calls.clear();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        ASSERT_EQ(dialogs->messages().size(), 1u) << prompts().join(" | ").toStdString();
        EXPECT_EQ(dialogs->lastMessage()->prompt, c.message + CR + "Internal field");
        EXPECT_EQ(dialogs->lastMessage()->title, c.title);
        EXPECT_TRUE(w->InternalField.empty());
        // The refusal leaves the beam chosen; the user chooses the plane wave.
        EXPECT_TRUE(beam->isChecked());
        w->mnuPlaneWave->trigger();
        ASSERT_TRUE(w->mnuPlaneWave->isChecked());

        dialogs->calls.clear();
        w->cmdNewPlot->click();
        EXPECT_TRUE(dialogs->messages().empty()) << prompts().join(" | ").toStdString();
        EXPECT_FALSE(w->InternalField.empty());
    }
}

}  // namespace
}  // namespace e2e
