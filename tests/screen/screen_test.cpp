// What the screen shows: the real window on a real X server, driven as a user drives it (clicks on
// the visible buttons, keys typed into the visible boxes, a drag on the graph), and after each
// action the pixels the display server holds for the drawing area, grabbed from the server, must
// equal the picture the drawing code left in the canvas. A forced repaint afterwards must change
// nothing on the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <ostream>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "simulation/Window.h"

namespace screen {
namespace {

// Lets the program's event loop run for a while, as it does between two actions of a user.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the window is on the screen (a bounded number of rounds).
bool waitExposed(QWidget* window)
{
    for (int i = 0; i < 300; ++i) {
        if (window->windowHandle() && window->windowHandle()->isExposed()) return true;
        idle(10);
    }
    return false;
}

// Where a window shows a picture only just put on the screen, it paints it on every tick for a
// moment; the actions of a test come after that moment, as a user's do.
void letWindowSettle() { idle(1700); }

void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void key(QWidget* target, int code, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, code, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, mods, text);
    QApplication::sendEvent(target, &release);
}

// A left click in the middle of a widget the user can see.
void click(QWidget* target)
{
    ASSERT_TRUE(target->isVisible()) << target->objectName().toStdString() << " is not on the screen";
    ASSERT_TRUE(target->isEnabled()) << target->objectName().toStdString() << " is disabled";
    const QPoint c = target->rect().center();
    mouse(target, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
}

// Clicks into a visible box, selects what it holds and types the text key by key.
void typeInto(QLineEdit* box, const QString& text)
{
    click(box);
    if (::testing::Test::HasFatalFailure()) return;
    box->setFocus(Qt::MouseFocusReason);
    key(box, Qt::Key_A, Qt::ControlModifier, QString());
    for (QChar ch : text) {
        const int code = ch.isDigit() ? int(Qt::Key_0) + ch.digitValue()
                         : ch == '.'  ? int(Qt::Key_Period)
                                      : int(ch.unicode());
        key(box, code, Qt::NoModifier, QString(ch));
    }
    key(box, Qt::Key_Tab, Qt::NoModifier, QString());
}

// A drag with the left button from one point of a surface to another, in small moves.
void drag(QWidget* surface, QPoint from, QPoint to)
{
    mouse(surface, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= 10; ++k) {
        mouse(surface, QEvent::MouseMove, from + (to - from) * k / 10, Qt::NoButton, Qt::LeftButton);
        idle(5);
    }
    mouse(surface, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Picks an entry of a visible list as the mouse does.
void chooseEntry(QComboBox* list, const QString& text)
{
    ASSERT_TRUE(list->isVisible()) << list->objectName().toStdString();
    const int i = list->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    list->setCurrentIndex(i);
    emit list->activated(i);
    emit list->textActivated(text);
}

// Mismatched pixels between the screen and the canvas picture.
struct Difference {
    int count = 0;
    QPoint first;
    QRgb onScreen = 0, inPicture = 0;
};

std::ostream& operator<<(std::ostream& os, const Difference& d)
{
    return os << d.count << " pixels differ; first at (" << d.first.x() << ", " << d.first.y() << "): screen #"
              << std::hex << (d.onScreen & 0xFFFFFFu) << ", picture #" << (d.inPicture & 0xFFFFFFu) << std::dec;
}

// The drawing area of a surface as the display server holds it.
QImage screenOf(platform::CanvasWidget* surface)
{
    QWidget* top = surface->window();
    const QPixmap shot = top->screen()->grabWindow(top->winId());
    const QRect area(surface->mapTo(top, QPoint(0, 0)), surface->size());
    return shot.toImage().convertToFormat(QImage::Format_RGB32).copy(area);
}

// What the surface shows of its picture: the picture at the top left, the rest in its back colour.
QImage expectedOf(platform::CanvasWidget* surface)
{
    QImage want(surface->size(), QImage::Format_RGB32);
    want.fill(platform::toQColor(surface->canvas().BackColor));
    QPainter p(&want);
    p.drawImage(0, 0, std::as_const(*surface).canvas().image());
    return want;
}

// The part of the surface that shows the picture: not under one of its controls, nor under a
// window shown above it (every other window is above the main window, which is never raised).
QRegion pictureArea(platform::CanvasWidget* surface, const QWidget* mainWindow)
{
    QRegion area(surface->rect());
    for (QWidget* c : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible()) area -= c->geometry();
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == surface->window() || other == mainWindow || !other->isVisible()) continue;
        area -= QRect(surface->mapFromGlobal(other->frameGeometry().topLeft()), other->frameGeometry().size());
    }
    return area;
}

Difference compare(platform::CanvasWidget* surface, const QImage& shown)
{
    const QImage want = expectedOf(surface);
    Difference d;
    QWidget* mainWindow = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<app::MainWindow*>(top)) mainWindow = top;
    const QRegion area = pictureArea(surface, mainWindow);
    // Most of the surface must be in view, or the comparison would prove nothing.
    long long inView = 0;
    for (const QRect& r : area) inView += (long long)r.width() * r.height();
    if (2 * inView < (long long)surface->width() * surface->height()) {
        d.count = -1;
        return d;
    }
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb a = shown.pixel(x, y) & 0xFFFFFFu, b = want.pixel(x, y) & 0xFFFFFFu;
                if (a == b) continue;
                if (d.count++ == 0) {
                    d.first = QPoint(x, y);
                    d.onScreen = a;
                    d.inPicture = b;
                }
            }
    return d;
}

