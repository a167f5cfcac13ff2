// The default-extension rule of the save and open dialogs.
#include <gtest/gtest.h>

#include "files/Files.h"

// Pins down WithDefaultExtension: names ending in .orv, in either case, or .txt stay as typed,
// while a bare name gets .orv, and so does "run.2", dot and all.
TEST(FileDialogNames, DefaultExtensionRule)
{
    struct Row {
        const char* typed;
        const char* kept;
    };
    const Row rows[] = {{"results.orv", "results.orv"}, {"results", "results.orv"}, {"results.txt", "results.txt"},
                        {"results.ORV", "results.ORV"}, {"ab", "ab.orv"},           {"run.2", "run.2.orv"}};
    for (const Row& r : rows) EXPECT_EQ(files::WithDefaultExtension(r.typed, ".orv"), QString(r.kept)) << r.typed;
}
