#pragma once
class QWidget;

namespace export {

// The main-window controls this folder owns (none yet).
struct Controls {
};

inline void createGeneratedControls(Controls&, QWidget*) {}

}  // namespace export
