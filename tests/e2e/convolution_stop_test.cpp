// F11 on an impulse response convolves both maps with the pulse row by row: the window gets to
// paint between bounded runs of rows, and Stop ends the convolution there, the maps left as
// the impulse run made them. The work between two visits of the event loop is counted in rows.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "fixture.h"
#include "stop_probe.h"
#include "timedomain/Pulse.h"

namespace e2e {
namespace {

class PulseConvolution : public Session {
protected:
    // 8192 time samples of a 0.1 um sphere over 361 angles, with the longest pulse the dialog takes.
    void SetUp() override
    {
        Session::SetUp();
        startShown();
        if (HasFatalFailure()) return;
        QApplication::setActiveWindow(w.get());
        choose(w->cboGraph, QStringLiteral("Impulse response"));
        timedomain::dlogImpulse* d = w->dlogImpulse;
        d->txtWavelength->setText("0.65");
        choose(d->cboFFT, "8192");
        d->cboPulseDuration->setEditText("1000");
        d->OKButton->click();
        type(w->txtRefractMedium, "1");
        type(w->txtRadius, "0.1");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, "0.5");
        w->cmdNewPlot->click();
        ASSERT_TRUE(w->RunCompleted);
        ASSERT_EQ(w->MapPerp.cols, 8193);
        rows = w->MapPerp.rows;
        ASSERT_GE(rows, 361);
        perpBefore = w->MapPerp.data;
        parBefore = w->MapPar.data;
        dialogs->calls.clear();
    }
    // F11 where a user presses it: on the control that has the focus.
    void pressF11()
    {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : w.get(), Qt::Key_F11);
    }
    bool convolving() const { return w->RunInProgress && w->ConvolvedRows > 0; }
    // Row r of the map as `before` held it, convolved term by term.
    std::vector<float> convolvedRow(const std::vector<float>& before, int r) const
    {
        const int cols = w->MapPerp.cols;
        std::vector<float> row(before.begin() + std::size_t(r) * cols, before.begin() + std::size_t(r + 1) * cols);
        const double tau = w->PulseDuration * 1e15;
        timedomain::ConvolveRowDirect(
            row.data(), cols - 1, timedomain::ConvolutionKernel(timedomain::PulseEnvelope::Gaussian, tau, w->TimeStep));
        return row;
    }
    // Every sample as the term-by-term sum gives it, to rounding on the scale of the map.
    void expectConvolvedOnce()
    {
        const float top = std::max(*std::max_element(perpBefore.begin(), perpBefore.end()),
                                   *std::max_element(parBefore.begin(), parBefore.end()));
        for (int r : {0, 100, 181, rows - 2, rows - 1}) {
            const std::vector<float> perp = convolvedRow(perpBefore, r), par = convolvedRow(parBefore, r);
            for (int j = 0; j < w->MapPerp.cols; ++j) {
                ASSERT_NEAR(w->MapPerp(r, j), perp[std::size_t(j)], 1e-6 * top) << r << " " << j;
                ASSERT_NEAR(w->MapPar(r, j), par[std::size_t(j)], 1e-6 * top) << r << " " << j;
            }
        }
    }
    int rows = 0;
    std::vector<float> perpBefore, parBefore;
};

// The pages this process holds in memory, in bytes.
double residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : -1;
}

// The convolution lets the window paint again and again, each time after a small share of its
// rows; a second F11 meanwhile is not taken, so the maps end convolved once. Its first stretch
// copies no map whole: the window visits the event loop, with Stop offered, after a few rows at
// most, counted in the bytes of memory written before that visit (large blocks come fresh from
// the system, whose pages join the process when first written: a copy of both maps writes as
// many bytes as they hold).
TEST_F(PulseConvolution, VisitsTheEventLoopEveryFewRows)
{
    // Blocks of a megabyte and more straight from the system, however large the blocks given back
    // before (which would otherwise raise that bound).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const double maps = 4.0 * double(perpBefore.size() + parBefore.size()), resident = residentBytes();
    ASSERT_GT(resident, 0) << "no reading of the process's memory";
    double firstStretch = -1;
    bool stopOffered = false;
    int visits = 0, before = 0, largestStep = 0;
    bool pressedAgain = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (w->RunInProgress && firstStretch < 0) {
            firstStretch = residentBytes() - resident;
            stopOffered = w->cmdStop->isVisible() && w->cmdStop->isEnabled();
        }
        if (!convolving()) return;
        ++visits;
        largestStep = std::max(largestStep, w->ConvolvedRows - before);
        before = w->ConvolvedRows;
        if (!pressedAgain) {
            pressedAgain = true;
            pressF11();
        }
    });
    poll.start(0);
    pressF11();
    poll.stop();
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_TRUE(stopOffered);
    EXPECT_LT(firstStretch, maps / 4) << "a copy of the maps before the first visit";
    EXPECT_GE(visits, 8) << "the convolution let too few events through";
    EXPECT_LE(largestStep, rows / 8) << "an eighth of the rows or more without a visit";
    EXPECT_EQ(w->ConvolvedRows, rows);
    expectFreeAfterStop(*w, false);
    EXPECT_EQ(w->SetupState, app::GraphCurrent);
    expectConvolvedOnce();
}

// Stop ends the convolution at once; the maps stay as the impulse run left them, and F11 again
// convolves them from those.
TEST_F(PulseConvolution, StopLeavesTheMapsAsTheRunMadeThem)
{
    StopProbe probe(
        *w, [&] { return convolving(); }, [&] { return double(w->ConvolvedRows) / rows; });
    probe.press = [&] { w->cmdStop->click(); };  // answered Yes by the script
    pressF11();
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the convolution let no events through";
    EXPECT_LT(probe.shareAtStop, 0.2);
    EXPECT_LE(probe.goneOn(), 0.0) << "rows convolved after the stop";
    EXPECT_LT(w->ConvolvedRows, rows);
    EXPECT_TRUE(w->MapPerp.data == perpBefore) << "a stopped convolution changed the maps";
    EXPECT_TRUE(w->MapPar.data == parBefore) << "a stopped convolution changed the maps";
    expectFreeAfterStop(*w, false);
    EXPECT_EQ(w->SetupState, app::GraphCurrent);
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, "Do you want to stop the calculation?");

    pressF11();
    EXPECT_EQ(w->ConvolvedRows, rows);
    expectConvolvedOnce();
}

}  // namespace
}  // namespace e2e
