// The results file's blocks of the two-dimensional graphs: the Lee diagrams and maps keep a few
// values that fix their columns and then their grids column by column; the Mobius-shift map
// keeps its parameters and its own grid. Parsing checks every count against its bound before
// anything is kept, and applying sizes the grids from the shape the file states.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "files/ResultsFileIO.h"

namespace app {
class MainWindow;
}

namespace files::results {

constexpr double kMaxMapCells = 1e7;

// The families whose files hold the map grids (Lee diagrams and the "Map:" families).
bool MapGridFamily(int type);
// Every family whose data block this file holds (the map grids and the Mobius-shift map).
bool MapFileFamily(int type);
// The maps whose rows are sizes or indices rather than angles: their x range is no angle range.
bool SizeRowsMap(int type);
// The files whose size item is the text of the angle box instead of a size keyword and radius.
bool AngleInPlaceOfSize(int type, int sub);

// The map blocks as parsed, before anything is applied.
struct MapBlocks {
    int version = 4616;  // the file's version code, set before parsing: it gates the range texts
    // Lee diagrams: the number of column steps and the upper end of the scan.
    double numColumns = 0;
    float scanMax = 0;
    // The "Map:" families: the texts of the range boxes, the fixed value and the medium's index.
    std::array<QString, 5> range;
    // The Mobius-shift map: its parameters and its grid (first index over the elevation).
    double meanRadius = 0;
    float firstMin = 0;
    double firstMax = 0, firstStep = 0, xMin = 0, xMax = 0, xStep = 0;
    std::array<QString, 5> mobiusTexts;  // method, ray order, real and imaginary index, medium
    int u1 = -1, u2 = -1;
    std::vector<double> mobius;
    // The grids: rows x columns cells of the six channels (row-major), and three values a column.
    int rows = 0, cols = 0;
    std::array<std::vector<float>, 6> cells;  // perpendicular r, g, b, then parallel r, g, b
    std::vector<float> columnInfo;
};

// True for a map whose range boxes no longer hold what its cells were computed with (typed
// since its run or its file): its file and its report would label the cells wrongly.
bool MapBoxesChanged(const app::MainWindow& w);
// "" when the map on hand can be put down so that it reads back as it is; else what cannot.
QString MapUnsupported(app::MainWindow& w);
// The data blocks of the map families, after the index range.
void WriteMapBlocks(app::MainWindow& w, platform::TextWriter& t);
// Parses the data blocks of a map file of `type`/`sub` whose stored index pair is first..last
// and whose x range and step texts are `xmin`, `xmax` and `step`.
void ParseMapBlocks(Cursor& c, int type, int sub, int first, int last, const QString& xmin, const QString& xmax,
                    const QString& step, MapBlocks& b);
// The column boxes a map file restores: set before the arrays are sized.
void ApplyMapBoxes(app::MainWindow& w, int type, int sub, const MapBlocks& b);
// The grids and the maxima, after the arrays are sized; the stored index pair becomes the range.
void ApplyMapGrids(app::MainWindow& w, int type, int sub, const MapBlocks& b, int first, int last);

// The internal field: the sphere as the picture took it, the largest value and the whole grid.
constexpr int kFieldAcross = 601, kFieldRows = 301;
struct FieldBlock {
    QString sizeKey;
    std::array<QString, 5> texts;  // radius, wavelength, real and imaginary index, medium
    double maxBoth = 0;
    std::vector<std::array<double, 3>> points;  // in the file's order: row by row
};
QString FieldUnsupported(app::MainWindow& w);
void WriteFieldBlock(app::MainWindow& w, platform::TextWriter& t);
void ParseFieldBlock(Cursor& c, FieldBlock& b);
void ApplyFieldBlock(app::MainWindow& w, const FieldBlock& b);

// The impulse response: the pulse's settings, the ranges and the map of every time sample.
constexpr int kMaxFftPoints = 1048576;
struct ImpulseBlock {
    // The file's version code, set before parsing with the sampling factor on screen: files
    // before 4.4.00 hold no sampling factor and leave the list as it is.
    int version = 4616;
    QString lambda, shape, samplingFactor, timeMin, timeMax;
    double duration = 0;  // seconds
    int points = 0, cutoff = 0;
    float factor = 0;
    int first = 0, last = 0;
    std::vector<float> perp, par;  // column by column, rows first..last
    std::vector<float> columnInfo;
};
QString ImpulseUnsupported(app::MainWindow& w);
// The block up to the computed angle range; the beam block follows (written by the caller).
void WriteImpulseHead(app::MainWindow& w, platform::TextWriter& t);
void WriteImpulseMap(app::MainWindow& w, platform::TextWriter& t);
// The same for the reader; the x range texts must be those the header holds.
void ParseImpulseHead(Cursor& c, const QString& xmin, const QString& xmax, const QString& step, ImpulseBlock& b);
// The map; `firstValues` are its first numbers when the caller has read them (files that hold
// no illumination keyword).
void ParseImpulseMap(Cursor& c, ImpulseBlock& b, const std::vector<double>& firstValues);
void ApplyImpulseBlock(app::MainWindow& w, const ImpulseBlock& b);

// The impulse response of the efficiencies: the pulse as its dialog makes it, the time range of
// the impulse window, the time step, the three efficiency spectra over the pulse's band and the
// three responses in time, all a redraw of the graph and of the window needs.
struct EfficiencyImpulseBlock {
    ImpulseBlock pulse;  // the pulse's settings and the time range; no map
    double timeStep = 0;
    std::vector<std::array<double, 3>> spectra;    // Qext, Qsca, Qabs of the band's bins first..last
    std::vector<std::array<double, 3>> responses;  // the three responses at samples 0..N-1
};
QString EfficiencyImpulseUnsupported(app::MainWindow& w);
// The block after the angle item of the sweep's header, whose index range is the pulse's band.
void WriteEfficiencyImpulse(app::MainWindow& w, platform::TextWriter& t);
void ParseEfficiencyImpulse(Cursor& c, int first, int last, EfficiencyImpulseBlock& b);
void ApplyEfficiencyImpulse(app::MainWindow& w, const EfficiencyImpulseBlock& b, int first, int last);
// The spectra on the main graph and the responses in the impulse window, as the run draws them.
void DrawEfficiencyImpulse(app::MainWindow& w);

}  // namespace files::results
