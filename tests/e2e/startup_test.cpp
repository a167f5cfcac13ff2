// The program as a user meets it: start-up, New plot, Overplot, Replot, bad input and Stop,
// driven through the real main window with scripted dialogs.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

#include "app/Widgets.h"

#include "../run/IndependentMie.h"
#include "fixture.h"
#include "graph/Graph.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "run/Methods.h"
#include "run/Run.h"
#include "stop_probe.h"

namespace {

using e2e::Session;
using numerics::kPi;
constexpr long kPlotBack = 14745599;  // RGB(255, 255, 224)

// |S1|^2 and |S2|^2 of the last run at `deg` degrees against the textbook series for the radius,
// wavelength and indices shown in the boxes.
void expectIntensitiesMatch(app::MainWindow& w, double radius, double lambda)
{
    const double medium = platform::Val(w.txtRefractMedium->text());
    // The boxes show the index the run used, rounded for display.
    EXPECT_NEAR(platform::Val(w.txtRefractReal->text()) / medium, w.RelIndexReal, 1e-5);
    const std::complex<double> m(w.RelIndexReal, w.RelIndexImag);
    const double x = 2 * kPi * radius * medium / lambda;
    ASSERT_NEAR(w.SizeParam, x, 1e-9 * x);
    for (double deg : {0.0, 90.0, 180.0}) {
        const int j = int(std::lround(deg / 0.1)) + 1;
        const auto ref = runtest::IndependentMie(x, m, deg * kPi / 180, 40);
        EXPECT_NEAR(w.Curve1[std::size_t(j)] / std::norm(ref.S1), 1.0, 1e-6) << deg;
        EXPECT_NEAR(w.Curve2[std::size_t(j)] / std::norm(ref.S2), 1.0, 1e-6) << deg;
    }
}

TEST_F(Session, StartupDrawsTheFirstPlotOfTheWaterDrop)
{
    start();
    savePicture("startup.png");

    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_EQ(w->PlotType, 1);
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_EQ(w->windowTitle(), "Mie scattering:  " + w->Sphere + " in " + w->Medium);
    EXPECT_TRUE(w->windowTitle().contains("Water"));
    // The default drop: 10 um at 0.65 um in vacuum, 0 to 180 degrees in steps of 0.1.
    EXPECT_EQ(w->txtRadius->text(), "10");
    EXPECT_EQ(w->txtLambda->text(), "0.65");
    EXPECT_EQ(w->PointsPer90, 901);
    EXPECT_DOUBLE_EQ(w->XMin, 0);
    EXPECT_DOUBLE_EQ(w->XMax, 180);
    EXPECT_TRUE(w->optLog->isChecked());
    expectIntensitiesMatch(*w, 10, 0.65);
    // The logarithmic axis covers the data: the forward peak (~2e7) and the deepest minimum.
    EXPECT_GE(w->YAxisMax, w->Curve1[1]);
    EXPECT_GT(w->YAxisMin, 0);
    // The plot area has the light background and curves on it.
    EXPECT_GT(countColour(kPlotBack), 100000);
    EXPECT_GT(countColour(platform::RGB(255, 0, 0)) + countColour(platform::RGB(192, 0, 0)) +
                  countColour(platform::RGB(128, 0, 0)),
              0);
    EXPECT_TRUE(w->Frame6->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame6->title(), "Information");
}

TEST_F(Session, TheControlsOfTheDefaultGraphAreVisibleLabelledAndApart)
{
    start();
    std::vector<QWidget*> needed = {
        w->txtRadius, w->txtRefractReal, w->txtRefractImag, w->txtRefractMedium, w->txtLambda,  w->cboWave,
        w->cboGraph,  w->cboType,        w->txtXmin,        w->txtXmax,          w->cboStep,    w->optLog,
        w->optLinear, w->cboYmax,        w->cboYmin,        w->cboPol,           w->optXLinear, w->optXLog,
        w->optMono,   w->optDisp,        w->cmdNewPlot,     w->cmdDefault,       w->cmdExit,    w->Label6,
        w->Label7,    w->Label2,         w->Label3,         w->Label5,           w->lblSphere,  w->lblRI_Medium};
    // A control inside a frame counts where the frame puts it.
    auto at = [this](QWidget* c) { return QRect(c->mapTo(w->canvasWidget, QPoint(0, 0)), c->size()); };
    for (QWidget* c : needed) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isVisibleTo(w.get())) << c->objectName().toStdString();
        // In the band above the graph, not at the corner.
        EXPECT_FALSE(at(c).x() == 0 && at(c).y() == 0) << c->objectName().toStdString();
        EXPECT_LE(at(c).bottom() * platform::TwipsPerPixel, 2800) << c->objectName().toStdString();
    }
    for (std::size_t i = 0; i < needed.size(); ++i)
        for (std::size_t k = i + 1; k < needed.size(); ++k)
            EXPECT_FALSE(at(needed[i]).intersects(at(needed[k])))
                << needed[i]->objectName().toStdString() << " / " << needed[k]->objectName().toStdString();
    EXPECT_TRUE(w->optMono->isChecked());
}

