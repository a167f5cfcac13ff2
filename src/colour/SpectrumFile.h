#pragma once
// The spectrum file (".spe"): read whole into a value, checked, and only then used.
//
//   line 1   "Orvalis"
//   line 2   title
//   line 3   "Non-uniform" (or "non-uniform") for an uneven grid, anything else for an even one
//   line 4   free text
//   line 5   first wavelength, last wavelength, step (even grid) or number of rows (uneven), nm
//   line 6, 7  free text
//   line 8 on  rows of wavelength (nm), value
// Items are separated by commas and line ends.

#include <QByteArray>
#include <QString>

#include <vector>

namespace colour {

struct SpectrumFileData {
    QString title;
    bool nonUniform = false;
    float minNm = 0, maxNm = 0;         // line 5
    std::vector<double> lambda, value;  // rows 1..n, element 0 unused (0)
    int rows() const { return int(lambda.size()) - 1; }
};

struct SpectrumFileRead {
    bool ok = false;
    QString message;  // the message for a refused file
    SpectrumFileData data;
};

// The largest number of rows a spectrum file may hold, and the largest file read.
constexpr int kMaxSpectrumRows = 32767;
constexpr qint64 kMaxSpectrumFileBytes = 4 * 1024 * 1024;

// Parses and checks a whole file: the first item exactly "Orvalis"; an even grid's step above 0;
// 2 to 32767 rows, all present and numeric, wavelengths increasing, the first and the last equal
// to line 5 in single precision; values finite, not negative, one of them above 0.
SpectrumFileRead ParseSpectrumFile(const QByteArray& bytes);

}  // namespace colour