// Saves what was compared into screen_output/, for looking at.
void keepPictures(platform::CanvasWidget* surface, const QImage& shown, const std::string& name)
{
    const QString dir = QDir::currentPath() + "/screen_output";
    QDir().mkpath(dir);
    shown.save(dir + "/" + QString::fromStdString(name) + "-screen.png");
    expectedOf(surface).save(dir + "/" + QString::fromStdString(name) + "-canvas.png");
}

class Screen;

struct Case {
    const char* name;
    // The user's actions; those that end on another window set the fixture's `surface`.
    void (*act)(Screen&);
    // The screen must end showing something else than the start-up graph.
    bool changes = true;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Screen : public ::testing::TestWithParam<Case> {
public:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        // The pointer rests outside the window, as the grab must not depend on it.
        QCursor::setPos(QPoint(1599, 1199));
        w = std::make_unique<app::MainWindow>();
        w->show();
        app::Form_Load(*w);
        ASSERT_FALSE(w->EndRequested);
        ASSERT_TRUE(waitExposed(w.get()));
        letWindowSettle();
        surface = w->canvasWidget;
    }
    void TearDown() override
    {
        w.reset();
        app::startupEnvironment() = {};
    }

    // The screen shows the picture of the surface once control is back in the event loop.
    void expectShown(const std::string& when)
    {
        idle(100);
        const QImage shown = screenOf(surface);
        const Difference d = compare(surface, shown);
        EXPECT_EQ(d.count, 0) << when << ": " << d;
        // SCREEN_PICTURES=1 keeps every comparison for looking at, not only the failed ones.
        if (d.count || qEnvironmentVariableIsSet("SCREEN_PICTURES"))
            keepPictures(surface, shown, std::string(GetParam().name) + "-" + when);
        // A repaint forced now has nothing left to bring to the screen.
        surface->repaint();
        idle(50);
        EXPECT_EQ(compare(surface, screenOf(surface)).count, 0) << when << ", after a forced repaint";
    }

    void newPlot() { click(w->cmdNewPlot); }
    void expectRunCompleted() { ASSERT_EQ(w->SetupState, app::GraphCurrent) << lastMessage(); }
    std::string lastMessage()
    {
        const auto* m = dialogs->lastMessage();
        return m ? m->prompt.toStdString() : std::string();
    }

    platform::ScopedDialogs dialogs;
    std::unique_ptr<app::MainWindow> w;
    platform::CanvasWidget* surface = nullptr;
};