// On a display 1920 pixels wide or wider the "Information" frame sits further right: its lines go
// with it and the frames to its right make room instead of being overlapped. At every width no
// control covers another, and no frame another frame.
TEST_F(Session, TheInformationFrameMovesWithItsLinesOnAWideDisplay)
{
    for (int width : {1280, 1600, 1920, 2560}) {
        SCOPED_TRACE(width);
        TearDown();
        SetUp();
        app::startupEnvironment().displaySize = QSize(width, 1080);
        start();
        const QRect info = w->Frame6->geometry();
        EXPECT_EQ(info.x(), platform::Canvas::toPixel(width < 1920 ? 11760 : 15200));
        for (QWidget* line : {static_cast<QWidget*>(w->lblSphere), static_cast<QWidget*>(w->lblRI_Medium),
                              static_cast<QWidget*>(w->lblCubic), static_cast<QWidget*>(w->lblAverage)})
            EXPECT_TRUE(info.contains(QRect(line->mapTo(w->canvasWidget, QPoint(0, 0)), line->size())))
                << line->objectName().toStdString();
        for (QWidget* right : {static_cast<QWidget*>(w->Frame2), static_cast<QWidget*>(w->Frame1),
                               static_cast<QWidget*>(w->txtXmin), static_cast<QWidget*>(w->cmdExit)})
            EXPECT_GE(right->mapTo(w->canvasWidget, QPoint(0, 0)).x(), info.right())
                << right->objectName().toStdString();
        std::vector<QWidget*> controls, frames;
        for (QObject* o : w->canvasWidget->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || !c->isVisibleTo(w.get())) continue;
            (qobject_cast<QGroupBox*>(c) ? frames : controls).push_back(c);
        }
        for (const auto* list : {&controls, &frames})
            for (std::size_t i = 0; i < list->size(); ++i)
                for (std::size_t k = i + 1; k < list->size(); ++k)
                    EXPECT_FALSE((*list)[i]->geometry().intersects((*list)[k]->geometry()))
                        << (*list)[i]->objectName().toStdString() << " / " << (*list)[k]->objectName().toStdString();
    }
}

// What a user cannot see whole in the band above the graph, in the drawing surface's coordinates:
// a control cut off by the display's right edge, a control covering another, a frame covering
// another frame. Controls inside a frame count where the frame puts them; a control under a filled
// frame drawn above it, inside a frame of no size, or an empty caption shows nothing.
std::vector<std::string> bandFaults(app::MainWindow& w, int displayWidth)
{
    QWidget* surface = w.canvasWidget;
    auto rect = [surface](QWidget* c) { return QRect(c->mapTo(surface, QPoint(0, 0)), c->size()); };
    std::vector<QWidget*> controls, frames;
    std::vector<std::string> faults;
    const QObjectList& order = surface->children();
    for (QWidget* c : surface->findChildren<QWidget*>()) {
        QWidget* parent = c->parentWidget();
        const bool inFrame = parent != surface && qobject_cast<QGroupBox*>(parent) && parent->parentWidget() == surface;
        if ((parent != surface && !inFrame) || !c->isVisibleTo(&w) || c->geometry().isEmpty()) continue;
        if (inFrame && parent->geometry().isEmpty()) continue;
        if (auto* l = qobject_cast<QLabel*>(c); l && l->text().isEmpty() && l->pixmap().isNull()) continue;
        QWidget* top = inFrame ? parent : c;
        bool covered = false;
        for (qsizetype i = order.indexOf(top) + 1; i < order.size() && !covered; ++i) {
            auto* f = qobject_cast<QGroupBox*>(order[i]);
            covered = f && f->isVisibleTo(&w) && f->autoFillBackground() && f->geometry().contains(rect(c));
        }
        if (covered) continue;
        (qobject_cast<QGroupBox*>(c) ? frames : controls).push_back(c);
        if (rect(c).right() >= displayWidth) faults.push_back("cut off: " + c->objectName().toStdString());
    }
    for (const auto* list : {&controls, &frames})
        for (std::size_t i = 0; i < list->size(); ++i)
            for (std::size_t k = i + 1; k < list->size(); ++k)
                if (rect((*list)[i]).intersects(rect((*list)[k])))
                    faults.push_back((*list)[i]->objectName().toStdString() + " / " +
                                     (*list)[k]->objectName().toStdString());
    return faults;
}

