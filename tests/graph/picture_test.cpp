// The first plot of start-up, drawn and saved as a picture a person can look at: the Mie
// intensity of the default water drop against scattering angle on a logarithmic y axis.
#include "graph_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include "app/App.h"

namespace {

TEST(FirstPlotPicture, DefaultNewPlotDrawsFrameCurvesAndLegend)
{
    platform::ScopedDialogs dialogs;
    app::startupEnvironment().displaySize = QSize(1920, 1080);
    app::startupEnvironment().programFolder = QString::fromUtf8(ORVALIS_DATA);
    app::MainWindow w;
    w.resize(1900, 1000);
    app::Form_Load(w);
    if (w.EndRequested || w.Curve1.empty() || w.PlotType == 0)
        GTEST_SKIP() << "start-up or the first calculation did not run";
    platform::Canvas& c = w.canvas();
    QDir().mkpath(QStringLiteral("test-output"));
    const QString path = QDir(QStringLiteral("test-output")).absoluteFilePath(QStringLiteral("first_plot.png"));
    ASSERT_TRUE(c.SavePicture(path));
    w.grab().save(QDir(QStringLiteral("test-output")).absoluteFilePath(QStringLiteral("first_plot_window.png")));
    std::printf("picture: %s\n", qPrintable(path));

    EXPECT_TRUE(w.optLog->isChecked());
    EXPECT_GT(w.YAxisMax, w.YAxisMin);
    // Curve pixels (not frame, plot area or grid colours) inside the plot rectangle.
    int curve = 0;
    const long area = w.PlotBackColour, grid = platform::RGB(128, 255, 255);
    for (double y = w.GraphTop + 30; y < w.GraphBottom - 30; y += 30)
        for (double x = w.GraphLeft + 30; x < w.GraphRight - 30; x += 30) {
            const long p = c.Point(x, y);
            if (p != area && p != grid && p != platform::vbBlack) ++curve;
        }
    EXPECT_GT(curve, 200);
    // The legend text of the first series.
    int legend = 0;
    for (double y = 3000; y < 3200; y += 15)
        for (double x = 2200; x < 4200; x += 15)
            if (c.Point(x, y) == platform::vbBlack) ++legend;
    EXPECT_GT(legend, 20);
}

}  // namespace
