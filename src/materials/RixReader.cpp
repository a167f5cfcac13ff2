// The data-file readers of the sphere and of the medium.
#include "materials/Materials.h"

#include <QLineEdit>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "files/Files.h"
#include "materials/Internal.h"
#include "materials/Window.h"
#include "materials/rix_file.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"

namespace materials {

using namespace ui;

// The open dialog for ".rix" files; false (after the dialog's message) when no file was chosen.
bool openRefIndexFile(app::MainWindow& w)
{
    files::BeforeFileDialog(w);
    files::OpenRefIndexFile(w);
    return w.DialogCancelled != 1;
}

namespace {

// Takes a whole valid file as one side's table: its name and its rows together.
void takeRixTable(app::MainWindow& w, Side side, RixFile& f, const QString& path)
{
    const int N = f.table.rows();
    if (side == Side::Sphere) {
        w.Sphere = f.material;
        w.FileTable = std::move(f.table);
        w.FileRows = N;
        w.FileLambdaMin = float(w.FileTable.lambda.front());
        w.FileLambdaMax = float(w.FileTable.lambda.back());
        w.FilePath = path;
    } else {
        w.Medium = f.material;
        w.File2Table = std::move(f.table);
        w.File2Rows = N;
        w.File2LambdaMin = float(w.File2Table.lambda.front());
        w.File2LambdaMax = float(w.File2Table.lambda.back());
        w.File2Path = path;
    }
}

}  // namespace

bool readRefIndex(app::MainWindow& w, Side side)
{
    if (!openRefIndexFile(w)) return false;
    w.DataFilePath = w.SelectedFileName;
    const bool sphere = side == Side::Sphere;
    RixRead r = ReadRixFile(w.DataFilePath, sphere ? RixFirstLineMessage::Full : RixFirstLineMessage::NameOnly);
    if (!r.ok()) {
        Say(r.message);
        return false;
    }
    takeRixTable(w, side, *r.file, w.DataFilePath);
    txtLambda_change(w);
    app::SetBackColor(w.txtLambda, platform::vbWhite);
    return true;
}

bool TakeTableOf(app::MainWindow& w, bool sphere, const QString& material, const QString& path)
{
    RixRead r = ReadRixFile(path);
    if (!r.ok() || r.file->material != material) return false;
    takeRixTable(w, sphere ? Side::Sphere : Side::Medium, *r.file, path);
    return true;
}

void ReadRefIndex1(app::MainWindow& w) { readRefIndex(w, Side::Sphere); }
void ReadRefIndex2(app::MainWindow& w) { readRefIndex(w, Side::Medium); }

}  // namespace materials
