// The first plot of start-up, drawn and saved as a picture a person can look at: the Mie
// intensity of the default water drop against scattering angle on a logarithmic y axis.
#include "graph_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include "numerics/Mie.h"

namespace {

// The window as the first New plot leaves it: the default drop (radius 10 micrometres, water,
// wavelength 0.65 micrometres, n = 1.3315 relative to vacuum) on the default angle grid of 0.1
// degree, drawn through the display chain (frame, series, legend).
TEST_F(GraphWindowTest, FirstPlotPicture)
{
    const int points90 = 901;
    int nang = points90;
    numerics::AmplitudeArray s1, s2;
    double qext = 0, qsca = 0, qback = 0, g = 0;
    const double x = 6.28318530717958 * 10 / 0.65;
    numerics::BHMIE(x, 1.3315, 0, nang, s1, s2, qext, qsca, qback, g, 1, 2 * nang - 1);
    const int last = 2 * nang - 1;
    w->Curve1.assign(std::size_t(last) + 1, 0);
    w->Curve2.assign(std::size_t(last) + 1, 0);
    w->Curve3.assign(std::size_t(last) + 1, 0);
    for (int j = 1; j <= last; ++j) {
        const auto& a = s1[std::size_t(j)];
        const auto& b = s2[std::size_t(j)];
        w->Curve1[std::size_t(j)] = a[0] * a[0] + a[1] * a[1];
        w->Curve2[std::size_t(j)] = b[0] * b[0] + b[1] * b[1];
        w->Curve3[std::size_t(j)] = (w->Curve1[std::size_t(j)] + w->Curve2[std::size_t(j)]) / 2;
    }
    w->PointsPer90 = nang;
    w->CalcFirst = 1;
    w->CalcLast = last;
    w->CalcXMin = 0;
    w->CalcXMax = 180;
    w->optLinear->setChecked(false);
    w->optLog->setChecked(true);
    w->mnuTrueColour->setChecked(true);
    w->txtRadius->setText("10");
    w->PlotType = run::PlotNew;
    w->SetupState = app::GraphCurrent;
    w->resize(1900, 1000);
    graph::Display(*w, w->Curve1, w->Curve2, w->Curve3);
    graph::PolarLabel(*w);
    app::MainWindow& win = *w;
    EXPECT_EQ(win.XFirst, 1);
    EXPECT_EQ(win.XLast, last);
    platform::Canvas& c = win.canvas();
    QDir().mkpath(QStringLiteral("test-output"));
    const QString path = QDir(QStringLiteral("test-output")).absoluteFilePath(QStringLiteral("first_plot.png"));
    ASSERT_TRUE(c.SavePicture(path));
    win.grab().save(QDir(QStringLiteral("test-output")).absoluteFilePath(QStringLiteral("first_plot_window.png")));
    std::printf("picture: %s\n", qPrintable(path));

    EXPECT_TRUE(win.optLog->isChecked());
    EXPECT_GT(win.YAxisMax, win.YAxisMin);
    // Curve pixels (not frame, plot area or grid colours) inside the plot rectangle.
    int curve = 0;
    const long area = win.PlotBackColour, grid = platform::RGB(128, 255, 255);
    for (double y = win.GraphTop + 30; y < win.GraphBottom - 30; y += 30)
        for (double px_ = win.GraphLeft + 30; px_ < win.GraphRight - 30; px_ += 30) {
            const long p = c.Point(px_, y);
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
