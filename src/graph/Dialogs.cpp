// The display-option dialogs, the line-colour palette and the polar-plot zoom dialog: their
// controls with captions, start values and places (twips, 15 to the pixel).
#include "graph/Dialogs.h"
#include "graph/Graph.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace graph {

namespace {

// Integer division by this drops the fraction, so a width of 1215 gives 81 pixels and 2508 gives
// 167, not 167.2.
constexpr int TwipsPerPixel = 15;

// Returns the pointer it was given, so creating, naming and placing a control fit in one
// expression that keeps the control's own type. All four measures are in twips and are converted
// one by one.
template <class W>
W* place(W* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
    return control;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height = 255)
{
    return place(new QLabel(caption, parent), name, left, top, width, height);
}

// The start value is text, not a number; the OK handlers parse and check it when the dialog is
// accepted.
QLineEdit* box(QWidget* parent, const char* name, const QString& start, int left, int top, int width = 1000,
               int height = 315)
{
    auto* e = place(new QLineEdit(start, parent), name, left, top, width, height);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* b = place(new QPushButton(caption, parent), name, left, top, 1215, 375);
    // Qt makes push buttons in a dialog auto-default, so the one with the focus would take over
    // Enter. With that off, Enter stays with the button marked by setDefault.
    b->setAutoDefault(false);
    return b;
}

// Fixed border, no minimise or maximise button.
void fixedDialog(QDialog* d, const char* name, const QString& caption, int width, int height)
{
    d->setObjectName(QString::fromLatin1(name));
    d->setWindowTitle(caption);
    // This replaces the whole set of flags, so Qt::Dialog has to be among them: without a window
    // type, a dialog with a parent would become a plain child widget inside it.
    d->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setFixedSize(width / TwipsPerPixel, height / TwipsPerPixel);
}

// Position and width are in twips, but the height of 2 is already in pixels and is not converted.
QFrame* line(QWidget* parent, int left, int top, int width)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, 2);
    return f;
}

}  // namespace

void SettingsDialog::showEvent(QShowEvent* event)
{
    // The pointer stays null in a subclass that names no button, and then the default is left as
    // it is.
    if (enterButton) enterButton->setDefault(true);
    QDialog::showEvent(event);
}

dlogAverage::dlogAverage(QWidget* parent) : SettingsDialog(parent)
{
    fixedDialog(this, "dlogAverage", QStringLiteral("Average"), 2760, 1140);
    txtAverage = box(this, "txtAverage", QStringLiteral("5"), 240, 330, 1000);
    // The dialog gives the box no caption: its tool tip says what the number is.
    txtAverage->setToolTip(
        QStringLiteral("Width of the running average, in units of the x axis (degrees on angle "
                       "graphs)"));
    OKButton = button(this, "OKButton", QStringLiteral("OK"), 1380, 300);
    // The constructor itself marks no default button; showEvent does so through this pointer when
    // the dialog opens.
    enterButton = OKButton;
}

// Shared by both incident dialogs, so one OK rule can read the same members in either. Captions
// sit 40 twips below their boxes, which centres a 17-pixel label on a 21-pixel box. With top = 240
// the intensity box is at 16 pixels and the distance box at 720 twips, or 48 pixels.
void IncidentDialog::addIncidentBoxes(int top)
{
    Label2 = label(this, "Label2", QStringLiteral("Incident intensity (Watts/sq m)"), 240, top + 40, 4200);
    txtIncidentPD = box(this, "txtIncidentPD", QStringLiteral("1"), 5640, top);
    Label1 = label(this, "Label1", QStringLiteral("Distance of measurement from scattering sphere (m)"), 240, top + 520,
                   5200);
    txtDistance = box(this, "txtDistance", QStringLiteral("1"), 5640, top + 480);
}

dlogIncident::dlogIncident(QWidget* parent) : IncidentDialog(parent)
{
    // The start values of 1 set by addIncidentBoxes are also what Cancel puts back before it runs
    // the OK rule.
    fixedDialog(this, "dlogIncident", QStringLiteral("Calculation of Watts/sq m "), 6960, 1980);
    addIncidentBoxes(240);
    OKButton = button(this, "OKButton", QStringLiteral("OK"), 1920, 1320);
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"), 3600, 1320);
    OKButton->setDefault(true);
    enterButton = OKButton;
}

