// Results files: a file the reader refuses gives one message; one it takes gives none.
#include "Window.h"
#include "files/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& w = fuzz::window();
    const QString path = fuzz::writeInput(data, size, "results.txt");
    platform::ScopedDialogs dialogs;
    const bool ok = files::ReadResultsFrom(w, path);
    FUZZ_REQUIRE(dialogs->messages().size() == (ok ? 0u : 1u));
    return 0;
}
