/*
 * Builds the impulse-response window and draws its time graph. The constructor lays out the
 * controls around a canvas, and their handlers end in IPgraph, which reads the boxes, takes
 * samples from the main window's maps or curves, fixes the axis limits and plots. IPgraph leaves
 * the frame, time range, sample offset and ReadoutReady in the window's state. InversePlot turns a
 * click back into a sample from that state, so it needs a successful drawing first. FillingLists
 * holds redraws back while the lists are being filled.
 */
#include "graph/ImpulseWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "export/Export.h"
#include "graph/Graph.h"
#include "graph/ImpulseAxis.h"
#include "numerics/Complex.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace graph {

namespace {

using app::IsChecked;
using app::TextOf;

// Design size of the client area in twips. The constructor replaces the width by 0.98 of the main
// window's width when that is positive; the height stays.
constexpr double kWindowWidth = 22824, kWindowHeight = 3228;
const long kCyan = platform::RGB(0, 255, 255);

// Returns the control with its own type, so that creating, naming, placing and storing it fit in
// one expression. The geometry is in twips of the parent.
template <class T>
T* placed(T* c, const char* name, double left, double top, double width, double height)
{
    c->setObjectName(QString::fromLatin1(name));
    platform::placeTwips(c, left, top, width, height);
    return c;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
              double height)
{
    return placed(new QLabel(text, parent), name, left, top, width, height);
}

// Powers of ten from 1E+12 down to 1E-18 after "Automatic". The plus sign is added by hand because
// a negative exponent brings its own, and the exponent 0 is written "1".
QStringList logList()
{
    QStringList l{QStringLiteral("Automatic")};
    for (int e = 12; e >= -18; --e) {
        if (e == 0) l << QStringLiteral("1");
        else l << QStringLiteral("1E%1%2").arg(e > 0 ? QStringLiteral("+") : QString()).arg(e);
    }
    return l;
}

// Replaces the entries with the signals blocked, then selects with them open. The step through -1
// makes choosing the first entry a real change, because filling an empty box already makes that
// entry current. Callers that want no redraw set FillingLists to 1 first.
void setList(QComboBox* c, const QStringList& items, const QString& selected)
{
    c->blockSignals(true);
    c->clear();
    c->addItems(items);
    c->blockSignals(false);
    // The selection raises the box's own handlers, as a user's choice does.
    c->setCurrentIndex(-1);
    // A text that is not in the list gives index -1 and leaves no entry selected.
    c->setCurrentIndex(c->findText(selected));
}

// Compares the exact text, so the word typed into the editable box counts like the list entry.
bool automatic(const QComboBox* c) { return TextOf(c) == QLatin1String("Automatic"); }

// A number's text at the left of the intensity axis: the general text when it is short, the
// "Scientific" form from the window's edge otherwise.
void printLimit(platform::Canvas& cv, double value, const QString& text, double frameLeft, double y)
{
    if (text.size() <= 4) {
        // Moves the start 100 twips left per character, so that short numbers end near the frame:
        // with frameLeft 5000, "1000" starts at 5000 - 150 - 400 = 4450.
        cv.CurrentX = frameLeft - 150 - 100 * text.size();
        cv.CurrentY = y;
        cv.Print(text);
    } else {
        cv.CurrentX = 50;
        cv.CurrentY = y;
        cv.Print(platform::Scientific(value));
    }
}

// Plot rectangle in twips. y grows downwards, so top is smaller than bottom and larger values get
// smaller y.
struct Frame {
    double left, right, top, bottom;
};

// One series in the current colour, clipped at the top and bottom of the plot rectangle.
void ImpulsePolyline(platform::Canvas& cv, const std::vector<double>& t, const std::vector<double>& v, long long first,
                     long long last, const Frame& f, double tMin, double tMax, double yMin, double yMax, int mode)
{
    // An empty range on either axis would divide by zero in the mapping below.
    if (yMin == yMax || tMax == tMin) return;
    // Entry 0 of t and v already belongs to sample `first`, so first and last serve only to give
    // the count, cut to the shorter vector.
    const long long n = std::min<long long>(last - first + 1, std::min<long long>(t.size(), v.size()));
    // Stays 0 when the logarithmic axis has a limit that is not positive; every point then goes to
    // the bottom edge instead of into an invalid logarithm.
    const double lnRange = mode == 2 && yMin > 0 && yMax > 0 ? std::log(yMax / yMin) : 0;
    auto point = [&](long long k, double& x, double& y) {
        x = f.left + (t[std::size_t(k)] - tMin) * (f.right - f.left) / (tMax - tMin);
        const double val = v[std::size_t(k)];
        if (mode == 2) {
            // Values of zero or less have no logarithm and lie on the bottom edge. With limits 1
            // and 100 a value of 10 gives ln 10 / ln 100 = 0.5, half the height.
            y = val <= 0 || lnRange == 0 ? f.bottom : f.bottom + std::log(val / yMin) * (f.top - f.bottom) / lnRange;
        } else {
            y = f.bottom + (val - yMin) * (f.top - f.bottom) / (yMax - yMin);
        }
    };
    double x1 = 0, y1 = 0;
    for (long long k = 0; k < n; ++k) {
        double x2, y2;
        point(k, x2, y2);
        if (k > 0) {
            double ax = x1, ay = y1, bx = x2, by = y2;
            // The interpolation in clip divides by y2 - y1, so level segments skip it.
            if (y1 != y2) {
                // Moves an end beyond the top or bottom to the point where the segment meets that
                // edge. It interpolates between the unclipped ends x1, y1 and x2, y2, so clipping
                // one end does not change the slope used for the other.
                auto clip = [&](double& x, double& y) {
                    const double edge = y < f.top ? f.top : y > f.bottom ? f.bottom : y;
                    if (edge != y) {
                        x = x1 + (edge - y1) * (x2 - x1) / (y2 - y1);
                        y = edge;
                    }
                };
                clip(ax, ay);
                clip(bx, by);
            }
            // The sides are not interpolated: a segment that begins left of the frame, or whose
            // clipped end lies right of it, is left out whole.
            if (x1 >= f.left && ax >= f.left && bx <= f.right && bx >= ax) cv.Line(ax, ay, bx, by);
        }
        // Carries the unclipped point forward, so that the next segment keeps its true slope.
        x1 = x2;
        y1 = y2;
    }
}

}  // namespace

