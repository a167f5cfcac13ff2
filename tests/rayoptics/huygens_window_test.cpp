// The wavefront method on a window: the result depends on the size parameter alone (radius and
// wavelength scaled together give the same amplitudes) and a second call adds again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "rayoptics/RayMethods.h"
#include "run/Codes.h"

namespace {

constexpr int kHwNang = 91;
constexpr int kHwLast = 2 * kHwNang - 1;

std::unique_ptr<app::MainWindow> window(double radius, double lambda)
{
    auto w = std::make_unique<app::MainWindow>();
    w->CalcType = run::MethodHuygens;
    w->cboRays->addItem("2");
    w->cboRays->setCurrentText("2");
    w->RaySelected.assign(51, 0);
    w->RaySelected[2] = 1;
    w->RayP = 2;
    w->RayCount = 1;
    w->txtAngle->setText("300");
    w->SizeParam = 2 * 3.14159265358979 * radius / lambda;
    w->MeanRadius = radius;
    w->Wavelength = lambda;
    w->RelIndexReal = 1.333;
    w->PointsPer90 = kHwNang;
    w->AngleStep = (3.14159265358979 / 2) / (kHwNang - 1);
    w->CalcFirst = w->XFirst = 1;
    w->CalcLast = w->XLast = kHwLast;
    return w;
}

TEST(HuygensWindow, DependsOnTheSizeParameterAlone)
{
    platform::ScopedDialogs dialogs;
    auto small = window(1, 0.65), large = window(100, 65);
    numerics::AmplitudeArray a1(kHwLast + 1, numerics::ComplexPair{0, 0}), a2 = a1, b1 = a1, b2 = a1;
    rayoptics::HuygensMethod(*small, a1, a2);
    rayoptics::HuygensMethod(*large, b1, b2);
    ASSERT_EQ(small->NumRays, 300);
    ASSERT_EQ(small->RayData1.size(), 301u);
    for (int j = 1; j <= kHwLast; ++j) {
        const double scale = 1e-12 * (1 + std::hypot(a1[j][0], a1[j][1]));
        ASSERT_NEAR(a1[j][0], b1[j][0], scale) << j;
        ASSERT_NEAR(a1[j][1], b1[j][1], scale) << j;
    }
    const numerics::AmplitudeArray once = a1;
    rayoptics::HuygensMethod(*small, a1, a2);
    for (int j = 1; j <= kHwLast; j += 13) EXPECT_NEAR(a1[j][0], 2 * once[j][0], 1e-9 * (1 + std::fabs(once[j][0])));
    EXPECT_TRUE(dialogs->messages().empty());
}

}  // namespace
