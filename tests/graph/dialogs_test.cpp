// The display-option dialogs: their controls and start values, what OK and Cancel write into the
// main window, and the entries they refuse (box red, "Input error", dialog left open).
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/Widgets.h"
#include "graph/Dialogs.h"
#include "graph/Graph.h"
#include "graph_fixture.h"
#include "platform/Colour.h"

namespace {

// Types into the option dialogs that belong to the main window, runs their OK and Cancel handlers,
// and reads back the boxes, the menu text and the labels. Most tests call the handler functions
// directly with the window; the last one clicks the buttons instead, to cover the connections.
// Messages are recorded in the shared dialogs object, and the refusal helper wants exactly one on
// record, so the record is emptied in set-up and again after a refusal. A refused dialog stays
// open, and several tests carry on within that same opening.
class DialogsTest : public GraphWindowTest {
protected:
    // The record is cleared after the base set-up, so a message raised while the window is being
    // built cannot be counted as a refusal.
    void SetUp() override
    {
        GraphWindowTest::SetUp();
        dialogs->calls.clear();
    }
    // The dialog stayed open with `box` red after one "Input error" message.
    void expectRefused(QDialog* d, QLineEdit* box)
    {
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(app::BackColorOf(box), platform::vbRed);
        // The next line dereferences the last message, so the helper has to stop here if there is
        // none. ASSERT leaves only this helper; the calling test runs on, with the record not
        // cleared.
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->lastMessage()->title, "Input error");
        dialogs->calls.clear();
    }
};

TEST_F(DialogsTest, ControlsAndStartValues)
{
    EXPECT_EQ(w->dlogAverage->windowTitle(), "Average");
    EXPECT_EQ(w->dlogAverage->txtAverage->text(), "5");
    EXPECT_TRUE(w->dlogAverage->txtAverage->alignment() & Qt::AlignRight);
    EXPECT_EQ(w->dlogAverage->OKButton->text(), "OK");

    auto* inc = w->dlogIncident;
    EXPECT_EQ(inc->txtIncidentPD->text(), "1");
    EXPECT_EQ(inc->txtDistance->text(), "1");
    EXPECT_EQ(inc->Label2->text(), "Incident intensity (Watts/sq m)");
    // Qt can choose a default button at the moment a dialog is shown, so isDefault() is read while
    // the dialog is up.
    inc->show();
    EXPECT_TRUE(inc->OKButton->isDefault());
    inc->hide();
    EXPECT_EQ(inc->CancelButton->text(), "Cancel");

    auto* di = w->dlogIntensity;
    EXPECT_EQ(di->windowTitle(), "Select units for \"intensity\"");
    EXPECT_TRUE(di->optStheta2->isChecked());
    // 0xB2 is the superscript two, given by its code so that the comparison does not depend on the
    // encoding of the source file.
    EXPECT_EQ(di->optStheta2->text(), QStringLiteral("|S(0)| ") + QChar(0xB2));
    EXPECT_EQ(di->optStheta2->toolTip(), "This plots the square of the magnitude of the amplitude scattering function");
    EXPECT_EQ(di->optStheta->text(), "|S(0)|");
    EXPECT_EQ(di->optStheta->toolTip(), "Amplitude scattering function");
    EXPECT_EQ(di->optWatts->text(), "Watts/sq.m.");
    EXPECT_EQ(di->Label2->text(), "Incident intensity (Watts/sq m)");
    EXPECT_EQ(di->Label1->text(), "Distance of measurement from scattering sphere (m)");
    EXPECT_EQ(di->txtIncidentPD->text(), "1");
    EXPECT_EQ(di->txtDistance->text(), "1");
    di->show();
    EXPECT_TRUE(di->OKButton->isDefault());
    di->hide();

    auto* ta = w->dlogTwoAngle;
    EXPECT_EQ(ta->windowTitle(), "Two angle calculation");
    // These texts must also form a valid set, because the two-angle test presses OK on them
    // unchanged and then spoils one box at a time.
    const std::pair<QLineEdit*, const char*> starts[] = {
        {ta->txtAngle1min, "3"}, {ta->txtAngle1max, "5.5"}, {ta->txtAngle2min, "5.5"}, {ta->txtAngle2max, "10.5"},
        {ta->txtRImin, "1.3"},   {ta->txtRImax, "1.4"},     {ta->txtRIstep, "0.025"},  {ta->txtRmin, "2"},
        {ta->txtRmax, "3"},      {ta->txtRstep, "0.5"}};
    for (const auto& [box, start] : starts) {
        EXPECT_EQ(box->text(), start) << box->objectName().toStdString();
        EXPECT_TRUE(box->alignment() & Qt::AlignRight);
    }
    for (const char* group : {"Angle range 1", "Angle range 2", "Refractive index", "Radius"}) {
        bool found = false;
        // The group captions are searched for by text among all the labels of the dialog, so the
        // check depends on the wording and not on the name of a label member.
        for (QLabel* l : ta->findChildren<QLabel*>()) found = found || l->text() == group;
        EXPECT_TRUE(found) << group;
    }
}

