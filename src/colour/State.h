#pragma once
// The module-level variables of the main window that this folder owns.
#include <QRectF>
#include <QString>

#include <vector>

#include "run/State.h"

namespace colour {

// The wavelength arrays hold elements 0..2001: at most 2000 wavelengths, element 0 unused.
constexpr int kMaxWavelengths = 2000;

struct State {
    // ---- the wavelength set of a run
    int NumWavelengths = 1;  // number of wavelengths of a run (from cboWave)
    std::vector<double> Wavelengths = std::vector<double>(kMaxWavelengths + 2, 0.0);  // um
    std::vector<float> SpectrumWeight = std::vector<float>(kMaxWavelengths + 2, 0.0f);
    std::vector<double> SpectrumWeightD = std::vector<double>(kMaxWavelengths + 2, 0.0);
    std::vector<float> WavelengthRGB = std::vector<float>(kMaxWavelengths + 2, 0.0f);  // packed colours
    std::vector<double> WavelengthR = std::vector<double>(kMaxWavelengths + 2, 0.0);   // colour fractions
    std::vector<double> WavelengthG = std::vector<double>(kMaxWavelengths + 2, 0.0);
    std::vector<double> WavelengthB = std::vector<double>(kMaxWavelengths + 2, 0.0);
    float BandMin = 0.38f;  // spectrum band, micrometres
    float BandMax = 0.70f;
    float BlackBodyTemp = 6000;  // kelvin

    // ---- the spectrum read from a file
    QString SpecFileTitle;
    QString SpecFilePath;  // the file the spectrum was read from
    int SpecFileNonUniform = 0;
    float SpecFileMinNm = 0, SpecFileMaxNm = 0;
    int SpecFileRows = 0;
    std::vector<double> SpecFileLambda;  // rows 1..SpecFileRows, nm (element 0 unused)
    std::vector<double> SpecFileValue;
    int SpectrumFileLoaded = 0;       // 1 once a spectrum file was read without error
    bool SpectrumReadFailed = false;  // the last choice of a spectrum file was cancelled or refused

    // ---- a typed number of wavelengths the arrays cannot hold (its box is red)
    bool WaveCountRefused = false;
    bool SpectralLayout = false;  // the window shows the spectral layout

    // ---- the sun's disc (SunHalfWidth and SunKernel are kept with the result arrays)
    double SunKernelSum = 1;  // sum of the sun-disc weights (centre 1 + twice each side weight)

    // ---- how the colour sums of the last spectral run are laid out
    bool SumsPerWavelength = false;  // slot w holds wavelength w (else slots 1..3 are R, G, B)
    int SumsWavelengths = 0;         // wavelengths of the per-wavelength layout

    // ---- normalisation of the colour pictures
    double FixedMaxPerp = 0, FixedMaxPar = 0, FixedMaxUnpol = 0;  // frozen by "Set normalisation"
    double ColourMax = 0;                                         // normaliser last used
    float MapColumnWidth = 0;
    double LeeMaxUnpol = 0;  // largest unpolarised maximum of the columns of a Lee diagram so far
    // The finished colours of the last strips, for the sky window: (0..8, row).
    run::FloatGrid ColourTable;

    // ---- the chromaticity diagram ("CIE plot")
    // Frame of the diagram being drawn, twips (left, top, right, bottom; y grows downwards).
    float CieLeft = 1000, CieTop = 2900, CieRight = 8200, CieBottom = 11000;
    float CieGridStep = 0;  // scale of the main u'-v' diagram last drawn, twips per unit
    // The selected region (chromaticity units, rounded to 0.01), its aspect and the inset.
    double CieZoomXMin = 0;
    float CieZoomC = 0, CieZoomB = 0, CieZoomD = 0, CieZoomA = 0;
    float CiePlotWidth = 0, CiePlotHeight = 0;
    float CieZoomScale = 0, CieZoomX0 = 0, CieZoomY0 = 0;
    // The boxes (twips) of the angle labels the tracks printed on the diagram since it was last
    // drawn: a label that would print over one of them is left out.
    std::vector<QRectF> CieTrackLabels;
    // Per polarisation (0 unpolarised, 1 perpendicular, 2 parallel): rows 1..3 the screen
    // colour, rows 4..6 the chromaticity x, y, z, by angle index.
    std::vector<run::DoubleGrid> AngleColours = std::vector<run::DoubleGrid>(3);
};

}  // namespace colour
