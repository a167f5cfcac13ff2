// The weights of a spectrum read from a file follow the wavelengths of its rows, whatever its
// spacing keyword says.
#include <gtest/gtest.h>

#include <QByteArray>

#include "colour/Spectrum.h"
#include "colour/SpectrumFile.h"

namespace {

TEST(SpectrumFileWeights, UniformKeywordWithUnevenRowsFollowsTheRows)
{
    // Four rows between 380 and 700 nm (a step of 320/3 nm on line 5), placed unevenly.
    const QByteArray file =
        "Orvalis\r\nUneven lamp\r\nUniform\r\nWavelength (nm) and value\r\n"
        "380, 700, 106.6666667\r\nrows follow\r\n---\r\n"
        "380, 1\r\n400, 2\r\n500, 4\r\n700, 0.5\r\n";
    const auto r = colour::ParseSpectrumFile(file);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(r.data.rows(), 4);
    EXPECT_FALSE(r.data.nonUniform);
    // Linear between the rows: 390 nm halfway from 1 to 2, 450 nm halfway from 2 to 4,
    // 600 nm halfway from 4 to 0.5; the end values beyond the ends.
    const struct {
        double nm, weight;
    } cases[] = {{390, 1.5}, {450, 3.0}, {600, 2.25}, {380, 1}, {700, 0.5}, {350, 1}, {750, 0.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(colour::FileWeight(c.nm / 1000, r.data.lambda, r.data.value), c.weight, 1e-9) << c.nm;
}

}  // namespace
