// The polar-plot zoom: the "Zoom" menu item and the zoom dialog's OK and Cancel.
#include "graph_fixture.h"

#include <QComboBox>

namespace {

// Drives the zoom dialog through its three combo boxes, which hold both the input and the result:
// OK reads a point and a factor and writes the moved point back into the same boxes. Some tests
// call the OK handler directly, while others click the buttons or trigger the menu item, so the
// signal wiring is exercised too. Starting states are set opposite to the expected ones, so a
// handler that does nothing fails.
class ZoomTest : public GraphWindowTest {
protected:
    // Arbitrary text such as "abc" stays in the box only if the combo is editable, because
    // setCurrentText on a fixed list ignores text that matches no item.
    void settings(const char* x0, const char* y0, const char* r0)
    {
        w->dlogZoom->cboX0->setCurrentText(x0);
        w->dlogZoom->cboY0->setCurrentText(y0);
        w->dlogZoom->cboR0->setCurrentText(r0);
    }
    QString x0() const { return w->dlogZoom->cboX0->currentText(); }
    QString y0() const { return w->dlogZoom->cboY0->currentText(); }
    QString r0() const { return w->dlogZoom->cboR0->currentText(); }
};

TEST_F(ZoomTest, OkMovesTheChosenPointToTheZoomedCentre)
{
    struct Case {
        const char* x0;
        const char* y0;
        const char* r0;
        const char* X;
        const char* Y;
    };
    // X = 12000 - r0 (x0 - 18000) and Y = 7000 + r0 (6840 - y0). Row two gives 12000 - 2 x 1000 =
    // 10000, row three 7000 + 3 x 500 = 8500. A factor of 0 cancels both offsets. Results carry a
    // leading space, while r0 keeps its text.
    const Case cases[] = {
        {"18000", "6840", "1", " 12000", " 7000"},
        {"19000", "6840", "2", " 10000", " 7000"},
        {"18000", "6340", "3", " 12000", " 8500"},
        {"abc", "6840", "0", " 12000", " 7000"},  // no number reads as 0
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x0);
        settings(k.x0, k.y0, k.r0);
        graph::dlogZoom_OKButton_Click(*w);
        EXPECT_EQ(x0(), k.X);
        EXPECT_EQ(y0(), k.Y);
        EXPECT_EQ(r0(), k.r0);
    }
}

TEST_F(ZoomTest, SecondOkTreatsTheNewCentreAsAnUnzoomedPoint)
{
    settings("19000", "6840", "2");
    graph::dlogZoom_OKButton_Click(*w);
    // Reads the 10000, 7000 left by the first call, with the factor still 2.
    graph::dlogZoom_OKButton_Click(*w);
    EXPECT_EQ(x0(), " 28000");  // 12000 - 2 (10000 - 18000)
    EXPECT_EQ(y0(), " 6680");   // 7000 + 2 (6840 - 7000)
}

TEST_F(ZoomTest, OkShowsOverplotAndReplotAndHidesTheDialog)
{
    w->cmdOverPlot->setVisible(false);
    w->cmdReplot->setVisible(false);
    w->cmdReplot->setEnabled(false);
    w->dlogZoom->show();
    settings("18000", "6840", "1");
    w->dlogZoom->OKButton->click();
    // isHidden reports the widget's own flag, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_FALSE(w->cmdOverPlot->isHidden());
    EXPECT_FALSE(w->cmdReplot->isHidden());
    EXPECT_TRUE(w->cmdReplot->isEnabled());
    EXPECT_TRUE(w->dlogZoom->isHidden());
    EXPECT_EQ(x0(), " 12000");
}

TEST_F(ZoomTest, CancelRestoresTheUnzoomedSettingsAndKeepsTheMark)
{
    for (bool zoomed : {true, false}) {
        w->mnuZoom->setChecked(zoomed);
        w->dlogZoom->show();
        settings("1234", "5678", "9");
        w->dlogZoom->CancelButton->click();
        EXPECT_EQ(x0(), "18000");
        EXPECT_EQ(y0(), "6840");
        EXPECT_EQ(r0(), "1");
        EXPECT_EQ(w->mnuZoom->isChecked(), zoomed);
        EXPECT_TRUE(w->dlogZoom->isHidden());
    }
}

TEST_F(ZoomTest, MenuSwitchesOnWithTheModalDialogAndOffWithTheUnzoomedSettings)
{
    w->mnuZoom->setChecked(false);
    c().FilledBox(22000, 0, 24000, 1250, platform::vbBlack);  // a geometry read-out
    w->cmdReplot->setVisible(false);
    w->cmdReplot->setEnabled(false);
    w->mnuZoom->trigger();
    EXPECT_TRUE(w->mnuZoom->isChecked());
    // Must be an ASSERT, since back() on an empty call list is undefined.
    ASSERT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 1);
    EXPECT_EQ(dialogs->calls.back().dialog, w->dlogZoom);
    EXPECT_EQ(px(23000, 600), platform::vbWhite);
    // The far corner of the box, so the erasure has to include its edges.
    EXPECT_EQ(px(24000, 1250), platform::vbWhite);
    EXPECT_FALSE(w->cmdReplot->isHidden());
    EXPECT_TRUE(w->cmdReplot->isEnabled());

    settings("19000", "7000", "10000");
    c().FilledBox(22000, 0, 24000, 1250, platform::vbBlack);
    w->mnuZoom->trigger();
    EXPECT_FALSE(w->mnuZoom->isChecked());
    EXPECT_EQ(x0(), "18000");
    EXPECT_EQ(y0(), "6840");
    EXPECT_EQ(r0(), "1");
    EXPECT_EQ(dialogs->count(platform::ScriptedDialogs::Kind::Modal), 1);  // no dialog this time
    EXPECT_EQ(px(23000, 600), platform::vbWhite);
}

}  // namespace
