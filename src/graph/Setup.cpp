/*
 * Fills the graph part of the main window with its menu items, captions and start values, then
 * ties those controls to their handlers. setupControls files each action under a slash-separated
 * menu path, mostly through mark, which also sets the check mark the item starts with; it then
 * dresses the logo label, groups the scale options and finishes with setupOptions. connectControls
 * pairs actions with handlers that take just the window, and passes replot, options, overlays and
 * mouse to connect routines of their own. Both work on the same MainWindow members, so a new menu
 * item needs a place in the first and a connection in the second.
 */
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindow.h"
#include "app/Menus.h"
#include "graph/Graph.h"
#include "graph/Internal.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

namespace graph {

namespace {

// Makes an action checkable, gives it its start mark and files it under path. A null action is
// handed back untouched and gets no menu entry, so a control that was not created costs nothing
// here.
QAction* mark(app::MainWindow& w, const QString& path, QAction* a, const QString& caption, bool checked = false)
{
    if (!a) return a;
    a->setCheckable(true);
    a->setChecked(checked);
    app::addToMenu(w, path, a, caption);
    return a;
}

}  // namespace

// Places, fills and shows this folder's controls on the main window.
void setupControls(app::MainWindow& w)
{
    // The ampersand makes V the keyboard mnemonic in Qt. The View submenu paths below are all
    // built from this one string, so they cannot drift apart in spelling.
    const QString view = QStringLiteral("&View");
    // Graph size.
    const QString size = view + QStringLiteral("/Graph size");
    app::bindSubmenu(w, size, w.mnuGraph);
    mark(w, size, w.mnuSizeVariable, QStringLiteral("Variable"));
    mark(w, size, w.mnuVLarge, QStringLiteral("Very large"));
    // Large is the checked size because the start values in StateValues are those of a Large
    // graph: left 1000 and top 3400, as in kLarge in Sizes.cpp.
    mark(w, size, w.mnuLarge, QStringLiteral("Large"), true);
    mark(w, size, w.mnuMedium, QStringLiteral("Medium"));
    mark(w, size, w.mnuSmall, QStringLiteral("Small"));
    mark(w, size, w.mnuSizeSpecial, QStringLiteral("Special"));
    if (w.mnuZoom) app::addToMenu(w, size, w.mnuZoom, QStringLiteral("Zoom"));
    // Variable starts hidden. sizeMarks in Sizes.cpp shows it when Very large becomes the chosen
    // size and hides it again for Large, Medium and Small.
    w.mnuSizeVariable->setVisible(false);
    w.mnuVLarge->setVisible(false);
    w.mnuVLarge->setEnabled(false);
    w.mnuSizeSpecial->setVisible(false);
    if (w.mnuZoom) w.mnuZoom->setVisible(false);
    // Background colour.
    const QString back = view + QStringLiteral("/Background colour");
    app::bindSubmenu(w, back, w.mnuBackground);
    // Default is checked to agree with the colours the state starts with: PlotBackColour 0xE0FFFF
    // is the RGB(255, 255, 224) that mnuDefault_Click sets. Change one and the other has to
    // follow.
    mark(w, back, w.mnuDefault, QStringLiteral("Default"), true);
    mark(w, back, w.mnuWhite, QStringLiteral("White"));
    mark(w, back, w.mnuGrey, QStringLiteral("Grey"));
    mark(w, back, w.mnuBlack, QStringLiteral("Black"));
    // Grid lines.
    mark(w, view, w.mnuMajorGridX, QStringLiteral("Major grid lines X-axis"), true);
    mark(w, view, w.mnuMinorGridX, QStringLiteral("Minor grid lines X-axis"));
    mark(w, view, w.mnuMajorGridY, QStringLiteral("Major grid lines Y-axis"), true);
    mark(w, view, w.mnuMinorGridY, QStringLiteral("Minor grid lines Y-axis"));
    mark(w, view, w.mnuPolarPlot, QStringLiteral("Polar plot"));
    // Line colours.
    const QString colours = view + QStringLiteral("/Plot line colours");
    app::bindSubmenu(w, colours, w.mnuPlotLine);
    mark(w, colours, w.mnuTrueColour, QStringLiteral("True colour"), true);
    mark(w, colours, w.mnuBlackLine, QStringLiteral("Black"));
    mark(w, colours, w.mnuGreyLine, QStringLiteral("Grey"));
    mark(w, colours, w.mnuRedLine, QStringLiteral("Red"));
    mark(w, colours, w.mnuGreenLine, QStringLiteral("Green"));
    mark(w, colours, w.mnuBlueLine, QStringLiteral("Blue"));
    mark(w, colours, w.mnuYellowLine, QStringLiteral("Yellow"));
    mark(w, colours, w.mnuCyanLine, QStringLiteral("Cyan"));
    mark(w, colours, w.mnuMagentaLine, QStringLiteral("Magenta"));
    mark(w, colours, w.mnuMoreColours, QStringLiteral("More colours ..."));
    mark(w, colours, w.mnuFalseColours, QStringLiteral("False colours"));
    if (w.mnuFalseColours) w.mnuFalseColours->setVisible(false);
    // Line width.
    const QString width = view + QStringLiteral("/Plot line width ");
    app::bindSubmenu(w, width, w.mnudrawwidth);
    w.mnudrawwidth->setText(QStringLiteral("Plot line width "));
    mark(w, width, w.mnuDrawWidth1, QStringLiteral("1"));
    mark(w, width, w.mnuDrawWidth2, QStringLiteral("2"));
    // Developer menus: pen style, markers, logo position; "Hide logo".
    const QString style = QStringLiteral("Hidden/Plot line style");
    app::bindSubmenu(w, style, w.mnuPlotLineStyle);
    mark(w, style, w.mnuSolid, QStringLiteral("Solid"), true);
    mark(w, style, w.mnuDot, QStringLiteral("Dot"));
    mark(w, style, w.mnuDash, QStringLiteral("Dash"));
    mark(w, style, w.mnuDrawWidth0, QStringLiteral("Markers"));
    const QString logo = QStringLiteral("Hidden/Logo position");
    mark(w, logo, w.mnuLogoPositionTL, QStringLiteral("Top Left"));
    mark(w, logo, w.mnuLogoPositionTR, QStringLiteral("Top Right"));
    mark(w, logo, w.mnuLogoPositionBL, QStringLiteral("Bottom Left"));
    mark(w, logo, w.mnuLogoPositionBR, QStringLiteral("Bottom Right"));
    mark(w, QStringLiteral("Special"), w.mnuHideLogo, QStringLiteral("Hide logo"));

    // The replot button and the logo label.
    if (w.cmdReplot) w.cmdReplot->setText(QStringLiteral("Replot"));
    if (w.lblLogo) {
        w.lblLogo->setText(w.LogoText);
        w.lblLogo->setFont(platform::mapFont(QStringLiteral("Arial"), 13.8, false));
        // The label lets mouse events through to the widget beneath it, so it does not block
        // clicks or read-outs where it lies over the drawing.
        w.lblLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
        w.lblLogo->setStyleSheet(QStringLiteral("color: rgb(200,200,200); background: transparent;"));
        // The fitted size depends on text, font and style, so this has to come after all three are
        // set.
        w.lblLogo->adjustSize();
    }
    // The y-scale and x-scale options are two groups of their own (all option buttons share the
    // drawing surface as parent).
    auto* yScale = new QButtonGroup(&w);
    // The window is the parent of both groups and deletes them with itself, so no pointer to them
    // is kept.
    auto* xScale = new QButtonGroup(&w);
    // Auto-exclusive radio buttons with one parent exclude each other, so choosing a logarithmic y
    // scale could clear the x choice. A QButtonGroup is exclusive by default and keeps one choice
    // per axis instead.
    for (QRadioButton* b : {w.optLinear, w.optLog}) {
        if (b) {
            b->setAutoExclusive(false);
            yScale->addButton(b);
        }
    }
    for (QRadioButton* b : {w.optXLinear, w.optXLog}) {
        if (b) {
            b->setAutoExclusive(false);
            xScale->addButton(b);
        }
    }
    if (w.optLinear) w.optLinear->setText(QStringLiteral("Linear"));
    if (w.optLog) w.optLog->setText(QStringLiteral("Logarithmic"));
    if (w.optXLinear) w.optXLinear->setText(QStringLiteral("Linear"));
    if (w.optXLog) w.optXLog->setText(QStringLiteral("Logarithmic"));
    // Checked after the grouping, so each group already guards its pair and clears Logarithmic
    // when Linear is set.
    if (w.optLinear) w.optLinear->setChecked(true);
    if (w.optXLinear) w.optXLinear->setChecked(true);
    // The y-axis limits and the step are editable lists.
    for (QComboBox* c : {w.cboYmax, w.cboYmin, w.cboStep}) {
        // Editable boxes accept a typed value as well as one from the list, so code that reads
        // them must expect any text.
        if (c) c->setEditable(true);
    }
    if (w.dlogZoom) {
        for (QComboBox* c : {w.dlogZoom->cboX0, w.dlogZoom->cboY0, w.dlogZoom->cboR0}) {
            if (c) c->setEditable(true);
        }
    }
    // The averaging box gets 5 just when it is empty; a text already there is kept.
    if (w.dlogAverage && w.dlogAverage->txtAverage && w.dlogAverage->txtAverage->text().isEmpty())
        w.dlogAverage->txtAverage->setText(QStringLiteral("5"));
    setupOptions(w);
}

// Connects this folder's controls to their handlers.
void connectControls(app::MainWindow& w)
{
    // The item pointers are copied out of the window when this function runs, so the actions must
    // have been created by then; one assigned later would not be picked up. All handlers share one
    // signature, which lets a single loop connect them.
    const struct {
        QAction* item;
        void (*handler)(app::MainWindow&);
    } marks[] = {
        {w.mnuVLarge, mnuVLarge_Click},
        {w.mnuLarge, mnuLarge_Click},
        {w.mnuMedium, mnuMedium_Click},
        {w.mnuSmall, mnuSmall_Click},
        {w.mnuSizeVariable, mnuSizeVariable_Click},
        {w.mnuSizeSpecial, mnuSizeSpecial_click},
        {w.mnuDefault, mnuDefault_Click},
        {w.mnuWhite, mnuWhite_Click},
        {w.mnuGrey, mnuGrey_Click},
        {w.mnuBlack, mnuBlack_Click},
        {w.mnuLogoPositionTL, mnuLogoPositionTL_Click},
        {w.mnuLogoPositionTR, mnuLogoPositionTR_Click},
        {w.mnuLogoPositionBL, mnuLogoPositionBL_Click},
        {w.mnuLogoPositionBR, mnuLogoPositionBR_Click},
        {w.mnuHideLogo, mnuHideLogo_Click},
        {w.mnuMajorGridX, mnuMajorGridX_Click},
        {w.mnuMinorGridX, mnuMinorGridX_Click},
        {w.mnuMajorGridY, mnuMajorGridY_Click},
        {w.mnuMinorGridY, mnuMinorGridY_Click},
        {w.mnuTrueColour, mnuTrueColour_Click},
        {w.mnuBlackLine, mnuBlackLine_Click},
        {w.mnuGreyLine, mnuGreyLine_Click},
        {w.mnuRedLine, mnuRedLine_Click},
        {w.mnuGreenLine, mnuGreenLine_Click},
        {w.mnuBlueLine, mnuBlueLine_Click},
        {w.mnuYellowLine, mnuYellowLine_Click},
        {w.mnuCyanLine, mnuCyanLine_Click},
        {w.mnuMagentaLine, mnuMagentaLine_Click},
        {w.mnuMoreColours, mnuMoreColours_Click},
        {w.mnuSolid, mnuSolid_Click},
        {w.mnuDot, mnuDot_Click},
        {w.mnuDash, mnuDash_Click},
        {w.mnuDrawWidth0, mnuDrawWidth0_Click},
        {w.mnuDrawWidth1, mnuDrawwidth1_Click},
        {w.mnuDrawWidth2, mnuDrawwidth2_Click},
    };
    // The handlers read a mark as the state before the click: majorGrid, for one, switches off a
    // grid whose item is checked. Qt flips a checkable action before it emits triggered, so a
    // handler connected directly to that signal would find the mark already reversed.
    for (const auto& m : marks) onMark(w, m.item, m.handler);
    connectReplot(w);
    connectOptions(w);
    connectOverlays(w);
    connectMouse(w);
    if (w.dlogPlotColour && w.dlogPlotColour->OKButton) {
        // The window is the context object, so Qt drops the connection when the window is
        // destroyed and the captured reference is not used after that.
        QObject::connect(w.dlogPlotColour->OKButton, &QPushButton::clicked, &w, [&w] {
            w.dlogPlotColour->hide();
            OfferReplot(w);
        });
    }
    // The canvas, not the window, reports the resize, but Form_Resize measures the window itself.
    // Form_Resize returns at once unless the Variable size is on and the graph is current.
    if (w.canvasWidget)
        QObject::connect(w.canvasWidget, &platform::CanvasWidget::resized, &w, [&w] { Form_Resize(w); });
}

}  // namespace graph
