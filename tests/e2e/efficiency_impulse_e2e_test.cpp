// The impulse response of the efficiencies in the real window: a run over the pulse's band, the
// spectra it leaves at the carrier (checked against the small-sphere limit), the three responses
// in time (the absorption one vanishing for a sphere that does not absorb), and the stop that
// still forms the responses from the bins computed before it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <complex>

#include "fixture.h"
#include "graph/ImpulseWindow.h"
#include "materials/Materials.h"
#include "numerics/Constants.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

constexpr int kPoints = 1024;
constexpr int kCarrier = kPoints / 4;  // one sample in four per carrier period
constexpr double kLambda = 0.65;

class EfficiencyImpulse : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        start();
        specialMode();
        choose(w->cboGraph, QStringLiteral("Qext/Qsca/Qabs impulse response"));
        timedomain::dlogImpulse* d = w->dlogImpulse;
        d->txtWavelength->setText("0.65");
        choose(d->cboFFT, "1024");
        d->OKButton->click();
        // The sphere's index as typed, in vacuum, at every wavelength of the band.
        materials::mnuRI_Fixed1_Click(*w);
        materials::mnuRI_Vacuum2_Click(*w);
        type(w->txtRefractMedium, "1");
    }
    void sphere(const char* radius, const char* re, const char* im)
    {
        type(w->txtRadius, radius);
        type(w->txtRefractReal, re);
        type(w->txtRefractImag, im);
    }
    static double largest(const std::vector<double>& v, int n)
    {
        return *std::max_element(v.begin(), v.begin() + std::min<std::ptrdiff_t>(n, std::ptrdiff_t(v.size())));
    }
};

// A sphere far smaller than the wavelength: Qsca = (8/3) x^4 |F|^2 and Qabs = 4 x Im F with
// F = (m^2 - 1)/(m^2 + 2), to within x^2 (about 1 % here). At the carrier the response spectra
// are the efficiencies themselves, the pulse's own spectrum dividing out.
TEST_F(EfficiencyImpulse, SpectraAtTheCarrierAreTheSmallSphereEfficiencies)
{
    struct Case {
        const char* re;
        const char* im;
        std::complex<double> m;
    };
    for (const Case& c : {Case{"1.5", "0.1", {1.5, 0.1}}, Case{"1.33", "0", {1.33, 0}}}) {
        SCOPED_TRACE(c.re + std::string(" + i ") + c.im);
        sphere("0.01", c.re, c.im);
        dialogs->calls.clear();
        w->cmdNewPlot->click();
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        ASSERT_EQ(w->FftPoints, kPoints);
        ASSERT_LE(w->ImpulseFirstIndex, kCarrier);
        ASSERT_GE(w->ImpulseLastIndex, kCarrier);
        const double x = numerics::kTwoPi * 0.01 / kLambda;
        const std::complex<double> F = (c.m * c.m - 1.0) / (c.m * c.m + 2.0);
        const double qsca = 8.0 / 3.0 * std::pow(x, 4) * std::norm(F), qabs = 4 * x * F.imag();
        EXPECT_NEAR(w->QImpulseCurve2[kCarrier], qsca, 0.02 * qsca);
        EXPECT_NEAR(w->QImpulseCurve1[kCarrier], qsca + qabs, 0.02 * (qsca + qabs));
        EXPECT_NEAR(w->QImpulseCurve3[kCarrier], qabs, 0.02 * qsca + 0.02 * qabs);
        // Scattering grows as the fourth power of the frequency: bin k has the wavelength
        // lambda k0 / k, and the pulse's modulus |P_k| weights each bin.
        const auto& P = w->ImpulsePulse;
        const int k = kCarrier + 10;
        const double ratio = (w->QImpulseCurve2[k] / std::hypot(P.spectrumRe[k], P.spectrumIm[k])) /
                             (w->QImpulseCurve2[kCarrier] / std::hypot(P.spectrumRe[kCarrier], P.spectrumIm[kCarrier]));
        EXPECT_NEAR(ratio, std::pow(double(k) / kCarrier, 4), 0.01 * ratio);

        // In time: the extinction and scattering responses are N samples each; without
        // absorption the two are one and the transform of their difference is nothing.
        const double ext = largest(w->Curve1, kPoints), sca = largest(w->Curve2, kPoints);
        const double abs = largest(w->Curve3, kPoints);
        ASSERT_GT(ext, 0);
        if (c.m.imag() == 0) {
            EXPECT_LT(abs, 1e-4 * ext);
            EXPECT_NEAR(sca, ext, 1e-4 * ext);
        } else {
            EXPECT_GT(abs, 0.5 * ext);  // absorption dominates a tiny absorbing sphere
        }
        // The "Impulse response" window was shown for the run.
        bool shown = false;
        for (const auto& call : dialogs->calls)
            shown |= call.kind == platform::ScriptedDialogs::Kind::Modal && call.dialog == graph::ImpulsePlot(*w);
        EXPECT_TRUE(shown);
    }
    savePicture("efficiency_impulse.png");
}

// A stop ends the band early, but the responses are formed from the bins already computed; the
// bins after the stop contribute nothing.
TEST_F(EfficiencyImpulse, StopStillFormsTheResponsesFromTheBinsComputed)
{
    sphere("10", "1.33", "0");
    int stoppedAt = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stoppedAt == 0 && w->SweepLoop > w->ImpulseFirstIndex + 5 && !w->cmdStop->isHidden()) {
            stoppedAt = int(w->SweepLoop);
            dialogs->msgBoxAnswers.push_back(platform::vbYes);
            w->cmdStop->click();
        }
    });
    poll.start(0);
    w->cmdNewPlot->click();
    poll.stop();
    ASSERT_GT(stoppedAt, 0);
    ASSERT_LT(stoppedAt + 2, w->ImpulseLastIndex);
    for (int k = w->ImpulseFirstIndex; k < stoppedAt; ++k) ASSERT_GT(w->QImpulseCurve1[std::size_t(k)], 0) << k;
    for (int k = stoppedAt + 2; k <= w->ImpulseLastIndex; ++k) ASSERT_EQ(w->QImpulseCurve1[std::size_t(k)], 0) << k;
    EXPECT_GT(largest(w->Curve1, kPoints), 0);
    EXPECT_LT(largest(w->Curve3, kPoints), 1e-4 * largest(w->Curve1, kPoints));
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal) > 0, true);
}

}  // namespace
}  // namespace e2e
