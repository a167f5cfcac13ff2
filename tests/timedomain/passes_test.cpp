// The time passes of an impulse run over the window's maps: Parseval row by row, column N
// repeating column 0, and a Stop that leaves the maps as they were.
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

#include "../app/fixture.h"
#include "run/Codes.h"
#include "run/ImpulseRun.h"
#include "timedomain/Dialogs.h"

namespace {

class PassesTest : public AppWindowTest {
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        w->dlogImpulse->cboFFT->setCurrentText("128");
        w->dlogImpulse->txtWavelength->setText("0.65");
        ASSERT_TRUE(w->ImpulsePulse.bandFound);
        const int N = 128;
        w->CalcFirst = 0;
        w->CalcLast = 2;
        for (auto* m : {&w->MapPerp, &w->MapPerpG, &w->MapPar, &w->MapParG}) m->redim(2, N);
        w->S1Amp.assign(3, {0.0, 0.0});
        w->S2Amp.assign(3, {0.0, 0.0});
        for (int j = 0; j < 3; ++j) {
            w->S1Amp[j] = {1.0 + j, 0.5};
            w->S2Amp[j] = {-0.25, 2.0 - j};
        }
        for (int c = w->ImpulsePulse.ImpulseFirstIndex; c <= w->ImpulsePulse.ImpulseLastIndex; ++c)
            run::ImpulseWeightColumn(*w, c, 1e6 * c);
    }
};

TEST_F(PassesTest, RowsKeepTheirEnergyAndColumnNRepeatsColumnZero)
{
    const auto& p = w->ImpulsePulse;
    // Expected from the weights alone: |P k S|^2 summed over the band, over N.
    const double scale = 4.065828e-14;
    const int N = 128;
    std::vector<double> want(3, 0.0);
    for (int j = 0; j < 3; ++j)
        for (int c = p.ImpulseFirstIndex; c <= p.ImpulseLastIndex; ++c) {
            const double m2 = p.magnitude(c) * p.magnitude(c) * 1e12 * c * c;
            want[j] += m2 * (w->S1Amp[j][0] * w->S1Amp[j][0] + w->S1Amp[j][1] * w->S1Amp[j][1]);
        }
    ASSERT_TRUE(run::ImpulseTimePasses(*w, 64));
    for (int r = 0; r < 3; ++r) {
        double sum = 0;
        for (int t = 0; t < N; ++t) sum += w->MapPerp(r, t);
        EXPECT_NEAR(sum, scale * want[r] / N, 1e-5 * sum) << r;
        EXPECT_EQ(w->MapPerp(r, N), w->MapPerp(r, 0));
        EXPECT_EQ(w->MapPar(r, N), w->MapPar(r, 0));
    }
}

TEST_F(PassesTest, StopLeavesTheSpectraInPlace)
{
    const auto before = w->MapPerp.data;
    const auto beforePar = w->MapPar.data;
    w->PlotType = run::PlotStop;
    EXPECT_FALSE(run::ImpulseTimePasses(*w, 64));
    EXPECT_EQ(w->MapPerp.data, before);
    EXPECT_EQ(w->MapPar.data, beforePar);
}

}  // namespace
