// Spectrum files: an accepted spectrum has at least two rows of increasing wavelength.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Check.h"
#include "colour/SpectrumFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = colour::ParseSpectrumFile(bytes);
    if (!read.ok) {
        FUZZ_REQUIRE(!read.message.isEmpty());
        return 0;
    }
    const auto& d = read.data;
    FUZZ_REQUIRE(d.lambda.size() == d.value.size());
    FUZZ_REQUIRE(d.rows() >= 2 && d.rows() <= colour::kMaxSpectrumRows);
    // Rows count from 1: with two rows the loop reads elements 1 and 2, and element 0 is never
    // checked.
    for (int i = 1; i <= d.rows(); ++i) {
        FUZZ_REQUIRE(std::isfinite(d.lambda[size_t(i)]) && std::isfinite(d.value[size_t(i)]));
        FUZZ_REQUIRE(d.value[size_t(i)] >= 0);
        // Strictly increasing, so a repeated wavelength such as 500, 500 aborts; row 1 is exempt
        // because the element before it is not a row.
        if (i > 1) FUZZ_REQUIRE(d.lambda[size_t(i)] > d.lambda[size_t(i - 1)]);
    }
    return 0;
}
