// The sky's rows drawn from mirrored pixels (the row routine and a whole drawing's rows) against
// the colour of every pixel found on its own, for each lens, both centres, pictures of even and
// odd size and of the window's size, and a photograph that differs at every pixel (so a mirrored pixel that took its
// mirror's background, or a lower row that took the wrong upper row, shows).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "simulation/Sky.h"

namespace {

using simulation::Lens;

struct Picture {
    int size;
    Lens lens;
    double fov;
    bool aroundSun;
};

// A table of 181 one-degree rows whose channels differ and are not symmetric in the angle, with
// only rows 20 to 160 computed.
std::vector<float> tableData()
{
    std::vector<float> d(9 * 181);
    for (int c = 0; c < 9; ++c)
        for (int n = 0; n < 181; ++n) d[std::size_t(c) * 181 + std::size_t(n)] = float((n * (c + 3) + 7 * c) % 251);
    return d;
}

simulation::SkyTable tableOf(const std::vector<float>& data, int channel, int first, int last, double gain)
{
    simulation::SkyTable t;
    t.data = data.data();
    t.rows = 181;
    t.channel = channel;
    t.step = 1;
    t.angle0 = 0;
    t.first = first;
    t.last = last;
    t.gain = gain;
    return t;
}

std::uint32_t expectedPixel(const simulation::SkyView& v, const simulation::SkyTable& t, int x, int y,
                            std::uint32_t background)
{
    const std::uint32_t back = background | 0xFF000000u;
    double rgb[3];
    return simulation::SkyPixelColour(v, t, x, y, rgb) ? simulation::AddColour(back, rgb) : back;
}

TEST(SkyRows, EveryPixelIsTheColourOfItsOwnAngle)
{
    const std::vector<float> data = tableData();
    const simulation::SkyTable t = tableOf(data, 3, 20, 160, 0.7);
    const Picture pictures[] = {{64, Lens::Equidistant, 150, false}, {63, Lens::Equisolid, 200, true},
                                {50, Lens::Rectilinear, 120, false}, {41, Lens::Equidistant, 90, true},
                                {1, Lens::Equisolid, 10, false},     {600, Lens::Equidistant, 180, false},
                                {600, Lens::Rectilinear, 100, true}};
    for (const Picture& p : pictures) {
        SCOPED_TRACE(testing::Message() << "size " << p.size << " lens " << int(p.lens));
        simulation::SkyView v;
        v.size = p.size;
        v.aroundSun = p.aroundSun;
        v.lens = simulation::LensFor(p.lens, p.fov, p.size);
        ASSERT_GT(v.lens.f, 0);
        std::vector<std::uint32_t> photo(std::size_t(p.size) * std::size_t(p.size));
        for (std::size_t i = 0; i < photo.size(); ++i) photo[i] = std::uint32_t(i * 2654435761u) & 0x00FFFFFFu;

        simulation::SkyRows rows(v, t);
        int coloured = 0;
        std::vector<std::uint32_t> single(std::size_t(p.size)), drawn(std::size_t(p.size));
        for (int y = 0; y < p.size; ++y) {
            const std::uint32_t* back = photo.data() + std::size_t(y) * std::size_t(p.size);
            simulation::RenderSkyRow(v, t, y, back, single.data());
            rows.render(y, back, drawn.data());
            for (int x = 0; x < p.size; ++x) {
                const std::uint32_t want = expectedPixel(v, t, x, y, back[x]);
                ASSERT_EQ(single[std::size_t(x)], want) << x << ", " << y;
                ASSERT_EQ(drawn[std::size_t(x)], want) << x << ", " << y;
                coloured += want != (back[x] | 0xFF000000u);
            }
        }
        // The table's rows reach the picture: the comparison is not of backgrounds alone.
        if (p.size > 1) EXPECT_GT(coloured, p.size);
    }
}

TEST(SkyRows, RowsWithoutAPhotographAreOnBlack)
{
    const std::vector<float> data = tableData();
    const simulation::SkyTable t = tableOf(data, 0, 0, 180, 1);
    simulation::SkyView v;
    v.size = 9;
    v.lens = simulation::LensFor(Lens::Equidistant, 180, 9);
    simulation::SkyRows rows(v, t);
    std::vector<std::uint32_t> out(9);
    // The lower rows first: a row whose mirror was not drawn yet finds its colours itself.
    for (int y = 8; y >= 0; --y) {
        rows.render(y, nullptr, out.data());
        for (int x = 0; x < 9; ++x) EXPECT_EQ(out[std::size_t(x)], expectedPixel(v, t, x, y, 0)) << x << ", " << y;
    }
}

}  // namespace

// A colour added to the background rounds each channel as lround would, clamped to 0..255: on
// the half values, the doubles either side of them and of the whole numbers, and beyond the ends.
TEST(SkyRows, AnAddedColourRoundsEachChannelHalfAwayFromZero)
{
    auto expected = [](int back, double add) {
        const double v = back + add;
        return v > 255 ? 255 : v > 0 ? int(std::lround(v)) : 0;
    };
    std::vector<double> adds = {0, -0.0, 1e-300, -1e-300, 300, -300, std::nan("")};
    for (double k = -3; k <= 3; k += 0.5)
        for (double a : {k, std::nextafter(k, -10.0), std::nextafter(k, 10.0)}) adds.push_back(a);
    adds.push_back(0.49999999999999994);
    for (int back = 0; back <= 255; ++back)
        for (double add : adds) {
            const double rgb[3] = {add, add + 0.25, -add};
            const std::uint32_t background = 0xFF000000u | (std::uint32_t(back) << 16) |
                                             (std::uint32_t(255 - back) << 8) | std::uint32_t(back);
            const std::uint32_t want = 0xFF000000u | (std::uint32_t(expected(back, rgb[0])) << 16) |
                                       (std::uint32_t(expected(255 - back, rgb[1])) << 8) |
                                       std::uint32_t(expected(back, rgb[2]));
            ASSERT_EQ(simulation::AddColour(background, rgb), want) << back << " + " << add;
        }
}
