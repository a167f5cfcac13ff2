#pragma once
// What the selection code reaches of subsystems that are still being built: their state
// variables through SEL_VAR (the owner's member once declared, a private fallback until then)
// and dialog controls that no dialog class carries yet through SEL_DCTRL. The routines of
// subsystems nobody builds yet are stand-ins in StandIns.cpp with their final names.

#include <QString>

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace app { class MainWindow; }

namespace selection {
// One fallback per variable name and type, shared by every use.
template <class T> T& fallbackSlot(const char* name)
{
    static std::map<std::string, T> table;
    return table[name];
}
}  // namespace selection

// The member `name` of the main window; while no folder declares it, a fallback of type T that
// keeps its value for the whole run. TODO: once every owner has published its variables, use
// the flat names directly.
#define SEL_VAR(w, name, T)                                        \
    ([](auto& o_) -> auto& {                                       \
        if constexpr (requires { o_.name; }) return o_.name;       \
        else return ::selection::fallbackSlot<T>(#name);           \
    }(w))

// The control `member` of a dialog (pointer `dlg`), or nullptr while the dialog class lacks it.
#define SEL_DCTRL(dlg, member)                                                      \
    ([](auto* d_) {                                                                 \
        if constexpr (requires { d_->member; }) return d_->member;                  \
        else return static_cast<std::nullptr_t>(nullptr);                           \
    }(dlg))

namespace selection {

// Small helpers over optional controls (nullptr does nothing / reads as unset).
template <class T> void vis(T* c, bool v) { if (c) c->setVisible(v); }
inline void vis(std::nullptr_t, bool) {}
template <class T> bool isChecked(T* c) { return c && c->isChecked(); }
inline bool isChecked(std::nullptr_t) { return false; }
template <class T> void setChecked(T* c, bool v) { if (c) c->setChecked(v); }
inline void setChecked(std::nullptr_t, bool) {}
template <class T> QString textOf(T* c) { return c ? c->text() : QString(); }
inline QString textOf(std::nullptr_t) { return QString(); }
template <class T> void setDefaultButton(T* c) { if (c) c->setDefault(true); }
inline void setDefaultButton(std::nullptr_t) {}

// The hidden developer modes as the rest of the program sees them.
bool ExpertMode(app::MainWindow& w);   // the menu "Hidden" is visible
bool SpecialMode(app::MainWindow& w);  // the menu "Special" is on

// ---- stand-ins for routines of subsystems that are not built yet (TODO(subsystem N)) ----
// Kept for callers that reached the wavelength handler through this header.
void txtLambda_change(app::MainWindow& w);  // forwards to materials::txtLambda_change
void cborays_Click(app::MainWindow& w);              // TODO(subsystem 7)
void mnuPlaneWave_Click(app::MainWindow& w);         // TODO(subsystem 11)
void mnuGaussian_Click(app::MainWindow& w);          // TODO(subsystem 11)
void mnuTopHat_Click(app::MainWindow& w);            // TODO(subsystem 11)
void dlogCoatedSphere_cboRIcore_Click(app::MainWindow& w);    // TODO(subsystem 12)
void dlogCoatedSphere_cboRIshell_Click(app::MainWindow& w);   // TODO(subsystem 12)
void dlogCoatedSphere_cboRImedium_Change(app::MainWindow& w); // TODO(subsystem 12)
void NonSpherical(app::MainWindow& w);               // TODO(subsystem 18)
void mnuSpectrumFlat_Click(app::MainWindow& w);      // TODO(subsystem 8)

}  // namespace selection