// On a display 1280 pixels wide the band is laid out compactly, on a wide one in full; on both,
// every graph family's set-up leaves each control it shows whole, in the window and apart from
// the others (the set-up moves rows and lines and shows and hides whole frames).
TEST_F(Session, EveryGraphFamilyLeavesItsControlsWholeAndApartAt1280And1920Pixels)
{
    const QStringList graphs = {"Intensity v. scattering angle", "Intensity v. wavelength",
                                "Qext/Qsca/Qabs v. radius",      "Lee diagram: radius",
                                "Lee diagram: refractive index", "Map: angle v. RI of sphere",
                                "Map: angle v. radius",          "Map: Q v. RI & size x",
                                "Map: Q v. radius & wavelength", "Impulse response"};
    for (const QSize display : {QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(display.width());
        TearDown();
        SetUp();
        // The band is laid out for the display the window is made on.
        app::startupEnvironment().displaySize = display;
        w = std::make_unique<app::MainWindow>();
        w->resize(display.width(), display.height() - 40);
        start();
        for (const QString& g : graphs) {
            SCOPED_TRACE(g.toStdString());
            choose(w->cboGraph, g);
            for (const std::string& f : bandFaults(*w, display.width())) ADD_FAILURE() << f;
        }
    }
}

TEST_F(Session, NewPlotAtRadius50ChangesTheCurve)
{
    start();
    const std::vector<double> before = w->Curve1;
    type(w->txtRadius, "50");
    w->cmdNewPlot->click();
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_EQ(w->SetupState, 0);
    EXPECT_NE(w->Curve1, before);
    expectIntensitiesMatch(*w, 50, 0.65);
}

TEST_F(Session, OverplotAddsACurveAndReplotDoesNotRecalculate)
{
    start();
    const int backgroundBefore = countColour(kPlotBack);
    type(w->txtLambda, "0.45");
    run::cmdOverPlot_Click(*w);
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_EQ(w->PlotType, 1);
    // More of the plot area is covered by curves: the first curve stays, the second is added.
    EXPECT_LT(countColour(kPlotBack), backgroundBefore);
    expectIntensitiesMatch(*w, 10, 0.45);
    savePicture("overplot.png");

    // Replot with a linear axis: the stored results are drawn again, the series is not run.
    int mieCalls = 0;
    run::registerMethod(1,
                        [&mieCalls](app::MainWindow& win, numerics::AmplitudeArray& s1, numerics::AmplitudeArray& s2) {
                            ++mieCalls;
                            run::MieMethod(win, s1, s2);
                        });
    const std::vector<double> curve = w->Curve1;
    w->optLinear->click();
    ASSERT_TRUE(w->cmdReplot->isEnabled());
    w->cmdReplot->click();
    run::registerMethod(1, &run::MieMethod);
    EXPECT_EQ(mieCalls, 0);
    EXPECT_EQ(w->Curve1, curve);
    EXPECT_DOUBLE_EQ(w->YAxisMin, 0);  // a linear axis starts at 0
    savePicture("replot_linear.png");
}

TEST_F(Session, BadRadiusTurnsItsBoxRedAndKeepsTheGraph)
{
    start();
    for (const char* bad : {"abc", "0", "-5"}) {
        SCOPED_TRACE(bad);
        dialogs->calls.clear();
        const std::vector<double> curve = w->Curve1;
        const QImage picture = w->canvas().image().copy();
        type(w->txtRadius, bad);
        w->cmdNewPlot->click();
        EXPECT_EQ(w->ErrorFlag, 1);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_FALSE(dialogs->messages()[0].title.isEmpty());
        std::printf("[ message ] %s: %s | %s\n", bad, qPrintable(dialogs->messages()[0].title),
                    qPrintable(dialogs->messages()[0].prompt));
        EXPECT_EQ(w->Curve1, curve);
        EXPECT_TRUE(w->canvas().image() == picture);
        EXPECT_TRUE(w->cmdNewPlot->isEnabled());  // unlocked again
        type(w->txtRadius, "10");
    }
}

// A 10 mm drop: stopped at the first progress step of its series, it goes no further.
TEST_F(Session, StopEndsALongRunAtItsFirstProgressStep)
{
    start();
    type(w->txtRadius, "10000");
    bool stopSeen = false;
    e2e::StopProbe probe(*w);
    probe.press = [&] {
        stopSeen = !w->cmdStop->isHidden() && w->cmdStop->isEnabled();
        w->cmdStop->click();  // the question is answered Yes by the script
    };
    run::cmdNewPlot_Click(*w);
    probe.end();
    for (const auto& m : dialogs->messages())
        std::printf("[ message ] %s | %s\n", qPrintable(m.title), qPrintable(m.prompt));
    ASSERT_TRUE(probe.stopped) << "the run let no events through";
    EXPECT_TRUE(stopSeen);
    EXPECT_LT(probe.shareAtStop, 0.1);
    EXPECT_LT(probe.goneOn(), 0.05);
    EXPECT_LE(probe.yieldsAfterStop, 3);
    EXPECT_FALSE(w->RunCompleted);
    EXPECT_TRUE(w->cmdStop->isHidden());
    EXPECT_TRUE(w->cmdNewPlot->isEnabled());
    EXPECT_TRUE(w->txtRadius->isEnabled());
    EXPECT_FALSE(app::Locked(*w));
    bool asked = false;
    for (const auto& m : dialogs->messages()) asked |= m.prompt == "Do you want to stop the calculation?";
    EXPECT_TRUE(asked);
}

TEST_F(Session, NewPlotAtRadius100MatchesTheSeries)
{
    start();
    type(w->txtRadius, "100");
    w->cmdNewPlot->click();
    EXPECT_EQ(w->ErrorFlag, 0);
    expectIntensitiesMatch(*w, 100, 0.65);
}

}  // namespace

