// "Stop calculation" inside the long loops of the methods that have no sweep, size or column
// loop around them to hear it: the Airy theory over many orders, Huygens' wavelets of many rays,
// the asymptotic diffraction series of a very large sphere and the beam-shape coefficients of a
// Gaussian beam. Each run is far too long to finish while the test lasts; Stop pressed at its
// first progress step must end it with only a small share of its work done (read from the run's
// own counters or from the amplitudes it has filled), the inputs free again and nothing offered
// as finished.
#include "fixture.h"
#include "stop_probe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include "app/Widgets.h"
#include "beam/Beam.h"
#include "debye/Dialogs.h"
#include "run/Codes.h"
#include "run/Run.h"

namespace e2e {
namespace {

class StopMethods;

struct MethodRow {
    const char* name;
    void (*setUp)(StopMethods&);          // the inputs of a run far too long to finish
    bool (*partWay)(const StopMethods&);  // the run has made its first step: press Stop
    // The share of the run's work done, 0 to 1; null where the run keeps no count of it (the
    // yields after the stop and `unfinished` tell then).
    double (*share)(const StopMethods&);
    void (*unfinished)(StopMethods&);  // what shows that the run's work was left undone
};

class StopMethods : public Session, public ::testing::WithParamInterface<const MethodRow*> {
public:
    using Session::choose;
    using Session::specialMode;
    using Session::type;
    using Session::w;

    void everyAngle(const QString& step)
    {
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        setListText(w->cboStep, step);
    }
    bool running() const { return w->RunInProgress && !w->cmdStop->isHidden(); }
    double stepsDone() const { return w->ProgressTotal > 0 ? w->ProgressDone / w->ProgressTotal : 1.0; }
    // The share of the angles of the run whose amplitude the method has written so far.
    double anglesFilled() const
    {
        int filled = 0, all = 0;
        for (int j = std::max(w->CalcFirst, 1); j <= w->CalcLast && j < int(w->S1Amp.size()); ++j, ++all)
            if (w->S1Amp[std::size_t(j)][0] != 0 || w->S1Amp[std::size_t(j)][1] != 0) ++filled;
        return all > 0 ? double(filled) / all : 1.0;
    }
};

const MethodRow kMethodRows[] = {
    // Every order from 2 to 100000 over 18001 angles; the progress counts orders times angles.
    {"AiryOrders",
     [](StopMethods& t) {
         t.choose(t.w->cboType, "Airy");
         app::SetText(t.w->cboRays, "Multiple");
         t.w->dlogP->chkMultStep->setChecked(true);
         t.w->dlogP->txtPmin->setText("2");
         t.w->dlogP->txtPmax->setText("100000");
         t.w->dlogP->txtPstep->setText("1");
         t.type(t.w->txtRefractImag, "0");
         t.everyAngle("0.01");
     },
     [](const StopMethods& t) { return t.running() && t.w->ProgressDone > 0; },
     [](const StopMethods& t) { return t.stepsDone(); }, [](StopMethods&) {}},
    // A million rays at each of 1801 angles: the backward half of the angles must hear the stop
    // as the forward half does.
    {"HuygensRays",
     [](StopMethods& t) {
         t.specialMode();
         t.choose(t.w->cboType, "Huygens");
         t.choose(t.w->cboRays, "2");
         t.type(t.w->txtRefractImag, "0");
         t.type(t.w->txtRadius, "100");
         t.type(t.w->txtAngle, "1000000");
         t.everyAngle("0.1");
     },
     [](const StopMethods& t) { return t.running() && t.w->ProgressDone >= 5; },
     [](const StopMethods& t) { return t.stepsDone(); }, [](StopMethods&) {}},
    // A 1 m drop: some 13 million partial waves at each of 1801 angles.
    {"AsymptoticDiffraction",
     [](StopMethods& t) {
         t.specialMode();
         t.choose(t.w->cboType, "Diffraction new");
         t.type(t.w->txtRadius, "1000000");
         t.everyAngle("0.1");
     },
     [](const StopMethods& t) { return t.running() && t.anglesFilled() > 0; },
     [](const StopMethods& t) { return t.anglesFilled(); }, [](StopMethods&) {}},
    // Stop pressed at the yield after the beam's order factors (the stages have begun): the
    // beam-shape coefficients that come next hear it, and the run never publishes the order
    // factors it keeps once they are done (the run-time estimate leaves them all 0).
    {"BeamShapeCoefficients",
     [](StopMethods& t) {
         t.type(t.w->txtRadius, "300");
         beam::mnuGaussian_Click(*t.w);
         ASSERT_TRUE(t.w->mnuGaussian->isChecked());
     },
     [](const StopMethods& t) { return t.running() && t.w->TimeStageStart > 0; }, nullptr,
     [](StopMethods& t) {
         for (const auto& c : t.w->BeamArrayC)
             ASSERT_TRUE(c[0] == 0 && c[1] == 0) << "the beam-shape coefficients ran to their end";
     }},
};

TEST_P(StopMethods, EndsWithTheWorkUndoneUnlockedAndUnfinished)
{
    const MethodRow& r = *GetParam();
    start();
    r.setUp(*this);
    if (HasFatalFailure()) return;
    dialogs->calls.clear();

    e2e::StopProbe probe(
        *w, [&] { return r.partWay(*this); }, [&] { return r.share ? r.share(*this) : 0.0; });
    probe.press = [&] {
        dialogs->msgBoxAnswers.push_back(platform::vbYes);
        w->cmdStop->click();
    };
    w->SetupState = app::RecalcNeeded;
    w->cmdNewPlot->click();
    probe.end();

    int asked = 0;
    for (const auto& m : dialogs->messages()) {
        if (m.prompt == "Do you want to stop the calculation?") ++asked;
        // A run this long is announced; the default answer goes on with it.
        else if (m.title != "Long calculation !")
            ADD_FAILURE() << "unexpected message " << m.title.toStdString() << ": " << m.prompt.toStdString();
    }
    ASSERT_TRUE(probe.stopped) << "the run ended without letting Stop in";
    EXPECT_EQ(asked, 1);
    if (r.share) {
        EXPECT_LT(probe.shareAtStop, 0.1) << "the run is too short to show a stop";
        EXPECT_LT(probe.goneOn(), 0.05) << "the run went on after the stop";
    }
    EXPECT_LE(probe.yieldsAfterStop, 3) << "the run went on after the stop";
    std::printf("[ figure ] %s: %.4f of the work done at the stop, %.4f at the end, %d yields after it\n", r.name,
                probe.shareAtStop, probe.shareSeen, probe.yieldsAfterStop);

    EXPECT_FALSE(w->RunCompleted);
    e2e::expectFreeAfterStop(*w);
    r.unfinished(*this);
}

INSTANTIATE_TEST_SUITE_P(Methods, StopMethods, ::testing::ValuesIn(RowsOf(kMethodRows)), RowName<MethodRow>);

}  // namespace
}  // namespace e2e
