// The order in which Tab visits the controls of a window: as a page is read, frame by frame from
// top to bottom and left to right, and inside each frame its controls from top to bottom and
// left to right. Only controls the user can see take a stop; of a group of options only the
// chosen one (the arrow keys move among them), and no picture.
#pragma once

#include <QRect>

#include <vector>

class QWidget;

namespace platform {

// Whether the user can see the control: shown, enabled, with its parts on the window and not
// covered by another control or frame.
bool SeenOnWindow(const QWidget* control);

// The controls of `window` that take the keyboard focus by Tab and are seen, in reading order.
std::vector<QWidget*> ReadingOrder(QWidget* window);

// The next (or, with `forward` false, the previous) stop after the focused control, or nullptr
// when the window has none.
QWidget* NextInReadingOrder(QWidget* window, bool forward);

// Makes Tab and Shift+Tab on `window` go through its controls in reading order, as they are
// placed and shown at the moment of the key.
void UseReadingOrder(QWidget* window);

// Sorts rectangles as text is read: an item starts a new row when its middle lies at or below
// the bottom of the first item of the current row; a row runs from left to right. Returns the
// indices.
std::vector<int> ReadingSequence(const std::vector<QRect>& boxes);

}  // namespace platform