// The zoom dialog's controls at their twips places (15 twips to the pixel).
TEST_F(DialogsTest, ZoomDialogLayout)
{
    auto* z = w->dlogZoom;
    EXPECT_EQ(z->windowTitle(), "Zoom");
    struct {
        QWidget* c;
        const char* caption;
        int x, y, wd, h;
    } rows[] = {
        {z->OKButton, "OK", 2520, 240, 1215, 375}, {z->CancelButton, "Cancel", 2520, 840, 1215, 375},
        {z->Label1, "x0", 800, 400, 252, 252},     {z->cboX0, nullptr, 1080, 360, 1092, 288},
        {z->Label2, "y0", 800, 1000, 252, 252},    {z->cboY0, nullptr, 1080, 960, 1092, 288},
        {z->Label3, "r0", 800, 1600, 252, 252},    {z->cboR0, nullptr, 1080, 1560, 1092, 288},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.c->objectName().toStdString());
        // The division is between integers and drops the fraction: 252 twips become 16 pixels, not
        // 17, and 1092 become 72.
        EXPECT_EQ(r.c->geometry(), QRect(r.x / 15, r.y / 15, r.wd / 15, r.h / 15));
        // qobject_cast gives null for a control of another class. The combo boxes match neither
        // cast, so their null caption is never compared.
        if (auto* b = qobject_cast<QPushButton*>(r.c)) {
            EXPECT_EQ(b->text(), r.caption);
        }
        if (auto* l = qobject_cast<QLabel*>(r.c)) {
            EXPECT_EQ(l->text(), r.caption);
        }
    }
    EXPECT_TRUE(z->cboX0->isEditable());
}

