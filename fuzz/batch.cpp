// Batch files (".min") and batch lists: reading stops at a fault with a message, keeps the
// commands before it, and never lists a file name that could leave the batch file's folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Check.h"
#include "files/Batch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto script = files::batch::Parse(text);
    if (script.error) FUZZ_REQUIRE(!script.error->empty() || script.badHeader);
    if (script.badHeader) FUZZ_REQUIRE(script.commands.empty() && script.fileNames.empty());
    for (const auto& name : script.fileNames) FUZZ_REQUIRE(files::batch::ValidListEntry(name));
    return 0;
}
