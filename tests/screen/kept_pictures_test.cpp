// Pictures that must not keep the old graph, seen on the screen of the X server: a results file
// read over a colour graph shows what a fresh window shows for that file, and a graph on a
// window shrunk and grown back is whole again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "ScreenSupport.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/Dialogs.h"

namespace kept_pictures {
namespace {

using screen_support::differingPixels;
using screen_support::onScreen;
using screen_support::pause;
using screen_support::typeText;

// The drawing area of the main window as the display server holds it.
QImage grabbed(app::MainWindow& w) { return screen_support::canvasOnScreen(w); }

void pressButton(QPushButton* b)
{
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

void keep(const QImage& img, const QString& name) { screen_support::keepPicture(img, name); }

class KeptPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& env = app::startupEnvironment();
        env.decimalSymbol = QChar('.');
        env.programFolder = QString(ORVALIS_DATA);
        QCursor::setPos(QPoint(1599, 1199));
        ASSERT_TRUE(files.isValid());
    }
    void TearDown() override { app::startupEnvironment() = {}; }

    std::unique_ptr<app::MainWindow> freshWindow()
    {
        auto w = std::make_unique<app::MainWindow>();
        w->show();
        app::Form_Load(*w);
        EXPECT_FALSE(w->EndRequested);
        EXPECT_TRUE(onScreen(w.get()));
        pause(1700);  // a window just shown paints its picture on every tick for a moment
        return w;
    }
    void newPlot(app::MainWindow& w)
    {
        pressButton(w.cmdNewPlot);
        ASSERT_EQ(w.SetupState, app::GraphCurrent) << lastMessage();
    }
    void readFile(app::MainWindow& w, const QString& path)
    {
        dialogs->fileAnswers.push_back(path);
        w.mnuRead->trigger();
        pause(50);
    }
    std::string lastMessage()
    {
        const auto* m = dialogs->lastMessage();
        return m ? m->prompt.toStdString() : std::string();
    }
    // The top of the graph area in pixels: the control band above it differs with the inputs.
    static int graphTop(app::MainWindow&) { return platform::Canvas::toPixel(2900); }

