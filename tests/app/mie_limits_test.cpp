// The limits of the plane-wave series as the window judges them before a call: the judgement
// agrees with BHMIE's own refusals where BHMIE can judge, and it refuses, with BHMIE's one
// message, the spheres whose series length no integer holds (which BHMIE itself cannot tell).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "app/MieWindow.h"
#include "numerics/Mie.h"
#include "platform/Dialogs.h"

namespace {

class MieLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<app::MainWindow>();
        w->PlotType = 1;
        w->GraphType = 1;
        w->GraphSubType = 1;
        w->NumWavelengths = 1;
        w->WavelengthIndex = 1;
    }
    // One call through the window on a 2-point grid.
    void run(double x, double m1, double m2 = 0)
    {
        int nang = 2;
        app::BHMIE(*w, x, m1, m2, nang, S1, S2, qext, qsca, qback, g, 1, 3);
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    numerics::AmplitudeArray S1, S2;
    double qext = -1, qsca = -1, qback = -1, g = -1;
};

TEST_F(MieLimitsTest, TheJudgementAgreesWithTheSeriesAtBothLimits)
{
    struct Case {
        double x, m;
    };
    // |m x| + 20 and NStop + 20 on either side of 200000.
    const Case cases[] = {{1, 199979}, {1, 199981}, {199700, 1.0001}, {199730, 1.0001}, {0.5, 1.33}};
    for (const Case& c : cases) {
        numerics::MieContext judged;
        app::FillMieContext(*w, judged);
        const bool fits = numerics::MieSeriesFits(judged, c.x, c.m, 0);

        numerics::MieContext ctx;
        bool refused = false;
        ctx.reportError = [&refused](const std::string&, const std::string&) { refused = true; };
        int nang = 2;
        numerics::BHMIE(c.x, c.m, 0, nang, S1, S2, qext, qsca, qback, g, 1, 3, ctx);
        EXPECT_EQ(fits, !refused) << "x " << c.x << " m " << c.m;
    }
}

TEST_F(MieLimitsTest, ASeriesNoIntegerHoldsIsRefusedWithOneMessage)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double x, m1, m2;
    };
    const Case cases[] = {
        {"a medium of index 1e10 around a 10 um drop", 9.67e11, 1.333e-10, 0},
        {"an infinite size parameter", inf, 1.33, 0},
        {"a size parameter that is not a number", std::nan(""), 1.33, 0},
        {"an infinite relative index", 96.7, inf, 0},
        {"an infinite absorption", 96.7, 1.33, -inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->calls.clear();
        w->PlotType = 1;
        qext = -1;
        run(c.x, c.m1, c.m2);
        const auto msgs = dialogs->messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].prompt, "Reduce radius or increase wavelength");
        EXPECT_EQ(msgs[0].title, "Error in BHMIE sub-routine");
        EXPECT_EQ(w->PlotType, 4);
        EXPECT_EQ(qext, -1);
    }

    // The order override shortens the sum, but the series length of x = 3e9 is formed first.
    auto* p = w->dlogPartial;
    p->optAnONLY->setChecked(true);
    p->txtN->setText("5");
    p->chkExtend->setChecked(true);
    numerics::MieContext ctx;
    app::FillMieContext(*w, ctx);
    EXPECT_FALSE(numerics::MieSeriesFits(ctx, 3e9, 1e-9, 0));
    EXPECT_TRUE(numerics::MieSeriesFits(ctx, 3e5, 1e-3, 0));
}

TEST_F(MieLimitsTest, APartialRangeBeyondEveryOrderKeepsThemAll)
{
    auto* p = w->dlogPartial;
    p->optPartial->setChecked(true);
    p->txtMin->setText("-1e300");
    p->txtMax->setText("1e300");
    run(50, 1.33);
    EXPECT_TRUE(dialogs->messages().empty());
    const auto& m = w->Mie;
    EXPECT_LE(m.PartialNMin, 1);
    const int seriesLength = w->NTerms;
    EXPECT_GE(m.PartialNMax, seriesLength);
    EXPECT_NE(m.coefficients.MieAn[1][0], 0.0);
    EXPECT_NE(m.coefficients.MieAn[std::size_t(w->NTerms)][0], 0.0);
}

}  // namespace
