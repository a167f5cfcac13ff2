#pragma once
// Shared pieces of the input validation: the failure protocol, reading boxes as numbers, and
// access to variables and dialog controls that their owners may not have declared yet.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <cstddef>
#include <initializer_list>

#include "app/MainWindow.h"
#include "app/Widgets.h"
#include "platform/Colour.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"

// The member `name` of the main window; while its owner has not declared it, a fallback of type
// T (initial value `init`) that keeps its value for the whole run.
// TODO(subsystem 5): Sphere, Medium, FileLambdaMin ... are declared by the materials folder.
#define CI_VAR(w, name, T, init)                                   \
    ([](auto& o_) -> auto& {                                       \
        if constexpr (requires { o_.name; }) return o_.name;       \
        else { static T fallback_ = init; return fallback_; }      \
    }(w))

// The control `member` of a dialog, or nullptr while the dialog class lacks it.
#define CI_DCTRL(dlg, member)                                                       \
    ([](auto* d_) {                                                                 \
        if constexpr (requires { d_->member; }) return d_->member;                  \
        else return static_cast<QWidget*>(nullptr);                                 \
    }(dlg))

namespace app::checks {

inline const QChar CR = QChar(13);
inline const QString Micro = QString(QChar(0x00B5));

// One validation run: the caller's parameters and the failure protocol.
struct Run {
    MainWindow& w;
    double& xMin;
    double& xMax;
    double& yMin;
    double& yMax;
    int& errorFlag;
    int count = 1;   // wavelengths of the run, from the current cboWave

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
    // The message of a numeric entry that no calculation can take (the one getval shows).
    static QString incorrectEntry() { return QStringLiteral("    The red highlighted data entry is incorrect.    "); }
};

// The value of a box: its text read as a number (0 when it is none).
inline double val(const QWidget* c) { return c ? platform::Val(TextOf(c)) : 0.0; }
inline QString text(const QWidget* c) { return c ? TextOf(c) : QString(); }
inline bool on(const QAction* a) { return a && a->isChecked(); }
inline bool on(const QAbstractButton* b) { return b && b->isChecked(); }
inline bool on(std::nullptr_t) { return false; }
inline bool automatic(const QComboBox* c) { return text(c) == QLatin1String("Automatic"); }
inline void setChecked(QAbstractButton* b, bool v) { if (b) b->setChecked(v); }
inline void setChecked(QWidget* b, bool v) { setChecked(qobject_cast<QAbstractButton*>(b), v); }

// Graphs whose horizontal axis is the wavelength: families 10 and 15, and 16/3, 17/3, 18/3.
bool wavelengthGraph(const MainWindow& w);
// The spectral band of the run in micrometres, from the band dialog (nm); "RGB" uses its own
// three wavelengths, 0.44 to 0.65 µm.
void currentBand(MainWindow& w, float& lo, float& hi);

// Variables of the materials subsystem (through CI_VAR until that folder declares them).
QString& SphereName(MainWindow& w);      // Sphere
QString& MediumName(MainWindow& w);      // Medium
float& FileLambdaMin(MainWindow& w);
float& FileLambdaMax(MainWindow& w);
float& File2LambdaMin(MainWindow& w);
float& File2LambdaMax(MainWindow& w);
// Debye terms selected (RaySelected), impulse limit (ImpulseFactor).
int raySelected(MainWindow& w, int p);
float impulseFactor(MainWindow& w);

// The groups, in their order; each returns true when the validation ends.
bool sphereMethodIllumination(Run& r);   // groups 1 to 10
bool scansDistributionsDisplay(Run& r);  // groups 11 to 16
bool wavelengthBands(Run& r);            // group 17
bool numericEntries(Run& r);             // group 18
bool wavelengthAxis(Run& r);             // group 19
bool methodLimits(Run& r);               // groups 20 to 26
bool scansAnglesScale(Run& r);           // groups 27 to 35

}  // namespace app::checks
