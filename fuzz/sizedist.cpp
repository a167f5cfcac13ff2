// ".dis" size distributions: the table a run samples from must be whole and finite.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Check.h"
#include "sizes/DistFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // The first byte picks the two options the window passes, the rest is the file.
    sizes::DistFileOptions options;
    options.normalised = (data[0] & 1) != 0;
    options.binWidths = (data[0] & 2) != 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const auto t = sizes::ParseSizeDist(bytes, options);
    if (!t.ok) {
        FUZZ_REQUIRE(!t.reason.isEmpty());
        return 0;
    }
    FUZZ_REQUIRE(t.rows >= 1 && t.rows <= 100000);
    const size_t n = size_t(t.rows) + 1;
    FUZZ_REQUIRE(t.rMin.size() >= n && t.rMax.size() >= n && t.rMid.size() >= n && t.weight.size() >= n);
    for (size_t i = 1; i < n; ++i)
        FUZZ_REQUIRE(std::isfinite(t.rMin[i]) && std::isfinite(t.rMax[i]) && std::isfinite(t.rMid[i]) &&
                     std::isfinite(t.weight[i]));
    FUZZ_REQUIRE(std::isfinite(t.radiusMin) && std::isfinite(t.radiusMax) && t.radiusMin <= t.radiusMax);
    return 0;
}
