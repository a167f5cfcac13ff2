#pragma once
class QWidget;

namespace exporter {

// The main-window controls this folder owns (none yet).
struct Controls {};

inline void createGeneratedControls(Controls&, QWidget*) {}

}  // namespace exporter
