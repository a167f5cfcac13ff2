// Runs whose points are independent, on one thread and on four: the same inputs typed into a
// fresh window give the very same stored results to the last bit, the progress never goes back,
// and "Stop calculation" still ends a run spread over the workers at once.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstring>
#include <string>
#include <vector>

#include "app/Widgets.h"
#include "debye/Debye.h"
#include "fixture.h"
#include "numerics/Parallel.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "stop_probe.h"
#include "timedomain/Dialogs.h"

namespace e2e {
namespace {

class ThreadRuns;

struct ThreadRow {
    const char* name;
    void (*setUp)(ThreadRuns&);  // a run that ends in a moment, large enough for the threads
    void (*large)(ThreadRuns&);  // one far too long to finish while a test lasts
    // The large run counts its work in map columns (else in its progress percentage).
    bool byColumns = true;
};

// Everything a run stores that a later graph, file or replot reads, as raw bytes.
struct ThreadStored {
    std::vector<char> bytes;
    template <class T>
    void add(const std::vector<T>& v)
    {
        const auto* p = reinterpret_cast<const char*>(v.data());
        bytes.insert(bytes.end(), p, p + v.size() * sizeof(T));
        add(v.size());
    }
    template <class T>
    void add(const T& v)
    {
        const auto* p = reinterpret_cast<const char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
};

class ThreadRuns : public Session, public ::testing::WithParamInterface<const ThreadRow*> {
public:
    using Session::choose;
    using Session::type;
    using Session::w;

    void TearDown() override
    {
        numerics::SetWorkerThreads(0);
        Session::TearDown();
    }
    // A fresh window, as a user starts it.
    void freshWindow()
    {
        Session::TearDown();
        Session::SetUp();
        start();
    }
    void range(const QString& lo, const QString& hi, const QString& step)
    {
        type(w->txtXmin, lo);
        type(w->txtXmax, hi);
        setListText(w->cboStep, step);
    }
    void map(const QString& graph, const QString& lo, const QString& hi, const QString& columns)
    {
        choose(w->cboGraph, graph);
        type(w->txtF9_min, lo);
        type(w->txtF9_max, hi);
        type(w->txtF9_step, columns);
    }
    // A normal distribution of `samples` sizes about the radius typed.
    void disperse(const QString& samples)
    {
        w->optDisp->click();
        ASSERT_TRUE(w->optDisp->isChecked());
        w->cboN->setEditText(samples);
        w->cboSD->setEditText("10");
    }
    void impulse(const QString& step)
    {
        impulseGraph("1024", "10");
        type(w->txtF9_step, "100");
        range("0", "180", step);
    }
    void newPlot()
    {
        w->SetupState = app::RecalcNeeded;
        w->cmdNewPlot->click();
    }

