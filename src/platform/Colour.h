#pragma once
// Colour numbers: red + 256 * green + 65536 * blue, each component 0..255.
// This is the colour currency of the whole program; QColor appears only at the edges.

#include <QColor>

namespace platform {

// Forms a colour number. A component above 255 counts as 255, below 0 as 0;
// fractional components are rounded to the nearest integer, ties to the even one.
long RGB(double r, double g, double b);

QColor toQColor(long colour);
long fromQColor(const QColor& c);

int RedOf(long colour);
int GreenOf(long colour);
int BlueOf(long colour);

// The system button-face colour (a light grey).
long ButtonFace();

constexpr long vbBlack = 0x000000;
constexpr long vbRed = 0x0000FF;
constexpr long vbGreen = 0x00FF00;
constexpr long vbYellow = 0x00FFFF;
constexpr long vbBlue = 0xFF0000;
constexpr long vbMagenta = 0xFF00FF;
constexpr long vbCyan = 0xFFFF00;
constexpr long vbWhite = 0xFFFFFF;

}  // namespace platform
