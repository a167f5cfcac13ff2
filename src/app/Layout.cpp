// The band of controls above the graph (y 0 to 2800 twips): every control the default graph
// needs gets its place, its caption and its frame, in columns from left to right:
// the sphere, the light, the graph and method with the run buttons, the "Information" frame,
// the angle scale and horizontal scale, the intensity scale and polarisation, and the program
// buttons. The frames are drawn behind the controls they group. A display too narrow for these
// columns side by side (below 1600 pixels) gets a compact band in a smaller type: the angle and
// intensity scales one above the other, the horizontal scale below the sphere and the
// polarisation below the program buttons.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "app/App.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Canvas.h"
#include "selection/GraphFamily.h"

namespace app {

namespace {

// Places in canvas twips, also for a control that lives inside a frame.
void place(QWidget* c, double left, double top, double width, double height)
{
    platform::placeTwips(c, left, top, width, height);
    if (QWidget* p = c->parentWidget(); p && p->parentWidget() && p->inherits("QGroupBox"))
        c->move(c->pos() - p->pos());
}

void put(QWidget* c, double left, double top, double width, double height, bool show = true)
{
    if (!c) return;
    place(c, left, top, width, height);
    if (show) c->show();
}

void frame(QGroupBox* f, const QString& title, double left, double top, double width, double height)
{
    if (!f) return;
    if (f->title().isEmpty()) f->setTitle(title);
    put(f, left, top, width, height);
    f->lower();
}

void caption(QLabel* l, const QString& text, double left, double top, double width)
{
    if (!l) return;
    if (l->text().isEmpty()) l->setText(text);
    put(l, left, top, width, 250);
}

// A caption no other code addresses: created here, a child of the drawing surface.
QLabel* newCaption(MainWindow& w, const QString& name, const QString& text, double left, double top, double width)
{
    auto* l = new QLabel(text, w.canvasWidget);
    l->setObjectName(name);
    put(l, left, top, width, 250);
    return l;
}

QGroupBox* newFrame(MainWindow& w, const QString& name, const QString& title, double left, double top, double width,
                    double height)
{
    auto* f = new QGroupBox(title, w.canvasWidget);
    f->setObjectName(name);
    put(f, left, top, width, height);
    f->lower();
    return f;
}

// The controls a frame groups become its children, so that they are seen only while the frame
// is (the graph set-up shows and hides whole frames); each keeps its place and its own
// visibility.
void adopt(QGroupBox* f, std::initializer_list<QWidget*> controls)
{
    if (!f) return;
    for (QWidget* c : controls) {
        if (!c || c->parentWidget() == f) continue;
        const bool hidden = c->isHidden();
        const QRect g = c->geometry();
        c->setParent(f);
        c->setGeometry(g.translated(-f->pos()));
        c->setVisible(!hidden);
    }
}

bool compactBand(const MainWindow& w)
{
    const double widthTwips = displaySize().width() * platform::TwipsPerPixel;
    return w.canvasWidget && widthTwips < 24000;
}

QLabel* layoutLabel(MainWindow& w, const char* name)
{
    return w.canvasWidget ? w.canvasWidget->findChild<QLabel*>(QLatin1String(name)) : nullptr;
}

// Rows of the sphere frame; a swept range (minimum, maximum, steps) takes the first three.
constexpr double kSphereCaption = 180, kSphereBox = 2500, kSphereBoxWidth = 850;
constexpr double kSphereCaptionWidth = kSphereBox - kSphereCaption - 20;
constexpr double kRangeRows[] = {280, 600, 920, 1240, 1560};
constexpr double kRangePitch = kRangeRows[1] - kRangeRows[0];
// The sphere frame's height, the row of the size options and that of the distribution boxes
// when the frame holds one radius; the colour controls below the frame.
constexpr double kSphereFrameHeight = 1880, kSizeRow = 1190, kDistRow = 1520;
constexpr double kColourRows[] = {1950, 2330};

// The distribution boxes in one row: the kind, the standard deviation with its caption and N
// with its caption.
void placeDistributionRow(MainWindow& w, double row)
{
    constexpr double hl = 315;
    if (w.cboDistrib) place(w.cboDistrib, 180, row, 1500, hl);
    if (w.Label11) place(w.Label11, 1720, row + 30, 960, 250);
    if (w.cboSD) place(w.cboSD, 2700, row, 640, hl);
    if (w.Label13) place(w.Label13, 3380, row + 30, 230, 250);
    if (w.cboN) place(w.cboN, 3640, row, 650, hl);
}

// The colour controls under the sphere frame, lowered by `drop` twips when the frame grows.
void placeColourRows(MainWindow& w, double drop)
{
    for (auto [c, row] : {std::pair<QWidget*, double>{w.Label18, kColourRows[0] + 30},
                          {w.cboBright, kColourRows[0]},
                          {w.Label26, kColourRows[1] + 30},
                          {w.cboLee, kColourRows[1]}})
        if (c) c->move(c->x(), platform::Canvas::toPixel(row + drop));
}
// The sphere's index boxes under their captions "Real" and "Imaginary", each wide enough for
// an index of two whole digits and six decimals, or for the scientific form; the caption of the
// pair beside them takes two lines.
constexpr double kRealBox = 2020, kRealWidth = 1120, kImagBox = 3170, kImagWidth = 1120;
constexpr double kIndexCaptions = 620, kIndexBoxes = 840;

void placeSphereIndexRow(MainWindow& w)
{
    if (w.Label9) place(w.Label9, kRealBox, kIndexCaptions, kRealWidth, 220);
    if (w.Label10) place(w.Label10, kImagBox, kIndexCaptions, kImagWidth, 220);
    if (w.Label8) {
        w.Label8->setWordWrap(true);
        place(w.Label8, kSphereCaption, kIndexBoxes - 100, kRealBox - kSphereCaption - 40, 440);
    }
    if (w.txtRefractReal) place(w.txtRefractReal, kRealBox, kIndexBoxes, kRealWidth, 300);
    if (w.txtRefractImag) place(w.txtRefractImag, kImagBox, kIndexBoxes, kImagWidth, 300);
}

// The height of the time axis where its two rows stand in the horizontal scale's width: it
// ends above the colour scale's labels of the maps.
constexpr double kTimeAxisHeight = 800;

// The rows of the second range, in the frame's own twips: minimum, maximum, steps and a fixed
// part one below the other in the sphere frame's place, or, as the time axis, minimum and
// maximum in the horizontal scale's place (one row when it is wide enough, else two), where the
// row captions carry the unit. Only a change between the two is placed.
void secondRangeRows(MainWindow& w, bool timeAxis)
{
    if (w.Frame9->property("orvalisTimeAxis").toBool() == timeAxis) return;
    w.Frame9->setProperty("orvalisTimeAxis", timeAxis);
    QLabel* minCaption = layoutLabel(w, "lblLayoutF9min");
    QLabel* maxCaption = layoutLabel(w, "lblLayoutF9max");
    const auto at = [](QWidget* c, double left, double top, double width, double height) {
        if (c) platform::placeTwips(c, left, top, width, height);
    };
    constexpr double h = 300, caption = kSphereCaption - 60, box = kSphereBox - 60;
    if (!timeAxis) {
        at(minCaption, caption, kRangeRows[0] + 30, kSphereCaptionWidth, 250);
        at(w.txtF9_min, box, kRangeRows[0], kSphereBoxWidth, h);
        at(maxCaption, caption, kRangeRows[1] + 30, kSphereCaptionWidth, 250);
        at(w.txtF9_max, box, kRangeRows[1], kSphereBoxWidth, h);
        at(w.Label32, 1940, 20, 2280, 250);
        if (minCaption) minCaption->setText("Minimum");
        if (maxCaption) maxCaption->setText("Maximum");
        return;
    }
    const double width = w.Frame8 ? w.Frame8->width() * platform::TwipsPerPixel : 0;
    if (width >= 3200) {
        // One row each, the boxes wide enough for a time of five whole digits and two decimals
        // shown whole, clear of their captions (the frame grows to hold the second row).
        at(minCaption, 120, 220, 900, 250);
        at(w.txtF9_min, 1080, 205, 1500, 270);
        at(maxCaption, 120, 505, 900, 250);
        at(w.txtF9_max, 1080, 490, 1500, 270);
    } else {
        // The boxes as wide as the frame leaves them: a time of four whole digits and two
        // decimals shows whole.
        at(minCaption, 60, 260, 620, 250);
        at(w.txtF9_min, 740, 230, 740, 280);
        at(maxCaption, 60, 560, 620, 250);
        at(w.txtF9_max, 740, 530, 740, 280);
    }
    // "Time (femtoseconds)" is said by the row captions: the title row has no room for it.
    at(w.Label32, 0, 0, 0, 0);
    if (minCaption) minCaption->setText("Min (fs)");
    if (maxCaption) maxCaption->setText("Max (fs)");
}

}  // namespace

void layoutMainWindow(MainWindow& w)
{
    constexpr double row1 = 300, row2 = 680, row3 = 1060, row4 = 1440, h = 300, hl = 315;
    const bool compact = compactBand(w);
    // A display of 1920 pixels or more has room for a wider "Information" frame: the columns to
    // its right move with it.
    const double wide = !compact && displaySize().width() >= 1920 ? 500 : 0;
    if (compact && w.canvasWidget) {
        QFont f = w.canvasWidget->font();
        f.setPointSizeF(f.pointSizeF() * 0.82);
        w.canvasWidget->setFont(f);
    }

    // Sphere: radius, refractive index of the sphere, mono- or polydisperse.
    frame(w.Frame3, "Particle size", 60, 0, 4300, kSphereFrameHeight);
    if (w.Label7 && w.Label7->text().isEmpty()) w.Label7->setText("Radius (" + kMicro + "m)");
    put(w.Label7, 180, row1 + 30, 2200, 250);
    put(w.txtRadius, 2500, row1, 1000, h);
    // The sphere's index: "Real" and "Imaginary" above their boxes, the caption of the pair
    // beside them; the rows below move down by the height of the small captions.
    if (w.Label9 && w.Label9->text().isEmpty()) w.Label9->setText("Real");
    if (w.Label10 && w.Label10->text().isEmpty()) w.Label10->setText("Imaginary");
    if (w.Label8 && w.Label8->text().isEmpty()) w.Label8->setText("Refractive index (sphere)");
    placeSphereIndexRow(w);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.Label9, w.Label10, w.Label8, w.txtRefractReal, w.txtRefractImag})
        if (c) c->show();
    if (w.optMono && w.optMono->text().isEmpty()) w.optMono->setText("Monodisperse");
    if (w.optDisp && w.optDisp->text().isEmpty()) w.optDisp->setText("Disperse");
    if (w.optMono && w.optDisp && !w.optMono->group()) {
        // The two options are a group of their own (every option shares the drawing surface).
        auto* group = new QButtonGroup(&w);
        for (QRadioButton* b : {w.optMono, w.optDisp}) {
            b->setAutoExclusive(false);
            group->addButton(b);
        }
    }
    // A single sphere size until the user asks for a distribution.
    if (w.optMono && w.optDisp && !w.optMono->isChecked() && !w.optDisp->isChecked()) w.optMono->setChecked(true);
    put(w.optMono, 180, kSizeRow, 1900, h);
    put(w.optDisp, 2150, kSizeRow, 1900, h);
    // The distribution boxes: start-up hides them while the sphere is monodisperse.
    if (w.Label11 && w.Label11->text().isEmpty()) w.Label11->setText("Std Dev %");
    if (w.Label13 && w.Label13->text().isEmpty()) w.Label13->setText("N");
    for (QWidget* c : std::initializer_list<QWidget*>{w.cboDistrib, w.Label11, w.cboSD, w.Label13, w.cboN})
        if (c) c->hide();
    placeDistributionRow(w, kDistRow);
    // A swept range of the sphere (Lee diagrams): maximum and number of steps below the minimum.
    put(w.Label24, kSphereCaption, kRangeRows[1] + 30, kSphereCaptionWidth, 250, false);
    put(w.txtRmax, kSphereBox, kRangeRows[1], kSphereBoxWidth, h, false);
    put(w.Label25, kSphereCaption, kRangeRows[2] + 30, kSphereCaptionWidth, 250, false);
    put(w.txtRstep, kSphereBox, kRangeRows[2], kSphereBoxWidth, h, false);

    // Light: wavelength, medium, number of wavelengths, and the fixed scattering angle of the
    // sweeps over size, wavelength or index.
    constexpr double lightCaption = 4540, lightBox = 7000, lightBoxWidth = 1000, lightRight = 8200;
    constexpr double lightCaptionWidth = lightBox - lightCaption - 30;
    newFrame(w, "fraLayoutLight", "Light", 4450, 0, lightRight - 4450, 1880);
    if (w.Label6 && w.Label6->text().isEmpty()) w.Label6->setText("Wavelength (" + kMicro + "m) in vacuo");
    put(w.Label6, lightCaption, row1 + 30, lightCaptionWidth, 250);
    put(w.txtLambda, lightBox, row1, lightBoxWidth, h);
    caption(w.Label14, "Refractive index (medium)", lightCaption, row2 + 30, lightCaptionWidth);
    put(w.txtRefractMedium, lightBox, row2, lightBoxWidth, h);
    caption(w.Label27, "Number of wavelengths", lightCaption, row3 + 30, lightCaptionWidth);
    put(w.cboWave, lightBox, row3, lightBoxWidth, hl);
    put(w.Label19, lightCaption, row4 + 30, lightCaptionWidth, 250, false);
    put(w.txtAngle, lightBox, row4, lightBoxWidth, h, false);
    // The colour swatch of the wavelength beside its box, and the light source below the frame.
    if (w.Label4) place(w.Label4, lightBox + lightBoxWidth + 40, row1, 110, h);
    if (auto* source = w.canvasWidget ? w.canvasWidget->findChild<QGroupBox*>("fraLightSource") : nullptr)
        place(source, 4450, 1950, lightRight - 4450, 600);
    put(w.optPoint, lightCaption, 2200, 1800, h, false);
    put(w.optSun, 6500, 2200, 1600, h, false);
    // The radius of the size sample being computed, shown during a distribution run, below the
    // light source where no caption lies.
    put(w.lblRadiusDisp, lightCaption, 2570, 2535, 240, false);

    // Graph type and method, and the run buttons below them.
    constexpr double graphLeft = 8280, graphRight = 11700, graphIn = graphLeft + 120;
    newFrame(w, "fraLayoutGraph", "Graph", graphLeft, 0, graphRight - graphLeft, 1880);
    put(w.cboGraph, graphLeft + 60, row1, graphRight - 60 - graphLeft - 60, hl);
    // The method list as wide as the graph list; the Debye term of the Debye method below it
    // (the surface-wave limits, which take that row, belong to another method).
    put(w.cboType, graphLeft + 60, row2, graphRight - 60 - graphLeft - 60, hl);
    put(w.cboRays, graphRight - 120 - 900, row3, 900, hl, false);
    // The surface-wave series limits under their caption, and the amplitude factor beside them.
    put(w.lblQminQmax, graphIn, row3 + 30, 2000, 250, false);
    put(w.cboQmin, graphIn, row4, 900, hl, false);
    put(w.cboQmax, graphIn + 1000, row4, 900, hl, false);
    put(w.lblSWFactor, graphIn + 2000, row4 + 30, 560, 250, false);
    put(w.txtSWAmp, graphRight - 120 - 600, row4, 600, h, false);
    constexpr double button = (graphRight - graphLeft - 100) / 2;
    put(w.cmdNewPlot, graphLeft, 1950, button, 375, false);
    put(w.cmdOverPlot, graphRight - button, 1950, button, 375, false);
    put(w.cmdReplot, graphLeft, 2380, button, 375, false);
    put(w.cmdStop, graphRight - button, 2380, button, 375, false);

    // The colour controls of the colour graphs and maps, below the sphere frame (beside the
    // horizontal scale in the compact band).
    const double colourCaption = compact ? 1620 : 180, colourBox = compact ? 2850 : 1550;
    const double colourBoxWidth = compact ? 1500 : 1600;
    put(w.Label18, colourCaption, kColourRows[0] + 30, colourBox - colourCaption - 50, 250, false);
    put(w.cboBright, colourBox, kColourRows[0], colourBoxWidth, hl, false);
    put(w.Label26, colourCaption, kColourRows[1] + 30, colourBox - colourCaption - 50, 250, false);
    put(w.cboLee, colourBox, kColourRows[1], colourBoxWidth, hl, false);

    // "Information" (start-up sets its left edge by the display width): what is being computed.
    const double infoWidth = compact ? 3200 : 3500 + wide;
    frame(w.Frame6, "Information", 11760, 0, infoWidth, 1800);
    for (QLabel* l : {w.lblSphere, w.lblRI_Medium, w.lblDebyeRays})
        if (l) l->show();
    // Progress: the percentage box beside the bar drawn at (12000, 1900)-(15000, 2000).
    put(w.txtProgress, 12000, 2100, 1600, 285, false);

    if (!compact) {
        // Angle scale and horizontal scale.
        frame(w.Frame2, "Angle scale", wide + 15300, 0, 3300, 1450);
        caption(w.Label3, "Minimum angle", wide + 15420, row1 + 30, 1700);
        put(w.txtXmin, wide + 17150, row1, 1330, h);
        caption(w.Label2, "Maximum angle", wide + 15420, row2 + 30, 1700);
        put(w.txtXmax, wide + 17150, row2, 1330, h);
        caption(w.Label5, "Step", wide + 15420, row3 + 30, 1700);
        put(w.cboStep, wide + 17150, row3, 1330, hl);
        frame(w.Frame8, "Horizontal scale", wide + 15300, 1500, 3300, 750);
        put(w.optXLinear, wide + 15420, 1800, 1500, h);
        put(w.optXLog, wide + 17000, 1800, 1500, h);

        // Intensity scale and polarisation.
        frame(w.Frame1, "Intensity scale", wide + 18700, 0, 3300, 1450);
        put(w.optLog, wide + 18820, row1, 1550, h);
        put(w.optLinear, wide + 20400, row1, 1500, h);
        newCaption(w, "lblLayoutYmax", "Maximum", wide + 18820, row2 + 30, 1200);
        put(w.cboYmax, wide + 20100, row2, 1800, hl);
        newCaption(w, "lblLayoutYmin", "Minimum", wide + 18820, row3 + 30, 1200);
        put(w.cboYmin, wide + 20100, row3, 1800, hl);
        newFrame(w, "fraLayoutPol", "Polarisation", wide + 18700, 1500, 3300, 750);
        put(w.cboPol, wide + 18820, 1780, 3050, hl);

        // Program buttons.
        put(w.cmdDefault, wide + 22100, 120, 1750, 400);
        put(w.cmdExit, wide + 22100, 600, 1750, 400);
        put(w.cmdSimulation, wide + 22100, 1350, 1750, 400, false);
    } else {
        // Angle scale above the intensity scale, right of "Information", and the horizontal scale
        // below the sphere frame. Right of "Information" the band ends at 2270 twips: the colour
        // scale of the maps and its maximum are drawn below that.
        constexpr double left = 15020, in = left + 120, boxes = 16600, right = 17580, pitch = 290, hc = 280;
        frame(w.Frame2, "Angle scale", left, 0, right - left, 1140);
        caption(w.Label3, "Minimum angle", in, 240 + 20, boxes - in - 40);
        put(w.txtXmin, boxes, 240, right - 80 - boxes, hc);
        caption(w.Label2, "Maximum angle", in, 240 + pitch + 20, boxes - in - 40);
        put(w.txtXmax, boxes, 240 + pitch, right - 80 - boxes, hc);
        caption(w.Label5, "Step", in, 240 + 2 * pitch + 20, boxes - in - 40);
        put(w.cboStep, boxes, 240 + 2 * pitch, right - 80 - boxes, hc);
        frame(w.Frame8, "Horizontal scale", 60, 1950, 1500, 850);
        put(w.optXLinear, 150, 2170, 1380, hc);
        put(w.optXLog, 150, 2470, 1380, hc);

        constexpr double top = 1170, yBoxes = 16050;
        frame(w.Frame1, "Intensity scale", left, top, right - left, 1100);
        put(w.optLog, in, top + 230, 1350, hc);
        put(w.optLinear, in + 1380, top + 230, right - 60 - in - 1380, hc);
        newCaption(w, "lblLayoutYmax", "Maximum", in, top + 230 + pitch + 20, yBoxes - in - 40);
        put(w.cboYmax, yBoxes, top + 230 + pitch, right - 80 - yBoxes, hc);
        newCaption(w, "lblLayoutYmin", "Minimum", in, top + 230 + 2 * pitch + 20, yBoxes - in - 40);
        put(w.cboYmin, yBoxes, top + 230 + 2 * pitch, right - 80 - yBoxes, hc);

        // Program buttons, and the polarisation below them.
        constexpr double buttons = right + 60, buttonWidth = 19170 - buttons;
        put(w.cmdDefault, buttons, 60, buttonWidth, 400);
        put(w.cmdExit, buttons, 520, buttonWidth, 400);
        put(w.cmdSimulation, buttons, 1350, buttonWidth, 400, false);
        newFrame(w, "fraLayoutPol", "Polarisation", buttons, 1780, buttonWidth, 490);
        put(w.cboPol, buttons + 80, 1990, buttonWidth - 160, 260);
    }

    // Frames of the graph set-up that group nothing of their own here.
    for (QGroupBox* f : {w.Frame4, w.Frame5})
        if (f) f->setGeometry(0, 0, 0, 0);

    // The second range (maps over two parameters) takes the sphere frame's place when shown;
    // its limits are seen whenever it is.
    if (w.Frame9) {
        frame(w.Frame9, "", 60, 0, 4300, 1880);
        w.Frame9->setAutoFillBackground(true);
        w.Frame9->hide();
        newCaption(w, "lblLayoutF9min", "Minimum", kSphereCaption, kRangeRows[0] + 30, kSphereCaptionWidth);
        put(w.txtF9_min, kSphereBox, kRangeRows[0], kSphereBoxWidth, h);
        newCaption(w, "lblLayoutF9max", "Maximum", kSphereCaption, kRangeRows[1] + 30, kSphereCaptionWidth);
        put(w.txtF9_max, kSphereBox, kRangeRows[1], kSphereBoxWidth, h);
        put(w.Label35, kSphereCaption, kRangeRows[2] + 30, kSphereCaptionWidth, 250, false);
        put(w.txtF9_step, kSphereBox, kRangeRows[2], kSphereBoxWidth, h);
        put(w.Label30, kSphereCaption, kRangeRows[3] + 30, kSphereCaptionWidth, 250, false);
        put(w.txtF9_fixed, kSphereBox, kRangeRows[3], kSphereBoxWidth, h, false);
        // The part of the index scanned, at the right end of the title row.
        put(w.Label32, 2000, 20, 2280, 250, false);
        if (w.Label32) w.Label32->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        adopt(w.Frame9, {layoutLabel(w, "lblLayoutF9min"), w.txtF9_min, layoutLabel(w, "lblLayoutF9max"), w.txtF9_max,
                         w.Label35, w.txtF9_step, w.Label30, w.txtF9_fixed, w.Label32});
    }
    adopt(w.Frame1, {w.optLog, w.optLinear, layoutLabel(w, "lblLayoutYmax"), w.cboYmax, layoutLabel(w, "lblLayoutYmin"),
                     w.cboYmin});
    adopt(w.Frame8, {w.optXLinear, w.optXLog});
    // The range's captions and boxes are seen only while their frame is (graphs that do without
    // a range hide the frame).
    adopt(w.Frame2, {w.Label3, w.txtXmin, w.Label2, w.txtXmax, w.Label5, w.cboStep});
    // The lines of "Information" are seen only while the frame is.
    adopt(w.Frame6, {w.lblDebyeRays, w.lblSphere, w.lblRI_Medium, w.lblWatts, w.lblDistance, w.lblCubic, w.lblAverage,
                     w.lblSpectrum, w.lblSpectrumBand});
    adopt(w.Frame3, {w.Label7, w.txtRadius, w.Label9, w.Label10, w.Label8, w.txtRefractReal, w.txtRefractImag,
                     w.optMono, w.optDisp, w.cboDistrib, w.Label11, w.cboSD, w.Label13, w.cboN, w.Label24, w.txtRmax,
                     w.Label25, w.txtRstep});
    placeGraphControls(w);
}

