// The Bessel test handler prints the functions of orders 0 and 1 of the size box's number,
// against published values, and leaves the window's variables as they were.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>

#include <memory>

#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "rayoptics/RayMethods.h"

namespace {

QList<double> numbers(const QString& line)
{
    QList<double> v;
    for (const QString& t : line.split(' ', Qt::SkipEmptyParts)) v << t.toDouble();
    return v;
}

TEST(BesselHandler, PrintsTheTableOfXAndKeepsTheWindowState)
{
    platform::ScopedDialogs dialogs;
    auto w = std::make_unique<app::MainWindow>();
    w->txtRadius->setText("1");
    w->SizeParam = 123.5;
    w->MeanRadius = 7;
    rayoptics::cmdBessel_Click(*w);
    EXPECT_EQ(w->SizeParam, 123.5);
    EXPECT_EQ(w->MeanRadius, 7);
    // Something was printed from (0, 3000) twips, in the text colour.
    const platform::Canvas& c = w->canvas();
    bool inked = false;
    for (double x = 0; x < 6000 && !inked; x += 15)
        for (double y = 3000; y < 3400 && !inked; y += 15) inked = c.Point(x, y) != c.BackColor;
    EXPECT_TRUE(inked);

    // Abramowitz and Stegun, tables 9.1 and 9.8, at x = 1.
    const QStringList lines = rayoptics::BesselTable(1);
    ASSERT_EQ(lines.size(), 2);
    const QList<double> ordinary = numbers(lines[0]), modified = numbers(lines[1]);
    ASSERT_EQ(ordinary.size(), 5);
    ASSERT_EQ(modified.size(), 5);
    EXPECT_EQ(ordinary[0], 1);
    const double J[] = {0.7651976866, 0.4400505857, 0.0882569642, -0.7812128213};
    const double I[] = {1.266065878, 0.5651591040, 0.4210244382, 0.6019072302};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(ordinary[k + 1], J[k], 1e-9) << k;
        EXPECT_NEAR(modified[k + 1], I[k], 1e-9) << k;
    }
}

}  // namespace
