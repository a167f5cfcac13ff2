#pragma once
// The chromaticity diagram of a run over several wavelengths ("CIE plot"): the diagram with its
// spectral locus and gamut fill, the colour track of each polarisation, the zoomed inset and the
// options dialog.
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

#include "colour/Chromaticity.h"

namespace app {
class MainWindow;
}
namespace run {
struct DoubleGrid;
}

namespace colour {

// The main diagram of the coordinate system chosen in the options dialog, and its frame.
DiagramMapping CieMainMapping(const app::MainWindow& w, DiagramFrame& frame);
// True while the options dialog asks for the u'-v' diagram.
bool CieUsesUV(const app::MainWindow& w);
// The inset's left edge beside the main diagram of the chosen coordinate system.
double CieInsetLeft(const app::MainWindow& w);

// A text of the diagram: where it is printed from and the box its figures cover (twips).
struct DiagramText {
    QString text;
    QPointF at;
    QRectF box;
};
// Draws the diagram: frame, grid and numbers while CieMode is 0, then the locus, the line of
// purples, the wavelength ticks and the gamut. A frame whose left edge is 1000 is the main
// diagram; any other is the inset, to which the locus, ticks and labels are kept. `texts`, when
// given, receives the wavelength labels printed and, on the main diagram, the axis numbers they
// were kept clear of.
void CIEgrid(app::MainWindow& w, int CIEnMax, const DiagramMapping& m, const DiagramFrame& frame,
             std::vector<DiagramText>* texts = nullptr);
// Paints the gamut triangle inside the frame CieLeft..CieBottom; outlines it on the main diagram.
void ColorGamut(app::MainWindow& w, const DiagramMapping& m, const Gamut& g);
// The colours and chromaticities of one polarisation into AngleColours (`PolFlag` 0 unpolarised,
// 1 perpendicular, 2 parallel), and, unless a new plot is in progress, its track.
void CIEplot(app::MainWindow& w, const run::DoubleGrid& f4, int PolFlag, const DiagramMapping& m,
             const DiagramFrame& frame, long Colour0);
// One track per polarisation shown in the polarisation list.
void CieTracks(app::MainWindow& w, const DiagramMapping& m, const DiagramFrame& frame);

// The zoom to a selection dragged on a diagram of mapping `m`: the limits, the inset into the
// zoom variables and the frame CieLeft..CieBottom, RubberBandState 3 and PlotType 3 (replot).
// A selection empty in x or in y once rounded changes nothing: false.
bool CIEgrid_Zoom(app::MainWindow& w, int xx1, int yy1, int xx3, int yy3, const DiagramMapping& m);
// The same zoom again from the limits it stored. False when no selection was ever accepted.
bool CieZoomAgain(app::MainWindow& w);
// The inset of the stored selection (false when there is none).
bool CieStoredZoom(const app::MainWindow& w, DiagramZoom& z);

// The drawing step of a "CIE plot" run: the main diagram (unless overplotting) and the colours
// of every angle into AngleColours; the run's closing replot draws the tracks.
void CieRunPass(app::MainWindow& w);

// The options dialog's buttons.
void dlogCIE_OKButton_Click(app::MainWindow& w);
void dlogCIE_CancelButton_Click(app::MainWindow& w);

}  // namespace colour