void placeGraphControls(MainWindow& w)
{
    constexpr double h = 300;
    // The sphere frame: one radius, or a swept range of three rows with what else it shows below.
    if (w.Frame3 && w.txtRadius && w.Label7) {
        auto shown = [](std::initializer_list<QWidget*> cs) {
            return std::any_of(cs.begin(), cs.end(), [](QWidget* c) { return c && !c->isHidden(); });
        };
        double frameHeight = kSphereFrameHeight;
        if (w.txtRmax && !w.txtRmax->isHidden()) {
            place(w.Label7, kSphereCaption, kRangeRows[0] + 30, kSphereCaptionWidth, 250);
            place(w.txtRadius, kSphereBox, kRangeRows[0], kSphereBoxWidth, h);
            // Below the range, one row each for what is shown of the sphere's index, the size
            // options and the distribution boxes, in that order, so that none lies on another.
            double row = kRangeRows[3];
            if (w.Label8) place(w.Label8, kSphereCaption, row + 30, kSphereCaptionWidth, 250);
            if (w.txtRefractImag) place(w.txtRefractImag, kSphereBox, row, kSphereBoxWidth, h);
            if (w.Label10) place(w.Label10, kSphereBox + kSphereBoxWidth + 50, row + 40, 900, 220);
            if (shown({w.Label8, w.txtRefractImag, w.Label10})) row += kRangePitch;
            for (QRadioButton* b : {w.optMono, w.optDisp})
                if (b) b->move(b->x(), platform::Canvas::toPixel(row));
            if (shown({w.optMono, w.optDisp})) row += kRangePitch;
            placeDistributionRow(w, row);
            if (shown({w.cboDistrib, w.Label11, w.cboSD, w.Label13, w.cboN})) row += kRangePitch;
            // The frame grows when its rows need more than its height.
            frameHeight = std::max(frameHeight, row - kRangePitch + 315 + 60);
        } else {
            place(w.Label7, 180, 330, 2200, 250);
            place(w.txtRadius, 2500, 300, 1000, h);
            placeSphereIndexRow(w);
            for (QRadioButton* b : {w.optMono, w.optDisp})
                if (b) b->move(b->x(), platform::Canvas::toPixel(kSizeRow));
            placeDistributionRow(w, kDistRow);
        }
        w.Frame3->resize(w.Frame3->width(), platform::Canvas::toPixel(frameHeight));
        placeColourRows(w, frameHeight - kSphereFrameHeight);
    }
    // The time axis of an impulse response has the place of the horizontal scale, which that graph
    // hides: the particle frame it shows beside it stays free. Otherwise the second range covers the
    // sphere frame while it names a scanned part or the sphere frame is away, and else takes no room.
    const bool timeAxis = w.GraphType == selection::FamilyImpulseResponse;
    if (w.Frame9) secondRangeRows(w, timeAxis);
    if (w.Frame9 && timeAxis && w.Frame8) {
        QRect axis = w.Frame8->geometry();
        if (axis.width() * platform::TwipsPerPixel >= 3200)
            axis.setHeight(std::max(axis.height(), platform::Canvas::toPixel(kTimeAxisHeight)));
        w.Frame9->setGeometry(axis);
        w.Frame9->raise();
    } else if (w.Frame9 && w.Frame3) {
        if (w.Frame3->isHidden() || (w.Label32 && !w.Label32->isHidden())) {
            w.Frame9->setGeometry(w.Frame3->geometry());
            w.Frame9->raise();
        } else {
            w.Frame9->setGeometry(0, 0, 0, 0);
        }
    }

    // The polarisation frame is the window's own: it is seen while its list is.
    if (auto* pol = w.canvasWidget ? w.canvasWidget->findChild<QGroupBox*>("fraLayoutPol") : nullptr; pol && w.cboPol)
        pol->setVisible(!w.cboPol->isHidden());

    // "Information": the lines shown, one below the other (the two status lines share a row),
    // and the frame as tall as they need.
    if (w.Frame6) {
        const double left = w.Frame6->x() * platform::TwipsPerPixel + 60;
        const double width = w.Frame6->width() * platform::TwipsPerPixel - 100;
        constexpr double pitch = 250, lineHeight = 240;
        double y = 260;
        // The optional lines take a row only while they are shown.
        for (QLabel* l : {w.lblDebyeRays, w.lblSphere, w.lblRI_Medium, w.lblWatts, w.lblDistance}) {
            if (!l) continue;
            place(l, left, y, width, lineHeight);
            if (!l->isHidden() || l == w.lblDebyeRays || l == w.lblSphere || l == w.lblRI_Medium) y += pitch;
        }
        const double cubicWidth = std::min(2000.0, width - 1000);
        if (w.lblCubic) place(w.lblCubic, left, y, cubicWidth, lineHeight);
        if (w.lblAverage) place(w.lblAverage, left + cubicWidth + 20, y, width - cubicWidth - 20, lineHeight);
        y += pitch;
        // The spectrum lines come and go with the number of wavelengths: their rows stay.
        for (QLabel* l : {w.lblSpectrum, w.lblSpectrumBand}) {
            if (!l) continue;
            place(l, left, y, width, lineHeight);
            y += pitch;
        }
        w.Frame6->resize(w.Frame6->width(), platform::Canvas::toPixel(std::max(1800.0, y - pitch + lineHeight + 60)));
    }
}