TEST_F(Session, BadRadiusLeavesItsBoxRedUntilCorrected)
{
    start();
    type(w->txtRadius, "-5");
    w->cmdNewPlot->click();
    EXPECT_EQ(app::BackColorOf(w->txtRadius), 255L);  // RGB(255, 0, 0)
    type(w->txtRadius, "10");
    w->cmdNewPlot->click();
    EXPECT_EQ(w->ErrorFlag, 0);
    EXPECT_NE(app::BackColorOf(w->txtRadius), 255L);
}

// "Both" draws the parallel curve in the darker companion of the perpendicular curve's colour,
// so the two polarisations can be told apart, on the first plot and on a replot alike.
TEST_F(Session, TheTwoPolarisationCurvesHaveTheirOwnColours)
{
    start();
    ASSERT_EQ(w->cboPol->currentText(), "Both");
    const long main = platform::RGB(w->LineRed, w->LineGreen, w->LineBlue);
    const long companion = platform::RGB(0.66 * w->LineRed, 0.66 * w->LineGreen, 0.66 * w->LineBlue);
    ASSERT_NE(main, companion);
    EXPECT_EQ(w->CurveColour, companion);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_GT(countColour(main), 1000) << pass;
        EXPECT_GT(countColour(companion), 1000) << pass;
        graph::cmdReplot_Click(*w);
    }
}

// The graph list is narrower than its texts: its drop-down still shows every entry whole.
TEST_F(Session, TheGraphListShowsEveryEntryWhole)
{
    start();
    w->show();
    QComboBox* list = w->cboGraph;
    list->showPopup();
    QCoreApplication::processEvents();
    const QAbstractItemView* view = list->view();
    const QFontMetrics metrics(view->font());
    int longest = 0;
    for (int i = 0; i < list->count(); ++i) longest = std::max(longest, metrics.horizontalAdvance(list->itemText(i)));
    // The closed list shows the entry chosen whole, and the open one every entry.
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    EXPECT_GE(field.width(), QFontMetrics(list->font()).horizontalAdvance(list->currentText()));
    EXPECT_GE(view->viewport()->width(), longest);
    list->hidePopup();
}
