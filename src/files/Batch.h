#pragma once
// The batch input file (".min") as a list of commands: its fields, its header, the commands with
// their values checked, and every "run" expanded into the parameter values of each calculation.
// No window state is read here; the window side applies the commands in order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files::batch {

// A field of the file with its place (line and field from 1), for the error messages.
struct Field {
    std::string text;
    int line = 0;
    int index = 0;
};

// Fields end at a comma or a line end; blanks around a field are dropped; a field in double quotes
// may hold commas; an empty line is one empty field.
std::vector<Field> SplitFields(std::string_view text);

// One value a sweep gives its parameter at one calculation. `fixedModel` is set for the
// refractive-index parameters, whose values mean nothing unless the "Fixed" model is selected.
struct Assignment {
    std::string parameter;
    std::string value;  // as the box receives it
    bool fixedModel = false;
};

// The values of one sweep, start + i step for i = 0 .. count - 1 (in double precision).
struct SweepRange {
    std::string name;
    double start = 0, step = 0;
    std::int64_t count = 0;
    double value(std::int64_t i) const { return start + double(i) * step; }
};

// The calculations of one "run": every combination of its sweeps' values, the last sweep varying
// fastest. Each calculation's assignments are made only when the iteration reaches it, so a run
// of a million calculations costs no more memory than one.
class Calculations {
public:
    std::vector<SweepRange> sweeps;  // none: one calculation that assigns nothing

    // The number of calculations, in double precision (a product of counts may exceed any integer).
    double count() const;
    // The same as a whole number, held at the largest std::size_t.
    std::size_t size() const;

    class iterator {
    public:
        using value_type = std::vector<Assignment>;
        using difference_type = std::ptrdiff_t;
        const value_type& operator*() const { return current_; }
        const value_type* operator->() const { return &current_; }
        iterator& operator++();
        bool operator==(const iterator& o) const { return done_ == o.done_ && (done_ || index_ == o.index_); }
        bool operator!=(const iterator& o) const { return !(*this == o); }

    private:
        friend class Calculations;
        const Calculations* owner_ = nullptr;
        std::vector<std::int64_t> index_;
        value_type current_;
        bool done_ = true;
        void fill();
    };
    iterator begin() const;
    iterator end() const { return {}; }
};

struct Command {
    std::string keyword;
    std::vector<std::string> values;  // value fields, numbers already in box form
    Calculations calculations;        // "run": one entry per calculation
    int line = 0;
};

struct Script {
    int version = 0;  // 3403, 4100 or 4200
    bool fileList = false;
    std::vector<std::string> fileNames;  // list mode: the listed batch files
    std::vector<Command> commands;       // up to "Stop" or up to the fault
    // Set when reading stopped at a fault: the commands before it are still to be run, then this
    // message is shown. `badHeader` when the first line is not a batch header.
    std::optional<std::string> error;
    bool badHeader = false;
};

Script Parse(std::string_view text);

// The values of one sweep, start + i step in double precision while within end + step / 2.
// A refusal (the message) for a step of 0 (it would never end), for a step that points away from
// the end (it would run nothing), for more than kMaxSweepValues values, and for a step too small
// to move the value.
constexpr std::int64_t kMaxSweepValues = 1000000000;
struct SweepCount {
    std::int64_t count = 0;
    std::string refusal;  // empty when the sweep can run
};
SweepCount CountSweep(double start, double end, double step);

// The bytes of a file the batch reader takes at most: a batch file is a short list of commands.
constexpr std::int64_t kMaxBatchFileBytes = 1 << 20;

// Text of a field fit to quote in a message: at most about 80 characters, a cut text ending "...".
std::string Quote(const std::string& text);

// A list entry is a bare file name ending ".min" (no folder part, no drive).
bool ValidListEntry(std::string_view name);

// A number in the general form the boxes show it ("10.0" -> "10", "0.50" -> "0.5").
std::string BoxNumber(double v);

}  // namespace files::batch
