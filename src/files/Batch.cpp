/*
 * Turns the text of a batch file into a script of checked commands, stopping at the first fault
 * and reporting it as a message in the result. Parse cuts the text into fields, walks them once
 * from front to back, and checks each value as its keyword is met. A sweep command is counted when
 * read and remembered, and a later "run" copies the sweeps in force at that point, so sweeps must
 * come before the run that uses them. The parameter values of a run are worked out only while its
 * calculations are iterated.
 */
#include "files/Batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace files::batch {

namespace {

// Compares by content and exact case, which is why the callers list both spellings of a keyword
// where both are accepted.
bool oneOf(const std::string& s, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

std::string trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t");
    // Without this return, text of blanks alone would reach substr with npos, which throws.
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// Accepts a field only if strtod consumes all of it: "12" passes, "12 nm" does not. The decimal
// point is the one of the current C locale.
std::optional<double> number(const std::string& s)
{
    // For empty text strtod stops where it began, which is also the end of the text, so the test
    // below would let it pass as 0.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // An overflow such as "1e999" comes back as infinity and is refused here, as are "inf" and
    // "nan".
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The message of a field that should hold a number.
std::string notANumber(const std::string& text)
{
    return text.empty() ? "an empty field is not a number" : Quote(text) + " is not a number";
}

std::string place(const Field& f) { return "line " + std::to_string(f.line) + ", field " + std::to_string(f.index); }

// The names a sweep may vary. Some keywords that take a number, such as "SD" and "xmin", are not
// among them.
bool isSweepParameter(const std::string& n)
{
    return oneOf(
        n, {"RImedium",    "RIreal",      "RIimag",      "Wavelength",  "wavelength",  "Radius",      "radius",
            "Diameter",    "diameter",    "Angle",       "angle",       "gaussian x0", "Gaussian x0", "gaussian y0",
            "Gaussian y0", "gaussian z0", "Gaussian z0", "gaussian w0", "Gaussian w0", "P",           "p"});
}

// A sweep as read from the file; `defined` tells one that was read from the default, whose count
// is 0.
struct Sweep {
    SweepRange range;
    bool defined = false;
};

Assignment assign(const std::string& name, double v)
{
    Assignment a{name, BoxNumber(v), false};
    // Wavelengths are rounded to six decimals before they become text: 0.6543217 is assigned as
    // "0.654322".
    if (oneOf(name, {"Wavelength", "wavelength"})) a.value = BoxNumber(std::round(v * 1e6) / 1e6);
    // A sweep of an index means that index: a wavelength-dependent model would ignore the box.
    a.fixedModel = oneOf(name, {"RImedium", "RIreal", "RIimag"});
    return a;
}

// A forward cursor over the fields. The vector is not changed after construction, so pointers and
// references to its fields stay valid while reading goes on.
class Reader {
public:
    explicit Reader(std::vector<Field> f) : fields_(std::move(f)) {}
    bool atEnd() const { return pos_ >= fields_.size(); }
    // Does no bounds check: the caller must have seen atEnd() return false.
    const Field& next() { return fields_[pos_++]; }
    // The next field that is neither empty nor a comment.
    const Field* nextCommand()
    {
        while (!atEnd()) {
            const Field& f = next();
            if (!f.text.empty() && f.text[0] != '*') return &f;
        }
        return nullptr;
    }
    // Unlike nextCommand, skips nothing: an empty field or one starting with "*" is returned as
    // the value, so a missing number is reported at its own place.
    const Field* nextValue() { return atEnd() ? nullptr : &next(); }
    // The field read last.
    const Field& lastRead() const { return pos_ == 0 ? empty_ : fields_[pos_ - 1]; }
    const Field& last() const { return fields_.empty() ? empty_ : fields_.back(); }

private:
    std::vector<Field> fields_;
    std::size_t pos_ = 0;
    // Gives lastRead() and last() something to refer to when there is no field.
    Field empty_;
};

// A byte-order mark an editor puts in front of the text is not part of the first field.
std::string_view withoutByteOrderMark(std::string_view text)
{
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

}  // namespace

// Double quotes only switch the meaning of a comma and are themselves dropped: the line "a, b",2
// with quotes round the first part gives the fields a, b and 2. Empty text gives no field, and a
// line end at the very end of the text adds no further empty line.
std::vector<Field> SplitFields(std::string_view text)
{
    std::vector<Field> out;
    text = withoutByteOrderMark(text);
    int line = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // A line ends at CR LF, at LF or at a CR alone (the line ends of older editors).
        auto e = text.find_first_of("\r\n", i);
        if (e == std::string_view::npos) e = text.size();
        std::string_view l = text.substr(i, e - i);
        i = e + 1;
        if (e < text.size() && text[e] == '\r' && i < text.size() && text[i] == '\n') ++i;
        ++line;
        int index = 1;
        std::string field;
        // Starts afresh on each line, so an unclosed quote reaches no further than its own line.
        bool quoted = false;
        for (char ch : l) {
            if (ch == '"') {
                quoted = !quoted;
            } else if (ch == ',' && !quoted) {
                out.push_back({trimmed(field), line, index++});
                field.clear();
            } else {
                field += ch;
            }
        }
        // The last field of a line has no comma after it, so it is added here; for an empty line
        // this is its one empty field.
        out.push_back({trimmed(field), line, index});
    }
    return out;
}

// For 1 to 2 in steps of 0.5 the limit is 2.25, the estimate is floor(2.5) + 1 = 3, and the values
// are 1, 1.5 and 2. A count returned without a refusal is at least 1, because the start itself has
// been found within the limit.
SweepCount CountSweep(double start, double end, double step)
{
    if (step == 0 || !std::isfinite(step)) return {0, "a sweep step of 0 never ends"};
    // The half step of slack keeps the end value in the sweep when rounding puts it slightly past
    // `end`.
    const double limit = end + step / 2;
    // A sweep whose step points away from its end would run no value and write no report: it is
    // refused, as a step of 0 is, rather than let the batch end with nothing said.
    if (step > 0 ? !(start <= limit) : !(start >= limit)) return {0, "the sweep step points away from its end"};
    auto beyond = [&](std::int64_t i) {
        // Must be the same formula as SweepRange::value, so that the values counted here are those
        // the run later produces.
        const double x = start + double(i) * step;
        return step > 0 ? !(x <= limit) : !(x >= limit);
    };
    const double estimate = std::floor((limit - start) / step) + 1;
    const std::string tooMany = "a sweep of more than " + std::to_string(kMaxSweepValues) + " values";
    // Tested before the conversion to an integer, which would be undefined for a huge estimate;
    // written as a negation so that a NaN is refused too.
    if (!(estimate <= double(kMaxSweepValues))) return {0, tooMany};
    // The count is the first i whose value lies beyond the limit, as a loop that steps the value
    // would find it; the quotient lands within a step or two of it.
    std::int64_t n = estimate > 0 ? std::int64_t(estimate) : 0;
    while (n > 0 && beyond(n - 1)) --n;
    // Steps on while value n is still inside the limit. If five tries in a row stay inside, the
    // step is lost in rounding: from 1E17 to 1E17 by 1, adding 1 to 5 leaves the double unchanged.
    for (int tries = 0; !beyond(n); ++tries, ++n)
        if (tries == 4) return {0, "a sweep step too small to change the value"};
    // The correction above may have raised n past the maximum that the estimate respected.
    if (n > kMaxSweepValues) return {0, tooMany};
    return {n, {}};
}

// With no sweeps the product is 1, the single calculation that assigns nothing; a sweep with count
// 0 makes it 0.
double Calculations::count() const
{
    double n = 1;
    for (const SweepRange& r : sweeps) n *= double(r.count);
    return n;
}

std::size_t Calculations::size() const
{
    const double n = count();
    // Converting a double too large for std::size_t is undefined, so such a count is capped before
    // the cast.
    return n >= double(std::numeric_limits<std::size_t>::max()) ? std::numeric_limits<std::size_t>::max()
                                                                : std::size_t(n);
}

// The iterator keeps a pointer to this object, which must stay in place with its sweeps unchanged
// while the iteration runs.
Calculations::iterator Calculations::begin() const
{
    iterator it;
    // A default iterator is already done and so equals end(): the loop body never runs.
    if (count() == 0) return it;
    it.owner_ = this;
    it.index_.assign(sweeps.size(), 0);
    it.done_ = false;
    it.fill();
    return it;
}

// Rebuilds the assignments for the current index, one per sweep and in the order of the sweeps.
void Calculations::iterator::fill()
{
    current_.clear();
    for (std::size_t d = 0; d < index_.size(); ++d) {
        const SweepRange& r = owner_->sweeps[d];
        current_.push_back(assign(r.name, r.value(index_[d])));
    }
}

// With counts 2 and 3, index (0, 2) goes to (1, 0): the last position reaches 3, returns to 0 and
// carries. When the first position overflows too, or there are no sweeps, the iteration is done.
Calculations::iterator& Calculations::iterator::operator++()
{
    if (done_) return *this;
    // Like the digits of a counter: the last sweep steps first and carries into the one before.
    std::size_t d = index_.size();
    while (d > 0) {
        --d;
        if (++index_[d] < owner_->sweeps[d].count) {
            fill();
            return *this;
        }
        index_[d] = 0;
    }
    done_ = true;
    index_.clear();
    current_.clear();
    return *this;
}

// Lengths are in bytes: 80 are kept whole, while 81 or more become the first 77 and "...". Control
// characters turn into blanks so that a message stays on one line.
std::string Quote(const std::string& text)
{
    constexpr std::size_t kLimit = 80;
    // One byte past the limit is enough, since the test for cutting uses the length of the full
    // text.
    std::string t = text.substr(0, kLimit + 1);
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    if (text.size() <= kLimit) return t;
    t.resize(kLimit - 3);
    return t + "...";
}

bool ValidListEntry(std::string_view name)
{
    // The length test refuses a bare ".min" and also keeps the substr below in range. The ending
    // must be in lower case.
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".min") return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name != ".." && name.front() != '.';
}

std::string BoxNumber(double v)
{
    char buf[40];
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3". Large
    // values take an exponent, as in "1E+20".
    std::snprintf(buf, sizeof buf, "%.15G", v);
    return buf;
}

// The caller must look at `error` even when commands are present, since those read before a fault
// are kept.
Script Parse(std::string_view text)
{
    Script s;
    Reader r(SplitFields(text));
    // The header must be the very first field; a blank line or a comment before it makes the
    // header bad.
    const std::string header = r.atEnd() ? std::string() : r.next().text;
    static const std::array<std::pair<const char*, int>, 3> headers = {
        {{"Orvalis 3403 batch file", 3403}, {"Orvalis 4100 batch file", 4100}, {"Orvalis 4200 batch file", 4200}}};
    for (const auto& [h, v] : headers)
        if (header == h) s.version = v;
    if (s.version == 0) {
        s.badHeader = true;
        // A file of nothing but blanks and line ends says so: there is no header to be wrong.
        const bool empty = withoutByteOrderMark(text).find_first_not_of(" \t\r\n") == std::string_view::npos;
        s.error = empty ? " is empty and is not a valid batch file" : " is not a valid batch file";
        return s;
    }
    auto fail = [&](const Field& f, const std::string& what) { s.error = place(f) + ": " + what; };

    const Field* f = r.nextCommand();
    // List mode is chosen only by the first command after the header; further down, "FileNames" is
    // refused as an unknown parameter.
    if (f && f->text == "FileNames") {
        s.fileList = true;
        while (const Field* e = r.nextCommand()) {
            if (e->text == "Stop" || e->text == "stop") return s;
            if (!ValidListEntry(e->text)) {
                // One bad entry drops the whole list, whereas a fault among ordinary commands
                // leaves the earlier ones in place.
                s.fileNames.clear();
                fail(*e, Quote(e->text) + " is not a valid file name");
                return s;
            }
            s.fileNames.push_back(e->text);
        }
        fail(r.last(), "the file ends before \"Stop\"");
        return s;
    }

    // The sweeps of this file only; nothing is kept from an earlier run.
    Sweep single;
    // Slot 0 holds Loop1, slot 1 Loop2 and slot 2 Loop3.
    std::array<Sweep, 3> nested;
    // The number of the loop command read last, not the highest one seen: Loop1, Loop2 and then a
    // new Loop1 bring it back to 1.
    int depth = 0;
    for (; f; f = r.nextCommand()) {
        const std::string& k = f->text;
        if (k == "Stop" || k == "stop") return s;
        Command c{k, {}, {}, f->line};
        // Reads one number into the command in box form. On failure the error is already set, so
        // the caller only has to return the script.
        auto numberValue = [&]() -> bool {
            const Field* v = r.nextValue();
            if (!v) return fail(r.last(), "the file ends before \"Stop\""), false;
            const auto x = number(v->text);
            if (!x) return fail(*v, notANumber(v->text)), false;
            c.values.push_back(BoxNumber(*x));
            return true;
        };
        auto textValue = [&]() -> bool {
            const Field* v = r.nextValue();
            if (!v) return fail(r.last(), "the file ends before \"Stop\""), false;
            c.values.push_back(v->text);
            return true;
        };
        // These keywords take no value; the command is recorded with its keyword alone.
        if (oneOf(k, {"Mie",
                      "Debye",
                      "Rayleigh",
                      "Airy",
                      "Diffraction",
                      "Descartes",
                      "Young",
                      "Young mod",
                      "Intensity v. scattering angle",
                      "Intensity v. wavelength",
                      "Intensity v. radius",
                      "Intensity v. diameter",
                      "Intensity v. refractive index",
                      "Intensity v. size parameter x",
                      "Lee diagram",
                      "plane",
                      "Plane",
                      "gaussian",
                      "Gaussian",
                      "Disperse",
                      "Monodisperse",
                      "Normal",
                      "Log-normal"})) {
        } else if (oneOf(k, {"Radius", "radius", "Diameter", "diameter", "Wavelength", "wavelength", "xmin", "xmax",
                             "xstep", "Angle", "angle", "RImedium", "RIreal", "RIimag", "SD"})) {
            if (!numberValue()) return s;
        } else if (k == "N") {
            if (!textValue()) return s;
            // Compared as text, and anything other than these four becomes "10" without an error.
            if (!oneOf(c.values[0], {"5", "10", "20", "50"})) c.values[0] = "10";
        } else if (oneOf(k, {"gaussian x0", "Gaussian x0", "gaussian y0", "Gaussian y0", "gaussian z0", "Gaussian z0",
                             "gaussian w0", "Gaussian w0"})) {
            if (!numberValue()) return s;
        } else if (oneOf(k, {"P", "p"})) {
            // A term number, or the terms chosen in the dialog; any other text would be taken
            // for term 0 while the report shows it.
            if (!textValue()) return s;
            if (c.values[0] != "Multiple") {
                const auto x = number(c.values[0]);
                // The value was copied into the command, so its place in the file comes from the
                // field read last.
                if (!x) return fail(r.lastRead(), notANumber(c.values[0])), s;
                c.values[0] = BoxNumber(*x);
            }
        } else if (oneOf(k, {"Step", "step", "Loop1", "loop1", "Loop2", "loop2", "Loop3", "loop3"})) {
            const Field* name = nullptr;
            // Comments may stand between the loop keyword and the parameter name, but an empty
            // field ends the search and is then refused as a name.
            while ((name = r.nextValue()) && !name->text.empty() && name->text[0] == '*') {}
            if (!name) return fail(r.last(), "the file ends before \"Stop\""), s;
            if (!isSweepParameter(name->text))
                return fail(*name, Quote(name->text) + " is not a valid sweep parameter"), s;
            double v3[3];
            for (double& x : v3) {
                const Field* v = r.nextValue();
                if (!v) return fail(r.last(), "the file ends before \"Stop\""), s;
                const auto n = number(v->text);
                if (!n) return fail(*v, notANumber(v->text)), s;
                x = *n;
            }
            const SweepCount n = CountSweep(v3[0], v3[1], v3[2]);
            // A refusal concerns the three numbers together, so it is reported at the keyword.
            if (!n.refusal.empty()) return fail(*f, n.refusal), s;
            // The end value is not kept: start, step and count are enough to give every value.
            Sweep sw{{name->text, v3[0], v3[2], n.count}, true};
            c.values = {name->text};
            if (k == "Step" || k == "step") single = sw;
            else {
                depth = k.back() - '0';
                nested[std::size_t(depth - 1)] = sw;
            }
        } else if (k == "run") {
            // Each loop up to the current depth must have been read: with only Loop3 defined,
            // "run" fails and names Loop1.
            for (int d = 0; d < depth; ++d)
                if (!nested[std::size_t(d)].defined)
                    return fail(*f,
                                "\"run\" needs \"Loop" + std::to_string(d + 1) + "\", which this file does not define"),
                           s;
            // Once a loop has been read, a "Step" sweep is no longer used by "run". Loop1 goes in
            // first and so varies slowest.
            if (depth > 0) {
                for (int d = 0; d < depth; ++d) c.calculations.sweeps.push_back(nested[std::size_t(d)].range);
            } else if (single.defined) {
                c.calculations.sweeps.push_back(single.range);
            }
        } else {
            return fail(*f, Quote(k) + " is not a valid parameter"), s;
        }
        // Reached only when the command passed its checks, so a faulty command never enters the
        // list.
        s.commands.push_back(std::move(c));
    }
    // The fields ran out without a "Stop", which is an error even if every command was good.
    fail(r.last(), "the file ends before \"Stop\"");
    return s;
}

}  // namespace files::batch
