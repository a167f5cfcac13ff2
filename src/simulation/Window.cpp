// The sky window itself: its creation, its load handler, its lock and the main window's
// "Simulation" command that fills it.
#include "simulation/Window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <array>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "colour/Render.h"
#include "files/Files.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "selection/GraphFamily.h"
#include "simulation/Simulation.h"

namespace simulation {

SkyWindow::SkyWindow(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Simulation"));
    panel = new QWidget(this);
    setCentralWidget(panel);
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuOptions = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
}

void SkyWindow::closeEvent(QCloseEvent* e)
{
    if (onClose) onClose();
    e->accept();
}

namespace {

QComboBox* list(QWidget* parent, const char* name, int x, int y)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(x, y, 190, 24);
    return c;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int x, int y)
{
    auto* b = new QPushButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 190, 28);
    return b;
}

void caption(QWidget* parent, const char* text, int x, int y)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setGeometry(x, y, 190, 16);
}

QAction* item(QMenu* menu, const char* name, const char* text)
{
    auto* a = menu->addAction(QLatin1String(text));
    a->setObjectName(QLatin1String(name));
    return a;
}

// The column of controls right of the picture.

}  // namespace

void createGeneratedControls(Controls& c, QWidget* parent)
{
    c.Form2 = new SkyWindow(parent);
    c.Form2->setObjectName(QStringLiteral("Form2"));
    QWidget* p = c.Form2->panel;
    c.picSky = new platform::CanvasWidget(p);
    c.picSky->setObjectName(QStringLiteral("picSky"));
    c.picSky->setGeometry(0, 0, kSkyPictureSize, kSkyPictureSize);
    c.picSky->setFixedSize(kSkyPictureSize, kSkyPictureSize);
    caption(p, "Centre", kSkyColumn, 4);
    c.cboPoint = list(p, "cboPoint", kSkyColumn, 22);
    caption(p, "Lens", kSkyColumn, 52);
    c.cboView = list(p, "cboView", kSkyColumn, 70);
    caption(p, "Field of view (degrees)", kSkyColumn, 100);
    c.cboScale = list(p, "cboScale", kSkyColumn, 118);
    caption(p, "Polarisation", kSkyColumn, 148);
    c.cmdSimPlot = button(p, "cmdSimPlot", "Plot", kSkyColumn, 200);
    caption(p, "Circle step (degrees)", kSkyColumn, 240);
    c.cboRStep = list(p, "cboRStep", kSkyColumn, 258);
    c.cmdCircle = button(p, "cmdCircle", "Circles", kSkyColumn, 290);
    c.cmdGrid = button(p, "cmdGrid", "Grid", kSkyColumn, 324);
    c.mnuOpenPicture = item(c.Form2->mnuFile, "mnuOpenPicture", "Open picture");
    c.mnuRestorePicture = item(c.Form2->mnuFile, "mnuRestorePicture", "Restore picture");
    c.mnuSavePicture = item(c.Form2->mnuFile, "mnuSavePicture", "Save picture");
    c.mnuSimIntroduction = item(c.Form2->mnuHelp, "mnuSimIntroduction", "Introduction");
    c.Form2->resize(kSkyColumn + 200, kSkyPictureSize + c.Form2->menuBar()->sizeHint().height());
    c.Form2->hide();
}

void Form2_Load(app::MainWindow& w)
{
    if (w.Form2Loaded == 1) return;
    w.Form2Loaded = 1;
    app::AddItems(w.cboPoint, {"Anti-solar point", "Sun"});
    app::AddItems(w.cboView, {"Rectilinear", "Equidistant fisheye", "Equisolid fisheye"});
    app::AddItems(w.cboScale, {"30", "60", "90", "120", "180"});
    app::AddItems(w.cboRStep, {"1", "2", "5", "10"});
    if (w.cboPolarisation->count() == 0) app::AddItems(w.cboPolarisation, {"Perpendicular", "Parallel", "Unpolarised"});
    app::SetText(w.cboPoint, QStringLiteral("Anti-solar point"));
    app::SetText(w.cboView, QStringLiteral("Equidistant fisheye"));
    app::SetText(w.cboScale, QStringLiteral("120"));
    app::SetText(w.cboRStep, QStringLiteral("10"));
    app::SetText(w.cboPolarisation, QStringLiteral("Unpolarised"));
    if (w.txtN1->text().isEmpty()) w.txtN1->setText(QStringLiteral("1"));
    w.mnuRestorePicture->setEnabled(!w.SkyPictureFile.isEmpty());
    platform::Canvas& cv = w.picSky->canvas();
    cv.BackColor = platform::vbBlack;
    cv.Resize(platform::Canvas::toTwips(kSkyPictureSize), platform::Canvas::toTwips(kSkyPictureSize));
    cv.Cls();
}

