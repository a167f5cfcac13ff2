// A run whose largest sphere has a Mie or Debye series beyond what the series can sum (a size
// distribution whose samples reach far beyond its mean, the shortest wavelength of a spectrum,
// the largest index of a map) is refused before it starts, with the series' message naming what
// to reduce and the box at fault red: not after computing every smaller sphere first and then
// clearing the graph. The Debye series holds |m| x and its order count up to 200000.
#include "fixture.h"
#include "stop_probe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/Widgets.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "run/Internal.h"

namespace e2e {
namespace {

class SeriesBeyondLimit;

struct LimitRow {
    const char* name;
    void (*setUp)(SeriesBeyondLimit&);
    const char* text = "Reduce radius or increase wavelength";
    QLineEdit* app::MainWindow::*box = nullptr;  // the box that turns red, where the row names it
};

class SeriesBeyondLimit : public Session, public ::testing::WithParamInterface<const LimitRow*> {
public:
    app::MainWindow& window() { return *w; }
    using Session::setListText;
    using Session::type;
    void debye()
    {
        choose(w->cboType, "Debye");
        w->cboRays->setEditText("1");
    }
    // "Map: angle v. RI of sphere" of a 1000 um sphere, real index lo .. hi in 10 columns.
    void indexMap(const QString& lo, const QString& hi)
    {
        choose(w->cboGraph, "Map: angle v. RI of sphere");
        // The map holds the sphere's radius in the angle box ("Radius").
        EXPECT_TRUE(w->txtAngle->isVisibleTo(w.get()));
        type(w->txtAngle, "1000");
        type(w->txtF9_min, lo);
        type(w->txtF9_max, hi);
        type(w->txtF9_step, "10");
        type(w->txtF9_fixed, "0");
    }
};

TEST_P(SeriesBeyondLimit, IsRefusedBeforeTheRun)
{
    startShown();
    GetParam()->setUp(*this);
    const QImage before = w->canvas().image().copy();
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, w.get(), [&] { ran = ran || w->RunInProgress; });
    poll.start(0);
    w->SetupState = app::RecalcNeeded;
    w->cmdNewPlot->click();
    poll.stop();
    const auto messages = dialogs->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, GetParam()->text);
    if (GetParam()->box) EXPECT_EQ(app::BackColorOf(w.get()->*(GetParam()->box)), platform::vbRed);
    EXPECT_EQ(w->ErrorFlag, 1);
    EXPECT_FALSE(ran) << "the run started";
    EXPECT_TRUE(w->canvas().image() == before) << "the graph changed";
    EXPECT_EQ(w->SetupState, app::RecalcNeeded);
}

const LimitRow kLimitRows[] = {
    // A gamma distribution of shape 10 and scale 1 mm: its samples reach 25 mm, whose series is too
    // long at 0.65 um.
    {"GammaDistributionOfShapeTen",
     [](SeriesBeyondLimit& t) {
         app::MainWindow& w = t.window();
         t.type(w.txtRadius, "1000");
         w.optDisp->click();
         const int i = w.cboDistrib->findText("Gamma");
         w.cboDistrib->setCurrentIndex(i);
         emit w.cboDistrib->activated(i);
         t.setListText(w.cboSD, "10");
     }},
    // A 10 mm drop fits the series at the wavelength box (0.65 um), not at the band's short end.
    {"TenMillimetreDropOverTenWavelengths",
     [](SeriesBeyondLimit& t) {
         app::MainWindow& w = t.window();
         t.type(w.txtRadius, "10000");
         t.type(w.txtXmin, "0");
         t.type(w.txtXmax, "180");
         t.setListText(w.cboStep, "0.01");
         t.setListText(w.cboWave, "10");
     }},
    // Debye: the map over the index from 1.3 to 60 at 1000 um passes |m| x = 200000 at its fourth
    // column, and it is the index that grew, not the radius.
    {"DebyeMapOverTheIndex",
     [](SeriesBeyondLimit& t) {
         app::MainWindow& w = t.window();
         t.debye();
         t.indexMap("1.3", "60");
     },
     "Reduce the refractive index: the Debye series holds the magnitude of the relative index times the size "
     "parameter up to 200000",
     &app::MainWindow::txtF9_max},
    // Debye: a 10 mm drop fits the series at 0.65 um (|m| x = 128 850), not at the short end of the
    // band of ten wavelengths (396 nm: 211 500).
    {"DebyeTenMillimetreDropOverTenWavelengths",
     [](SeriesBeyondLimit& t) {
         app::MainWindow& w = t.window();
         t.debye();
         t.type(w.txtRadius, "10000");
         t.type(w.txtXmin, "0");
         t.type(w.txtXmax, "180");
         t.setListText(w.cboStep, "0.01");
         t.setListText(w.cboWave, "10");
     },
     "Reduce radius or increase wavelength", &app::MainWindow::txtRadius},
};

// The largest index of the map the Debye series holds at its sphere, 200000 / x (relative to the
// medium): a map that ends just below it is possible, one that ends just above is not.
TEST_F(SeriesBeyondLimit, DebyeMapsLimitIsAtItsLargestIndex)
{
    start();
    debye();
    const double lambda = app::ValueOf(w->txtLambda), medium = app::ValueOf(w->txtRefractMedium);
    const double x = 1000 * numerics::kTwoPi / lambda * medium, limit = 200000 / x * medium;
    ASSERT_GT(limit, 10);
    for (const double f : {0.998, 1.002}) {
        SCOPED_TRACE(f);
        indexMap("1.3", QString::number(f * limit, 'g', 10));
        // The method and graph codes the run's set-up takes from the lists, then its check.
        w->CalcType = run::MethodDebye;
        w->GraphType = selection::FamilyMapAngleVsIndex;
        w->GraphSubType = selection::mapIndex::Sphere;
        w->ErrorFlag = 0;
        dialogs->calls.clear();
        EXPECT_EQ(run::RunPossible(*w), f < 1);
        EXPECT_EQ(dialogs->messages().size(), f < 1 ? 0u : 1u);
        app::SetBackColor(w->txtF9_max, platform::vbWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, SeriesBeyondLimit, ::testing::ValuesIn(RowsOf(kLimitRows)), RowName<LimitRow>);

}  // namespace
}  // namespace e2e