TEST_F(DialogsTest, AverageOkShowsTheWidth)
{
    auto* d = w->dlogAverage;
    d->show();
    d->txtAverage->setText("10");
    EXPECT_TRUE(d->OKButton->isDefault());
    // One accepted width has to reach both the menu entry and the label in the main window.
    graph::dlogAverage_OKButton_Click(*w);
    EXPECT_EQ(w->mnuAverage->text(), "Average over 10 units");
    EXPECT_EQ(w->lblAverage->text(), "Average ON:  10");
    EXPECT_EQ(w->lblAverage->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(dialogs->messages().empty());
    // Zero is a width the running average accepts; a leading "+" is tidied away.
    d->show();
    d->txtAverage->setText("+0");
    graph::dlogAverage_OKButton_Click(*w);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(w->lblAverage->text(), "Average ON:  0");
}

TEST_F(DialogsTest, AverageRefusesWidthsTheAverageCannotUse)
{
    auto* d = w->dlogAverage;
    // A known menu text is set first, so any write by a refused OK would show.
    w->mnuAverage->setText("Average over 5 units");
    const QString opened = d->txtAverage->text();
    for (const char* bad : {"-1", "abc", "5x", ""}) {
        SCOPED_TRACE(bad);
        // After the first refusal the dialog is still visible and show() changes nothing, so all
        // four bad entries fall within one opening. That is why Escape is expected to bring back
        // the text saved before the loop, not the previous bad entry.
        d->show();
        d->txtAverage->setText(bad);
        graph::dlogAverage_OKButton_Click(*w);
        expectRefused(d, d->txtAverage);
        EXPECT_EQ(w->mnuAverage->text(), "Average over 5 units");
    }
    // Escape takes no width: the one the dialog opened with is back.
    QTest::keyClick(d->txtAverage, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->txtAverage->text(), opened);
    EXPECT_EQ(w->mnuAverage->text(), "Average over 5 units");
}

TEST_F(DialogsTest, IncidentIntensityOkAndCancel)
{
    auto* d = w->dlogIncident;
    d->show();
    d->txtIncidentPD->setText("5");
    d->txtDistance->setText("2");
    graph::dlogIncident_CancelButton_Click(*w);
    EXPECT_EQ(d->txtIncidentPD->text(), "1");
    EXPECT_EQ(d->txtDistance->text(), "1");
    EXPECT_EQ(w->lblWatts->text(), "Incident intensity = 1 Watts/sq m");
    EXPECT_FALSE(d->isVisible());

    // Each row spoils one box, and the third column names the box that must turn red. The
    // intensity has to be above zero; for the distance, zero and text are refused.
    struct {
        const char* intensity;
        const char* distance;
        QLineEdit* red;
    } cases[] = {
        {"0", "1", d->txtIncidentPD}, {"-3", "1", d->txtIncidentPD}, {"abc", "1", d->txtIncidentPD},
        {"2", "0", d->txtDistance},   {"2", "x", d->txtDistance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.intensity) + " / " + c.distance);
        // The label is reset for each row, so a refused OK that still wrote the intensity would be
        // caught.
        w->lblWatts->setText("before");
        d->show();
        d->txtIncidentPD->setText(c.intensity);
        d->txtDistance->setText(c.distance);
        graph::dlogIncident_OKButton_Click(*w);
        expectRefused(d, c.red);
        EXPECT_EQ(w->lblWatts->text(), "before");
    }
    // A negative distance is accepted.
    d->show();
    d->txtIncidentPD->setText("2.5");
    d->txtDistance->setText("-3");
    graph::dlogIncident_OKButton_Click(*w);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(w->lblWatts->text(), "Incident intensity = 2.5 Watts/sq m");
    // This box was turned red by the first three rows; an accepted OK has to leave it white.
    EXPECT_EQ(app::BackColorOf(d->txtIncidentPD), platform::vbWhite);
    // Escape leaves the values the dialog opened with.
    d->show();
    d->txtIncidentPD->setText("7");
    QTest::keyClick(d->txtIncidentPD, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    // The dialog was opened with the accepted 2.5, so Escape goes back to that, not to the start
    // value of 1.
    EXPECT_EQ(d->txtIncidentPD->text(), "2.5");
    EXPECT_EQ(w->lblWatts->text(), "Incident intensity = 2.5 Watts/sq m");
}

TEST_F(DialogsTest, IntensityUnitOk)
{
    auto* d = w->dlogIntensity;
    w->lblWatts->setText("before");
    w->lblDistance->setText("before");
    // |S(0)| chosen: the boxes are not looked at.
    d->show();
    d->optStheta->setChecked(true);
    d->txtIncidentPD->setText("not a number");
    d->txtDistance->setText("0");
    graph::dlogIntensity_OKButton_Click(*w);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(w->lblWatts->text(), "before");
    EXPECT_EQ(w->lblDistance->text(), "before");

    // The boxes still hold "not a number" and "0" from the part above, so both are wrong now. OK
    // reports one fault at a time, the intensity first; the distance is reported only once the
    // intensity has been corrected.
    d->optWatts->setChecked(true);
    d->show();
    graph::dlogIntensity_OKButton_Click(*w);
    expectRefused(d, d->txtIncidentPD);
    d->txtIncidentPD->setText("4");
    graph::dlogIntensity_OKButton_Click(*w);
    expectRefused(d, d->txtDistance);
    d->txtDistance->setText("2");
    graph::dlogIntensity_OKButton_Click(*w);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(w->lblWatts->text(), "Incident intensity = 4 Watts/sq m");
    EXPECT_EQ(w->lblDistance->text(), "Distance = 2 m");

    d->show();
    // Cancel differs from Escape in the incident dialog: the boxes held the accepted 4 and 2 when
    // this dialog opened, yet the intensity goes back to 1 and the distance label is rewritten to
    // match.
    graph::dlogIntensity_CancelButton_Click(*w);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->txtIncidentPD->text(), "1");
    EXPECT_EQ(w->lblDistance->text(), "Distance = 1 m");
}

