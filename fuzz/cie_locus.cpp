// The chromaticity locus of the program folder: a broken file gives at most one message.
#include "Window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto& w = fuzz::window();
    const QString path = fuzz::writeInput(data, size, "CIE_Wavelength.txt");
    platform::ScopedDialogs dialogs;
    app::ReadCieLocus(w, path);
    FUZZ_REQUIRE(dialogs->messages().size() <= 1);
    return 0;
}
