// ".rix" refractive-index tables: a refused file says why; an accepted one has a usable table.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Check.h"
#include "materials/rix_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = materials::ParseRixFile(bytes, "fuzz.rix");
    if (!read.ok()) {
        FUZZ_REQUIRE(!read.message.isEmpty());
        return 0;
    }
    const auto& t = read.file->table;
    FUZZ_REQUIRE(t.lambda.size() == t.n.size() && t.n.size() == t.k.size());
    for (size_t i = 0; i < t.lambda.size(); ++i)
        FUZZ_REQUIRE(std::isfinite(t.lambda[i]) && std::isfinite(t.n[i]) && std::isfinite(t.k[i]));
    return 0;
}
