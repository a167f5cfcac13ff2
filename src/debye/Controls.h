// The main-window controls this folder owns; created hidden on the drawing surface
// (menu items unplaced) by createControls, then placed and shown by the owner's code.
#pragma once

class QAction;
class QWidget;

namespace debye {

struct Controls {
    QAction* mnuSWsub = nullptr;           // "Surface wave subtraction"
    QAction* mnuDebyeRecursion = nullptr;  // "Debye recursion", first item of the "Special" menu
};

// Creates every control above as a hidden child of `parent` (actions: owned by it).
void createGeneratedControls(Controls& c, QWidget* parent);

}  // namespace debye
