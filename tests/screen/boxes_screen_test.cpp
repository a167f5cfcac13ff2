// Boxes and pictures as the display of the X server shows them, at the size the test program was
// started with (SCREEN_SIZE; 1600 x 1200 without it): the numbers the program writes into the
// sphere's index boxes and the impulse response's time axis show whole, from their first digit
// and clear of their captions; the Debye analysis shows its two plots side by side on a page of
// its own, with no text under a control; the water dialogs take Enter as their OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>
#include <string>

#include "ScreenSupport.h"
#include "app/MainWindow.h"
#include "debye/Dialogs.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"

namespace boxes_screen {
namespace {

using screen_support::pause;

std::string displayOf(app::MainWindow& w)
{
    const QRect g = w.screen()->geometry();
    return std::to_string(g.width()) + "x" + std::to_string(g.height());
}

QRect inCanvas(app::MainWindow& w, const QWidget* c)
{
    return QRect(c->mapTo(w.canvasWidget, QPoint(0, 0)), c->size());
}

// Why a box does not show its whole text; empty when it does. The box's frame and text margins
// take 4 pixels on each side.
std::string wholeTextFault(const QLineEdit* e)
{
    const std::string name = e->objectName().toStdString() + " \"" + e->text().toStdString() + "\"";
    if (!e->isVisible()) return name + " is not shown";
    const int need = e->fontMetrics().horizontalAdvance(e->text()) + 8;
    if (need > e->width()) return name + " needs " + std::to_string(need) + " px, has " + std::to_string(e->width());
    return {};
}

// Why a caption does not show its whole text in its place (on as many lines as it wraps to).
std::string captionFault(const QLabel* l)
{
    const QRect room = l->contentsRect();
    const QRect need =
        l->fontMetrics().boundingRect(room, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
    if (!l->isVisible()) return l->objectName().toStdString() + " is not shown";
    if (need.width() > room.width() || need.height() > room.height() + 1)
        return "\"" + l->text().toStdString() + "\" needs " + std::to_string(need.width()) + " x " +
               std::to_string(need.height()) + " px, has " + std::to_string(room.width()) + " x " +
               std::to_string(room.height());
    return {};
}

// The texts standing on the drawing that a shown control of the window covers.
std::vector<std::string> textsUnderControls(app::MainWindow& w)
{
    std::vector<std::string> under;
    const platform::Canvas::TextLog& log = w.canvas().textLog();
    for (std::size_t k : log.standing) {
        const auto& t = log.printed[k];
        const QRect box = QRectF(t.box.topLeft() / platform::TwipsPerPixel, t.box.size() / platform::TwipsPerPixel)
                              .toAlignedRect()
                              .adjusted(1, 1, -1, -1);
        for (QWidget* c : w.canvasWidget->findChildren<QWidget*>()) {
            if (!c->isVisible() || qobject_cast<QGroupBox*>(c) || c->parentWidget() == nullptr) continue;
            if (inCanvas(w, c).intersects(box))
                under.push_back("\"" + t.text.toStdString() + "\" under " + c->objectName().toStdString());
        }
    }
    return under;
}

class BoxesOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = screen_support::shownWindow(800);
        ASSERT_TRUE(w);
        // On a button, which takes no letters, the keys of the hidden modes reach the window.
        w->cmdNewPlot->setFocus(Qt::TabFocusReason);
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }
    void chooseGraph(const QString& text)
    {
        const int i = w->cboGraph->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        w->cboGraph->setCurrentIndex(i);
        pause(100);
    }
    void newPlot()
    {
        ASSERT_TRUE(w->cmdNewPlot->isVisible() && w->cmdNewPlot->isEnabled());
        QTest::mouseClick(w->cmdNewPlot, Qt::LeftButton);
        for (const auto& m : dialogs->messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.prompt.toStdString();
        ASSERT_EQ(w->SetupState, app::GraphCurrent);
        pause(300);
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
};

// Water in the near infra-red, gold and silver: the index boxes show the whole of what the
// materials write into them, and their caption stands whole beside them.
TEST_F(BoxesOnScreen, SphereIndexBoxesShowTheWholeIndexOfEachMaterial)
{
    SCOPED_TRACE(displayOf(*w));
    screen_support::typeText(w->txtLambda, "0.9");
    if (HasFatalFailure()) return;
    for (QAction* material : {static_cast<QAction*>(nullptr), w->mnuRI_Au, w->mnuRI_Ag}) {
        if (material) material->trigger();
        pause(100);
        SCOPED_TRACE(material ? material->text().toStdString() : "water");
        for (const QLineEdit* box : {w->txtRefractReal, w->txtRefractImag}) EXPECT_EQ(wholeTextFault(box), "");
        EXPECT_EQ(captionFault(w->Label8), "");
        EXPECT_LT(inCanvas(*w, w->Label8).right(), inCanvas(*w, w->txtRefractReal).left());
    }
    if (HasFailure())
        screen_support::keepPicture(w->grab().toImage(), "index-boxes-" + QString::fromStdString(displayOf(*w)));
}

// The times an impulse response writes on its time axis show whole, each box clear of its
// caption and inside the axis frame, and the frame covers none of the texts of the maps below.
TEST_F(BoxesOnScreen, ImpulseTimeAxisShowsItsTimesWholeAndClearOfTheirCaptions)
{
    SCOPED_TRACE(displayOf(*w));
    chooseGraph("Impulse response");
    if (HasFatalFailure()) return;
    w->canvas().LogTexts(true);
    newPlot();
    if (HasFatalFailure()) return;
    const QRect axis = inCanvas(*w, w->Frame9);
    for (auto [box, name] : {std::pair{w->txtF9_min, "lblLayoutF9min"}, std::pair{w->txtF9_max, "lblLayoutF9max"}}) {
        EXPECT_EQ(wholeTextFault(box), "");
        const auto* caption = w->canvasWidget->findChild<QLabel*>(name);
        ASSERT_TRUE(caption);
        EXPECT_EQ(captionFault(caption), "");
        const QRect b = inCanvas(*w, box), c = inCanvas(*w, caption);
        EXPECT_TRUE(c.bottom() < b.top() || c.right() + caption->fontMetrics().averageCharWidth() / 2 < b.left())
            << "\"" << caption->text().toStdString() << "\" touches its box";
        EXPECT_TRUE(axis.contains(b)) << box->objectName().toStdString() << " runs out of the time axis";
    }
    for (const std::string& t : textsUnderControls(*w)) ADD_FAILURE() << t;
    if (HasFailure())
        screen_support::keepPicture(w->grab().toImage(), "time-axis-" + QString::fromStdString(displayOf(*w)));
}

// The Debye analysis: the polar plot stands right of the rectangular graph, its labels too, no
// text of the page lies under a box, and the white page has no grey band across it.
TEST_F(BoxesOnScreen, DebyeAnalysisPlotsStandApartOnAPageOfTheirOwn)
{
    SCOPED_TRACE(displayOf(*w));
    for (int code : w->ExpertKeyTable) {
        int key = code, shift = 0;
        app::Form_KeyDown(*w, key, shift);
    }
    chooseGraph("Debye analysis");
    if (HasFatalFailure()) return;
    auto* d = w->dlogDebyeSeq;
    d->cboN2->setEditText("200");  // a few hundred terms draw the page quickly
    QTest::mouseClick(d->OKButton, Qt::LeftButton);
    platform::Canvas& c = w->canvas();
    c.LogTexts(true);
    newPlot();
    if (HasFatalFailure()) return;

    // The phase axis ends at the graph's right edge with "360"; the polar plot's angle labels
    // facing it ("150", "180", "210", about its centre line) stand right of it.
    const platform::Canvas::TextLog& log = c.textLog();
    double graphRight = -1, polarLeft = 1e9;
    for (std::size_t k : log.standing) {
        const auto& t = log.printed[k];
        if (t.text.trimmed() == QLatin1String("360") && t.box.top() > 10500) graphRight = t.box.right();
        if ((t.text == QLatin1String("150") || t.text == QLatin1String("180") || t.text == QLatin1String("210")) &&
            t.box.top() < 10000)
            polarLeft = std::min(polarLeft, t.box.left());
    }
    ASSERT_GT(graphRight, 0) << "no phase axis";
    EXPECT_LT(graphRight, polarLeft) << "the polar plot lies on the rectangular graph";
    for (const std::string& t : textsUnderControls(*w)) ADD_FAILURE() << t;

    // Below the band of controls the page is white: no row holds a long run of the window's grey.
    const QImage shown = screen_support::canvasOnScreen(*w);
    const QRgb grey = platform::ButtonFace() & 0xFFFFFF;
    const QRgb greyPixel = qRgb(int(grey & 0xFF), int((grey >> 8) & 0xFF), int((grey >> 16) & 0xFF));
    int greyRows = 0;
    for (int y = platform::Canvas::toPixel(2800); y < shown.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < shown.width(); ++x) {
            run = (shown.pixel(x, y) & 0xFFFFFF) == (greyPixel & 0xFFFFFF) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        greyRows += longest >= 60;
    }
    EXPECT_EQ(greyRows, 0) << "grey bands cross the page";
    if (HasFailure()) screen_support::keepPicture(shown, "debye-analysis-" + QString::fromStdString(displayOf(*w)));
}

// Enter in the water dialogs acts as their OK, as in the other dialogs of the materials: the
// medium's dialog closes on it with the typed temperature taken, and shows the density in the
// seven digits the index model uses.
TEST_F(BoxesOnScreen, EnterActsAsOkInTheWaterDialogs)
{
    struct Case {
        QAction* item;
        QDialog* dialog;
        QWidget* focus;
        const char* caption;
    };
    const Case cases[] = {
        {w->mnuRI_IAPWS2, w->dlogTemp2, w->dlogTemp2->txtTemp, "Medium: Water (IAPWS 20C)"},
        {w->mnuRI_IAPWS, w->dlogTemp, w->dlogTemp->txtTemp, "Sphere: Water (IAPWS 20C Complex)"},
        {w->mnuRI_Segelstein, w->dlogSegelstein, w->dlogSegelstein->chkRI_Complex, "Sphere: Water (Segelstein"},
        {w->mnuRI_Ray, w->dlogRay, w->dlogRay->chkRI_Complex, "Sphere: Water (Ray"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dialog->objectName().toStdString());
        bool closed = false;
        dialogs->onModal = [&](QDialog* shown) {
            ASSERT_EQ(shown, k.dialog);
            shown->show();
            ASSERT_TRUE(screen_support::onScreen(shown));
            shown->activateWindow();
            if (auto* box = qobject_cast<QLineEdit*>(k.focus)) {
                EXPECT_EQ(wholeTextFault(k.dialog->findChild<QLineEdit*>("txtDensity")), "");
                screen_support::typeText(box, "20");
                box->setFocus(Qt::TabFocusReason);
            } else {
                k.focus->setFocus(Qt::TabFocusReason);
            }
            QTest::keyClick(k.focus, Qt::Key_Return);
            closed = shown->isHidden() && shown->result() == QDialog::Accepted;
            shown->hide();
        };
        k.item->trigger();
        EXPECT_TRUE(closed) << "Enter left the dialog open";
        const QLabel* caption = k.item == w->mnuRI_IAPWS2 ? w->lblRI_Medium : w->lblSphere;
        EXPECT_TRUE(caption->text().startsWith(QLatin1String(k.caption))) << caption->text().toStdString();
        if (auto* density = k.dialog->findChild<QLineEdit*>("txtDensity")) {
            // Kell's formula at 20 degrees: 998.2041 kg/m3, in units of 1000 kg/m3.
            EXPECT_EQ(density->text(), "0.9982041");
        }
    }
}

}  // namespace
}  // namespace boxes_screen
