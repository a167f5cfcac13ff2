// Pictures of the program as a user sees it, for looking at by eye (not a test). The window takes
// the size of the display it starts on, so run it under a virtual display of the width wanted
// (scripts/gallery and scripts/screenshots do).
//   orvalis_gallery window <file.png>     the whole window after start-up
//   orvalis_gallery graphs <folder>       the graph of every entry of the graph list, defaults
//   orvalis_gallery readme <folder>       the README's screenshots
//   orvalis_gallery special <folder>      each graph named in GALLERY_GRAPHS ("a|b|...") in the
//                                         special mode, then the mode off and the start-up graph
//                                         again, beside a fresh window's
// With GALLERY_SCREEN set, pictures are what the display server shows rather than the widgets'
// own painting.
// Message boxes are answered as a user pressing Enter would and are printed, so a refused graph
// says why.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/App.h"
#include "app/MainWindow.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace {

QTextStream out(stdout);

QString fileName(int index, const QString& text)
{
    QString s;
    for (QChar c : text) s += c.isLetterOrNumber() ? c.toLower() : QChar('-');
    while (s.contains("--")) s.replace("--", "-");
    if (s.endsWith('-')) s.chop(1);
    return QString("%1-%2.png").arg(index, 2, 10, QChar('0')).arg(s);
}

void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

std::unique_ptr<app::MainWindow> startWindow()
{
    // The data files the build copies beside the program.
    app::startupEnvironment().programFolder = QString(ORVALIS_PROGRAM_FOLDER);
    auto w = std::make_unique<app::MainWindow>();
    w->show();
    settle();
    app::Form_Load(*w);
    settle();
    return w;
}

void printMessages(platform::ScriptedDialogs& d, size_t from)
{
    const auto m = d.messages();
    for (size_t i = from; i < m.size(); ++i)
        out << "    message: " << QString(m[i].prompt).replace(QChar(13), ' ') << "\n";
    out.flush();
}

// Controls of the drawing surface that a user cannot see whole: cut off by the window's right or
// bottom edge, or covering another control (frames are compared with frames only, as they hold
// controls).
void printLayoutFaults(app::MainWindow& w)
{
    std::vector<QWidget*> controls, frames;
    for (QWidget* c : w.canvasWidget->findChildren<QWidget*>()) {
        const bool band = c->parentWidget() == w.canvasWidget || (qobject_cast<QGroupBox*>(c->parentWidget()) &&
                                                                  c->parentWidget()->parentWidget() == w.canvasWidget);
        if (!band || !c->isVisibleTo(&w) || c->geometry().isEmpty()) continue;
        if (c->parentWidget() != w.canvasWidget && c->parentWidget()->geometry().isEmpty()) continue;
        // An empty caption shows nothing.
        if (auto* l = qobject_cast<QLabel*>(c); l && l->text().isEmpty() && l->pixmap().isNull()) continue;
        const QRect r(c->mapTo(w.canvasWidget, QPoint(0, 0)), c->size());
        // Hidden under a filled frame drawn above it.
        QWidget* top = c->parentWidget() == w.canvasWidget ? c : c->parentWidget();
        const QObjectList& order = w.canvasWidget->children();
        bool covered = false;
        for (qsizetype i = order.indexOf(top) + 1; i < order.size() && !covered; ++i) {
            auto* f = qobject_cast<QGroupBox*>(order[i]);
            covered = f && f->isVisibleTo(&w) && f->autoFillBackground() && f->geometry().contains(r);
        }
        if (covered) continue;
        if (qEnvironmentVariableIsSet("GALLERY_DUMP"))
            out << "      " << c->objectName() << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                << "\n";
        (qobject_cast<QGroupBox*>(c) ? frames : controls).push_back(c);
        if (r.right() >= w.canvasWidget->width())
            out << "    cut off: " << c->objectName() << " right edge " << r.right() << "\n";
    }
    auto rect = [&w](QWidget* c) { return QRect(c->mapTo(w.canvasWidget, QPoint(0, 0)), c->size()); };
    for (const auto* list : {&controls, &frames})
        for (size_t i = 0; i < list->size(); ++i)
            for (size_t k = i + 1; k < list->size(); ++k)
                if (rect((*list)[i]).intersects(rect((*list)[k])))
                    out << "    overlap: " << (*list)[i]->objectName() << " / " << (*list)[k]->objectName() << "\n";
    out.flush();
}