TEST_F(DialogsTest, TwoAngleRangesAreCheckedOnOk)
{
    auto* d = w->dlogTwoAngle;
    d->show();
    graph::dlogTwoAngle_OKButton_Click(*w);  // the start values are a valid set
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(dialogs->messages().empty());

    // Steps must be above zero, and a minimum may not exceed its maximum. In the latter case the
    // minimum box is the one marked: 6 against 5.5 turns txtAngle1min red.
    struct {
        QLineEdit* box;
        const char* text;
        QLineEdit* red;
    } cases[] = {
        {d->txtRIstep, "0", d->txtRIstep},         {d->txtRstep, "-0.5", d->txtRstep},
        {d->txtAngle1min, "6", d->txtAngle1min},   {d->txtRmin, "4", d->txtRmin},
        {d->txtAngle2max, "ten", d->txtAngle2max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " = " + c.text);
        const QString keep = c.box->text();
        d->show();
        c.box->setText(c.text);
        graph::dlogTwoAngle_OKButton_Click(*w);
        expectRefused(d, c.red);
        // The valid text goes back in, so the next row again has a single fault.
        c.box->setText(keep);
    }
    // A minimum equal to its maximum is a range of one point.
    d->txtRmin->setText("3");
    // No show() is needed, as the last refusal left the dialog open. The radius now runs from 3 to
    // 3.
    graph::dlogTwoAngle_OKButton_Click(*w);
    EXPECT_FALSE(d->isVisible());

    // Cancel only closes; the typed values stay.
    d->show();
    d->txtAngle1max->setText("2");
    graph::dlogTwoAngle_CancelButton_Click(*w);
    EXPECT_FALSE(d->isVisible());
    // 2 lies below the range's minimum of 3, so the text survives because Cancel neither checks
    // nor restores the boxes here.
    EXPECT_EQ(d->txtAngle1max->text(), "2");
}

// The buttons are wired to the handlers.
TEST_F(DialogsTest, ButtonsRunTheirHandlers)
{
    auto* d = w->dlogAverage;
    d->show();
    d->txtAverage->setText("3");
    // The other tests call the handlers themselves and would still pass if a button were not
    // connected, so this one goes through click().
    d->OKButton->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(w->lblAverage->text(), "Average ON:  3");

    w->dlogIncident->show();
    w->dlogIncident->txtDistance->setText("8");
    w->dlogIncident->CancelButton->click();
    EXPECT_FALSE(w->dlogIncident->isVisible());
    // The 8 typed above was never accepted, so the start value must be back, which shows that the
    // click reached the Cancel handler and did more than close the dialog.
    EXPECT_EQ(w->dlogIncident->txtDistance->text(), "1");
}

}  // namespace
