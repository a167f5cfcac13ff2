/*
 * Draws each primitive on the canvas and, while a recorder is registered in current, appends a
 * matching Mark with the canvas's colour and font at that moment. The canvas must therefore be set
 * up before the draw call, since a later change does not reach marks already stored.
 */
#include "maps/Marks.h"

#include "platform/Canvas.h"

namespace maps {

namespace {
MarkRecorder* current = nullptr;

void record(const platform::Canvas& c, Mark::Kind kind, double x1, double y1, double x2, double y2,
            const QString& text = QString())
{
    if (!current) return;
    Mark m;
    m.kind = kind;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    m.colour = c.ForeColor;
    m.text = text;
    m.font = c.FontName;
    m.fontSize = c.FontSize;
    m.bold = c.FontBold;
    current->marks.push_back(m);
}
}  // namespace

// Recorders chain through previous_, so they must end in reverse order of creation; otherwise
// current could be left pointing at one already destroyed.
MarkRecorder::MarkRecorder() : previous_(current) { current = this; }
MarkRecorder::~MarkRecorder() { current = previous_; }

namespace draw {

bool Recording() { return current != nullptr; }

void line(platform::Canvas& c, double x1, double y1, double x2, double y2)
{
    c.Line(x1, y1, x2, y2);
    record(c, Mark::Line, x1, y1, x2, y2);
}

void box(platform::Canvas& c, double x1, double y1, double x2, double y2)
{
    c.Box(x1, y1, x2, y2);
    record(c, Mark::Box, x1, y1, x2, y2);
}

void filledBox(platform::Canvas& c, double x1, double y1, double x2, double y2)
{
    c.FilledBox(x1, y1, x2, y2);
    record(c, Mark::FilledBox, x1, y1, x2, y2);
}

void text(platform::Canvas& c, double x, double y, const QString& t)
{
    c.CurrentX = x;
    c.CurrentY = y;
    record(c, Mark::Text, x, y, x + c.TextWidth(t), y + c.TextHeight(t), t);
    c.PrintNoNewline(t);
}

}  // namespace draw

}  // namespace maps
