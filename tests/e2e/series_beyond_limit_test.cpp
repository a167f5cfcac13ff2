// A run whose largest sphere has a Mie series beyond what the series can sum (a size
// distribution whose samples reach far beyond its mean, the shortest wavelength of a spectrum)
// is refused before it starts, at the radius box, with the series' message: not after computing
// every smaller sphere first and then clearing the graph.
#include "fixture.h"
#include "stop_probe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/Widgets.h"
#include "platform/Colour.h"

namespace e2e {
namespace {

class SeriesBeyondLimit;

struct LimitRow {
    const char* name;
    void (*setUp)(SeriesBeyondLimit&);
};

class SeriesBeyondLimit : public Session, public ::testing::WithParamInterface<const LimitRow*> {
public:
    app::MainWindow& window() { return *w; }
    using Session::setListText;
    using Session::type;
};

TEST_P(SeriesBeyondLimit, IsRefusedBeforeTheRun)
{
    start();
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
    EXPECT_EQ(messages[0].prompt, "Reduce radius or increase wavelength");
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
};

INSTANTIATE_TEST_SUITE_P(Runs, SeriesBeyondLimit, ::testing::ValuesIn(RowsOf(kLimitRows)), RowName<LimitRow>);

}  // namespace
}  // namespace e2e