dlogIntensity::dlogIntensity(QWidget* parent) : IncidentDialog(parent)
{
    setObjectName(QStringLiteral("dlogIntensity"));
    setWindowTitle(QStringLiteral("Select units for \"intensity\""));
    // Only the starting size is set here, 464 by 208 pixels; unlike fixedDialog, this leaves the
    // window resizable.
    resize(6960 / TwipsPerPixel, 3120 / TwipsPerPixel);
    optStheta2 = place(new QRadioButton(QStringLiteral("|S(0)|") + QLatin1Char(' ') + QChar(0xB2), this), "optStheta2",
                       240, 240, 2400, 300);
    optStheta2->setToolTip(
        QStringLiteral("This plots the square of the magnitude of the amplitude scattering function"));
    optStheta = place(new QRadioButton(QStringLiteral("|S(0)|"), this), "optStheta", 240, 600, 2400, 300);
    optStheta->setToolTip(QStringLiteral("Amplitude scattering function"));
    optWatts = place(new QRadioButton(QStringLiteral("Watts/sq.m."), this), "optWatts", 240, 960, 2400, 300);
    // Radio buttons with the same parent exclude one another, so checking this one leaves the
    // other two units off. The incident boxes below are checked on OK only when optWatts is
    // chosen.
    optStheta2->setChecked(true);
    optMono = place(new QRadioButton(this), "optMono", 0, 0, 0, 0);
    // Without this the button would join the exclusive group of its siblings, and checking it
    // would clear the chosen unit.
    optMono->setAutoExclusive(false);
    optMono->hide();
    line(this, 120, 1440, 6720);
    addIncidentBoxes(1620);
    OKButton = button(this, "OKButton", QStringLiteral("OK"), 5400, 240);
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"), 5400, 720);
    OKButton->setDefault(true);
    enterButton = OKButton;
}

dlogPlotColour::dlogPlotColour(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogPlotColour");
    setWindowTitle(QStringLiteral("Select plot line colour"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(2508 / 15, 2616 / 15);
    // Button index by grid row (top to bottom) and column (left to right).
    static const int grid[7][7] = {
        {0, 1, 2, 3, 4, 5, 6},        {23, 24, 25, 26, 27, 28, 7},  {22, 32, 33, 43, 36, 30, 8},
        {21, 40, 29, 44, 37, 31, 9},  {20, 41, 35, 38, 39, 45, 10}, {19, 34, 42, 46, 47, 48, 11},
        {18, 17, 16, 15, 14, 13, 12},
    };
    // The grid holds each index from 0 to 48 exactly once, so the loop replaces every null. The
    // slots must exist first because the grid order is not ascending.
    cmdColour.assign(49, nullptr);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            // The index follows the grid, not the reading order: row 1, column 6 is button 7,
            // placed at x = 1800 / 15 = 120 and y = 480 / 15 = 32 pixels.
            const int index = grid[row][col];
            auto* b = new QPushButton(this);
            b->setObjectName(QStringLiteral("cmdColour%1").arg(index));
            // A pixel of the dialog's face between neighbouring colours.
            b->setGeometry((360 + 240 * col) / 15, (240 + 240 * row) / 15, 225 / 15, 225 / 15);
            // Red is in the lowest byte, then green, then blue: a value of 0x0000FF becomes
            // rgb(255,0,0).
            const long c = graph::PaletteColour(index);
            b->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                                 .arg(c & 0xFF)
                                 .arg((c >> 8) & 0xFF)
                                 .arg((c >> 16) & 0xFF));
            b->setAutoDefault(false);
            cmdColour[std::size_t(index)] = b;
            // The index is captured by value, so each button keeps its own after the loop has
            // moved on.
            connect(b, &QPushButton::clicked, this, [this, index] { cmdColour_Click(index); });
        }
    }
    txtIndex = new QLineEdit(this);
    txtIndex->setObjectName("txtIndex");
    txtIndex->hide();
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(600 / 15, 2160 / 15, 1215 / 15, 375 / 15);
    OKButton->setDefault(true);
}

void dlogPlotColour::Form_Load()
{
    loaded = true;
    // Going through the click handler fills txtIndex as a real click would, so pressing OK at once
    // gives 17, the second button of the bottom row.
    cmdColour_Click(17);
}

void dlogPlotColour::cmdColour_Click(int index)
{
    // The limits match the 49 entries of cmdColour; any other index leaves the earlier choice in
    // txtIndex.
    if (index < 0 || index > 48) return;
    txtIndex->setText(QString::number(index));
    cmdColour[std::size_t(index)]->setFlat(true);
    cmdColour[std::size_t(index)]->setProperty("flatLook", true);
    OKButton->setDefault(true);
}

