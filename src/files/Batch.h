#pragma once
// The batch input file (".min") as a list of commands: its fields, its header, the commands with
// their values checked, and every "run" expanded into the parameter values of each calculation.
// No window state is read here; the window side applies the commands in order.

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

struct Command {
    std::string keyword;
    std::vector<std::string> values;                    // value fields, numbers already in box form
    std::vector<std::vector<Assignment>> calculations;  // "run": one entry per calculation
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
// Empty when the loop does not run; nullopt for a step of 0 (it would never end).
std::optional<std::vector<double>> SweepValues(double start, double end, double step);

// A list entry is a bare file name ending ".min" (no folder part, no drive).
bool ValidListEntry(std::string_view name);

// A number in the general form the boxes show it ("10.0" -> "10", "0.50" -> "0.5").
std::string BoxNumber(double v);

}  // namespace files::batch
