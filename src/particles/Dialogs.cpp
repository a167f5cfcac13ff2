/*
 * Builds four dialogs in code, with controls at fixed twips positions and starting texts. Small
 * helpers create a control under its parent, name and place it, and hand it back; the constructors
 * keep most of these pointers in members through which other code reads the entries. The parent
 * given to a helper matters twice: positions count from its corner, and radio buttons sharing it
 * exclude one another. createDialogs makes the whole set once, hidden, and Qt's parent ownership
 * destroys it.
 */
#include "particles/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Canvas.h"
#include "platform/Colour.h"

namespace particles {

namespace {

// Controls placed at twips positions within their parent (frame or dialog).
template <class T>
T* placed(T* c, const char* name, double left, double top, double width, double height)
{
    // Returning the pointer with its own type lets creation, naming and placing stand in one
    // expression. The object name is what findChild and style sheets go by.
    c->setObjectName(name);
    platform::placeTwips(c, left, top, width, height);
    return c;
}

// A right-aligned entry of the standard size, 495 by 285 twips. Callers that need more room place
// the result a second time.
QLineEdit* box(QWidget* parent, const char* name, const QString& text, double left, double top)
{
    auto* e = placed(new QLineEdit(text, parent), name, left, top, 495, 285);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// These labels get no object name; the result is returned so that a caller can align or name it.
QLabel* label(QWidget* parent, const QString& text, double left, double top, double width = 500)
{
    auto* l = new QLabel(text, parent);
    platform::placeTwips(l, left, top, width, 255);
    return l;
}

// Qt makes radio buttons with the same parent exclusive, so the choice of parent decides which
// options form a group.
QRadioButton* option(QWidget* parent, const char* name, const QString& text, double left, double top,
                     double width = 3000)
{
    return placed(new QRadioButton(text, parent), name, left, top, width, 255);
}

// The state is set before the pointer leaves this function, so no slot connected by a caller sees
// this first change.
QCheckBox* check(QWidget* parent, const char* name, const QString& text, bool on, double left, double top)
{
    auto* c = placed(new QCheckBox(text, parent), name, left, top, 1300, 255);
    c->setChecked(on);
    return c;
}

// Contents must be created with the frame as parent: their coordinates then count from its corner,
// and they hide and show with it.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title, double left, double top, double width,
                 double height)
{
    return placed(new QGroupBox(title, parent), name, left, top, width, height);
}

// An equation label across the top of a parameter frame.
QLabel* equation(QWidget* parent, const char* name, double left, double top, bool wrap)
{
    // Starts without text. A wrapping label is 500 twips high instead of 255, which leaves room
    // for a second line.
    auto* l = placed(new QLabel(parent), name, left, top, 2500, wrap ? 500 : 255);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(wrap);
    return l;
}

// A parameter frame of four boxes under their symbols.
constexpr double kInhomWidth = dlogInhomSphere::kWidth, kRight = dlogInhomSphere::kRight,
                 kRightWidth = dlogInhomSphere::kRightWidth;

// A box of the inhomogeneous sphere's frames: room for an index's digits.
QLineEdit* wideBox(QWidget* parent, const char* name, const QString& text, double left, double top)
{
    // The second placement replaces the width of 495 that box gave by 750; name, text and
    // alignment stay.
    QLineEdit* e = box(parent, name, text, left, top);
    platform::placeTwips(e, left, top, 750, 285);
    return e;
}

// Four boxes under their symbols.
void fourBoxes(QGroupBox* f, const char* const names[4], const char* const symbols[4], const char* const texts[4],
               const double lefts[4], double top, QLineEdit** out[4])
{
    // The arrays run in parallel, so element i of each must belong to the same parameter. out
    // holds addresses of the dialog's members, which the loop fills. Symbols stand 270 twips above
    // their box: top = 870 puts them at 600.
    for (int i = 0; i < 4; ++i) {
        label(f, symbols[i], lefts[i], top - 270, 750)->setAlignment(Qt::AlignHCenter);
        *out[i] = wideBox(f, names[i], texts[i], lefts[i], top);
    }
}

}  // namespace

// A small dialog with one choice, the drop shape. The buttons are created here without
// connections.
dlogBurgeroid::dlogBurgeroid(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogBurgeroid");
    setWindowTitle("Burgeroid");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Qt wants pixels here, whereas the placing helpers take twips, hence the division.
    setFixedSize(3600 / platform::TwipsPerPixel, 1500 / platform::TwipsPerPixel);
    Label1 = label(this, "Drop shape", 240, 120, 1800);
    Label1->setObjectName("Label1");
    cboShape = placed(new QComboBox(this), "cboShape", 240, 420, 1950, 315);
    // Editable, so the current text need not be one of the list's items; a reader of the text must
    // expect others.
    cboShape->setEditable(true);
    // The list as the dialog's load makes it: the first item selected.
    cboShape->addItems({"Beard & Chuang", "Ellipsoid", "Sphere"});
    cboShape->setCurrentIndex(0);
    OKButton = placed(new QPushButton("OK", this), "OKButton", 2280, 120, 1095, 375);
    // The default button answers the Enter key.
    OKButton->setDefault(true);
    CancelButton = placed(new QPushButton("Cancel", this), "CancelButton", 2280, 600, 1095, 375);
}

// Usable once the constructor has created the surface.
platform::Canvas& dlogInhomSphere::canvas() { return surface->canvas(); }

// Offers the choice of a refractive index profile on the left and a parameter frame for it on the
// right. Frame2, Frame8, Frame7, Frame5 and Frame4 occupy the same place, and Frame9 covers that
// place and more. The constructor hides none of them, and a later sibling lies above an earlier
// one, so showing the right one is a separate step.
dlogInhomSphere::dlogInhomSphere(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogInhomSphere");
    setWindowTitle("Inhomogeneous sphere");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // A plain resize, unlike the fixed size of dlogBurgeroid, leaves the height free to change
    // from code; the lower controls depend on that.
    resize(kInhomWidth / platform::TwipsPerPixel, 6500 / platform::TwipsPerPixel);
    // The drawing covers the whole window, also the part the developer mode brings into view.
    surface = new platform::CanvasWidget(this);
    surface->setObjectName("surface");
    platform::placeTwips(surface, 0, 0, kInhomWidth, 8000);
    // The canvas gets the same 8000 twips of height as the widget that shows it; change the two
    // together.
    surface->canvas().Resize(kInhomWidth, 8000);
    surface->canvas().BackColor = platform::ButtonFace();
    surface->canvas().Cls();
    // The controls are siblings of the surface, not its children, so it has to lie at the bottom
    // of the stacking order to leave them visible and clickable.
    surface->lower();

    // The profile options share this frame as parent, which makes them one exclusive group.
    Frame1 = frame(this, "Frame1", "Refractive index equation", 120, 0, 4300, 3015);
    optLinear = option(Frame1, "optLinear", "Coated sphere (linear transition)", 240, 300, 4000);
    optCosine = option(Frame1, "optCosine", "Coated sphere (sinusoidal transition)", 240, 600, 4000);
    opt3Layer = option(Frame1, "opt3Layer", "3-layer (sinusoidal transitions)", 240, 900, 4000);
    optLuneburg = option(Frame1, "optLuneburg", "Luneburg: Sqrt [2 B - C r^2 ]", 240, 1200, 4000);
    // The formula the profile computes: index 1 at the surface for every F.
    OptModLuneburg = option(Frame1, "OptModLuneburg", "Mod. Luneburg: Sqrt [1 + F^2 - r^2] / F", 240, 1500, 4000);
    optPolynomial = option(Frame1, "optPolynomial", "Polynomial:  J + K r + L r^2 + M r^3", 240, 1800, 4000);
    optExponential = option(Frame1, "optExponential", "Exponential:  J + K r^L", 240, 2100, 4000);
    optSinusoidal = option(Frame1, "optSinusoidal", "Sinusoidal: J + K sin[2 L pi (r/a) + M]", 240, 2400, 4000);
    OptTanh = option(Frame1, "OptTanh", "Coated sphere (tanh transition)", 240, 2640, 4000);
    // Hidden, but still a member of the exclusive group: checking it from code clears the others.
    OptTanh->hide();
    // Gives the group a defined state from the start; without it no profile would be chosen.
    optLinear->setChecked(true);

    Frame3 = frame(this, "Frame3", "No. of layers", kRight + 120, 120, 1215, 735);
    // No items are added here, so the box is blank until it is filled or typed into.
    cboLayers = placed(new QComboBox(Frame3), "cboLayers", 160, 300, 900, 315);
    cboLayers->setEditable(true);

    OKButton = placed(new QPushButton("OK", this), "OKButton", kRight + 2460, 100, 1095, 375);
    OKButton->setDefault(true);
    CancelButton = placed(new QPushButton("Cancel", this), "CancelButton", kRight + 2460, 600, 1095, 375);
    // Hiding a check box does not change its state: this one still reads as checked, the two
    // hidden ones below as unchecked.
    chkGraphUpdate = check(this, "chkGraphUpdate", "Graph update", true, kRight, 1080);
    chkGraphUpdate->hide();
    chkSpecial = check(this, "chkSpecial", "Special?", false, kRight + 2340, 1080);
    chkSpecial->hide();
    chkTimePlot = check(this, "chkTimePlot", "Time plot?", false, kRight + 2340, 1440);
    chkTimePlot->hide();

    // Starting values put r1 = 0.4 below r2 = 0.7, with index 1.5 on the inner side and 1.3333 on
    // the outer.
    Frame2 = frame(this, "Frame2", "Coated sphere: transition points", kRight, 1680, kRightWidth, 1335);
    label(Frame2, "r1  <", 120, 420, 540);
    label(Frame2, "n1", 1600, 420, 400);
    label(Frame2, "r2  >", 120, 820, 540);
    label(Frame2, "n2", 1600, 820, 400);
    txtR1 = wideBox(Frame2, "txtR1", "0.4", 700, 400);
    txtN1 = wideBox(Frame2, "txtN1", "1.5", 2050, 400);
    txtR2 = wideBox(Frame2, "txtR2", "0.7", 700, 800);
    txtN2 = wideBox(Frame2, "txtN2", "1.3333", 2050, 800);

    // Starts 720 twips higher than the other parameter frames to hold four rows, yet ends level
    // with them: 960 + 2055 = 1680 + 1335 = 3015, also the bottom of Frame1.
    Frame9 = frame(this, "Frame9", "3-layer sphere: transition points", kRight, 960, kRightWidth, 2055);
    {
        const char* const rNames[] = {"txt3R1", "txt3R2", "txt3R3", "txt3R4"};
        const char* const nNames[] = {"txt3N1", "txt3N2", "txt3N3", "txt3N4"};
        const char* const rTexts[] = {"0.1", "0.3", "0.6", "0.8"};
        const char* const nTexts[] = {"1.8", "1.6", "1.3", "1.7"};
        const char* const rLabels[] = {"r1  <", "r2", "r3", "r4  >"};
        // Addresses of the members, so that the loop can store the boxes it creates in them. The
        // order must follow the name and text arrays above.
        QLineEdit** rs[] = {&txt3R1, &txt3R2, &txt3R3, &txt3R4};
        QLineEdit** ns[] = {&txt3N1, &txt3N2, &txt3N3, &txt3N4};
        for (int i = 0; i < 4; ++i) {
            // Rows at 400, 800, 1200 and 1600; the last box ends at 1885, inside the frame's 2055.
            const double top = 400 + 400 * i;
            label(Frame9, rLabels[i], 120, top + 20, 540);
            *rs[i] = wideBox(Frame9, rNames[i], rTexts[i], 700, top);
            label(Frame9, QString("n%1").arg(i + 1), 1600, top + 20, 400);
            *ns[i] = wideBox(Frame9, nNames[i], nTexts[i], 2050, top);
        }
    }

    // With B = 1 and C = 0.7 the option's formula gives an index of 1.4142 at r = 0 and 1.1402 at
    // r = 1.
    Frame8 = frame(this, "Frame8", "Luneburg sphere", kRight, 1680, kRightWidth, 1335);
    Label18 = equation(Frame8, "Label18", 80, 300, false);
    Label18->setText("Label18");
    label(Frame8, "B", 600, 570, 495)->setAlignment(Qt::AlignHCenter);
    txtLB = box(Frame8, "txtLB", "1", 600, 840);
    label(Frame8, "C", 1560, 570, 495)->setAlignment(Qt::AlignHCenter);
    txtLC = box(Frame8, "txtLC", "0.7", 1560, 840);

    // With F = 1 the index falls from 1.4142 at the centre to 1 at the surface.
    Frame7 = frame(this, "Frame7", "Modified Luneburg sphere", kRight, 1680, kRightWidth, 1335);
    Label17 = equation(Frame7, "Label17", 80, 300, false);
    label(Frame7, "F", 960, 570, 495)->setAlignment(Qt::AlignHCenter);
    txtF = box(Frame7, "txtF", "1", 960, 840);

    // The starting polynomial 1.5 - r + 3 r^2 - 2 r^3 gives 1.5 at r = 0, 0.5 and 1, with small
    // departures between.
    Frame5 = frame(this, "Frame5", "Polynomial", kRight, 1680, kRightWidth, 1335);
    Label10 = equation(Frame5, "Label10", 80, 300, true);
    {
        const char* const names[] = {"txtJ1", "txtK1", "txtL1", "txtM1"};
        const char* const symbols[] = {"J", "K", "L", "M"};
        const char* const texts[] = {"1.5", "-1", "3", "-2"};
        const double lefts[] = {120, 940, 1760, 2580};
        // Same order as names: fourBoxes pairs them by position alone.
        QLineEdit** out[] = {&txtJ1, &txtK1, &txtL1, &txtM1};
        fourBoxes(Frame5, names, symbols, texts, lefts, 870, out);
    }

    // The starting values 0.3333 + r^(-0.2) give 1.3333 at r = 1. With a negative power the
    // formula grows without bound towards r = 0.
    Frame4 = frame(this, "Frame4", "Exponential", kRight, 1680, kRightWidth, 1335);
    Label9 = equation(Frame4, "Label9", 75, 240, true);
    {
        const char* const names[] = {"txtJ", "txtK", "txtL", "txtnMax"};
        const char* const symbols[] = {"J", "K", "L", "n Max"};
        const char* const texts[] = {"0.3333", "1", "-0.2", "10"};
        const double lefts[] = {120, 940, 1760, 2580};
        QLineEdit** out[] = {&txtJ, &txtK, &txtL, &txtnMax};
        fourBoxes(Frame4, names, symbols, texts, lefts, 870, out);
    }

    // Stands at 3480, below the shared place, and ends at 4815, within the window's 6500. The
    // starting values make the index swing between 1.0 and 1.6666.
    Frame10 = frame(this, "Frame10", "Sinusoidal", kRight, 3480, kRightWidth, 1335);
    // No member keeps this label; its object name is the way to reach it.
    equation(Frame10, "Label19", 80, 300, false);
    {
        const char* const names[] = {"txtJ2", "txtK2", "txtL2", "txtM2"};
        const char* const symbols[] = {"J", "K", "L", "M"};
        const char* const texts[] = {"1.3333", "0.3333", "2", "0"};
        const double lefts[] = {120, 940, 1760, 2580};
        QLineEdit** out[] = {&txtJ2, &txtK2, &txtL2, &txtM2};
        fourBoxes(Frame10, names, symbols, texts, lefts, 870, out);
    }

    // The top at 6500 equals the window's initial height, so this frame and chkOverwrite stay out
    // of sight until the window is made taller. Their states can be read all the same.
    Frame6 = frame(this, "Frame6", "Version", 1680, 6500, 4575, 495);
    optOldCode = option(Frame6, "optOldCode", "Old code", 960, 180, 1300);
    optNewCode = option(Frame6, "optNewCode", "New code", 2400, 180, 1300);
    // Frame6 is a parent of its own, so this choice does not disturb the profile chosen in Frame1.
    optNewCode->setChecked(true);
    chkOverwrite = check(this, "chkOverwrite", "Overwite?", true, 240, 6500);
}

// Collects a distance, a slope, one type of reflection and a set of zones. The entries stay in the
// controls after the dialog closes, to be read from there.
dlogHeiligenschein::dlogHeiligenschein(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogHeiligenschein");
    setWindowTitle(QStringLiteral("Heiligenschein"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    platform::placeTwips(this, 0, 0, 6200, 4200);
    label(this, QStringLiteral("L"), 240, 240, 300);
    txtDistance = box(this, "txtDistance", QStringLiteral("2"), 600, 240);
    label(this, QStringLiteral("gamma"), 1250, 240, 700);
    txtSlope = box(this, "txtSlope", QStringLiteral("60"), 1950, 240);
    Frame3 = frame(this, "Frame3", QStringLiteral("Type of reflection"), 240, 720, 4000, 1700);
    // The four reflection types exclude one another through their common parent Frame3.
    optSpecular = option(Frame3, "optSpecular", QStringLiteral("Specular reflection"), 120, 300, 2400);
    optIsotropic = option(Frame3, "optIsotropic", QStringLiteral("Semi-isotropic"), 120, 640, 2400);
    optIsotropic->setChecked(true);
    // This box stands on the row of the semi-isotropic option, as txtBeamWidth does on that of the
    // Gaussian beam.
    txtN = box(Frame3, "txtN", QStringLiteral("2000"), 2700, 620);
    // Placed again at 700 twips wide, since the standard 495 is meant for shorter numbers.
    platform::placeTwips(txtN, 2700, 620, 700, 285);
    optGaussian = option(Frame3, "optGaussian", QStringLiteral("Gaussian beam"), 120, 980, 2400);
    txtBeamWidth = box(Frame3, "txtBeamWidth", QStringLiteral("20"), 2700, 960);
    optBackscatter = option(Frame3, "optBackscatter", QStringLiteral("Backscattering"), 120, 1320, 2400);
    // Unlike the options above, the zones are independent of one another: all six start checked
    // and can be combined freely.
    chkZoneA = check(this, "chkZoneA", QStringLiteral("Zone A"), true, 240, 2600);
    chkZoneB1 = check(this, "chkZoneB1", QStringLiteral("Zone B1"), true, 1600, 2600);
    chkZoneC1 = check(this, "chkZoneC1", QStringLiteral("Zone C1"), true, 2960, 2600);
    chkZoneC2 = check(this, "chkZoneC2", QStringLiteral("Zone C2"), true, 240, 2960);
    chkZoneC3 = check(this, "chkZoneC3", QStringLiteral("Zone C3"), true, 1600, 2960);
    chkZoneB2 = check(this, "chkZoneB2", QStringLiteral("Zone B2"), true, 2960, 2960);
    Frame1 = frame(this, "Frame1", QStringLiteral("Frame1"), 240, 3360, 1800, 600);
    Frame2 = frame(this, "Frame2", QStringLiteral("Frame2"), 2200, 3360, 1800, 600);
    OKButton = placed(new QPushButton(QStringLiteral("OK"), this), "OKButton", 4600, 240, 1215, 375);
    CancelButton = placed(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton", 4600, 720, 1215, 375);
    // Both connections hide the dialog without calling accept or reject, so they leave no record
    // of which button was pressed, and the entries keep what was typed.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::hide);
}

// Holds the input that Multiple in Cloud.cpp reads: particle number, order of scattering and angle
// range.
dlogMultiple::dlogMultiple(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlogMultiple");
    setWindowTitle(QStringLiteral("Multiple scattering"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    platform::placeTwips(this, 0, 0, 9000, 1300);
    label(this, QStringLiteral("Number of particles/cm3"), 120, 120, 2400);
    txtNpart = box(this, "txtNpart", QStringLiteral("50"), 120, 420);
    cboMultN = placed(new QComboBox(this), "cboMultN", 1100, 420, 1950, 315);
    // Multiple compares this text with "Single scattering" and "Double scattering" exactly, and
    // answers other text with a message. Items added to the list must keep that wording.
    cboMultN->setEditable(true);
    label(this, QStringLiteral("Min angle"), 3100, 120, 960);
    // The starting range of 150 to 180 degrees meets the check in Multiple: within 0 to 180,
    // minimum first.
    txtAngleMin = box(this, "txtAngleMin", QStringLiteral("150"), 3100, 420);
    label(this, QStringLiteral("Max angle"), 4100, 120, 960);
    txtAngleMax = box(this, "txtAngleMax", QStringLiteral("180"), 4100, 420);
    label(this, QStringLiteral("Dmax"), 5100, 120, 600);
    txtDmax = box(this, "txtDmax", QStringLiteral("1000"), 5100, 420);
    platform::placeTwips(txtDmax, 5100, 420, 700, 285);
    label(this, QStringLiteral("Dstep"), 6000, 120, 600);
    txtDstep = box(this, "txtDstep", QStringLiteral("10"), 6000, 420);
    cboType = placed(new QComboBox(this), "cboType", 0, 0, 10, 10);
    // Keeps a selection without being seen; its size of 10 by 10 twips is a placeholder.
    cboType->hide();
    cmdCalc = placed(new QPushButton(QStringLiteral("OK"), this), "cmdCalc", 7600, 120, 1215, 375);
    CancelButton = placed(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton", 7600, 600, 1215, 375);
    // The dialog is hidden, not destroyed, so its boxes can still be read afterwards.
    connect(cmdCalc, &QPushButton::clicked, this, &QDialog::hide);
}

// The pointers in the set do not own the dialogs: a non-null parent deletes them, after which they
// must not be used. A second call would overwrite the pointers while the earlier dialogs live on
// under the parent.
void createDialogs(DialogSet& s, QWidget* parent)
{
    s.dlogBurgeroid = new particles::dlogBurgeroid(parent);
    s.dlogBurgeroid->hide();
    s.dlogHeiligenschein = new particles::dlogHeiligenschein(parent);
    s.dlogHeiligenschein->hide();
    s.dlogInhomSphere = new particles::dlogInhomSphere(parent);
    s.dlogInhomSphere->hide();
    s.dlogMultiple = new particles::dlogMultiple(parent);
    s.dlogMultiple->hide();
}

}  // namespace particles