    platform::ScopedDialogs dialogs;
    QTemporaryDir files;
};

// The colour graph of 30 wavelengths over the rainbow, then a file of one wavelength from 0 to
// 180 degrees: the screen shows that file's graph as a fresh window shows it.
TEST_F(KeptPictures, FileReadOverAColourGraphShowsItsOwnGraph)
{
    const QString file = files.filePath("one_wavelength.dat");
    QImage wanted;
    {
        auto w = freshWindow();
        if (HasFatalFailure()) return;
        newPlot(*w);
        if (HasFatalFailure()) return;
        dialogs->fileAnswers.push_back(file);
        w->mnuSave->trigger();
        ASSERT_TRUE(QFileInfo::exists(file)) << lastMessage();
    }
    {
        auto w = freshWindow();
        if (HasFatalFailure()) return;
        readFile(*w, file);
        ASSERT_EQ(w->txtXmax->text(), "180");
        wanted = grabbed(*w);
    }
    auto w = freshWindow();
    if (HasFatalFailure()) return;
    typeText(w->txtRadius, "500");
    typeText(w->cboWave->lineEdit(), "30");
    typeText(w->txtXmin, "130");
    typeText(w->txtXmax, "145");
    if (w->cboStep->isEditable()) typeText(w->cboStep->lineEdit(), "0.05");
    else w->cboStep->setCurrentIndex(w->cboStep->findText("0.05"));
    newPlot(*w);
    if (HasFatalFailure()) return;
    readFile(*w, file);
    EXPECT_EQ(w->txtXmin->text(), "0");
    EXPECT_EQ(w->txtXmax->text(), "180");
    const QImage shown = grabbed(*w);
    const int d = differingPixels(shown, wanted, graphTop(*w));
    EXPECT_EQ(d, 0) << "the file's graph differs from a fresh window's in " << d << " pixels";
    if (d != 0) {
        keep(shown, "file-over-colour-graph");
        keep(wanted, "file-in-fresh-window");
    }
}

// A graph drawn at full size, the window shrunk to 1000 x 700 and grown back: the whole graph is
// on the screen again, as it was before the shrink.
TEST_F(KeptPictures, GraphStaysWholeWhenTheWindowGrowsBack)
{
    auto w = freshWindow();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(w->mnuSizeVariable && w->mnuSizeVariable->isChecked());
    newPlot(*w);
    if (HasFatalFailure()) return;
    const QSize full = w->size();
    const QImage before = grabbed(*w);
    w->resize(1000, 700);
    pause(200);
    w->resize(full);
    pause(200);
    ASSERT_EQ(w->size(), full);
    const QImage after = grabbed(*w);
    const int d = differingPixels(after, before, graphTop(*w));
    EXPECT_EQ(d, 0) << "after the shrink " << d << " pixels of the graph differ";
    if (d != 0) {
        keep(before, "before-shrink");
        keep(after, "after-growing-back");
    }
}

// A read that the redraw's checks refuse, from a log-normal distribution: the whole window on the
// screen, controls and graph, is as it was before the read (the unchosen "Monodisperse" and the
// boxes of the angle, step and y minimum keep their colours).
TEST_F(KeptPictures, ARefusedReadLeavesTheWholeWindowAsItWas)
{
    const QString file = files.filePath("map.orv"), bad = files.filePath("bad.orv");
    {
        // A map file whose largest x (line 20) the redraw's checks turn down.
        auto w = freshWindow();
        if (HasFatalFailure()) return;
        w->cboGraph->setCurrentIndex(w->cboGraph->findText("Map: Q v. RI & size x"));
        pause(50);
        typeText(w->txtF9_min, "1.1");
        typeText(w->txtF9_max, "1.5");
        typeText(w->txtF9_step, "4");
        typeText(w->txtXmin, "1");
        typeText(w->txtXmax, "100");
        if (w->cboStep->isEditable()) typeText(w->cboStep->lineEdit(), "10");
        else w->cboStep->setCurrentIndex(w->cboStep->findText("10"));
        if (HasFatalFailure()) return;
        newPlot(*w);
        if (HasFatalFailure()) return;
        dialogs->fileAnswers.push_back(file);
        w->mnuSave->trigger();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lastMessage();
        QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_GT(lines.size(), 20);
        lines[19] = "1E+19\r";
        QFile b(bad);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write(lines.join('\n'));
    }
    auto w = freshWindow();
    if (HasFatalFailure()) return;
    QTest::mouseClick(w->optDisp, Qt::LeftButton);
    pause(50);
    ASSERT_TRUE(w->optDisp->isChecked());
    ASSERT_TRUE(w->cboDistrib->isVisible());
    w->cboDistrib->setCurrentIndex(w->cboDistrib->findText("Log-normal"));
    newPlot(*w);
    if (HasFatalFailure()) return;
    auto wholeWindow = [&] {
        pause(150);
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = wholeWindow();
    const int messages = int(dialogs->messages().size());
    readFile(*w, bad);
    ASSERT_EQ(int(dialogs->messages().size()), messages + 1);
    EXPECT_TRUE(dialogs->lastMessage()->prompt.startsWith("Reduce radius or increase wavelength")) << lastMessage();
    const QImage after = wholeWindow();
    QRect where;
    const int d = differingPixels(after, before, 0, &where);
    EXPECT_EQ(d, 0) << d << " pixels of the window differ, within " << where.x() << "," << where.y() << " "
                    << where.width() << "x" << where.height();
    if (d != 0) {
        keep(before, "before-refused-read");
        keep(after, "after-refused-read");
    }
}

}  // namespace
}  // namespace kept_pictures