// The window as the display server shows it, once the window system has taken the last paint.
QImage screenOf(app::MainWindow& w)
{
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window as the display server shows it when GALLERY_SCREEN is set (what a user sees, frames
// and all), else as the widgets paint themselves.
void save(app::MainWindow& w, const QString& file)
{
    if (qEnvironmentVariableIsSet("GALLERY_SCREEN")) {
        screenOf(w).save(file);
    } else {
        w.grab().save(file);
    }
}

// New plot of one graph entry; the whole window is saved whatever the outcome, so a refusal shows
// too, and so do the controls the entry shows or moves.
bool plotEntry(app::MainWindow& w, platform::ScriptedDialogs& d, int index, const QString& folder)
{
    const QString text = w.cboGraph->itemText(index);
    w.cboGraph->setCurrentIndex(index);
    settle();
    const size_t before = d.messages().size();
    w.SetupState = 1;
    w.cmdNewPlot->click();
    settle();
    const bool drawn = d.messages().size() == before;
    out << (drawn ? "drawn   " : "refused ") << text << "\n";
    printMessages(d, before);
    printLayoutFaults(w);
    save(w, QDir(folder).filePath(fileName(index, text)));
    return drawn;
}

int windowPicture(const QString& file)
{
    platform::ScopedDialogs d;
    auto w = startWindow();
    w->grab().save(file);
    out << "window " << w->width() << " x " << w->height() << " px\n";
    printLayoutFaults(*w);
    printMessages(d.get(), 0);
    return 0;
}

int graphs(const QString& folder)
{
    platform::ScopedDialogs d;
    auto w = startWindow();
    for (int i = 0; i < w->cboGraph->count(); ++i) plotEntry(*w, d.get(), i, folder);
    return 0;
}

void pressKeys(app::MainWindow& w, std::initializer_list<int> keys)
{
    w.activateWindow();
    w.setFocus();
    for (int k : keys) QTest::keyClick(&w, Qt::Key(k), Qt::ShiftModifier);
    settle();
}

int differing(const QImage& a, const QImage& b, QRect& box)
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    box = QRect();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                box |= QRect(x, y, 1, 1);
            }
    return n;
}

// Every graph the special mode adds, then the mode switched off and the start-up graph drawn
// again: the screen beside a fresh window's.
int special(const QString& folder)
{
    platform::ScopedDialogs d;
    QImage fresh;
    {
        auto w = startWindow();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        settle();
        fresh = screenOf(*w);
        fresh.save(QDir(folder).filePath("fresh.png"));
    }
    const QStringList graphs = qEnvironmentVariable("GALLERY_GRAPHS").split('|', Qt::SkipEmptyParts);
    for (const QString& g : graphs) {
        auto w = startWindow();
        pressKeys(*w, {Qt::Key_S, Qt::Key_P});
        out << "special " << (w->mnuSpecial->isVisible() ? "on" : "off") << "\n";
        const int i = w->cboGraph->findText(g);
        if (i < 0) {
            out << "no entry " << g << "\n";
            continue;
        }
        plotEntry(*w, d.get(), i, folder);
        pressKeys(*w, {Qt::Key_S, Qt::Key_P});
        out << "special " << (w->mnuSpecial->isVisible() ? "on" : "off") << "\n";
        w->cboGraph->setCurrentIndex(w->cboGraph->findText("Intensity v. scattering angle"));
        settle();
        w->SetupState = 1;
        w->cmdNewPlot->click();
        settle();
        const QImage after = screenOf(*w);
        QRect box;
        const int n = differing(after, fresh, box);
        out << "  after: " << n << " pixels differ in " << box.x() << "," << box.y() << " " << box.width() << "x"
            << box.height() << "\n";
        after.save(QDir(folder).filePath(fileName(i, "after-" + g)));
        printMessages(d.get(), 0);
    }
    return 0;
}

// The default graph as the program starts, and one colour map at its default settings.
int readme(const QString& folder)
{
    platform::ScopedDialogs d;
    auto w = startWindow();
    w->SetupState = 1;
    w->cmdNewPlot->click();
    settle();
    w->grab().save(QDir(folder).filePath("default-graph.png"));
    const int map = w->cboGraph->findText("Map: Q v. radius & wavelength");
    if (map < 0) {
        std::fprintf(stderr, "no colour map in the graph list\n");
        return 1;
    }
    const bool drawn = plotEntry(*w, d.get(), map, folder);
    QFile::remove(QDir(folder).filePath(fileName(map, w->cboGraph->itemText(map))));
    w->grab().save(QDir(folder).filePath("colour-map.png"));
    printMessages(d.get(), 0);
    return drawn ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Orvalis");
    const QStringList args = application.arguments().mid(1);
    if (args.size() != 2 || !QStringList{"window", "graphs", "readme", "special"}.contains(args[0])) {
        std::fprintf(
            stderr,
            "usage: orvalis_gallery window <file.png> | graphs <folder> | readme <folder> | special <folder>\n");
        return 2;
    }
    if (args[0] == "window") return windowPicture(args[1]);
    QDir().mkpath(args[1]);
    if (args[0] == "special") return special(args[1]);
    return args[0] == "graphs" ? graphs(args[1]) : readme(args[1]);
}