dlogTwoAngle::dlogTwoAngle(QWidget* parent) : SettingsDialog(parent)
{
    fixedDialog(this, "dlogTwoAngle", QStringLiteral("Two angle calculation"), 6600, 4200);
    struct Group {
        const char* caption;
        const char* name;
        // Addresses of the dialog's own members, so the loop below can store each new box in its
        // named field. A null entry means the group has no such box: the angle ranges have no step
        // size.
        QLineEdit** boxes[3];
        const char* names[3];
        const char* starts[3];
    };
    const Group groups[] = {
        {"Angle range 1",
         "lblAngle1",
         {&txtAngle1min, &txtAngle1max, nullptr},
         {"txtAngle1min", "txtAngle1max", nullptr},
         {"3", "5.5", nullptr}},
        {"Angle range 2",
         "lblAngle2",
         {&txtAngle2min, &txtAngle2max, nullptr},
         {"txtAngle2min", "txtAngle2max", nullptr},
         {"5.5", "10.5", nullptr}},
        {"Refractive index",
         "lblRI",
         {&txtRImin, &txtRImax, &txtRIstep},
         {"txtRImin", "txtRImax", "txtRIstep"},
         {"1.3", "1.4", "0.025"}},
        {"Radius", "lblRadius", {&txtRmin, &txtRmax, &txtRstep}, {"txtRmin", "txtRmax", "txtRstep"}, {"2", "3", "0.5"}},
    };
    static const char* const headings[3] = {"Minimum", "Maximum", "Step size"};
    // Each group takes 780 twips, so the groups start at 120, 900, 1680 and 2460. The loop leaves
    // top at 3240, which puts the buttons at 3360.
    int top = 120;
    for (const Group& g : groups) {
        label(this, g.name, QString::fromLatin1(g.caption), 240, top + 300, 1800);
        for (int k = 0; k < 3; ++k) {
            if (!g.boxes[k]) continue;
            // The columns start at 2160, 3480 and 4800 twips for minimum, maximum and step size.
            const int left = 2160 + 1320 * k;
            // The heading also serves as the object name, so these names repeat from group to
            // group and do not identify a single label.
            label(this, headings[k], QString::fromLatin1(headings[k]), left, top, 1200);
            *g.boxes[k] = box(this, g.names[k], QString::fromLatin1(g.starts[k]), left, top + 260, 1100);
        }
        top += 780;
    }
    OKButton = button(this, "OKButton", QStringLiteral("OK"), 1800, top + 120);
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"), 3480, top + 120);
    OKButton->setDefault(true);
    enterButton = OKButton;
}

dlogZoom::dlogZoom(QWidget* parent) : QDialog(parent)
{
    fixedDialog(this, "dlogZoom", QStringLiteral("Zoom"), 3960, 2076);
    move(2760 / TwipsPerPixel, 3756 / TwipsPerPixel);
    OKButton = button(this, "OKButton", QStringLiteral("OK"), 2520, 240);
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"), 2520, 840);
    Label1 = label(this, "Label1", QStringLiteral("x0"), 800, 400, 252, 252);
    cboX0 = place(new QComboBox(this), "cboX0", 1080, 360, 1092, 288);
    Label2 = label(this, "Label2", QStringLiteral("y0"), 800, 1000, 252, 252);
    cboY0 = place(new QComboBox(this), "cboY0", 1080, 960, 1092, 288);
    Label3 = label(this, "Label3", QStringLiteral("r0"), 800, 1600, 252, 252);
    cboR0 = place(new QComboBox(this), "cboR0", 1080, 1560, 1092, 288);
    // No entries are added here; being editable, the lists also take a typed value.
    for (QComboBox* c : {cboX0, cboY0, cboR0}) c->setEditable(true);
}

// Each dialog belongs to `parent`, which deletes it, so the pointers in `s` are valid only as long
// as the parent lives. Run this before connectDisplayDialogs, which skips a dialog whose pointer
// is still null and would leave its buttons without handlers.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogAverage = new graph::dlogAverage(parent);
    s.dlogAverage->hide();
    s.dlogIncident = new graph::dlogIncident(parent);
    s.dlogIncident->hide();
    s.dlogIntensity = new graph::dlogIntensity(parent);
    s.dlogIntensity->hide();
    s.dlogPlotColour = new graph::dlogPlotColour(parent);
    s.dlogPlotColour->hide();
    s.dlogTwoAngle = new graph::dlogTwoAngle(parent);
    s.dlogTwoAngle->hide();
    s.dlogZoom = new graph::dlogZoom(parent);
    s.dlogZoom->hide();
}

}  // namespace graph
