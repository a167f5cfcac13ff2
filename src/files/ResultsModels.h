// The results file's blocks of the particle models and of the materials: the coated sphere, the
// heiligenschein and the inhomogeneous sphere after the method's lines, the user-defined
// materials of the header, the material keywords that need dialogs of their own and the size
// distributions with dialogs of their own. Each block has a writer, a parser that checks every
// value before anything is applied, and an applier that sets the controls as a user would.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "files/ResultsFileIO.h"

namespace app {
class MainWindow;
}

namespace files::results {

// The method code of a text of the method list (0 for none).
int MethodCodeOf(const QString& text);
// Methods that work per Debye order: after "Multiple" their files hold the selected terms.
bool TakesTerms(int method);
// Methods whose model block holds the materials: their files have no distribution, material or
// Mobius block.
bool OwnMaterials(int method);

// The imaginary part of the sphere's index as the box shows it after reading: "0" for zero, the
// text as written from 0.2 on, and below that the scientific form of three significant digits
// where it holds the same value. The writer puts it down in this form, so that a file read back
// and saved again is the same.
QString ImaginaryText(const QString& item);

// ---- model blocks

struct ModelBlock {
    int method = 0;
    std::array<QString, 8> coated;  // radii, indices and materials of core, coating and medium
    bool coatedImag = false;        // the imaginary parts below were read (our own layout)
    std::array<QString, 2> imag;    // imaginary parts of the core's and the coating's indices
    bool coatedDebye = false;
    QString path;                     // the ray path of the coated sphere's Debye series
    std::array<QString, 3> captions;  // the ray, sphere and medium captions
    // Our own layout: the tables of the regions whose material is read from a data file (core,
    // coating, medium), each with the material's name; row 0 is unused, as in the window.
    struct RegionFile {
        QString material;
        std::vector<std::array<double, 3>> table;  // wavelength (µm), n, k
    };
    std::array<RegionFile, 3> files;
    QString distance, slope;  // heiligenschein
    QString layers, profile;  // inhomogeneous sphere
    QStringList profileValues;
};

// Why the model's settings cannot be put in a file that reads back to the same state ("" when
// they can).
QString ModelUnsavable(app::MainWindow& w);
// Whether the model needs the layout of our own version (an absorbing core or coating).
bool ModelNeedsOwnLayout(app::MainWindow& w);
// `version` is the code of the file's version line: from kOwnLayout on the coated sphere's
// block holds the imaginary part after each real part of the core's and the coating's index.
void WriteModel(app::MainWindow& w, Writer& o, int version);
ModelBlock ParseModel(Cursor& c, int method, const app::MainWindow& w, int version);
// The model's materials must give indices at the file's wavelength (µm), as the run needed them.
void CheckModel(const Cursor& c, const ModelBlock& m, const app::MainWindow& w, double lambda);
void ApplyModel(app::MainWindow& w, const ModelBlock& m);
// The captions the run wrote, put back after the description texts are rebuilt: they name
// settings of the run (the coated sphere's recursion) that no box holds.
void RestoreCaptions(app::MainWindow& w, const ModelBlock& m);

// ---- user-defined materials (side 1: sphere, 2: medium)

struct UserMaterial {
    bool defined = false;
    bool named = true;  // files before 2.04 hold the table without its name
    QString name;
    std::array<float, 4> lambda{}, index{};
};

void WriteUserMaterial(app::MainWindow& w, Writer& o, int side);
UserMaterial ParseUserMaterial(Cursor& c, int side, bool named = true);
// The table must give an index above zero at the file's wavelength, as a run needs it.
void CheckUserMaterial(const Cursor& c, const UserMaterial& u, double lambda);
void ApplyUserMaterial(app::MainWindow& w, const UserMaterial& u, int side);

// ---- material keywords with dialogs of their own

// The keyword of the marked entry and its values; "" when the entry has none here.
QString OtherSphereMaterial(app::MainWindow& w, QStringList& values);
QString OtherMediumMaterial(app::MainWindow& w, QStringList& values);
// False when `key` names no such material.
bool ParseOtherSphereMaterial(Cursor& c, const QString& key, QStringList& values);
bool ParseOtherMediumMaterial(Cursor& c, const QString& key, QStringList& values);
// A run needs an index at its wavelength: refuses what no run could have drawn.
void CheckOtherMaterials(const Cursor& c, const app::MainWindow& w, const QString& sphere,
                         const QStringList& sphereValues, const QString& medium, const QStringList& mediumValues,
                         double lambda);
void ApplyOtherSphereMaterial(app::MainWindow& w, const QString& key, const QStringList& values);
void ApplyOtherMediumMaterial(app::MainWindow& w, const QString& key, const QStringList& values);

// ---- size distributions with dialogs of their own

// "Marshall-Palmer", "Power law" and "Multimodal": their files hold the dialog's values after
// the distribution's name (and its standard deviation and count).
bool OwnDistributionDialog(const QString& name);
void WriteDistribution(app::MainWindow& w, Writer& o, const QString& name);
// `sd` and `sizes` are the standard deviation and the count already read.
QStringList ParseDistribution(Cursor& c, const QString& name, const QString& sd, const QString& sizes,
                              const app::MainWindow& w);
void ApplyDistribution(app::MainWindow& w, const QString& name, const QStringList& values);

}  // namespace files::results
