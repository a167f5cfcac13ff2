// The item reader and writer the results file's blocks share: each block's writer puts its
// lines down through a Writer, each block's parser takes its items through a Cursor, which
// throws a ReadError naming the line on the first item that is missing or out of bounds.
#pragma once

#include <QString>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/Convert.h"
#include "platform/TextFile.h"

namespace files::results {

constexpr int kMaxAngleIndex = 18001;
constexpr double kTiny = 1e-300;  // lower bound of quantities that must be above zero
constexpr double kHuge = 1e300;
constexpr int kMaxSweepIndex = 1000000;
// The layout of our own version: the blocks 4.6.16 has no place for (the imaginary indices of a
// coated sphere, a beam on a sweep or a map, the results of the graphs 4.6.16 cannot hold). The
// writer puts this version line down only when the file holds one of them, so every other file
// stays a 4.6.16 file.
constexpr int kOwnLayout = 4700;
inline constexpr const char* kOwnVersionLine = "Orvalis v4.7.00";

// A failure of the reader: the message names the line.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number box reads past blanks and tabs only: a text with any other space character at an
// end (a vertical tab, a form feed) is not the number it looks like.
inline QString boxTrimmed(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t'))) ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t'))) --e;
    return s.mid(b, e - b);
}

class Cursor {
public:
    explicit Cursor(platform::TextReader& r) : r_(r) {}
    QString item()
    {
        if (r_.atEnd()) fail("the file ends early");
        const int line = r_.lineNumber();
        std::optional<QString> s = r_.ReadItem();
        if (!s) fail("the file ends early");
        line_ = line;
        return *s;
    }
    double number()
    {
        if (r_.atEnd()) fail("the file ends early");
        line_ = r_.lineNumber();
        std::optional<double> v = r_.ReadNumber();
        if (!v || !std::isfinite(*v)) fail("a number was expected");
        noComma();
        return *v;
    }
    // A text that goes back into a number box: it must be a number within [lo, hi], or the
    // box's handlers and the input checks would meet a value no user could have saved.
    QString numberText(double lo, double hi)
    {
        const QString s = item();
        const QString t = boxTrimmed(s);
        const platform::LeadingNumber n = platform::ParseLeadingNumber(t);
        if (!n.found || n.length != t.size() || !std::isfinite(n.value)) fail("a number was expected");
        if (n.value < lo || n.value > hi) fail("a value is out of range");
        noComma();
        return s;
    }
    int whole(int lo, int hi)
    {
        const double v = number();
        if (v < lo || v > hi || v != std::floor(v)) fail("a count or index is out of range");
        return int(v);
    }
    bool atEnd() const { return r_.atEnd(); }
    int line() const { return r_.lineNumber(); }
    [[noreturn]] void fail(const QString& what) const
    {
        throw ReadError(QStringLiteral("Error in line %1 of the file: %2.").arg(line_).arg(what).toStdString());
    }
    void setLine(int l) { line_ = l; }

private:
    // The writer separates numbers by blanks and never puts a comma after one: a comma there is a
    // decimal comma ("1,5") or a hand-made separator, and reading on would take one number for
    // two and shift every value after it.
    void noComma() const
    {
        if (r_.lastEndedAtComma()) fail("a comma stands after a number (numbers take a decimal point)");
    }

    platform::TextReader& r_;
    int line_ = 1;
};

inline void numberOf(const Cursor& c, const QString& text)
{
    const QString t = boxTrimmed(text);
    const platform::LeadingNumber n = platform::ParseLeadingNumber(t);
    if (!n.found || n.length != t.size() || !std::isfinite(n.value)) c.fail("a number was expected");
}

class Writer {
public:
    explicit Writer(platform::TextWriter& t) : t_(t) {}
    // A free text: quoted when blanks at its ends, a comma or a quote would not survive an item.
    void text(const QString& s)
    {
        const bool quote = s.contains(',') || s.contains('"') || s != s.trimmed();
        t_.PrintLine(quote ? "\"" + s + "\"" : s);
    }
    // The text of a number box: the number it reads as, in a form this reader takes back (a box
    // typed "0,5" ran as 0.5); a keyword the box may hold instead ("Automatic") as it stands.
    // The blanks a box reads past (" 10 ", "0 .65") are left out of a number: quoted, they would
    // come back into the box and a second save would write another text.
    void box(const QString& boxText)
    {
        QString t = boxText;
        if (platform::HoldsNumber(t)) t.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
        text(platform::BoxNumberText(t));
    }
    void number(double v)
    {
        t_.PrintNumber(v);
        t_.EndLine();
    }
    template <class... A>
    void numbers(const A&... v)
    {
        t_.Print(double(v)...);
    }

private:
    platform::TextWriter& t_;
};

}  // namespace files::results
