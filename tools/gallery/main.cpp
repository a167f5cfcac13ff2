// Pictures of the program as a user sees it, for looking at by eye (not a test). The window takes
// the size of the display it starts on, so run it under a virtual display of the width wanted
// (scripts/gallery and scripts/screenshots do).
//   orvalis_gallery window <file.png>     the whole window after start-up
//   orvalis_gallery graphs <folder>       the graph of every entry of the graph list, defaults
//   orvalis_gallery readme <folder>       the README's screenshots
// Message boxes are answered as a user pressing Enter would and are printed, so a refused graph
// says why.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>
#include <memory>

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

// New plot of one graph entry; the canvas is saved whatever the outcome, so a refusal shows too.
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
    w.canvas().image().save(QDir(folder).filePath(fileName(index, text)));
    return drawn;
}

int windowPicture(const QString& file)
{
    platform::ScopedDialogs d;
    auto w = startWindow();
    w->grab().save(file);
    out << "window " << w->width() << " x " << w->height() << " px\n";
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

int readme(const QString& folder)
{
    platform::ScopedDialogs d;
    auto w = startWindow();
    w->SetupState = 1;
    w->cmdNewPlot->click();
    settle();
    w->grab().save(QDir(folder).filePath("default-graph.png"));
    printMessages(d.get(), 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName("Orvalis");
    const QStringList args = application.arguments().mid(1);
    if (args.size() != 2 || !QStringList{"window", "graphs", "readme"}.contains(args[0])) {
        std::fprintf(stderr, "usage: orvalis_gallery window <file.png> | graphs <folder> | readme <folder>\n");
        return 2;
    }
    if (args[0] == "window") return windowPicture(args[1]);
    QDir().mkpath(args[1]);
    return args[0] == "graphs" ? graphs(args[1]) : readme(args[1]);
}
