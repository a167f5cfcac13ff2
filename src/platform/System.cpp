#include "platform/System.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTime>
#include <QUrl>

#include <atomic>
#include <chrono>

namespace platform {

double Timer()
{
    const QTime t = QTime::currentTime();
    return t.msecsSinceStartOfDay() / 1000.0;
}

double MonotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void DoEvents()
{
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
std::atomic<int> g_beeps{0};
bool g_hourglass = false;
}  // namespace

void Beep()
{
    ++g_beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

int BeepCount() { return g_beeps.load(); }

void SetHourglass(bool on)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (on && !g_hourglass) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        g_hourglass = true;
    } else if (!on && g_hourglass) {
        QGuiApplication::restoreOverrideCursor();
        g_hourglass = false;
    }
}

QSize DisplaySizePixels()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QSize size = s->geometry().size();
            if (size.width() > 0 && size.height() > 0) return size;
        }
    }
    return QSize(1024, 768);
}

QChar DecimalSymbol()
{
    const QString d = QLocale::system().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}

void ShowHelp(const QString& helpPath)
{
    if (QFileInfo::exists(helpPath)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(helpPath).absoluteFilePath()));
        return;
    }
    dialogs().MsgBox(QStringLiteral("The help file was not found:") + QChar(13) + QDir::toNativeSeparators(helpPath),
                     vbExclamation, QStringLiteral("Help"));
}

QString ProgramFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

}  // namespace platform
