#pragma once
// Shared pieces of the input validation: the failure protocol and the checks' small helpers.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <initializer_list>

#include "app/App.h"
#include "app/Inputs.h"
#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "numerics/Constants.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "run/Codes.h"
#include "selection/GraphFamily.h"

namespace app::checks {

inline const QChar CR = QChar(13);
inline const QString Micro = QString(QChar(0x00B5));
inline const QString InputError = "Input error";

// One validation run: the caller's parameters and the failure protocol.
struct Run {
    MainWindow& w;
    double& xMin;
    double& xMax;
    double& yMin;
    double& yMax;
    int& errorFlag;
    int count = 1;  // wavelengths of the run, from the current cboWave

    void mark(QWidget* c) const { SetBackColor(c, platform::vbRed); }
    void clear(QWidget* c) const { SetBackColor(c, platform::vbWhite); }
    void message(const QString& text, const QString& title) const
    {
        platform::dialogs().MsgBox(text, platform::vbOKOnly, title);
    }
    // Marks the controls, shows the message and sets the flag; true, so a check can
    // `return r.fail(...)` to end the validation. The marks stay, also where the check repairs
    // the entry, so the user sees which box the refusal was about.
    bool fail(std::initializer_list<QWidget*> marks, const QString& text, const QString& title)
    {
        for (QWidget* c : marks) mark(c);
        message(text, title);
        errorFlag = 1;
        return true;
    }
    // fail on one box with its message naming that box: "<text> (the step of the x axis)". A box
    // without a name, or none, is not named.
    bool failNamed(QWidget* box, const QString& text, const QString& title)
    {
        QString name = box ? EntryName(box) : QString();
        if (name.isEmpty()) return fail({box}, text, title);
        name[0] = name[0].toLower();
        return fail({box}, text + " (" + name + ")", title);
    }
    // The same for several boxes, named together: "<text> (the minimum of the x axis and the
    // maximum of the x axis)".
    bool failNamed(std::initializer_list<QWidget*> boxes, const QString& text, const QString& title)
    {
        QStringList names;
        for (QWidget* c : boxes) {
            mark(c);
            QString name = c ? c->property(kEntryNameProperty).toString() : QString();
            if (name.isEmpty()) continue;
            name[0] = name[0].toLower();
            names << name;
        }
        message(names.isEmpty() ? text : text + " (" + names.join(" and ") + ")", title);
        errorFlag = 1;
        return true;
    }
    // The message of a numeric entry that no calculation can take (the one getval shows).
    static QString incorrectEntry() { return kIncorrectEntry; }
};

inline bool automatic(const QComboBox* c) { return TextOf(c) == QLatin1String("Automatic"); }
inline void setChecked(QAbstractButton* b, bool v)
{
    if (b) b->setChecked(v);
}

// Graphs whose horizontal axis is the wavelength: families 10 and 15, and 16/3, 17/3, 18/3.
bool wavelengthGraph(const MainWindow& w);
// The spectral band of the run in micrometres, from the band dialog (nm); "RGB" uses its own
// three wavelengths, 0.44 to 0.65 µm.
void currentBand(MainWindow& w, float& lo, float& hi);

// The smallest and the largest size parameter (in the medium) of the spheres the graph computes:
// a sweep over the size or the wavelength from the ends of its range, any other graph from the
// size box in the size entry chosen. False where the graph takes its sizes from no such box or
// range (a map, a box it hides), or where the range's ends are not both above 0.
bool SizeParameterRange(const MainWindow& w, double& smallest, double& largest);

// Whether Debye term p is selected (RaySelected; 0 beyond its range).
int raySelected(MainWindow& w, int p);

// The groups, in their order; each returns true when the validation ends.
bool sphereMethodIllumination(Run& r);   // groups 1 to 10
bool scansDistributionsDisplay(Run& r);  // groups 11 to 16
bool wavelengthBands(Run& r);            // group 17
bool materialEntries(Run& r);            // the numbers of the index formulas the materials use
bool numericEntries(Run& r);             // group 18
bool dialogEntries(Run& r);              // the numbers of the dialogs the run reads
bool entryRanges(Run& r);                // the size parameter and the Debye order a method can hold
bool wavelengthAxis(Run& r);             // group 19
bool methodLimits(Run& r);               // groups 20 to 26
bool scansAnglesScale(Run& r);           // groups 27 to 35

}  // namespace app::checks
