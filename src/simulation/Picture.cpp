// The photograph under the sky and the saved frame.
#include <QAction>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "app/App.h"
#include "app/MainWindow.h"
#include "files/Files.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "simulation/Simulation.h"
#include "simulation/Window.h"

namespace simulation {

namespace {

// Reads a JPEG file into the window's photograph and shows it; anything else, or a file that
// cannot be read, leaves the photograph and the picture as they were.
bool loadPicture(app::MainWindow& w, const QString& path)
{
    // The format is taken from the file's bytes, not its extension: a JPEG named .bmp loads, while
    // a PNG named .jpg leaves img null and is refused like an unreadable file.
    QImageReader reader;
    reader.setDecideFormatFromContent(true);
    reader.setFileName(path);
    QImage img;
    if (reader.format() == "jpeg") img = reader.read();
    if (img.isNull()) {
        platform::dialogs().MsgBox("The picture " + path + " could not be read as a JPEG file", platform::vbOKOnly,
                                   QStringLiteral("Open picture"));
        return false;
    }
    // Stored only once the decoding has succeeded, so a failed open leaves "restore" pointing at
    // the last good file.
    w.SkyPictureFile = path;
    // Stretched to the exact square, proportions ignored, and held as 32-bit pixels, because
    // photoRow in Plot.cpp checks the width and reads the scan lines as 32-bit words.
    w.SkyPhoto = img.scaled(kSkyPictureSize, kSkyPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    w.mnuRestorePicture->setEnabled(true);
    QImage& pic = w.picSky->canvas().image();
    {
        QPainter p(&pic);
        p.drawImage(0, 0, w.SkyPhoto);
    }
    w.picSky->update();
    return true;
}

}  // namespace

// A drawing yields to events between rows, so this menu can fire in the middle of one; returning
// then keeps SkyPhoto from being replaced while its rows are still being read.
void mnuOpenPicture_Click(app::MainWindow& w)
{
    Form2_Load(w);
    if (w.SkyDrawing) return;
    files::BeforeFileDialog(w);
    files::OpenPictureFile(w);
    if (w.DialogCancelled == 1) return;
    loadPicture(w, w.SelectedFileName);
}

// Reads the file again and paints it over the sky, circles and grid. If the file has since gone,
// the message appears and the picture stays.
void mnuRestorePicture_Click(app::MainWindow& w)
{
    Form2_Load(w);
    if (w.SkyDrawing || w.SkyPictureFile.isEmpty()) return;
    loadPicture(w, w.SkyPictureFile);
}

void mnuSavePicture_Click(app::MainWindow& w)
{
    Form2_Load(w);
    if (w.SkyDrawing) return;
    files::BeforeFileDialog(w);
    w.DialogCancelled = 0;
    files::FileDialog(w, QStringLiteral("save"), QStringLiteral("Save picture"), QStringLiteral("Bitmap files (*.bmp)"),
                      QStringLiteral("*.bmp"), QStringLiteral(".bmp"));
    if (w.DialogCancelled == 1) return;
    if (!w.picSky->canvas().SavePicture(w.SelectedFileName))
        platform::dialogs().MsgBox("The picture could not be saved as " + w.SelectedFileName, platform::vbOKOnly,
                                   QStringLiteral("Save picture"));
}

void mnuSimIntroduction_Click(app::MainWindow& w) { app::mnuHelp1_Click(w); }

}  // namespace simulation
