// Methods whose one call is a long stretch of work: the window must get to paint, and hear Stop,
// inside the call, not only between calls. The work a call does between two visits of the event
// loop is counted in its own units (angles, bytes of ray tables), never timed.
#include "fixture.h"
#include "stop_probe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/Widgets.h"
#include "platform/Colour.h"
#include "run/Codes.h"

namespace e2e {
namespace {

// A "<key>: <n> kB" line of /proc/self/status, in bytes (-1 when it cannot be read).
double statusBytes(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::stod(line.substr(n + 1)) * 1024;
    return -1;
}

// What a trace holds per ray: nine tables of doubles and two complex wavelet amplitudes.
constexpr double kTraceBytesPerRay = 9 * 8 + 2 * 16;

// Starts the peak of the resident memory afresh at what is resident now; false where the system
// does not allow it.
bool resetMemoryPeak()
{
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

class LongCalls : public Session {
protected:
    void everyAngle(const QString& step)
    {
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, step);
    }
    void surfaceWaveFinest()
    {
        start();
        choose(w->cboType, "Surface wave");
        type(w->txtRefractImag, "0");
        everyAngle("0.0005");
    }
    void huygens(const QString& rays)
    {
        start();
        specialMode();
        choose(w->cboType, "Huygens");
        w->cboRays->setCurrentText("2");
        type(w->txtRefractImag, "0");
        type(w->txtAngle, rays);
        everyAngle("1");
    }
    bool inSurfaceWave() const { return w->RunInProgress && w->CalcType == run::MethodSurfaceWave; }
    void expectOnlyStopQuestions()
    {
        for (const auto& m : dialogs->messages())
            if (m.prompt != "Do you want to stop the calculation?" && m.title != "Long calculation !")
                ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    }
};

// One colour of surface waves over the finest grid (360 001 angles) is one call of the method:
// the window gets to paint many times within it, each time after a small share of its angles.
TEST_F(LongCalls, SurfaceWaveVisitsTheEventLoopWithinOneCall)
{
    surfaceWaveFinest();
    const int angles = 2 * 180 * 2000 + 1;
    int visits = 0, before = -1, largestStep = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
        if (!inSurfaceWave()) return;
        const int j = w->AngleLoop;
        if (j > 1 && j < angles) {
            ++visits;
            if (before > 0 && j > before) largestStep = std::max(largestStep, j - before);
            before = j;
        }
    });
    poll.start(0);
    w->SetupState = app::RecalcNeeded;
    w->cmdNewPlot->click();
    poll.stop();
    for (const auto& m : dialogs->messages())
        if (m.title != "Long calculation !") ADD_FAILURE() << m.prompt.toStdString();
    EXPECT_TRUE(w->RunCompleted);
    EXPECT_GE(visits, 4) << "the call let too few events through";
    EXPECT_LE(largestStep, angles / 4) << "a quarter of the angles or more without a visit";
}

// Stop pressed inside that call ends it there: the angles after the stop are not computed, the
// run is not offered as complete and the inputs are free again.
TEST_F(LongCalls, SurfaceWaveHearsStopWithinOneCall)
{
    surfaceWaveFinest();
    const double angles = 2 * 180 * 2000 + 1;
    // Inside the call once its angle counter moves: the visits while the arrays are cleared
    // before it show the counter as a run before left it.
    int firstSeen = -1;
    StopProbe probe(
        *w,
        [&] {
            if (!inSurfaceWave()) return false;
            if (firstSeen < 0) firstSeen = w->AngleLoop;
            return w->AngleLoop > std::max(1, firstSeen);
        },
        [&] { return w->AngleLoop / angles; });
    probe.press = [&] { w->cmdStop->click(); };  // answered Yes by the script
    w->SetupState = app::RecalcNeeded;
    w->cmdNewPlot->click();
    probe.end();
    expectOnlyStopQuestions();
    ASSERT_TRUE(probe.stopped) << "the call let no events through";
    EXPECT_LT(probe.shareAtStop, 0.5);
    EXPECT_LT(probe.goneOn(), 0.01) << "angles computed after the stop";
    EXPECT_FALSE(w->RunCompleted);
    expectFreeAfterStop(*w);
}

// A trace of more rays than the memory can hold is refused before the run, at its box, with
// nothing cleared and nothing taken (here the process may grow by a quarter of what the trace
// needs).
TEST_F(LongCalls, HuygensRefusesWhatTheMemoryCannotHold)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves memory of its own beyond any limit set here";
#else
    huygens("10000000");
    const double vm = statusBytes("VmSize");
    ASSERT_GT(vm, 0);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(vm + 1e7 * kTraceBytesPerRay / 4);
    if (saved.rlim_max != RLIM_INFINITY && tight.rlim_cur > saved.rlim_max) GTEST_SKIP() << "a lower limit holds";
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] { ran = ran || w->RunInProgress; });
    poll.start(0);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    w->SetupState = app::RecalcNeeded;
    w->cmdNewPlot->click();
    setrlimit(RLIMIT_AS, &saved);
    poll.stop();
    const auto messages = dialogs->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].prompt.startsWith("Not enough memory")) << messages[0].prompt.toStdString();
    EXPECT_EQ(messages[0].title, "Input error");
    EXPECT_EQ(app::BackColorOf(w->txtAngle), platform::vbRed);
    EXPECT_FALSE(ran) << "the run started";
    EXPECT_TRUE(w->RayData1.empty());
    EXPECT_EQ(w->SetupState, app::RecalcNeeded);
#endif
}

// Stop pressed as a large trace starts is heard before its ray tables are taken: the process
// grows by a small share of what the whole trace needs, not by the tables at once.
TEST_F(LongCalls, HuygensHearsStopBeforeItsTablesAreTaken)
{
    const double rays = 3e7, need = rays * kTraceBytesPerRay;
    huygens("30000000");
    if (!resetMemoryPeak()) GTEST_SKIP() << "the peak of the resident memory cannot be reset here";
    const double resident = statusBytes("VmRSS");
    ASSERT_GT(resident, 0);
    StopProbe probe(
        *w, [&] { return w->RunInProgress && w->NumRays == int(rays); }, [] { return 0.0; });
    probe.press = [&] { w->cmdStop->click(); };
    w->SetupState = app::RecalcNeeded;
    w->cmdNewPlot->click();
    probe.end();
    if (!dialogs->messages().empty() && dialogs->messages()[0].prompt.startsWith("Not enough memory"))
        GTEST_SKIP() << "this machine has too little memory free for the trace";
    expectOnlyStopQuestions();
    ASSERT_TRUE(probe.stopped) << "the run let no events through";
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_LT(statusBytes("VmHWM") - resident, need / 4) << "the trace took its tables before it heard Stop";
    EXPECT_FALSE(w->RunCompleted);
    expectFreeAfterStop(*w);
}

}  // namespace
}  // namespace e2e
