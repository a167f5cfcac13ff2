#pragma once
// The drawing primitives of the map routines: each draws on the canvas and, while a
// MarkRecorder is alive, also records what it drew (so a picture can be read back as its ticks,
// boxes and texts at their twips positions).

#include <QString>

#include <vector>

namespace platform {
class Canvas;
}

namespace maps {

struct Mark {
    enum Kind { Line, Box, FilledBox, Text };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text: its top-left corner and bottom-right corner
    long colour = 0;
    QString text;
    QString font;
    double fontSize = 0;
    bool bold = false;
};

// While alive, every mark drawn by the map routines is appended to `marks` (one recorder at a
// time; a nested one takes over until it ends).
class MarkRecorder {
public:
    MarkRecorder();
    ~MarkRecorder();
    MarkRecorder(const MarkRecorder&) = delete;
    MarkRecorder& operator=(const MarkRecorder&) = delete;
    std::vector<Mark> marks;

private:
    MarkRecorder* previous_;
};

namespace draw {
// True while a MarkRecorder is alive: the marks then list every cell as drawn.
bool Recording();
void line(platform::Canvas& c, double x1, double y1, double x2, double y2);
void box(platform::Canvas& c, double x1, double y1, double x2, double y2);
void filledBox(platform::Canvas& c, double x1, double y1, double x2, double y2);
// Prints `text` with its top-left corner at (x, y) in the current font.
void text(platform::Canvas& c, double x, double y, const QString& text);
}  // namespace draw

}  // namespace maps