// Creates the controls as children, which Qt deletes with the window, sizes everything to the main
// window, fills the lists and connects the signals last, so that none of the setup reaches a
// handler.
ImpulsePlotWindow::ImpulsePlotWindow(app::MainWindow& owner, QWidget* parent) : QDialog(parent), w(owner)
{
    setObjectName(QStringLiteral("ImpulsePlot"));
    setWindowTitle(QStringLiteral("Impulse response"));
    menu = new QMenuBar(this);
    mnuFile = menu->addMenu(QStringLiteral("File"));
    mnuSave = mnuFile->addAction(QStringLiteral("Save plot as text file"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Attaches the action to the dialog as well, so Ctrl+S does not depend on the menu alone.
    addAction(mnuSave);
    // The menu bar is placed by hand without a layout, so its height is asked for here; the client
    // area starts below it and the fixed window height includes it.
    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, int(kWindowWidth / platform::TwipsPerPixel), menuHeight);

    // The client area below the menu: the drawing underneath, the controls on its left.
    auto* client = new QWidget(this);
    client->setGeometry(0, menuHeight, int(kWindowWidth / platform::TwipsPerPixel),
                        int(kWindowHeight / platform::TwipsPerPixel));
    surface = new platform::CanvasWidget(client);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setGeometry(client->rect());
    // The canvas takes its size in twips while the widget takes pixels; both must be changed
    // together, as happens again below for the final width.
    surface->canvas().Resize(kWindowWidth, kWindowHeight);
    surface->canvas().BackColor = platform::ButtonFace();
    surface->canvas().Cls();
    surface->lower();

    // Two columns of frames left of the graph, wide enough for their captions and for the time
    // limits' digits in this program's type; the frames of a column touch without overlapping.
    constexpr double left = 120, leftWidth = 2000, right = 2220, rightWidth = 1800;
    // The left column runs 0 to 600, 615 to 1200 and 1215 to 2415, and Frame2 beside it also ends
    // at 2415, so both columns finish level above the buttons at 2520. The right column ends at
    // 2220 + 1800 = 4020, which leaves room for the intensity labels before the plot at 5000.
    Frame4 = placed(new QGroupBox(QStringLiteral("Scattering angle"), client), "Frame4", left, 0, leftWidth, 600);
    cboTheta = placed(new QComboBox(Frame4), "cboTheta", 240, 240, 1300, 315);
    Frame3 = placed(new QGroupBox(QStringLiteral("Polarisation"), client), "Frame3", left, 615, leftWidth, 585);
    cboPol = placed(new QComboBox(Frame3), "cboPol", 120, 225, 1740, 315);
    cboPol->setEditable(true);
    Frame2 = placed(new QGroupBox(QStringLiteral("Intensity axis"), client), "Frame2", right, 0, rightWidth, 2415);
    Label3 = label(Frame2, "Label3", QStringLiteral("Maximum"), 120, 260, 1200, 230);
    cboYmax = placed(new QComboBox(Frame2), "cboYmax", 240, 500, 1440, 315);
    cboYmax->setEditable(true);
    Label4 = label(Frame2, "Label4", QStringLiteral("Minimum"), 120, 840, 1200, 230);
    cboYmin = placed(new QComboBox(Frame2), "cboYmin", 240, 1080, 1440, 315);
    cboYmin->setEditable(true);
    OptLog = placed(new QRadioButton(QStringLiteral("Logarithmic"), Frame2), "OptLog", 240, 1600, 1500, 255);
    OptLinear = placed(new QRadioButton(QStringLiteral("Linear"), Frame2), "OptLinear", 240, 2000, 1500, 255);
    Frame1 = placed(new QGroupBox(QStringLiteral("Time axis (fs)"), client), "Frame1", left, 1215, leftWidth, 1200);
    Label2 = label(Frame1, "Label2", QStringLiteral("Minimum"), 80, 390, 900, 255);
    txtXmin = placed(new QLineEdit(Frame1), "txtXmin", 1000, 360, 920, 285);
    txtXmin->setAlignment(Qt::AlignRight);
    Label1 = label(Frame1, "Label1", QStringLiteral("Maximum"), 80, 790, 900, 255);
    txtXmax = placed(new QLineEdit(Frame1), "txtXmax", 1000, 760, 920, 285);
    txtXmax->setAlignment(Qt::AlignRight);
    cmdReplot = placed(new QPushButton(QStringLiteral("Replot"), client), "cmdReplot", left, 2520, leftWidth, 375);
    cmdClose = placed(new QPushButton(QStringLiteral("Close"), client), "cmdClose", right, 2520, rightWidth, 375);
    setFixedSize(int(kWindowWidth / platform::TwipsPerPixel),
                 menuHeight + int(kWindowHeight / platform::TwipsPerPixel));

    // Load: the lists and the time range of the map, drawn by nothing while they are filled.
    FillingLists = 1;
    const int mainWidth = owner.width() * platform::TwipsPerPixel;
    if (mainWidth > 0) {
        // 0.98 of the main window's width, which is on the display: the drawing spans the whole
        // window.
        const double width = 0.98 * mainWidth;
        // Window, menu, client, surface and canvas must all follow the new width. IPgraph puts the
        // right edge of the plot at 0.96 of the main window's width, inside this 0.98.
        setFixedWidth(int(width / platform::TwipsPerPixel));
        menu->resize(int(width / platform::TwipsPerPixel), menuHeight);
        client->resize(int(width / platform::TwipsPerPixel), client->height());
        surface->setGeometry(client->rect());
        surface->canvas().Resize(width, kWindowHeight);
        surface->canvas().Cls();
    }
    cboPol->addItems({QStringLiteral("Perpendicular"), QStringLiteral("Parallel"), QStringLiteral("Both"),
                      QStringLiteral("Unpolarised"), QStringLiteral("All 3")});
    // Entry 2 is "Both": the perpendicular and parallel curves.
    cboPol->setCurrentIndex(2);
    // The time limits are copied here at creation; a window that is merely hidden and shown again
    // keeps what its boxes hold.
    txtXmin->setText(TextOf(owner.txtF9_min).trimmed());
    txtXmax->setText(TextOf(owner.txtF9_max).trimmed());
    // The scale is set before the lists, because cboYmin_Change accepts different values for the
    // two scales.
    OptLog->setChecked(true);
    fillLogLists();
    FillingLists = 0;

    connect(cmdReplot, &QPushButton::clicked, this, [this] { cmdReplot_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // activated comes from a user's choice alone, so filling this list from code starts no redraw.
    connect(cboTheta, &QComboBox::activated, this, [this](int) { cmdReplot_Click(); });
    connect(cboPol, &QComboBox::activated, this, [this](int) { cmdReplot_Click(); });
    // currentTextChanged also comes from typing and from changes made in code, which is why
    // setList's callers need FillingLists.
    connect(cboYmax, &QComboBox::currentTextChanged, this, [this](const QString&) { cboYmax_Change(); });
    connect(cboYmin, &QComboBox::currentTextChanged, this, [this](const QString&) { cboYmin_Change(); });
    connect(OptLog, &QRadioButton::clicked, this, [this] { optLog_Click(); });
    connect(OptLinear, &QRadioButton::clicked, this, [this] { optLinear_Click(); });
    // An edited time box waits for "Replot" (or Enter).
    for (QLineEdit* e : {txtXmin, txtXmax})
        connect(e, &QLineEdit::textEdited, this, [this] { app::SetDefaultButton(cmdReplot); });
    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(surface, &platform::CanvasWidget::mouseDown, this, [this](int, int, double x, double y) {
        // Either button reads the graph. Form_MouseDown writes the snapped position into fx, which
        // is dropped here.
        float fx = float(x), fy = float(y);
        Form_MouseDown(fx, fy);
    });
}

platform::Canvas& ImpulsePlotWindow::canvas() { return surface->canvas(); }

// Restores the earlier flag instead of clearing it, so that the constructor and optLog_Click,
// which have already set it to 1, stay guarded after the call.
void ImpulsePlotWindow::fillLogLists()
{
    const int keep = FillingLists;
    FillingLists = 1;
    setList(cboYmax, logList(), QStringLiteral("Automatic"));
    setList(cboYmin, logList(), QStringLiteral("Automatic"));
    FillingLists = keep;
}

// Common gate of the handlers: does nothing while FillingLists is 1, otherwise redraws the whole
// graph.
void ImpulsePlotWindow::cmdReplot_Click()
{
    if (FillingLists == 1) return;
    IPgraph(w);
}

// Hides the window without destroying it, so ImpulsePlot finds the same object with its choices
// and state at the next opening.
void ImpulsePlotWindow::cmdClose_Click()
{
    // The window opens no file of its own: a batch run that shows it keeps its files open.
    hide();
}

void ImpulsePlotWindow::closeEvent(QCloseEvent* e)
{
    // The close box unloads the window: the next opening starts from the defaults.
    hide();
    // deleteLater frees the window only when control returns to the event loop. Without its name,
    // ImpulsePlot cannot find it in the meantime and builds a new one.
    setObjectName(QString());
    deleteLater();
    e->accept();
}

// Refills both lists under the guard, so that the change of scale costs one redraw rather than one
// per list change.
void ImpulsePlotWindow::optLog_Click()
{
    FillingLists = 1;
    fillLogLists();
    FillingLists = 0;
    cmdReplot_Click();
}

// The linear scale offers no powers of ten, and its minimum starts at 0 rather than "Automatic".
// Other numbers can still be typed.
void ImpulsePlotWindow::optLinear_Click()
{
    const int keep = FillingLists;
    FillingLists = 1;
    setList(cboYmax, {QStringLiteral("Automatic")}, QStringLiteral("Automatic"));
    setList(cboYmin, {QStringLiteral("Automatic"), QStringLiteral("0")}, QStringLiteral("0"));
    FillingLists = keep;
    cmdReplot_Click();
}

void ImpulsePlotWindow::cboYmax_Change()
{
    // Written as !(x > 0) so that NaN falls back to "Automatic" as well as zero and negative
    // numbers. The signals are blocked so that the correction does not enter this handler again.
    if (!automatic(cboYmax) && !(platform::BoxValue(TextOf(cboYmax)) > 0)) {
        cboYmax->blockSignals(true);
        cboYmax->setCurrentText(QStringLiteral("Automatic"));
        cboYmax->blockSignals(false);
    }
    cmdReplot_Click();
}

void ImpulsePlotWindow::cboYmin_Change()
{
    // Only the logarithmic scale needs a positive minimum; in the linear one zero and negative
    // values stand.
    if (!automatic(cboYmin) && IsChecked(OptLog) && !(platform::BoxValue(TextOf(cboYmin)) > 0)) {
        cboYmin->blockSignals(true);
        cboYmin->setCurrentText(QStringLiteral("Automatic"));
        cboYmin->blockSignals(false);
    }
    cmdReplot_Click();
}

void ImpulsePlotWindow::mnuSave_Click()
{
    // The maps change while a run or a convolution goes on, whenever this window was opened:
    // the report waits for its end.
    if (app::RefusedDuringRun(w)) return;
    exporter::Save_ImpulsePlot1(w);
}

// Redraws first, which outside the overlay mode wipes the previous readout and brings the state up
// to date with the boxes; InversePlot then reads that state. x returns snapped to the sample when
// one is read.
void ImpulsePlotWindow::Form_MouseDown(float& x, float y)
{
    cmdReplot_Click();
    InversePlot(w, x, y);
}

// Finds the window by its object name among the direct children of w, or creates it hidden. w owns
// it, and the Window flag keeps it a separate top-level window despite that parent.
ImpulsePlotWindow* ImpulsePlot(app::MainWindow& w)
{
    auto* ip = w.findChild<ImpulsePlotWindow*>(QStringLiteral("ImpulsePlot"), Qt::FindDirectChildrenOnly);
    if (!ip) {
        ip = new ImpulsePlotWindow(w, &w);
        ip->setWindowFlag(Qt::Window);
        ip->hide();
    }
    return ip;
}

void ImpulsePlot_cmdReplot_Click(app::MainWindow& w) { ImpulsePlot(w)->cmdReplot_Click(); }

// Redraws the graph from the boxes. For the impulse family it fills Curve0 to Curve3 from one row
// of the two maps; otherwise it plots the curves the main window already holds and labels them
// Qext, Qsca and Qabs. A failed check returns before any curve is touched.
void IPgraph(app::MainWindow& w)
{
    ImpulsePlotWindow* ip = ImpulsePlot(w);
    ImpulseGraphState& s = ip->state;
    platform::Canvas& cv = ip->canvas();
    const bool impulseMap = w.GraphType == selection::FamilyImpulseResponse;
    const bool over = w.PlotType == run::PlotOver;
    // A flag left by an earlier failed check must not blank this drawing.
    w.ErrorFlag = 0;

    // 1. Frame.
    s.FrameLeft = 5000;
    s.FrameRight = float(0.96 * w.width() * platform::TwipsPerPixel);
    s.FrameTop = 100;
    s.FrameBottom = 2200;
    const Frame f{s.FrameLeft, s.FrameRight, s.FrameTop, s.FrameBottom};
    cv.ForeColor = platform::vbBlack;
    cv.DrawStyle = platform::vbSolid;
    // In overlay mode the earlier drawing stays and the new curves go on top of it.
    if (!over) {
        cv.Cls();
        cv.FilledBox(f.left, f.top, f.right, f.bottom, platform::vbWhite);
        cv.Box(f.left, f.top, f.right, f.bottom, platform::vbBlack);
        cv.Line(f.left, f.bottom, f.left, f.bottom + 50, platform::vbBlack);
        cv.Line(f.right, f.bottom, f.right, f.bottom + 50, platform::vbBlack);
    }

    // 2.-5. Row, working arrays, time range.
    w.ColumnLoop = std::max(0, ip->cboTheta->currentIndex());
    // N is the period of the circular time axis: a map of 1025 columns gives 1024 samples.
    const int N = impulseMap && w.MapPerp.cols > 1 ? w.MapPerp.cols - 1 : w.FftPoints;
    const double dt = w.TimeStep;
    s.TimeMin = platform::BoxValue(ip->txtXmin->text());
    s.TimeMax = platform::BoxValue(ip->txtXmax->text());
    // Holds the maximum just under ImpulseFactor and shows it in the box: with a factor of 500, an
    // entry of 600 becomes 499.99.
    if (impulseMap && w.ImpulseFactor > 0 && s.TimeMax > numerics::RoundTo(w.ImpulseFactor, 2)) {
        s.TimeMax = double(w.ImpulseFactor) - 0.01;
        ip->txtXmax->setText(platform::PlainNumber(s.TimeMax));
    }

    // 6. Checks.
    auto refuse = [&](std::initializer_list<QLineEdit*> boxes, const QString& text) {
        for (QLineEdit* b : boxes) app::SetBackColor(b, platform::vbRed);
        platform::dialogs().MsgBox(text, platform::vbOKOnly, QStringLiteral("Input error"));
        w.ErrorFlag = 1;
    };
    if (s.TimeMin >= s.TimeMax)
        refuse({ip->txtXmin, ip->txtXmax}, QStringLiteral("Minimum value must be less than maximum value"));
    if (s.TimeMax <= 0) refuse({ip->txtXmax}, QStringLiteral("Value must be positive"));
    // No positive time step, fewer than two samples or a map that is not ready ends the drawing
    // without a message.
    if (w.ErrorFlag == 0 && (!(dt > 0) || N < 2 || (impulseMap && w.ImpulseReady != 1))) w.ErrorFlag = 1;
    if (w.ErrorFlag == 1) {
        app::SetBackColor(ip->txtXmin, platform::vbWhite);
        app::SetBackColor(ip->txtXmax, platform::vbWhite);
        // Clicks read nothing until a later drawing succeeds.
        s.ReadoutReady = 0;
        w.ErrorFlag = 0;
        ip->surface->update();
        return;
    }
    // Unwrapped sample indices, which may be negative. With dt = 0.5, limits of -10.2 and 30 give
    // floor(-20.4) = -21 and 60 - 1 = 59, so 81 samples.
    s.ImpulseIndexOffset = (long long)std::floor(s.TimeMin / dt);
    s.ImpulseIndexEnd = (long long)std::floor(s.TimeMax / dt) - 1;
    // At most a few turns of the circular time axis are plotted; a minimum far below zero keeps
    // the last of them.
    const long long maxCount = 4LL * N;
    if (s.ImpulseIndexEnd - s.ImpulseIndexOffset + 1 > maxCount)
        s.ImpulseIndexOffset = s.ImpulseIndexEnd - maxCount + 1;
    // A range shorter than one step can put the end before the start; the count is then 0 and no
    // curve is drawn.
    const long long count = std::max<long long>(0, s.ImpulseIndexEnd - s.ImpulseIndexOffset + 1);

    // 7. Samples.
    if (impulseMap)
        for (auto* c : {&w.Curve0, &w.Curve1, &w.Curve2, &w.Curve3})
            c->assign(std::size_t(std::max<long long>(count, N + 1)), 0.0);
    double dataMax = 0, dataMin = 1e12;
    bool anyPositive = false;
    const int row = w.ColumnLoop;
    for (long long k = 0; k < count; ++k) {
        // Folds the index into one period: with N = 1024, -21 reads sample 1003.
        const std::int32_t j = ImpulseWrap(s.ImpulseIndexOffset + k, N);
        const std::size_t kk = std::size_t(k);
        if (impulseMap) {
            w.Curve1[kk] = w.MapPerp.inside(row, j) ? w.MapPerp(row, j) : 0.0;
            w.Curve2[kk] = w.MapPar.inside(row, j) ? w.MapPar(row, j) : 0.0;
        }
        // Stored curves may hold fewer samples than the time range asks for.
        if (kk >= w.Curve1.size() || kk >= w.Curve2.size()) break;
        // Both curves set the limits whatever cboPol shows, so changing the polarisation does not
        // rescale the axis. The mean in Curve3 cannot exceed the larger of the two.
        for (double v : {w.Curve1[kk], w.Curve2[kk]}) {
            if (v > dataMax) dataMax = v;
            // The logarithmic minimum is taken from values above zero only.
            if (v > 0 && v < dataMin) dataMin = v, anyPositive = true;
        }
        if (impulseMap) w.Curve3[kk] = (w.Curve1[kk] + w.Curve2[kk]) / 2;
    }

    // 8. Intensity limits.
    const bool log = IsChecked(ip->OptLog);
    // An overlay keeps the limits of the drawing beneath it, so that the curves share one scale.
    // Otherwise a largest value of 3700 gives an automatic top of 10000 on the logarithmic scale
    // and 4000 on the linear one.
    if (!(over && s.limitsSet)) {
        s.IntensityMax =
            automatic(ip->cboYmax) ? ImpulseAutoMax(dataMax, log) : platform::BoxValue(TextOf(ip->cboYmax));
        s.IntensityMin = automatic(ip->cboYmin) ? ImpulseAutoMin(anyPositive ? dataMin : 0, log)
                                                : platform::BoxValue(TextOf(ip->cboYmin));
        s.limitsSet = true;
    }
    const double yMin = s.IntensityMin, yMax = s.IntensityMax;

    // 9. Time axis.
    double t1 = s.TimeMin, t2 = s.TimeMax, T = 0, span = 0, U = 0;
    // Works on the copies t1 and t2, since GridxStep takes references. T is the spacing of the
    // grid lines and U that of the labels; both are 0 for an unusable range.
    GridxStep(t1, t2, T, span, U);
    auto xOf = [&](double S) { return f.left + (f.right - f.left) * (S - s.TimeMin) / (s.TimeMax - s.TimeMin); };
    cv.ForeColor = platform::vbBlack;
    if (T > 0) {
        // Starts at the first multiple of T above the minimum: 12 with T = 5 gives floor(3.4) * 5
        // = 15. The end may lie one step past the maximum, where the frame test below drops it.
        const double from = numerics::RoundTo(std::floor(s.TimeMin / T + 1) * T, 2);
        const double to = numerics::RoundTo(std::floor(s.TimeMax / T + 1) * T, 2);
        // Multiplying by n avoids the rounding error of repeated addition; the cap bounds the
        // loop.
        for (long long n = 0; from + n * T <= to + T * 1e-9 && n < 10000; ++n) {
            const double S = from + n * T;
            const float x = float(xOf(S));
            if (float(f.left) <= x && x <= float(f.right))
                cv.Line(x, f.top, x, f.bottom + 100, S == s.TimeMin || S == s.TimeMax ? platform::vbBlack : kCyan);
        }
    }
    const bool white = IsChecked(w.mnuWhite);
    auto timeLabel = [&](double S, double shown) {
        const double x = xOf(S);
        cv.Line(x, f.bottom, x, f.bottom + 150, platform::vbBlack);
        const QString t = platform::PlainNumber(shown);
        const double tw = cv.TextWidth(t);
        if (white) {
            cv.FontBold = true;
            cv.FontSize = 12;
            cv.CurrentX = x - (tw / 2) / 7 * 12;
            cv.CurrentY = f.bottom + 150;
        } else {
            cv.CurrentX = x - tw / 2;
            cv.CurrentY = f.bottom + 200;
        }
        cv.Print(t);
    };
    if (U > 0) {
        const double from = numerics::RoundTo(std::floor(s.TimeMin / U + 1) * U, 3);
        const double to = numerics::RoundTo(std::floor(s.TimeMax / U + 1) * U, 3);
        // Labels within 2 % of either end are left out, because the end labels drawn afterwards
        // would run into them.
        const double lo = s.TimeMin + 0.02 * (s.TimeMax - s.TimeMin), hi = s.TimeMin + 0.98 * (s.TimeMax - s.TimeMin);
        for (long long n = 0; from + n * U <= to + U * 1e-9 && n < 10000; ++n) {
            const double S = from + n * U;
            if (lo <= S && S <= hi) timeLabel(S, numerics::RoundTo(S, 3));
        }
    }
    // The ends to the precision of the labels between them.
    const double endStep = U > 0 ? U : 0.001;
    // For a maximum of 499.99 and a label step of 100, AxisEndValue keeps one decimal, so the
    // label reads 500.
    timeLabel(s.TimeMin, AxisEndValue(s.TimeMin, endStep));
    timeLabel(s.TimeMax, AxisEndValue(s.TimeMax, endStep));
    {
        const QString title = QStringLiteral("Time (femtoseconds)");
        cv.CurrentX = (f.left + f.right) / 2 - cv.TextWidth(title) / 2;
        cv.CurrentY = f.bottom + 400;
        cv.Print(title);
    }

    // 10./11. Intensity axis.
    auto yOf = [&](double S) { return f.bottom - (f.bottom - f.top) * (S - yMin) / (yMax - yMin); };
    if (!log) {
        if (yMin < yMax) {
            const double J = ImpulseLinearStep(yMin, yMax);
            if (J > 0) {
                // Grid lines stand at multiples of J and labels at every second one, stopping a
                // tenth of a step short of the top. For limits 0 and 4000, J is 500: lines run
                // from 500 to 3500, and labels stand at 1000, 2000 and 3000 besides the two ends.
                for (long long n = 1; n * J <= yMax - 0.1 * J && n < 10000; ++n) {
                    const double S = n * J;
                    if (yMin < S && S < yMax) cv.Line(f.left - 20, yOf(S), f.right, yOf(S), kCyan);
                }
                for (long long n = 0; 2 * n * J <= yMax - 0.1 * J && n < 10000; ++n) {
                    const double S = 2 * n * J;
                    if (!(yMin < S && S < yMax)) continue;
                    const QString t = yMax <= 1  ? TickLabelText(S, 6)
                                      : yMax < 5 ? TickLabelText(S, 4)
                                                 : platform::PlainNumber(S);
                    cv.ForeColor = platform::vbBlack;
                    printLimit(cv, S, t, f.left, yOf(S) - 100);
                }
            }
        }
        printLimit(cv, yMax, platform::PlainNumber(yMax), f.left, f.top - 100);
        printLimit(cv, yMin, platform::PlainNumber(yMin), f.left, f.bottom - 100);
    } else if (yMin != yMax && yMin > 0 && yMax > 0) {
        // Whole exponents to draw. The offsets absorb the slight error of ImpulseLg at exact
        // powers of ten: limits 1E-3 and 1E4 give L = -3 and M = 3, so the step is 2 and lines
        // stand at exponents -3, -1, 1 and 3.
        const int L = int(std::floor(ImpulseLg(yMin) + 0.99999));
        const int M = int(std::floor(ImpulseLg(yMax) - 0.999));
        int step = int(std::floor((M - L) / 5.0)) + 1;
        // A step of 0 would never end the loop. A negative step, from a maximum far below the
        // minimum, counts downwards.
        if (step == 0) step = 1;
        for (int S = L; step > 0 ? S <= M + 1 : S >= M + 1; S += step) {
            const double y = f.bottom + (f.top - f.bottom) * std::log(std::pow(10.0, S) / yMin) / std::log(yMax / yMin);
            cv.Line(f.left, y, f.right, y, kCyan);
            cv.ForeColor = platform::vbBlack;
            cv.CurrentX = f.left - 750;
            cv.CurrentY = y - 100;
            cv.Print(platform::Scientific(std::pow(10.0, S)));
        }
    }

    // 12./13. Scale mode and times.
    const int mode = log ? 2 : 1;
    s.ReadoutReady = 1;
    if (impulseMap) {
        // Times use the unwrapped index, so entry k matches the sample stored at k in the other
        // curves.
        for (long long k = 0; k < count; ++k) w.Curve0[std::size_t(k)] = double(k + s.ImpulseIndexOffset) * dt;
    } else {
        // Shifts a time axis centred on N / 2 so that entry 0 falls on the sample at or just
        // before TimeMin: with N = 1024, dt = 0.5 and a minimum of -10, W is 492 and the first
        // time is 246 - 256 = -10.
        const double W = std::floor((N * dt / 2 + s.TimeMin) / dt);
        w.Curve0.assign(std::size_t(std::max<long long>(count, N)), 0.0);
        for (std::size_t k = 0; k < w.Curve0.size(); ++k) w.Curve0[k] = (double(k) + W) * dt - N * dt / 2;
    }

    // 14. Series and legend.
    const QString pol = TextOf(ip->cboPol);
    const bool q = !impulseMap;
    // Draws one curve and its legend entry below the time axis. The legend offsets are fixed, so a
    // name keeps its place when other curves are not shown.
    auto series = [&](const std::vector<double>& v, long colour, double legendX, const QString& name) {
        cv.ForeColor = colour;
        ImpulsePolyline(cv, w.Curve0, v, s.ImpulseIndexOffset, s.ImpulseIndexEnd, f, s.TimeMin, s.TimeMax, yMin, yMax,
                        mode);
        cv.Line(f.left + legendX, f.bottom + 550, f.left + legendX + 400, f.bottom + 550, colour);
        cv.ForeColor = platform::vbBlack;
        cv.CurrentX = f.left + legendX + 500;
        cv.CurrentY = f.bottom + 450;
        cv.Print(name);
    };
    long mainColour = platform::vbRed, companion = platform::vbBlue;
    if (over) {
        // LineColour reports its main colour through the main window's drawing colour, which is
        // saved here and put back.
        const long keep = w.canvas().ForeColor;
        LineColour(w);
        mainColour = w.canvas().ForeColor;
        companion = w.CurveColour;
        w.canvas().ForeColor = keep;
    }
    // Drawn from back to front, with the perpendicular curve last and on top. A typed text that
    // matches none of the five names draws no curve.
    if (pol == QLatin1String("All 3") || pol == QLatin1String("Unpolarised"))
        series(w.Curve3, platform::vbBlack, 4000, q ? QStringLiteral("Qabs") : QStringLiteral("Unpolarised"));
    if (pol == QLatin1String("All 3") || pol == QLatin1String("Parallel") || pol == QLatin1String("Both"))
        series(w.Curve2, companion, 2000, q ? QStringLiteral("Qsca") : QStringLiteral("Parallel"));
    if (pol == QLatin1String("All 3") || pol == QLatin1String("Perpendicular") || pol == QLatin1String("Both"))
        series(w.Curve1, mainColour, 0, q ? QStringLiteral("Qext") : QStringLiteral("Perpendicular"));

    // 15.
    cv.Box(f.left, f.top, f.right, f.bottom, platform::vbBlack);
    cv.ForeColor = platform::vbBlack;
    w.ErrorFlag = 0;
    ip->surface->update();
}

// Marks the sample nearest to a click and prints its time and two intensities. m1 is moved onto
// the sample once the first checks pass; a click outside the plot leaves it as it was.
void InversePlot(app::MainWindow& w, float& m1, float m2)
{
    ImpulsePlotWindow* ip = ImpulsePlot(w);
    const ImpulseGraphState& s = ip->state;
    if (!(s.FrameLeft <= m1 && m1 <= s.FrameRight && s.FrameTop <= m2 && m2 <= s.FrameBottom) || s.ReadoutReady != 1)
        return;
    const double dt = w.TimeStep;
    if (!(dt > 0) || s.TimeMax == s.TimeMin) return;
    double t = s.TimeMin + (m1 - s.FrameLeft) * (s.TimeMax - s.TimeMin) / (s.FrameRight - s.FrameLeft);
    // Rounds to the nearest sample: with dt = 0.5, a click at 12.3 gives floor(25.1) = 25, that is
    // 12.5.
    const long long i = (long long)std::floor(t / dt + 0.5);
    t = double(i) * dt;
    m1 = float(s.FrameLeft + (s.FrameRight - s.FrameLeft) * (t - s.TimeMin) / (s.TimeMax - s.TimeMin));
    // The sample read is one of those drawn; a snap past either end reads nothing.
    const long long k = i - s.ImpulseIndexOffset;
    // k counts from the first plotted sample, as the curves do. The size test covers curves
    // shorter than the plotted range.
    if (k < 0 || k > s.ImpulseIndexEnd - s.ImpulseIndexOffset ||
        k >= (long long)std::min(w.Curve1.size(), w.Curve2.size()))
        return;
    platform::Canvas& cv = ip->canvas();
    cv.ForeColor = platform::vbBlack;
    // Three lines of text, 200 twips apart, to the right of the marker line.
    cv.CurrentX = m1 + 100;
    cv.CurrentY = m2;
    cv.Print(QStringLiteral("Time = ") + platform::Str(numerics::RoundTo(t, 2)) + QStringLiteral(" fs"));
    cv.CurrentX = m1 + 100;
    cv.CurrentY = m2 + 200;
    cv.Print(QStringLiteral("Intensity 1 = ") + platform::Scientific(w.Curve1[std::size_t(k)]));
    cv.CurrentX = m1 + 100;
    cv.CurrentY = m2 + 400;
    cv.Print(QStringLiteral("Intensity 2 = ") + platform::Scientific(w.Curve2[std::size_t(k)]));
    cv.DrawStyle = platform::vbDot;
    cv.Line(m1, s.FrameTop, m1, s.FrameBottom, platform::vbRed);
    cv.ForeColor = platform::vbBlack;
    // Back to solid, so that the dotted style stays with the marker line.
    cv.DrawStyle = platform::vbSolid;
    ip->surface->update();
}

}  // namespace graph
