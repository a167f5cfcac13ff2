/*
 * Answers questions about the clock, memory, load and desktop, mostly with a fallback value when
 * the source cannot be read. The functions that touch the event loop, beep, cursor or screen first
 * test which application object exists, so a program without one can call them too. Two things
 * outlast a call: an atomic beep counter and a plain flag for the wait cursor.
 */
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
#include <QThread>
#include <QTime>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace platform {

double Timer()
{
    // Falls back to 0 at midnight, so a difference taken across midnight is negative; 00:01:30.250
    // gives 90.25.
    const QTime t = QTime::currentTime();
    return t.msecsSinceStartOfDay() / 1000.0;
}

namespace {
// A "<key>: <number> kB" line of a /proc file, in bytes; negative when it is not there.
double procKilobytes(const char* path, const char* key)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    char line[256];
    double v = -1;
    const std::size_t n = std::strlen(key);
    // A key counts only when a colon follows it directly, so a longer name with the same beginning
    // does not match.
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            // strtod skips the padding and stops before the unit: "MemAvailable: 2048 kB" gives
            // 2097152.
            v = std::strtod(line + n + 1, nullptr) * 1024;
            break;
        }
    std::fclose(f);
    return v;
}
}  // namespace

double AvailableMemoryBytes()
{
    double avail = procKilobytes("/proc/meminfo", "MemAvailable");
    // A failed reading (-1) becomes infinity, so that the minimum below leaves the decision to the
    // process limit alone.
    if (!(avail >= 0)) avail = std::numeric_limits<double>::infinity();
    rlimit lim{};
    if (getrlimit(RLIMIT_AS, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY) {
        const double used = procKilobytes("/proc/self/status", "VmSize");
        // Address space already mapped counts against the limit: 4 GiB allowed and 1 GiB mapped
        // leaves 3 GiB. Use above the limit gives 0, not a negative amount.
        if (used >= 0) avail = std::min(avail, std::max(0.0, double(lim.rlim_cur) - used));
    }
    return avail;
}

double LoadPerCore()
{
    double load[1] = {0};
    // The load counts the tasks of the whole machine: over all its cores, not over the few this
    // process may be pinned to (which the thread count of Qt follows).
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // Capped before the narrowing to int and never below 1, so the division below is defined; a
    // load of 4 on 8 cores gives 0.5.
    const int cores = online > 0 ? int(std::min(online, 1L << 20)) : std::max(1, QThread::idealThreadCount());
    if (getloadavg(load, 1) != 1 || !(load[0] >= 0) || !std::isfinite(load[0])) return 1;
    return load[0] / cores;
}

double MonotonicSeconds()
{
    using namespace std::chrono;
    // The starting point of the steady clock is arbitrary: only differences between two calls mean
    // anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void DoEvents()
{
    // Handlers run inside this call, so the caller's own code may be entered again before it
    // returns.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {
std::atomic<int> g_beeps{0};
bool g_hourglass = false;
}  // namespace

void Beep()
{
    // Counted before the test, so the count rises even where no sound can be made.
    ++g_beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

int BeepCount() { return g_beeps.load(); }

void SetHourglass(bool on)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Qt stacks override cursors, and each one set needs its own restore. The flag keeps at most
    // one from here on the stack: on, on, off sets once and restores once.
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
    // Help is asked for during runs too: nothing waits on the message.
    dialogs().MsgBoxNoWait(
        QStringLiteral("The help file was not found:") + QChar(13) + QDir::toNativeSeparators(helpPath), vbExclamation,
        QStringLiteral("Help"));
}

QString ProgramFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

}  // namespace platform
