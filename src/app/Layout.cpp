// The band of controls above the graph (y 0 to 2800 twips): every control the default graph
// needs gets its place, its caption and its frame, in columns from left to right:
// the sphere, the light, the graph and method with the run buttons, the "Information" frame,
// the angle scale and horizontal scale, the intensity scale and polarisation, and the program
// buttons. The frames are drawn behind the controls they group.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "platform/Canvas.h"

namespace app {

namespace {

const QString kMicro = QString(QChar(0x00B5));

void put(QWidget* c, double left, double top, double width, double height, bool show = true)
{
    if (!c) return;
    platform::placeTwips(c, left, top, width, height);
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

}  // namespace

void layoutMainWindow(MainWindow& w)
{
    constexpr double row1 = 300, row2 = 680, row3 = 1060, h = 300, hl = 315;

    // Sphere: radius, refractive index of the sphere, mono- or polydisperse.
    frame(w.Frame3, "Particle size", 60, 0, 4300, 1850);
    if (w.Label7 && w.Label7->text().isEmpty()) w.Label7->setText("Radius (" + kMicro + "m)");
    put(w.Label7, 180, row1 + 30, 2200, 250);
    put(w.txtRadius, 2500, row1, 1000, h);
    // The sphere's index: "Real" and "Imaginary" above their boxes, the caption of the pair
    // beside them; the rows below move down by the height of the small captions.
    constexpr double riCaps = 630, riBoxes = 850, sizeRow = 1190, distRow = 1520;
    if (w.Label9 && w.Label9->text().isEmpty()) w.Label9->setText("Real");
    if (w.Label10 && w.Label10->text().isEmpty()) w.Label10->setText("Imaginary");
    put(w.Label9, 2500, riCaps, 850, 220);
    put(w.Label10, 3400, riCaps, 850, 220);
    caption(w.Label8, "Refractive index (sphere)", 180, riBoxes + 30, 2300);
    put(w.txtRefractReal, 2500, riBoxes, 850, h);
    put(w.txtRefractImag, 3400, riBoxes, 850, h);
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
    put(w.optMono, 180, sizeRow, 1900, h);
    put(w.optDisp, 2150, sizeRow, 1900, h);
    // The distribution boxes: start-up hides them while the sphere is monodisperse.
    put(w.cboDistrib, 180, distRow, 1500, hl, false);
    caption(w.Label11, "Std Dev %", 1750, distRow + 30, 900);
    w.Label11->hide();
    put(w.cboSD, 2650, distRow, 700, hl, false);
    caption(w.Label13, "N", 3400, distRow + 30, 250);
    w.Label13->hide();
    put(w.cboN, 3650, distRow, 620, hl, false);
    // The fixed scattering angle of the sweeps over size, wavelength or index.
    put(w.txtAngle, 2580, 2700, 1000, h, false);

    // Light: wavelength, medium, number of wavelengths.
    newFrame(w, "fraLayoutLight", "Light", 4450, 0, 4300, 1850);
    if (w.Label6 && w.Label6->text().isEmpty()) w.Label6->setText("Wavelength (" + kMicro + "m) in vacuo");
    put(w.Label6, 4570, row1 + 30, 2600, 250);
    put(w.txtLambda, 7250, row1, 1350, h);
    caption(w.Label14, "Refractive index (medium)", 4570, row2 + 30, 2600);
    put(w.txtRefractMedium, 7250, row2, 1350, h);
    caption(w.Label27, "Number of wavelengths", 4570, row3 + 30, 2600);
    put(w.cboWave, 7250, row3, 1350, hl);

    // Graph type and method, and the run buttons below them.
    newFrame(w, "fraLayoutGraph", "Graph", 8850, 0, 2820, 1850);
    put(w.cboGraph, 8970, row1, 2600, hl);
    put(w.cboType, 8970, row2, 1700, hl);
    put(w.cboRays, 10750, row2, 820, hl, false);
    put(w.cboQmin, 8970, row3, 1250, hl, false);
    put(w.cboQmax, 10300, row3, 1250, hl, false);
    put(w.cmdNewPlot, 8850, 1950, 1350, 375, false);
    put(w.cmdOverPlot, 10300, 1950, 1350, 375, false);
    put(w.cmdReplot, 8850, 2380, 1350, 375, false);
    put(w.cmdStop, 10300, 2380, 1350, 375, false);

    // "Information" (start-up sets its left edge by the display width): what is being computed.
    frame(w.Frame6, "Information", 11760, 0, 3500, 1800);
    double y = 250;
    for (QLabel* l : {w.lblSphere, w.lblRI_Medium, w.lblDebyeRays, w.lblSpectrum, w.lblSpectrumBand}) {
        if (!l) continue;
        platform::placeTwips(l, 11880, y, 3200, 250);
        y += 300;
    }
    for (QLabel* l : {w.lblSphere, w.lblRI_Medium, w.lblDebyeRays})
        if (l) l->show();
    // Progress: the percentage box beside the bar drawn at (12000, 1900)-(15000, 2000).
    put(w.txtProgress, 12000, 2100, 1600, 285, false);

    // Angle scale and horizontal scale.
    frame(w.Frame2, "Angle scale", 15300, 0, 3300, 1450);
    caption(w.Label3, "Minimum angle", 15420, row1 + 30, 1600);
    put(w.txtXmin, 17100, row1, 1350, h);
    caption(w.Label2, "Maximum angle", 15420, row2 + 30, 1600);
    put(w.txtXmax, 17100, row2, 1350, h);
    caption(w.Label5, "Step", 15420, row3 + 30, 1600);
    put(w.cboStep, 17100, row3, 1350, hl);
    frame(w.Frame8, "Horizontal scale", 15300, 1500, 3300, 750);
    put(w.optXLinear, 15420, 1800, 1500, h);
    put(w.optXLog, 17000, 1800, 1500, h);

    // Intensity scale and polarisation.
    frame(w.Frame1, "Intensity scale", 18700, 0, 3300, 1450);
    put(w.optLog, 18820, row1, 1550, h);
    put(w.optLinear, 20400, row1, 1500, h);
    newCaption(w, "lblLayoutYmax", "Maximum", 18820, row2 + 30, 1200);
    put(w.cboYmax, 20100, row2, 1800, hl);
    newCaption(w, "lblLayoutYmin", "Minimum", 18820, row3 + 30, 1200);
    put(w.cboYmin, 20100, row3, 1800, hl);
    newFrame(w, "fraLayoutPol", "Polarisation", 18700, 1500, 3300, 750);
    put(w.cboPol, 18820, 1780, 3050, hl);

    // Program buttons.
    put(w.cmdDefault, 22100, 120, 1750, 400);
    put(w.cmdExit, 22100, 600, 1750, 400);
    put(w.cmdSimulation, 22100, 1350, 1750, 400, false);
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