namespace {

// The controls that would start a second drawing or change the one going on.
std::array<QWidget*, 7> drawingControls(app::MainWindow& w)
{
    return {w.cmdCircle, w.cmdSimPlot, w.cboPoint, w.cboPolarisation, w.cboRStep, w.cboScale, w.cboView};
}

}  // namespace

void Form2_LockON(app::MainWindow& w)
{
    app::LockON(w);
    w.Form2->setCursor(Qt::BusyCursor);
    for (QWidget* c : drawingControls(w)) c->setEnabled(false);
}

void Form2_LockOFF(app::MainWindow& w)
{
    app::LockOFF(w);
    w.Form2->unsetCursor();
    for (QWidget* c : drawingControls(w)) c->setEnabled(true);
}

namespace {

// The box, of those that say at which angles the colour sums lie and over how many wavelengths,
// whose value differs from the one the run on show computed with; null when none does. The table
// is made from the boxes, so a range or step typed since the run would read sums at angles the
// run never computed. The same number typed another way ("0.050", "5e-2") is the same value.
QWidget* rowBoxChangedSinceRun(app::MainWindow& w)
{
    if (w.RunSettings.isEmpty()) return nullptr;
    const bool map = w.GraphType >= selection::FamilyMapAngleVsIndex && w.GraphType <= selection::FamilyMapTwoParameter;
    for (QWidget* box :
         std::initializer_list<QWidget*>{w.txtXmin, w.txtXmax, w.cboStep, w.cboWave, map ? w.txtF9_step : nullptr}) {
        if (!box) continue;
        const auto kept = w.RunSettings.constFind(box);
        if (kept != w.RunSettings.constEnd() && !files::SameSetting(w, box, kept.value(), app::SettingOf(box)))
            return box;
    }
    return nullptr;
}

}  // namespace

void cmdSimulation_Click(app::MainWindow& w)
{
    // A run in progress owns the colour sums.
    if (app::Locked(w)) return;
    if (QWidget* box = rowBoxChangedSinceRun(w)) {
        QString name = app::EntryName(box);
        if (!name.isEmpty()) name[0] = name[0].toLower();
        platform::dialogs().MsgBox("The sky is made from the colours of the graph on screen, and " + name +
                                       " has changed since it was computed: press \"New plot\" first",
                                   platform::vbOKOnly, QStringLiteral("Simulation"));
        return;
    }
    Form2_Load(w);
    if (!w.Form2->isVisible()) {
        w.SimButtonWasShown = !w.cmdSimulation->isHidden() && w.cmdSimulation->isEnabled();
        w.SimMenuWasEnabled = w.mnuWindowSimulation->isEnabled();
    }
    w.StoreColours = 1;
    w.cmdSimulation->setEnabled(false);
    w.mnuWindowSimulation->setEnabled(false);
    const bool shown = !w.cmdSimulation->isHidden();
    app::LockON(w);
    if (w.GraphType != selection::FamilyLeeDiagram) colour::PlotBow(w, w.ColourSumPerp, w.ColourSumPar, w.MaxBoth);
    // The rows of the table as the colours were stored: later runs move XFirst and the step.
    w.SkyAngleStep = app::ValueOf(w.cboStep);
    w.SkyCalcFirst = w.CalcFirst;
    w.SkyFirstRow = w.XFirst - w.CalcFirst;
    w.SkyLastRow = w.XLast - w.CalcFirst;
    w.SkyWavelengths = w.NumWavelengths;
    app::LockOFF(w);
    // The lock hides the button and the strips show it again; it stays where it was, disabled
    // while the window is open.
    w.cmdSimulation->setVisible(shown);
    w.cmdSimulation->setEnabled(false);
    w.mnuWindowSimulation->setEnabled(false);
    w.Form2->show();
    w.Form2->raise();
}

void mnuWindowSimulation_Click(app::MainWindow& w) { cmdSimulation_Click(w); }

void Form2_Closed(app::MainWindow& w)
{
    w.SkyStopRequested = true;
    if (w.SimButtonWasShown) {
        w.cmdSimulation->setVisible(true);
        w.cmdSimulation->setEnabled(true);
    }
    if (w.SimMenuWasEnabled) w.mnuWindowSimulation->setEnabled(true);
}

}  // namespace simulation
