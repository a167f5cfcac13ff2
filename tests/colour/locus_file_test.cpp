// The spectral locus the chromaticity diagram draws (data/CIE_Wavelength.txt) is the published
// CIE 1931 2-degree locus, row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(LocusFile, EveryRowIsThePublishedChromaticity)
{
    // Keyed by wavelength in nm. The three columns before x, y, z are read only to get past them.
    std::map<int, std::vector<double>> published;
    std::ifstream pub(std::string(ORVALIS_FIXTURES) + "/published/cie1931-2deg-1nm.txt");
    ASSERT_TRUE(pub.good());
    for (std::string line; std::getline(pub, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int nm = 0;
        double xbar, ybar, zbar, x, y, z;
        if (in >> nm >> xbar >> ybar >> zbar >> x >> y >> z) published[nm] = {x, y, z};
    }
    // A fixture that did not parse would leave the map nearly empty; the test stops here with that
    // reason rather than at the first row lookup.
    ASSERT_GT(published.size(), 400u);

    std::ifstream ours(std::string(ORVALIS_DATA) + "/CIE_Wavelength.txt");
    ASSERT_TRUE(ours.good());
    std::string header;
    std::getline(ours, header);
    EXPECT_EQ(header.rfind("CIE_Wavelength,", 0), 0u);
    int rows = 0, previous = 0;
    for (std::string line; std::getline(ours, line);) {
        if (line.empty()) continue;
        std::istringstream in(line);
        int nm = 0;
        char comma = 0;
        double c[3];
        ASSERT_TRUE(in >> nm >> comma >> c[0] >> comma >> c[1] >> comma >> c[2]) << line;
        // Strictly rising wavelengths rule out a repeated row. With the lookup of each row below
        // and the equal counts at the end, the two tables match one to one, with no published row
        // left out.
        EXPECT_GT(nm, previous);
        previous = nm;
        const auto it = published.find(nm);
        ASSERT_NE(it, published.end()) << nm;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(c[k], it->second[std::size_t(k)], 1e-9) << nm << " column " << k;
        ++rows;
    }
    EXPECT_EQ(rows, int(published.size()));
}

}  // namespace
