#pragma once
// The module-level variables of the main window that the refractive-index code owns. The
// sphere's and medium's indices of the last evaluation (SphereRIReal, SphereRIImag, MediumRI,
// MediumRIImag, RefRelImag) and the relative index (RelIndexReal, RelIndexImag) are held by
// the calculation control's state.

#include <QString>

#include <array>
#include <vector>

#include "materials/index_models.h"

class QAction;

namespace materials {

// The checked item of a material group with its caption, caption colour and name, kept so a
// cancelled or failed choice, or a material a graph made "Fixed", can be put back.
struct MaterialChoice {
    QAction* item = nullptr;
    QString caption;
    long colour = 0;
    QString name;
    // Kept while a graph's set-up replaced the choice: the item the set-up marked instead.
    QAction* replacedBy = nullptr;
};

// The table of one coated-sphere region's data file: rows 1 to N (row 0 all zero, no data row),
// each [0] wavelength in micrometres, [1] n, [2] k.
using RegionFileTable = std::vector<std::array<double, 3>>;

struct State {
    // ---- material names used in captions, descriptions and results files
    QString Sphere = QStringLiteral(" Water");
    QString Medium = QStringLiteral("a vacuum ");
    int RITyped = 0;  // 1 after the user typed the sphere's index; 0 after a complete evaluation

    // ---- water and air models (single precision, as the formulas keep them)
    float Temperature = 5.0f;                // degrees Celsius
    float RelTemp = float(278.15 / 273.15);  // (T + 273.15) / 273.15
    float RelDensity = 0.99996382f;          // rho / 1000 kg/m3

    // ---- user-defined four-point tables, elements 0..3 (points 1 to 4)
    std::array<float, 4> User1Lambda{}, User1RI{}, User2Lambda{}, User2RI{};

    // ---- refractive-index data files of the sphere (File...) and of the medium (File2...)
    IndexTable FileTable;  // rows 1..N of the sphere's file as elements 0..N-1
    int FileRows = 0;
    float FileLambdaMin = 0, FileLambdaMax = 0;  // wavelengths of the first and last row
    IndexTable File2Table;
    int File2Rows = 0;
    float File2LambdaMin = 0, File2LambdaMax = 0;
    QString DataFilePath;         // the last data file chosen (its messages quote it)
    QString FilePath, File2Path;  // the file each side's data came from ("" until one is read)

    // ---- coated-sphere regions: valid wavelength band of each region's material (micrometres)
    double CoreLambdaMin = 0, CoreLambdaMax = 0;
    double ShellLambdaMin = 0, ShellLambdaMax = 0;
    double CoatMediumLambdaMin = 0, CoatMediumLambdaMax = 0;
    // ... and each region's data-file table and row count.
    RegionFileTable CoreFileData, ShellFileData, MediumFileData;
    int CoreFileRows = 0, ShellFileRows = 0, MediumFileRows = 0;
    QString CoreFilePath, ShellFilePath, MediumFilePath;  // where each region's table came from

    // ---- the materials a graph's set-up made "Fixed" (it varies the index itself), as the user
    // had chosen them: put back when the next graph is chosen. No item: nothing to put back.
    MaterialChoice SphereBeforeFixed, MediumBeforeFixed;
};

}  // namespace materials