// The rainbow run whose colours the sky window draws: 500 um drops, 30 wavelengths, 130 to 145
// degrees.
void rainbowRun(Screen& t)
{
    typeInto(t.w->txtRadius, "500");
    typeInto(t.w->cboWave->lineEdit(), "30");
    typeInto(t.w->txtXmin, "130");
    typeInto(t.w->txtXmax, "145");
    if (t.w->cboStep->isEditable()) typeInto(t.w->cboStep->lineEdit(), "0.05");
    else chooseEntry(t.w->cboStep, "0.05");
    t.newPlot();
    t.expectRunCompleted();
}

const Case kCases[] = {
    // The start-up graph drawn again: the screen may look as before.
    {"NewPlot",
     [](Screen& t) {
         t.newPlot();
         t.expectRunCompleted();
     },
     false},
    {"Overplot",
     [](Screen& t) {
         t.newPlot();
         t.expectShown("first graph");
         typeInto(t.w->txtRadius, "3");
         click(t.w->cmdOverPlot);
         t.expectRunCompleted();
     }},
    {"Replot",
     [](Screen& t) {
         t.newPlot();
         t.expectShown("first graph");
         typeInto(t.w->txtXmax, "90");
         click(t.w->cmdReplot);
         EXPECT_EQ(t.w->SetupState, app::GraphCurrent);
     }},
    // The radius typed to another value and back, then the other y scale: "Replot" is offered
    // and draws the run's results on that scale.
    {"ReplotAfterABoxTypedBack",
     [](Screen& t) {
         t.newPlot();
         t.expectShown("first scale");
         const QImage first = screenOf(t.surface);
         const QString ran = t.w->txtRadius->text();
         typeInto(t.w->txtRadius, "11");
         typeInto(t.w->txtRadius, ran);
         click(t.w->optLog->isChecked() ? t.w->optLinear : t.w->optLog);
         if (::testing::Test::HasFatalFailure()) return;
         click(t.w->cmdReplot);
         if (::testing::Test::HasFatalFailure()) return;
         EXPECT_EQ(t.w->SetupState, app::GraphCurrent);
         t.expectShown("other scale");
         EXPECT_GT(compare(t.surface, first).count, 0) << "the graph on the screen kept its scale";
     }},
    // A narrower angle range drawn from the run, then the whole range back.
    {"ZoomAndUndo",
     [](Screen& t) {
         const QString from = t.w->txtXmin->text(), to = t.w->txtXmax->text();
         t.newPlot();
         t.expectShown("whole range");
         typeInto(t.w->txtXmin, "20");
         typeInto(t.w->txtXmax, "40");
         click(t.w->cmdReplot);
         t.expectShown("zoomed");
         typeInto(t.w->txtXmin, from);
         typeInto(t.w->txtXmax, to);
         click(t.w->cmdReplot);
     },
     false},
    // The chromaticity diagram zoomed by a rectangle dragged over it: the rubber band is drawn
    // while the mouse moves, the enlarged inset when it is let go.
    {"ChromaticityZoom",
     [](Screen& t) {
         chooseEntry(t.w->cboGraph, "CIE plot");
         typeInto(t.w->cboWave->lineEdit(), "20");
         t.newPlot();
         t.expectRunCompleted();
         t.expectShown("diagram");
         drag(t.surface, QPoint(3700, 5600) / platform::TwipsPerPixel, QPoint(6400, 8300) / platform::TwipsPerPixel);
         EXPECT_EQ(t.w->CieMode, 2) << "no inset was drawn";
     }},
    // The palette dialog opened over the graph and closed again.
    {"DialogOverCanvas",
     [](Screen& t) {
         t.newPlot();
         t.expectShown("graph");
         bool shown = false;
         t.dialogs->onModal = [&shown](QDialog* d) {
             d->show();
             shown = waitExposed(d);
             idle(100);
             d->hide();
         };
         t.w->mnuMoreColours->trigger();
         EXPECT_TRUE(shown);
     }},
    // The user's first try: radius 10 changed to 3 and New plot again.
    {"SecondNewPlotWithAChangedRadius",
     [](Screen& t) {
         t.newPlot();
         t.expectShown("radius 10");
         const QImage radius10 = screenOf(t.surface);
         typeInto(t.w->txtRadius, "3");
         t.newPlot();
         t.expectRunCompleted();
         t.expectShown("radius 3");
         EXPECT_GT(compare(t.surface, radius10).count, 0) << "the radius-10 graph stayed on the screen";
     }},
    {"SeveralWavelengths",
     [](Screen& t) {
         typeInto(t.w->txtRadius, "100");
         typeInto(t.w->cboWave->lineEdit(), "30");
         t.newPlot();
         t.expectRunCompleted();
     }},
    {"AngleMap",
     [](Screen& t) {
         chooseEntry(t.w->cboGraph, "Map: angle v. radius");
         typeInto(t.w->txtF9_min, "10");
         typeInto(t.w->txtF9_max, "20");
         typeInto(t.w->txtF9_step, "20");
         t.newPlot();
         t.expectRunCompleted();
     }},
    // Letters typed into the imaginary index: the run is refused, the box shows its red mark on
    // the screen and the graph stays as it was.
    {"RefusedEntry",
     [](Screen& t) {
         t.newPlot();
         t.expectRunCompleted();
         t.expectShown("graph");
         const QImage graph = screenOf(t.surface);
         QLineEdit* box = t.w->txtRefractImag;
         typeInto(box, "abc");
         t.newPlot();
         EXPECT_NE(t.w->SetupState, app::GraphCurrent) << "the letters were taken for a number";
         EXPECT_EQ(compare(t.surface, graph).count, 0) << "the graph changed";
         idle(100);
         QWidget* top = t.w->window();
         const QImage shot = top->screen()->grabWindow(top->winId()).toImage();
         if (qEnvironmentVariableIsSet("SCREEN_PICTURES")) {
             QDir().mkpath(QDir::currentPath() + "/screen_output");
             shot.save(QDir::currentPath() + "/screen_output/RefusedEntry-window.png");
         }
         const QPoint inBox = box->mapTo(top, QPoint(box->width() - 6, box->height() / 2));
         EXPECT_EQ(shot.pixel(inBox) & 0xFFFFFFu, 0xFF0000u) << "the box is not red on the screen";
     },
     false},
    // The sky window draws the rainbow row by row.
    {"Sky",
     [](Screen& t) {
         rainbowRun(t);
         if (::testing::Test::HasFatalFailure()) return;
         click(t.w->cmdSimulation);
         ASSERT_TRUE(waitExposed(t.w->Form2));
         letWindowSettle();
         t.surface = t.w->picSky;
         const QImage dark = screenOf(t.surface);
         click(t.w->cmdSimPlot);
         EXPECT_FALSE(t.w->SkyDrawing);
         t.expectShown("sky drawn");
         EXPECT_GT(compare(t.surface, dark).count, 0) << "the sky stayed dark on the screen " << t.lastMessage();
     }},
    // Stop pressed while the wavelengths are drawn one after the other: what was drawn is shown.
    {"StopPartWay",
     [](Screen& t) {
         typeInto(t.w->txtRadius, "100");
         typeInto(t.w->cboWave->lineEdit(), "1000");
         bool pressed = false;
         QTimer poll;
         QObject::connect(&poll, &QTimer::timeout, [&] {
             if (pressed || !t.w->RunInProgress || t.w->WavelengthIndex < 3) return;
             pressed = true;
             t.dialogs->msgBoxAnswers.push_back(platform::vbYes);
             click(t.w->cmdStop);
         });
         poll.start(0);
         t.newPlot();
         poll.stop();
         ASSERT_TRUE(pressed);
         EXPECT_FALSE(t.w->RunCompleted);
         EXPECT_FALSE(t.w->RunInProgress);
     }},
};

TEST_P(Screen, DrawingAreaEqualsThePicture)
{
    const QImage before = screenOf(surface);
    GetParam().act(*this);
    if (HasFatalFailure()) return;
    expectShown("at the end");
    if (GetParam().changes && surface == w->canvasWidget) {
        EXPECT_GT(compare(surface, before).count, 0) << "the screen did not change";
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, Screen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace screen
