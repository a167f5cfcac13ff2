#pragma once
class QWidget;

namespace simulation {

// The main-window controls this folder owns (none yet).
struct Controls {};

inline void createGeneratedControls(Controls&, QWidget*) {}

}  // namespace simulation