    // The row's run on `threads` threads in a fresh window; the progress seen at every yield.
    // With `messages` the run may end in a message: they are gathered there instead.
    ThreadStored runOn(int threads, std::vector<float>& progress, void (*setUp)(ThreadRuns&) = nullptr,
                       std::vector<std::string>* messages = nullptr)
    {
        freshWindow();
        (setUp ? setUp : GetParam()->setUp)(*this);
        EXPECT_TRUE(numerics::SetWorkerThreads(threads));
        dialogs->calls.clear();
        QTimer poll;
        bool counting = false;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] {
            // The figure shown, from the run's own "0% complete" on.
            if (!w->RunInProgress || w->txtProgress->isHidden()) return;
            const QString text = w->txtProgress->text();
            counting = counting || text == QStringLiteral("0% complete");
            if (counting) progress.push_back(text.section('%', 0, 0).toFloat());
        });
        poll.start(0);
        newPlot();
        poll.stop();
        if (!messages) {
            EXPECT_EQ(w->SetupState, app::GraphCurrent);
        }
        EXPECT_FALSE(w->RunInProgress);
        for (const auto& m : dialogs->messages()) {
            if (m.title == "Long calculation !") continue;
            if (messages) messages->push_back(m.title.toStdString() + ": " + m.prompt.toStdString());
            else ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        }
        ThreadStored s;
        for (const run::FloatGrid* g : {&w->MapPerp, &w->MapPar, &w->MapPerpG, &w->MapParG, &w->MapPerpB, &w->MapParB})
            s.add(g->data);
        for (const run::DoubleGrid* g : {&w->ColourSumPerp, &w->ColourSumPar, &w->ColourSumUnpol}) s.add(g->data);
        for (const std::vector<double>* c :
             {&w->Curve0, &w->Curve1, &w->Curve2, &w->Curve3, &w->Curve4, &w->Curve5, &w->Curve6, &w->Curve7})
            s.add(*c);
        s.add(w->S1Amp);
        s.add(w->S2Amp);
        s.add(w->Mie.coefficients.MieAn);
        s.add(w->Mie.coefficients.MieBn);
        for (double v :
             {w->MaxPerp, w->MaxPar, w->MaxUnpol, w->MaxBoth, w->f3maxmax, w->QextResult, w->QscaResult, w->QbackResult,
              w->GResult, w->SizeParam, w->RelIndexReal, w->RelIndexImag, w->MeanRadius, w->Wavelength})
            s.add(v);
        for (int v : {w->QextPeakRow, w->QextPeakCol, w->QscaPeakRow, w->QscaPeakCol, w->QabsPeakRow, w->QabsPeakCol,
                      w->NTerms, w->NMx, w->ColumnLoop, w->MapMarkCount})
            s.add(v);
        return s;
    }
};

// The efficiency map with an absorbing sphere: every cell's series.
void threadEfficiencyMap(ThreadRuns& t, const char* columns, const char* rows, const char* k,
                         const QString& graph = QStringLiteral("Map: Q v. RI & size x"))
{
    t.map(graph, "1.1", "1.5", columns);
    t.type(t.w->txtF9_fixed, k);
    t.type(t.w->txtRefractMedium, "1");
    t.range("1", rows, "50");
}

const ThreadRow kThreadRows[] = {
    {"EfficiencyMap", [](ThreadRuns& t) { threadEfficiencyMap(t, "30", "1000", "0.001"); },
     [](ThreadRuns& t) { threadEfficiencyMap(t, "2000", "10000", "0"); }},
    {"EfficiencyMapFixedAngle",
     [](ThreadRuns& t) { threadEfficiencyMap(t, "30", "1000", "0.01", QStringLiteral("Map: RI v. size x")); }, nullptr},
    // The sun's disc smooths each column over its neighbouring angles.
    {"AngleMapRadius",
     [](ThreadRuns& t) {
         t.map(QStringLiteral("Map: angle v. radius"), "1", "15", "40");
         t.range("0", "180", "0.5");
         t.w->optSun->setChecked(true);
     },
     [](ThreadRuns& t) {
         t.map(QStringLiteral("Map: angle v. radius"), "100", "2000", "500");
         t.range("0", "180", "0.5");
     }},
    // Each column's index comes from the water table at its wavelength.
    {"AngleMapWavelength",
     [](ThreadRuns& t) {
         t.map(QStringLiteral("Map: angle v. wavelength"), "400", "700", "40");
         t.type(t.w->txtRadius, "10");
         t.range("130", "180", "0.1");
     },
     nullptr},
    {"AngleMapPhase",
     [](ThreadRuns& t) {
         t.map(QStringLiteral("Map: angle v. RI of sphere"), "1.2", "1.6", "40");
         t.type(t.w->txtRadius, "5");
         t.range("0", "180", "0.25");
         t.w->mnuAmpPhase->trigger();
     },
     nullptr},
    // The wavelengths of a spectrum: thirty in three colour channels, five in one slot each.
    {"Spectrum",
     [](ThreadRuns& t) {
         t.type(t.w->cboWave->lineEdit(), "30");
         t.type(t.w->txtRadius, "30");
         t.range("0", "180", "0.1");
     },
     [](ThreadRuns& t) {
         t.type(t.w->cboWave->lineEdit(), "200");
         t.type(t.w->txtRadius, "1000");
         t.range("0", "180", "0.01");
     },
     false},
    // The samples of a size distribution, averaged over the angles.
    {"SizeDistribution",
     [](ThreadRuns& t) {
         t.type(t.w->txtRadius, "30");
         t.disperse("50");
         t.range("0", "180", "0.1");
     },
     [](ThreadRuns& t) {
         t.type(t.w->txtRadius, "1000");
         t.disperse("50");
         t.range("0", "180", "0.01");
     },
     false},
    // The samples of a size distribution at each wavelength of a spectrum.
    {"SizeDistributionSpectrum",
     [](ThreadRuns& t) {
         t.type(t.w->cboWave->lineEdit(), "10");
         t.type(t.w->txtRadius, "20");
         t.disperse("20");
         t.range("0", "180", "0.5");
     },
     [](ThreadRuns& t) {
         t.type(t.w->cboWave->lineEdit(), "30");
         t.type(t.w->txtRadius, "300");
         t.disperse("50");
         t.range("0", "180", "0.01");
     },
     false},
    // The frequency bins of an impulse response, then its passes back to time.
    {"ImpulseResponse", [](ThreadRuns& t) { t.impulse("0.5"); }, [](ThreadRuns& t) { t.impulse("0.1"); }, false},
    {"FiveWavelengths",
     [](ThreadRuns& t) {
         t.type(t.w->cboWave->lineEdit(), "5");
         t.type(t.w->txtRadius, "40");
         t.range("120", "160", "0.05");
         t.w->optSun->click();
     },
     nullptr},
};

TEST_P(ThreadRuns, FourThreadsStoreTheBitsOfOneInOrder)
{
    std::vector<float> serialProgress, parallelProgress;
    const ThreadStored one = runOn(1, serialProgress);
    if (HasFailure()) return;
    const ThreadStored four = runOn(4, parallelProgress);
    ASSERT_EQ(one.bytes.size(), four.bytes.size());
    std::size_t first = 0;
    while (first < one.bytes.size() && one.bytes[first] == four.bytes[first]) ++first;
    EXPECT_EQ(first, one.bytes.size()) << "the first byte that differs";
    for (const std::vector<float>* p : {&serialProgress, &parallelProgress}) {
        ASSERT_FALSE(p->empty()) << "the run let no events through on " << (p == &serialProgress ? 1 : 4);
        for (std::size_t i = 1; i < p->size(); ++i) ASSERT_LE((*p)[i - 1], (*p)[i]) << "at yield " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ThreadRuns, ::testing::ValuesIn(RowsOf(kThreadRows)), RowName<ThreadRow>);

// A series refused part-way through a map (|m x| beyond the longest series from its fifth
// column on): on four threads as on one, the columns before it stored, its message shown once,
// and the run ended there with nothing offered as finished.
class ThreadFailures : public ThreadRuns {};

TEST_F(ThreadFailures, ARefusedColumnEndsTheRunThereAsOnOneThread)
{
    auto setUp = [](ThreadRuns& t) {
        t.map(QStringLiteral("Map: angle v. size x"), "100000", "250000", "10");
        t.range("0", "180", "10");
    };
    std::vector<float> progress;
    std::vector<std::string> one, four;
    const ThreadStored a = runOn(1, progress, setUp, &one);
    const std::size_t columnsOne = std::size_t(w->ColumnLoop);
    EXPECT_NE(w->SetupState, app::GraphCurrent);
    const ThreadStored b = runOn(4, progress, setUp, &four);
    EXPECT_EQ(std::size_t(w->ColumnLoop), columnsOne);
    EXPECT_EQ(columnsOne, 4u);
    EXPECT_NE(w->SetupState, app::GraphCurrent);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NE(one[0].find("Reduce radius or increase wavelength"), std::string::npos) << one[0];
    EXPECT_EQ(four, one);
    ASSERT_EQ(a.bytes.size(), b.bytes.size());
    EXPECT_TRUE(a.bytes == b.bytes);
}

// A run far too long to finish while the test lasts, on four threads, stopped at its first
// progress step: it ends with a small share of its columns done, the inputs free and nothing
// offered as finished.
class ThreadStops : public ThreadRuns {};

std::vector<const ThreadRow*> largeThreadRows()
{
    std::vector<const ThreadRow*> v;
    for (const ThreadRow& r : kThreadRows)
        if (r.large) v.push_back(&r);
    return v;
}

TEST_P(ThreadStops, FourThreadsEndAtOnceWithTheWorkUndone)
{
    freshWindow();
    GetParam()->large(*this);
    ASSERT_TRUE(numerics::SetWorkerThreads(4));
    dialogs->calls.clear();
    const bool columns = GetParam()->byColumns;
    StopProbe probe(
        *w,
        [&] {
            if (!w->RunInProgress || w->cmdStop->isHidden()) return false;
            return columns ? w->ColumnLoop >= 2 : w->ProgressDrawn >= 1;
        },
        [&] {
            if (!columns) return w->ProgressPercent / 100.0;
            return w->NumColumns > 0 ? w->ColumnLoop / w->NumColumns : 1.0;
        });
    probe.giveUpAfter = 50;
    probe.giveUpShare = 0.1;
    probe.press = [&] {
        dialogs->msgBoxAnswers.push_back(platform::vbYes);
        w->cmdStop->click();
    };
    newPlot();
    probe.end();
    probe.expectEndedAtOnce();
    expectFreeAfterStop(*w);
    EXPECT_FALSE(w->RunCompleted);
    std::printf("[ figure ] %s on 4 threads: %.4f of the work done at the stop, %.4f at the end\n", GetParam()->name,
                probe.shareAtStop, probe.shareSeen);
}

INSTANTIATE_TEST_SUITE_P(Runs, ThreadStops, ::testing::ValuesIn(largeThreadRows()), RowName<ThreadRow>);

// The Debye series of the maps and the Lee diagrams on the workers: on 1, 2, 4 and every thread
// the very same stored results, the Debye tables of the last series and the progress count
// included, and with threads no series computed on the window's own thread.
class DebyeThreads : public ThreadRuns {
public:
    void debye(const QString& term)
    {
        choose(w->cboType, QStringLiteral("Debye"));
        w->cboRays->setEditText(term);
    }
    ThreadStored debyeRunOn(int threads, int& onWindow)
    {
        // The Debye method the window calls for a series on its own thread, counted.
        const run::MethodRoutine routine = *run::findMethod(run::MethodDebye);
        int calls = 0;
        run::registerMethod(run::MethodDebye,
                            [&calls](app::MainWindow& win, numerics::AmplitudeArray& S1, numerics::AmplitudeArray& S2) {
                                ++calls;
                                debye::DebyeMethod(win, S1, S2);
                            });
        std::vector<float> progress;
        ThreadStored s = runOn(threads, progress);
        run::registerMethod(run::MethodDebye, routine);
        onWindow = calls;
        const debye::DebyeTables& t = w->DebyeTable;
        for (const debye::ComplexTable* c : {&t.MieAn, &t.MieBn, &t.R11e, &t.R11m, &t.T21e, &t.T12m}) s.add(*c);
        for (double v : {w->ProgressDone, w->DebyeDivergentR11, double(w->DebyeDivergentOrder), double(w->RayCount)})
            s.add(v);
        return s;
    }
};

void debyeAngleMap(ThreadRuns& t, const QString& graph, const char* lo, const char* hi, const char* term)
{
    t.map(graph, lo, hi, "24");
    t.range("0", "180", "0.5");
    static_cast<DebyeThreads&>(t).debye(term);
}

const ThreadRow kDebyeThreadRows[] = {
    {"AngleMapRadiusP2",
     [](ThreadRuns& t) { debyeAngleMap(t, QStringLiteral("Map: angle v. radius"), "5", "40", "2"); }, nullptr},
    // Four terms of an absorbing sphere summed, over the sphere's index.
    {"AngleMapIndexTerms",
     [](ThreadRuns& t) {
         t.type(t.w->txtRadius, "8");
         t.type(t.w->txtF9_fixed, "0.002");
         debyeAngleMap(t, QStringLiteral("Map: angle v. RI of sphere"), "1.2", "1.6", "-3");
     },
     nullptr},
    // The term p = 0 of a strongly absorbing sphere: from x Im m = 700 on its columns are the Mie
    // series'.
    {"AngleMapRadiusP0Absorbing",
     [](ThreadRuns& t) {
         t.type(t.w->txtRefractImag, "1");
         debyeAngleMap(t, QStringLiteral("Map: angle v. radius"), "60", "100", "0");
     },
     nullptr},
    // A Lee diagram's wavelengths, column by column.
    {"LeeDiagramRadius",
     [](ThreadRuns& t) {
         t.choose(t.w->cboGraph, QStringLiteral("Lee diagram: radius"));
         t.type(t.w->txtRadius, "10");
         t.type(t.w->txtRmax, "60");
         t.type(t.w->txtRstep, "6");
         t.range("130", "145", "0.1");
         static_cast<DebyeThreads&>(t).debye("2");
     },
     nullptr},
};

TEST_P(DebyeThreads, EveryThreadCountStoresTheBitsOfOneAndTheWindowSumsNoSeries)
{
    int serialOnWindow = 0;
    const ThreadStored one = debyeRunOn(1, serialOnWindow);
    if (HasFailure()) return;
    EXPECT_GT(serialOnWindow, 0);
    for (int threads : {2, 4, 0}) {
        int onWindow = -1;
        const ThreadStored many = debyeRunOn(threads, onWindow);
        ASSERT_EQ(one.bytes.size(), many.bytes.size()) << threads << " threads";
        std::size_t first = 0;
        while (first < one.bytes.size() && one.bytes[first] == many.bytes[first]) ++first;
        EXPECT_EQ(first, one.bytes.size()) << "the first byte that differs on " << threads << " threads";
        EXPECT_EQ(onWindow, 0) << "series computed on the window's thread, of " << serialOnWindow << ", on " << threads
                               << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, DebyeThreads, ::testing::ValuesIn(RowsOf(kDebyeThreadRows)), RowName<ThreadRow>);

}  // namespace
}  // namespace e2e