PanelPlace distributionPanelPlace(const MainWindow& w)
{
    PanelPlace place;
    if (!w.canvasWidget) return place;
    auto twips = [](int px) { return px * platform::TwipsPerPixel; };
    const auto* graphFrame = w.canvasWidget->findChild<QGroupBox*>("fraLayoutGraph", Qt::FindDirectChildrenOnly);
    place.left = graphFrame ? twips(graphFrame->geometry().right() + 1) + 60 : 11760;
    // The panel is at its narrowest 2400 twips of plot with its margins; the next column of the
    // band (a control whose left edge lies right of the panel's) bounds it.
    constexpr double narrowest = 500 + 2400 + 380, bandBottom = 2800;
    auto nextColumn = [&](bool pastInformation) {
        // The drawing's width: the surface may not have its size yet while the window is not shown.
        double right =
            std::max(double(twips(w.canvasWidget->width())), std::as_const(*w.canvasWidget).canvas().Width());
        for (QObject* o : w.canvasWidget->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isHidden() || c == w.txtProgress || c->geometry().isEmpty()) continue;
            if (pastInformation && (c == w.Frame6 || w.Frame6->geometry().contains(c->geometry()))) continue;
            const double x = twips(c->x());
            if (twips(c->y()) < bandBottom && x >= place.left - 30) right = std::min(right, x - 60);
        }
        return right;
    };
    place.right = nextColumn(false);
    if (w.Frame6 && !w.Frame6->isHidden() && place.right - place.left < narrowest) {
        place.hidesInformation = true;
        place.right = nextColumn(true);
    }
    return place;
}

void placeInformationFrame(MainWindow& w, double leftTwips)
{
    if (!w.Frame6 || !w.canvasWidget) return;
    const int from = w.Frame6->x();
    const int shift = platform::Canvas::toPixel(leftTwips) - from;
    if (shift == 0) return;
    const int bandBottom = platform::Canvas::toPixel(2800);
    for (QObject* o : w.canvasWidget->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // The progress box stays beside the progress bar, which is drawn at a fixed place.
        if (!c || c == w.txtProgress || c->x() < from || c->y() >= bandBottom) continue;
        c->move(c->x() + shift, c->y());
    }
}

}  // namespace app
