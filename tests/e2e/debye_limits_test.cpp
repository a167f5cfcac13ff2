// A Debye run whose sphere leaves the series' limit somewhere inside the run (a map over the
// index of the sphere, the shortest wavelength of a band) is refused before it starts, with a
// message that names what to reduce and the box at fault red: not after computing the spheres
// before it. The limit is the series' own: |m| x and its order count up to 200000.
#include "fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "app/Widgets.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "run/Codes.h"
#include "run/Internal.h"

namespace e2e {
namespace {

const QString kIndexText = QStringLiteral(
    "Reduce the refractive index: the Debye series holds the magnitude of the relative index times the size "
    "parameter up to 200000");
const QString kSizeText = QStringLiteral("Reduce radius or increase wavelength");

class DebyeLimits : public Session {
protected:
    void SetUp() override
    {
        Session::SetUp();
        startShown();
        choose(w->cboType, "Debye");
        w->cboRays->setEditText("1");
    }
    // "Map: angle v. RI of sphere" of a 1000 um sphere, real index lo .. hi in 10 columns.
    void indexMap(const QString& lo, const QString& hi)
    {
        choose(w->cboGraph, "Map: angle v. RI of sphere");
        type(w->txtRadius, "1000");
        type(w->txtF9_min, lo);
        type(w->txtF9_max, hi);
        type(w->txtF9_step, "10");
        type(w->txtF9_fixed, "0");
    }
    // New plot; true when the run started.
    bool press()
    {
        dialogs->calls.clear();
        bool ran = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w.get(), [&] { ran = ran || w->RunInProgress; });
        poll.start(0);
        w->SetupState = app::RecalcNeeded;
        w->cmdNewPlot->click();
        poll.stop();
        return ran;
    }
    void expectRefused(const QString& text, QWidget* box)
    {
        const QImage before = w->canvas().image().copy();
        EXPECT_FALSE(press()) << "the run started";
        const auto messages = dialogs->messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].prompt, text);
        EXPECT_EQ(w->ErrorFlag, 1);
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
        EXPECT_TRUE(w->canvas().image() == before) << "the graph changed";
    }
};

// The map over the index from 1.3 to 60 at 1000 um: its fourth column passes |m| x = 200000, and
// it is the index that grew, not the radius.
TEST_F(DebyeLimits, MapOverTheIndexIsRefusedBeforeItsFirstColumn)
{
    indexMap("1.3", "60");
    expectRefused(kIndexText, w->txtF9_max);
}

// The largest index of the map the series holds at this sphere, 200000 / x (relative to the
// medium): a map that ends just below it is possible, one that ends just above is not.
TEST_F(DebyeLimits, TheMapsLimitIsAtItsLargestIndex)
{
    const double lambda = app::ValueOf(w->txtLambda), medium = app::ValueOf(w->txtRefractMedium);
    const double x = 1000 * numerics::kTwoPi / lambda * medium, limit = 200000 / x * medium;
    ASSERT_GT(limit, 10);
    for (const double f : {0.998, 1.002}) {
        SCOPED_TRACE(f);
        indexMap("1.3", QString::number(f * limit, 'g', 10));
        // Through the run's own set-up of the method code, then its check.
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

// A 10 mm drop fits the series at the wavelength box (0.65 um: |m| x = 128 850), not at the short
// end of the band of ten wavelengths (396 nm: 211 500): the radius is named.
TEST_F(DebyeLimits, TenMillimetreDropOverTenWavelengthsIsRefusedBeforeItsFirstWavelength)
{
    type(w->txtRadius, "10000");
    type(w->txtXmin, "0");
    type(w->txtXmax, "180");
    setListText(w->cboStep, "0.01");
    setListText(w->cboWave, "10");
    expectRefused(kSizeText, w->txtRadius);
}

}  // namespace
}  // namespace e2e
