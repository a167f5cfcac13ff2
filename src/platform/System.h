#pragma once
// Small system services: clocks, yielding to the event loop, beep, hourglass, display size,
// the locale's decimal symbol, the help file and the program folder.

#include <QChar>
#include <QSize>
#include <QString>

namespace platform {

double Timer();             // seconds since local midnight (with fractions)
double MonotonicSeconds();  // steady clock, for every duration
void DoEvents();            // process pending events
void Beep();
int BeepCount();             // beeps so far (tests look at it)
void SetHourglass(bool on);  // on: wait cursor over the whole program; off: the normal arrow
QSize DisplaySizePixels();   // primary screen; 1024 x 768 when there is none
QChar DecimalSymbol();       // of the system locale
// Opens the help file with the desktop's viewer; a missing file gets a message naming its path.
void ShowHelp(const QString& helpPath);
QString ProgramFolder();  // folder of the executable, or the current folder without an app
// The memory a run may still take, in bytes: what the system reports as available without
// swapping, and no more than the process's address-space limit leaves; +infinity when neither
// can be read.
double AvailableMemoryBytes();
// The system's load over the last minute per core of the processor (0 on an idle machine, 2 when
// twice as many tasks wait to run as there are cores); 1 when it cannot be read.
double LoadPerCore();

}  // namespace platform
