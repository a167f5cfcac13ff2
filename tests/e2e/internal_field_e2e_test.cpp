// The two pictures of the special mode that "New plot" computes itself: the field inside the
// default drop (drawn, mirror-symmetric, stopped within a second, the test call) and the map of
// the Mobius shift of the rainbow (its grid, its refusals).
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>

#include "app/Widgets.h"
#include "debye/Dialogs.h"
#include "fixture.h"
#include "platform/Colour.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace e2e {
namespace {

// Drives the window through complete "New plot" clicks for two pictures and checks the state, data
// and pixels they leave. The base fixture starts the session, enters the special mode and then
// picks the graph; the derived one does the same for the Mobius map and adds a set of inputs the
// run accepts. The field picture is read from the canvas of Picture4, the map from the window's
// main canvas. The refusal tests first complete a run, so that there is a picture and an array to
// compare with afterwards.
class SpecialPictures : public Session {
protected:
    void fieldGraph()
    {
        start();
        specialMode();
        choose(w->cboGraph, "Internal field");
    }
    QImage picture() const { return w->Picture4->canvas().image(); }
    void savePicture4(const QString& name) const { w->Picture4->canvas().SavePicture(outputDir() + "/" + name); }
};

TEST_F(SpecialPictures, FieldOfTheDefaultDropIsDrawnMirrorSymmetric)
{
    fieldGraph();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_GT(w->MaxBoth, 0);
    EXPECT_EQ(w->f3maxmax, w->MaxBoth);
    // 601 x 301 = 180901 entries: one half of the 601 x 601 picture together with its middle line.
    ASSERT_EQ(w->InternalField.size(), 601u * 301u);
    const QImage img = picture();
    ASSERT_EQ(img.width(), 601);
    ASSERT_EQ(img.height(), 601);
    // The OR below forces the alpha byte to opaque, so an unset transparent pixel compares equal
    // to opaque black.
    const QRgb black = qRgb(0, 0, 0);
    // The centre and the corners outside the circle stay unset; the disc is coloured.
    EXPECT_EQ(img.pixel(300, 300) | 0xFF000000u, black);
    EXPECT_EQ(img.pixel(2, 2) | 0xFF000000u, black);
    EXPECT_EQ(img.pixel(598, 598) | 0xFF000000u, black);
    int coloured = 0, asymmetric = 0;
    // Only the upper half is scanned: row k pairs with row 600 - k, so 101 meets 499 and 299 meets
    // 301, while row 300 is its own mirror.
    for (int i = 0; i < 601; ++i)
        for (int k = 0; k < 300; ++k) {
            // Rows 0 .. 100 mirror onto the rows where the captions stand; they are left out.
            if ((img.pixel(i, k) | 0xFF000000u) != black) ++coloured;
            if (k > 100 && img.pixel(i, k) != img.pixel(i, 600 - k)) ++asymmetric;
        }
    // Half a disc of radius 300 covers about 141000 pixels, so the bound asks for roughly 70
    // percent of it.
    EXPECT_GT(coloured, 100000);
    EXPECT_EQ(asymmetric, 0);
    savePicture4("internal_field.png");
    savePicture("internal_field_window.png");
}

TEST_F(SpecialPictures, TestCallComputesOnlyTheCoefficients)
{
    fieldGraph();
    w->dlogPartialInternal->chkTest->setChecked(true);
    // Marker values: the 3.0 still found in the first entry after the click shows that the test
    // call did not write the field there, while nStop above zero shows that the coefficients were
    // computed.
    w->InternalField.assign(601u * 301u, {1.0, 2.0, 3.0});
    w->cmdNewPlot->click();
    EXPECT_EQ(dialogs->messages().size(), 0u);
    EXPECT_EQ(w->FieldAngleDeg, 30.0f);
    EXPECT_EQ(w->InternalField.front()[2], 3.0);
    EXPECT_GT(w->DebyeTable.nStop, 0);
}

TEST_F(SpecialPictures, StopEndsTheFieldPictureAtItsNextPoint)
{
    fieldGraph();
    type(w->txtRadius, "60");  // a big drop: many orders per point
    // Stopped at its first yield: the picture's points are not worked through after it.
    e2e::StopProbe probe(*w, [&] { return w->RunInProgress && !w->cmdStop->isHidden(); });
    probe.press = [&] { w->cmdStop->click(); };
    w->cmdNewPlot->click();
    probe.end();
    ASSERT_TRUE(probe.stopped) << "the stop was never pressed";
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_EQ(w->SetupState, app::RecalcNeeded);
    EXPECT_TRUE(w->InternalField.empty()) << "an unfinished field is not kept";
}

TEST_F(SpecialPictures, AbsorbingSphereIsRefusedAndThePictureStays)
{
    fieldGraph();
    w->cmdNewPlot->click();
    // A deep copy, so that later drawing on the canvas cannot change the reference picture.
    const QImage before = picture().copy();
    const auto field = w->InternalField;
    // Drops the calls of the first run, so the count of one below belongs to the refusal alone.
    dialogs->calls.clear();
    type(w->txtRefractImag, "0.01");
    w->cmdNewPlot->click();
    EXPECT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(app::BackColorOf(w->txtRefractImag), platform::vbRed);
    EXPECT_TRUE(picture() == before);
    EXPECT_EQ(w->InternalField, field);
}

class MobiusMap : public SpecialPictures {
protected:
    void mobiusGraph()
    {
        start();
        specialMode();
        choose(w->cboGraph, "Map: Mobius shift v. h & az");
        goodInputs();
    }
    void goodInputs()
    {
        choose(w->cboType, "Airy");
        w->cboRays->setCurrentText("2");
        type(w->txtRefractReal, "1.333");
        type(w->txtF9_fixed, "1000");
        type(w->txtF9_min, "0");
        type(w->txtF9_max, "40");
        type(w->txtF9_step, "10");
        type(w->txtXmin, "0");
        type(w->txtXmax, "180");
        w->cboStep->setCurrentText("10");
    }
};

TEST_F(MobiusMap, GridOfFiveElevationsAndNineteenAzimuths)
{
    mobiusGraph();
    w->cmdNewPlot->click();
    for (const auto& m : dialogs->messages()) ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
    // Elevations 0 to 40 in steps of 10 give 40 / 10 + 1 = 5 rows; azimuths 0 to 180 in steps of
    // 10 give 19 columns.
    EXPECT_EQ(w->MobiusMap.rows, 5);
    EXPECT_EQ(w->MobiusMap.cols, 19);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_GT(w->f3maxmax, 0);
    savePicture("mobius_map.png");
}

TEST_F(MobiusMap, EachRefusalGivesOneMessageAndKeepsThePicture)
{
    mobiusGraph();
    w->cmdNewPlot->click();
    ASSERT_EQ(w->SetupState, 0);
    struct Case {
        const char* what;
        std::function<void()> set;
        QWidget* box;
    };
    // Each case spoils one input of the accepted set and names the box that must turn red; the
    // index 2.5, for instance, exceeds the 2 chosen in cboRays.
    const Case cases[] = {
        {"order 7", [&] { w->cboRays->setCurrentText("7"); }, w->cboRays},
        {"index above p", [&] { type(w->txtRefractReal, "2.5"); }, w->txtRefractReal},
        {"method", [&] { choose(w->cboType, "Mie"); }, w->cboType},
        {"zero step", [&] { type(w->txtF9_step, "0"); }, w->txtF9_step},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case, such as the index 2.5 or the method Mie, so that each refusal
        // has a single cause.
        goodInputs();
        c.set();
        dialogs->calls.clear();
        // Picture and map are recorded after the edit, so the comparisons cover only what the
        // click itself changes.
        const QImage shown = w->canvas().image().copy();
        const auto map = w->MobiusMap.data;
        w->cmdNewPlot->click();
        EXPECT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(app::BackColorOf(c.box), platform::vbRed);
        EXPECT_TRUE(w->canvas().image() == shown);
        EXPECT_EQ(w->MobiusMap.data, map);
    }
}

}  // namespace
}  // namespace e2e
