// The line of scatterers: the geometry of its elements, the concentration sweep, the test profile,
// and the window side that refuses curves not covering the observer's angles.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>

#include "app/MainWindow.h"
#include "numerics/Constants.h"
#include "particles/LineOfScatterers.h"
#include "particles/Particles.h"
#include "run/Run.h"
#include "selection/GraphFamily.h"
#include "window_fixture.h"

namespace {

using numerics::kPi;

// Observer at 170 degrees on the unit circle round the origin, source at (-1, 0): the angle
// between the ray from the source and the ray to the observer at position x on the axis.
double scatteringAngle(double x)
{
    const double ox = std::cos(170 * kPi / 180), oy = std::sin(170 * kPi / 180);
    const double cosA = (ox - x) / std::hypot(ox - x, oy);  // the incoming ray runs along +x
    return std::acos(cosA) * 180 / kPi;
}

TEST(LineOfScatterers, ElementsSeeTheirGeometricAngle)
{
    const auto els = particles::LineElements();
    ASSERT_EQ(els.size(), 2000u);
    const struct {
        std::size_t i;
        double x, theta;
        bool weighted;
    } cases[] = {
        {999, -0.0005, 169.9955, true},   // the element nearest the origin
        {1999, 0.9995, 174.9987, false},  // the far end: more than 4 degrees from 170
        {0, -0.9995, 85.16, false},       // between the source and the observer's foot point
    };
    for (const auto& c : cases) {
        const auto& el = els[c.i];
        EXPECT_NEAR(el.x, c.x, 1e-4) << c.i;  // single-precision steps
        EXPECT_NEAR(el.theta, scatteringAngle(el.x), 1e-4) << c.i;
        EXPECT_NEAR(el.theta, c.theta, c.i == 0 ? 0.01 : 1e-3) << c.i;
        EXPECT_NEAR(el.d1, el.x + 1, 1e-6) << c.i;
        if (c.weighted) EXPECT_NEAR(el.weight, 1, 1e-5) << c.i;
        else EXPECT_EQ(el.weight, 0) << c.i;
    }
    for (const auto& el : els) {
        if (el.x < -0.98481) {
            EXPECT_GT(el.theta, 85);
            EXPECT_LE(el.theta, 90);
        }
        if (std::fabs(el.theta - 170) > 4) EXPECT_EQ(el.weight, 0) << el.x;
    }
}

// Light curves on a 0.1-degree grid: S1 constant, S2 growing linearly with the index (which the
// interpolation must reproduce exactly), S3 constant.
struct Source {
    double step = 0.1 * kPi / 180;
    std::vector<double> S1 = std::vector<double>(1802, 2.0), S2, S3 = std::vector<double>(1802, 5.0);
    Source()
    {
        for (int j = 0; j < 1802; ++j) S2.push_back(j);
    }
    particles::LineOutput run(particles::LineResult kind, double radius) const
    {
        particles::LineInput in;
        in.kind = kind;
        in.radius = radius;
        in.angleStep = step;
        in.S1 = &S1;
        in.S2 = &S2;
        in.S3 = &S3;
        particles::LineOutput out;
        particles::LineOfScatterers(in, out);
        return out;
    }
};

// Without extinction (radius 0) the light of the whole line is an integral in closed form: seen
// from an observer at the height y_o above the line, an element dx subtends dtheta = y_o dx / d2^2,
// so the sum of I w n_el / d2^2 over elements of length dx is (n_el / dx / y_o) times the
// integral of I w over the angle. The window cos^2((pi/4) |theta - 170| / 2) out to 4 degrees
// has the integral 4 degrees; a curve linear in the grid index is read exactly, and the window's
// symmetry about 170 degrees turns it into its value there, the index 1701.
TEST(LineOfScatterers, LightOfTheLineIsTheAngularIntegralOfTheWindow)
{
    const Source src;
    const auto out = src.run(particles::LineResult::PerElement, 0);
    EXPECT_EQ(out.count, 2001);
    ASSERT_EQ(out.C1.size(), 2002u);
    const double nEl = 100 * 1e6 * (kPi * 1e-3 * 1e-3 * 1e-3);  // 100 per cm3 in a cylinder 1 mm x 1 mm
    const double yo = std::sin(170 * kPi / 180), dx = 1e-3;
    const double integral = nEl / dx / yo * (4 * kPi / 180);
    double sum[3] = {0, 0, 0};
    for (int i = 0; i <= out.count; ++i) {
        sum[0] += out.C1[std::size_t(i)];
        sum[1] += out.C2[std::size_t(i)];
        sum[2] += out.C3[std::size_t(i)];
    }
    EXPECT_NEAR(sum[0] / (2 * integral), 1, 1e-5);
    EXPECT_NEAR(sum[1] / (1701 * integral), 1, 1e-5);
    EXPECT_NEAR(sum[2] / (5 * integral), 1, 1e-5);
    // The element nearest the origin: d1 = d2 = 1 and the window at its peak.
    EXPECT_NEAR(out.C1[1000], 2 * nEl, 2e-3 * 2 * nEl);
    // Outside the window and the unused ends nothing is received.
    EXPECT_EQ(out.C1[0], 0);
    EXPECT_EQ(out.C1[2000], 0);
    EXPECT_EQ(out.C1[2001], 0);
}

// Extinction weakens each element's light by Beer's law over its two paths: from the source at
// (-1, 0) along the line, and from the element to the observer on the unit circle at 170
// degrees. Particles of 10 um radius at 100 per cm3, with the extinction efficiency 2 of large
// spheres, give 1e8 * 2 pi (1e-5)^2 = 0.02 pi per metre.
TEST(LineOfScatterers, ExtinctionFollowsBeersLawOverBothPaths)
{
    const Source src;
    const auto clear = src.run(particles::LineResult::PerElement, 0);
    const auto dim = src.run(particles::LineResult::PerElement, 10);
    const double beta = 0.02 * kPi;
    const double ox = std::cos(170 * kPi / 180), oy = std::sin(170 * kPi / 180);
    for (int i : {800, 990, 1000, 1010, 1300}) {
        const double x = dim.xPart[std::size_t(i)];  // near -1 + (i - 1/2) / 1000, summed in single precision
        ASSERT_NEAR(x, -1 + (i - 0.5) * 1e-3, 1e-4) << i;
        const double path = (x + 1) + std::hypot(x - ox, oy);
        ASSERT_GT(clear.C1[std::size_t(i)], 0) << i;
        EXPECT_NEAR(dim.C1[std::size_t(i)] / clear.C1[std::size_t(i)], std::exp(-beta * path), 1e-5) << i;
        EXPECT_NEAR(dim.C2[std::size_t(i)] / clear.C2[std::size_t(i)], std::exp(-beta * path), 1e-5) << i;
        EXPECT_NEAR(dim.d1[std::size_t(i)], x + 1, 1e-6) << i;
        EXPECT_NEAR(dim.d2[std::size_t(i)], std::hypot(x - ox, oy), 1e-6) << i;
    }
    // Nearest the origin both paths are 1: 2 n_el e^(-2 beta).
    const double nEl = 0.1 * kPi;
    EXPECT_NEAR(dim.C1[1000], 2 * nEl * std::exp(-2 * beta), 2e-3 * 2 * nEl);
}

TEST(LineOfScatterers, ConcentrationSweepTotalsTheElements)
{
    const Source src;
    const auto sweep = src.run(particles::LineResult::TotalVsConcentration, 10);
    EXPECT_EQ(sweep.rowCount, 71);
    for (int k = 0; k <= 70; ++k)
        EXPECT_NEAR(sweep.xPart[std::size_t(k)] / (0.001 * std::pow(10.0, k / 10.0)), 1, 1e-6) << k;
    // 100 per cm3 is k = 50: the sum of the per-element graph's light.
    const auto elements = src.run(particles::LineResult::PerElement, 10);
    double total = 0;
    for (double v : elements.C3) total += v;
    EXPECT_NEAR(sweep.C3[50] / total, 1, 1e-9);
    // Without extinction the received light grows as the concentration; with it, the cloud
    // ends up dimming itself.
    const auto clear = src.run(particles::LineResult::TotalVsConcentration, 0);
    for (int k : {0, 35, 70}) EXPECT_NEAR(clear.C1[std::size_t(k)] / clear.C1[0] / std::pow(10.0, k / 10.0), 1, 1e-9);
    EXPECT_LT(sweep.C1[70], sweep.C1[60]);
}

TEST(LineOfScatterers, TestProfile)
{
    const auto out = Source().run(particles::LineResult::TestProfile, 10);
    EXPECT_EQ(out.rowCount, 201);
    ASSERT_EQ(out.C1.size(), 202u);
    ASSERT_EQ(out.xPart.size(), 202u);
    EXPECT_EQ(out.C1[0], 0);
    EXPECT_EQ(out.C1[1], 0);
    EXPECT_EQ(out.xPart[1], 0);
    EXPECT_EQ(out.xPart[2], 0);
    EXPECT_EQ(out.C1[2], 1);
    EXPECT_NEAR(out.xPart[201], 19.9, 1e-5);
    EXPECT_NEAR(out.C1[201] / std::exp(-7.96), 1, 1e-9);
    EXPECT_NEAR(out.C1[201], 3.4915e-4, 1e-8);
}

class LineWindow : public ParticlesWindow {
protected:
    // What an angle run over 0 to `last` degrees on a 0.1-degree grid leaves.
    void angleRun(double last)
    {
        w->AngleStep = 0.1 * kPi / 180;
        w->XFirst = 1;
        w->XLast = int(std::lround(last * 10)) + 1;
        for (auto* c : {&w->Curve4, &w->Curve5, &w->Curve6}) c->assign(std::size_t(w->XLast) + 1, 3.0);
    }
};

TEST_F(LineWindow, RefusesCurvesThatMissTheObserversAngles)
{
    w->GraphType = selection::FamilyVolPosition;
    w->Curve1.assign(5, 7.0);
    for (double last : {-1.0, 90.0, 172.0}) {
        if (last < 0) {
            for (auto* c : {&w->Curve4, &w->Curve5, &w->Curve6}) c->clear();
        } else {
            angleRun(last);
        }
        const auto n = dialogs->messages().size();
        particles::Volume1(*w);
        ASSERT_EQ(dialogs->messages().size(), n + 1) << last;
        EXPECT_EQ(dialogs->messages().back().prompt, "Run an angle graph over 166 to 174 degrees first");
        EXPECT_EQ(w->Curve1, std::vector<double>(5, 7.0)) << last;
        EXPECT_EQ(w->VolumeCount, 0);
    }
    // The test profile reads no curves.
    w->GraphType = selection::FamilyVolRadius;
    particles::Volume1(*w);
    EXPECT_EQ(w->VolumeRowCount, 201);
}

TEST_F(LineWindow, EachGraphFillsItsResultsAndSavesItsReport)
{
    QTemporaryDir dir;
    angleRun(180);
    w->txtRadius->setText("10");
    w->mnuHideLogo->setChecked(false);
    for (int g : {selection::FamilyVolPosition, selection::FamilyVolCount, selection::FamilyVolTime,
                  selection::FamilyVolRadius}) {
        w->GraphType = g;
        w->SaveMode = 0;
        const QString report = dir.filePath(QString::number(g) + ".txt");
        dialogs->fileAnswers.push_back(report);
        run::Overplot(*w);
        EXPECT_TRUE(dialogs->messages().empty()) << g;
        EXPECT_EQ(w->SaveMode, 4);
        QFile f(report);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << g;
        const QList<QByteArray> lines = f.readAll().split('\n');
        EXPECT_EQ(lines.front(), "Orvalis Volume\r");
        // Title, heading, the rows, and the empty piece after the last line end.
        const qsizetype rows = lines.size() - 3;
        const bool perElement = g == selection::FamilyVolPosition || g == selection::FamilyVolTime;
        EXPECT_EQ(rows, perElement ? 2000 : g == selection::FamilyVolCount ? 71 : 201) << g;
        EXPECT_EQ(w->VolumeCount, 2001);
        if (g == selection::FamilyVolPosition || g == selection::FamilyVolTime) {
            EXPECT_GT(w->Curve1[1000], 0) << g;
            EXPECT_NEAR(w->VolumeTheta[1000], 169.9955, 1e-3);
            EXPECT_TRUE(w->mnuHideLogo->isChecked());
        } else if (g == selection::FamilyVolCount) {
            EXPECT_EQ(w->VolumeRowCount, 71);
            EXPECT_NEAR(w->VolumeXPart[70], 1e4, 1e-1);
        } else {
            EXPECT_EQ(w->VolumeRowCount, 201);
            EXPECT_EQ(w->Curve1.size(), 202u);
        }
    }
    // A cancelled file dialog writes nothing.
    run::Overplot(*w);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    // The Vol graphs leave the curves they read as they were.
    EXPECT_EQ(w->Curve4, std::vector<double>(1802, 3.0));
}

}  // namespace
