// The frame and axes of a map panel: tick steps and label values of each axis variant, worked out
// by hand from the step tables, and the ranges that cannot carry an axis.
#include "maps_fixture.h"

namespace {

namespace sel = selection;

class MapAxesTest : public MapWindowTest {
protected:
    // Panel 0 framed: box L..R by T..B, horizontal axis line C = B.
    double L() const { return GL() - 12; }
    double R() const { return PW() + 12; }
    double T() const { return GT() - 15; }
    double B() const { return GB() + 15; }

    std::vector<maps::Mark> axes(int family, int sub, double xStart, double xEnd, double yStart, double yEnd)
    {
        w->GraphType = family;
        w->GraphSubType = sub;
        maps::MarkRecorder rec;
        maps::DrawMapAxes(*w, GL(), PW(), GT(), GB(), xStart, xEnd, yStart, yEnd);
        return rec.marks;
    }
    // Vertical-axis labels (right end 200 left of the box), top to bottom as drawn.
    std::vector<QString> verticalLabels(const std::vector<maps::Mark>& marks)
    {
        std::vector<QString> r;
        for (const auto& m : texts(marks))
            if (std::fabs(m.x2 - (L() - 200)) < 1) r.push_back(m.text.trimmed());
        return r;
    }
    // Values of the ticks of a linear vertical axis (yStart at the box's top).
    std::vector<double> verticalValues(const std::vector<double>& ys, double y1, double y2)
    {
        std::vector<double> v;
        for (double y : ys) v.push_back(y1 + (y - T()) * (y2 - y1) / (B() - T()));
        return distinct(v);
    }
    std::vector<double> verticalLogValues(const std::vector<double>& ys, double y1, double y2, bool fromBottom)
    {
        std::vector<double> v;
        for (double y : ys) {
            const double q = fromBottom ? (B() - y) / (B() - T()) : (y - T()) / (B() - T());
            v.push_back(y1 * std::pow(y2 / y1, q));
        }
        return distinct(v);
    }
    std::vector<double> horizontalValues(const std::vector<double>& xs, double x1, double x2)
    {
        std::vector<double> v;
        for (double x : xs) v.push_back(x1 + (x - L()) * (x2 - x1) / (R() - L()));
        return distinct(v);
    }
    std::vector<double> horizontalLogValues(const std::vector<double>& xs, double x1, double x2)
    {
        std::vector<double> v;
        for (double x : xs) v.push_back(x1 * std::pow(x2 / x1, (x - L()) / (R() - L())));
        return distinct(v);
    }
};

TEST_F(MapAxesTest, FrameBoxAndColourBarY)
{
    const auto marks = axes(sel::FamilyMapAngleVsIndex, sel::mapIndex::Sphere, 1.3, 1.5, 0, 180);
    ASSERT_FALSE(of(marks, maps::Mark::FilledBox).empty());
    const maps::Mark fill = of(marks, maps::Mark::FilledBox).front();
    EXPECT_EQ(fill.colour, platform::RGB(255, 255, 224));
    EXPECT_EQ(fill.x1, L());
    EXPECT_EQ(fill.y1, T());
    EXPECT_EQ(fill.x2, R());
    EXPECT_EQ(fill.y2, B());
    EXPECT_EQ(of(marks, maps::Mark::Box).front().colour, platform::vbBlack);
    EXPECT_EQ(w->ColourBarY, B());
    EXPECT_FALSE(c().FontBold);
}

TEST_F(MapAxesTest, LinearVerticalStepsByRange)
{
    const struct {
        int family, sub;
        double y1, y2, minor;
        std::vector<QString> labels;
    } cases[] = {
        {sel::FamilyMapAngleVsIndex, 1, 0, 180, 5,
         labels({"0", "20", "40", "60", "80", "100", "120", "140", "160", "180"})},
        {sel::FamilyMapAngleVsIndex, 1, 0, 2, 0.1, labels({"0", ".5", "1", "1.5", "2"})},
        // The same range on the linear order-by-size axis takes the row below.
        {sel::FamilyMapQVsIndexAndSize, sel::mapQ::RI, 0, 2, 0.05, labels({"0", ".5", "1", "1.5", "2"})},
        {sel::FamilyImpulseResponse, 1, 130, 150, 1, labels({"130", "135", "140", "145", "150"})},
    };
    for (const auto& k : cases) {
        const auto marks = axes(k.family, k.sub, 1, 2, k.y1, k.y2);
        EXPECT_EQ(verticalValues(horizontalLines(marks, L(), 80), k.y1, k.y2), range(k.y1, k.y2, k.minor))
            << k.family << " " << k.y2;
        EXPECT_EQ(verticalLabels(marks), k.labels) << k.family << " " << k.y2;
    }
}

TEST_F(MapAxesTest, FourierFrequencyAxis)
{
    w->mnuFFT->setChecked(true);
    w->dlogFFT2->txtFmax->setText("1.5");
    const auto marks = axes(sel::FamilyMapAngleVsSize, sel::mapSize::Radius, 5, 50, 0, 180);
    // Minor ticks start at the panel edge; 0 at the panel's bottom, 1.5 at its top.
    std::vector<double> v;
    for (double y : horizontalLines(marks, GL(), 80)) v.push_back((GB() - y) * 1.5 / (GB() - GT()));
    EXPECT_EQ(distinct(v), range(0, 1.5, 0.05));
    EXPECT_EQ(verticalLabels(marks), labels({"0", ".5", "1", "1.5"}));
}

TEST_F(MapAxesTest, LogarithmicVerticalDecades)
{
    const auto a = axes(sel::FamilyMapQVsIndexAndSize, sel::mapQ::Q, 1, 2, 0.5, 50);
    EXPECT_EQ(verticalLabels(a), labels({"1", "10"}));
    const std::vector<double> minor = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40};
    EXPECT_EQ(verticalLogValues(horizontalLines(a, L(), 80), 0.5, 50, true), minor);

    const auto b = axes(sel::FamilyMapTwoParameter, sel::mapTwo::RealImag, 1, 2, 0.1, 100);
    EXPECT_EQ(verticalLabels(b), labels({".1", "1", "10", "100"}));

    // The logarithmic order-by-size axis labels every minor tick while the ratio is below 20.
    w->optXLog->setChecked(true);
    const auto d = axes(sel::FamilyMapQVsIndexAndSize, sel::mapQ::RI, 1, 2, 1, 10);
    EXPECT_EQ(verticalLabels(d), labels({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    const auto e = axes(sel::FamilyMapQVsIndexAndSize, sel::mapQ::RI, 1, 2, 1, 100);
    EXPECT_EQ(verticalLabels(e), labels({"1", "10", "100"}));
}

TEST_F(MapAxesTest, HorizontalLinearLabelsAndMinorTicks)
{
    const struct {
        int family, sub;
        double x1, x2, minor;
        std::vector<QString> labels;
        std::vector<double> minorTicks;
    } cases[] = {
        {sel::FamilyImpulseResponse, 1, 0, 180, 10, labels({"50", "100", "150", "0", "180"}), range(10, 150, 10)},
        {sel::FamilyMapAngleVsWavelength, 1, 400, 700, 50, labels({"500", "600", "400", "700"}), range(450, 650, 50)},
        {sel::FamilyImpulseResponse, 1, 0, 299, 10, labels({"50", "100", "150", "200", "250", "0", "299"}),
         range(10, 250, 10)},  // none beyond the last label multiple + 1
        // A diameter map's ends are the run's own, not the nearest whole number.
        {sel::FamilyMapAngleVsSize, sel::mapSize::Diameter, 0.5, 50, 5, labels({"10", "20", "30", "40", ".5", "50"}),
         range(5, 45, 5)},
        {sel::FamilyMapAngleVsSize, sel::mapSize::Diameter, 0.2, 50, 5, labels({"10", "20", "30", "40", ".2", "50"}),
         range(5, 45, 5)},
    };
    for (const auto& k : cases) {
        const auto marks = axes(k.family, k.sub, k.x1, k.x2, 0, 180);
        EXPECT_EQ(textsAt(marks, B() + 140), k.labels) << k.x2;
        EXPECT_EQ(horizontalValues(verticalLines(marks, B(), 75), k.x1, k.x2), k.minorTicks) << k.x2;
        // End ticks at both box edges.
        const auto ends = verticalLines(marks, B(), 100);
        EXPECT_NE(std::find(ends.begin(), ends.end(), L()), ends.end());
        EXPECT_NE(std::find(ends.begin(), ends.end(), R()), ends.end());
    }
}

TEST_F(MapAxesTest, LeeDiagramAxes)
{
    // By radius: the range comes from the radius boxes, on a logarithmic axis.
    w->txtRadius->setText("2");
    w->txtRmax->setText("500");
    auto marks = axes(sel::FamilyLeeDiagram, sel::lee::Radius, 0, 0, 0, 180);
    EXPECT_FLOAT_EQ(w->ScanMin, 2);
    EXPECT_FLOAT_EQ(w->ScanMax, 500);
    EXPECT_EQ(textsAt(marks, B() + 140), labels({"10", "100", "2", "500"}));
    std::vector<double> minor = range(2, 10, 1);
    for (double v : range(20, 100, 10)) minor.push_back(v);
    for (double v : range(200, 500, 100)) minor.push_back(v);
    EXPECT_EQ(horizontalLogValues(verticalLines(marks, B(), 80), 2, 500), minor);

    // By refractive index.
    marks = axes(sel::FamilyLeeDiagram, sel::lee::RefractiveIndex, 1.3, 1.5, 0, 180);
    EXPECT_EQ(textsAt(marks, B() + 100), labels({"1.3", "1.35", "1.4", "1.45", "1.5"}));
    std::vector<double> ticks = range(1.3, 1.5, 0.02);
    for (double v : {1.35, 1.45}) ticks.push_back(v);
    std::sort(ticks.begin(), ticks.end());
    EXPECT_EQ(horizontalValues(verticalLines(marks, B(), 100), 1.3, 1.5), ticks);
    // Narrower than 0.1: a label every 0.01, not overlapping ones every 0.001.
    marks = axes(sel::FamilyLeeDiagram, sel::lee::RefractiveIndex, 1.3, 1.38, 0, 180);
    EXPECT_EQ(textsAt(marks, B() + 100),
              labels({"1.3", "1.31", "1.32", "1.33", "1.34", "1.35", "1.36", "1.37", "1.38"}));

    // Mobius azimuth.
    marks = axes(sel::FamilyLeeDiagram, sel::lee::MobiusAz, 0, 360, 0, 180);
    EXPECT_EQ(textsAt(marks, B() + 100),
              labels({"0", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300", "330", "360"}));
    EXPECT_TRUE(hasText(marks, "Azimuth (degrees)"));

    // "Logarithmic steps": the linear axis plus the extra tick and label at the bottom edge.
    w->mnuXStepLog->setChecked(true);
    marks = axes(sel::FamilyLeeDiagram, sel::lee::RefractiveIndex, 1.3, 1.5, 130, 150);
    EXPECT_EQ(verticalLabels(marks), labels({"130", "135", "140", "145", "150", "150"}));
}

TEST_F(MapAxesTest, ConvergenceAxisAndTitles)
{
    w->Mmax = 25;
    w->mnuMieGConv->setChecked(true);
    auto marks = axes(sel::FamilyMapQVsIndexAndSize, 3, 0, 25, 0, 10);
    EXPECT_EQ(textsAt(marks, B() + 100), labels({"0", "10", "20"}));
    w->mnuMieGConv->setChecked(false);

    w->ImpulseAxisMode = 2;
    marks = axes(sel::FamilyImpulseResponse, 1, 0, 180, 0, 180);
    EXPECT_EQ(textsAt(marks, B() + 300), labels({"Time (fs)"}));
    w->ImpulseAxisMode = 1;
    marks = axes(sel::FamilyImpulseResponse, 1, 0, 180, 0, 180);
    EXPECT_EQ(textsAt(marks, B() + 300), labels({"Wavelength number"}));

    marks = axes(sel::FamilyMapQVsIndexAndSize, sel::mapQ::Q, 1, 2, 0.5, 50);
    EXPECT_TRUE(textsAt(marks, B() + 400).empty());
    marks = axes(sel::FamilyMapAngleVsSize, sel::mapSize::Radius, 5, 50, 0, 180);
    EXPECT_EQ(textsAt(marks, B() + 400), std::vector<QString>{QString::fromUtf8("Radius (\u00b5m)")});
}

TEST_F(MapAxesTest, RangesThatCannotCarryAnAxisDrawTheBoxOnly)
{
    const struct {
        int family, sub;
        double x1, x2, y1, y2;
    } cases[] = {
        {sel::FamilyMapAngleVsIndex, 1, 1.5, 1.3, 180, 0},  // reversed
        {sel::FamilyMapAngleVsIndex, 1, 1.3, 1.3, 0, 0},    // empty
        {sel::FamilyMapQVsIndexAndSize, sel::mapQ::Q, 0, 0, 0, 50},
        {sel::FamilyMapQVsIndexAndSize, sel::mapQ::Q, 0, 0, -1, 50},
        {sel::FamilyLeeDiagram, sel::lee::Radius, 0, 0, 180, 0},
    };
    w->txtRadius->setText("0");
    w->txtRmax->setText("50");
    for (const auto& k : cases) {
        const auto marks = axes(k.family, k.sub, k.x1, k.x2, k.y1, k.y2);
        EXPECT_EQ(of(marks, maps::Mark::Box).size(), 1u) << k.family;
        EXPECT_EQ(of(marks, maps::Mark::FilledBox).size(), 1u) << k.family;
        int ticks = 0;
        for (const auto& m : of(marks, maps::Mark::Line)) ticks += m.x1 == m.x2 ? m.y1 >= B() : m.x1 <= L();
        EXPECT_EQ(ticks, 0) << k.family << " " << k.x1 << ".." << k.x2;
    }
}

TEST_F(MapAxesTest, GridLeeTicksTakesItsScaleFromTheCaller)
{
    // Logarithmic under a family that is not a map: ticks at 2..10 of the row 1..10, both ends
    // included.
    w->GraphType = sel::FamilySize;
    maps::MarkRecorder rec;
    maps::GridLeeTicks(*w, maps::AxisScale::Logarithmic, 1, 10, 1, 2, 50, 0, 1000, 500, 80);
    std::vector<double> v;
    for (double x : verticalLines(rec.marks, 500, 80)) v.push_back(2 * std::pow(25.0, x / 1000));
    EXPECT_EQ(distinct(v), range(2, 10, 1));

    // Linear: every 5 from 5 on a 5..50 range over 4000 twips.
    rec.marks.clear();
    maps::GridLeeTicks(*w, maps::AxisScale::Linear, 5, 50, 5, 5, 50, 0, 4000, 500, 80);
    EXPECT_EQ(verticalLines(rec.marks, 500, 80).size(), 10u);
    // Rows closer than 15 twips are left out: the decade set on a 0.5..50 radius map would
    // otherwise draw 4951 ticks.
    rec.marks.clear();
    const auto marks = axes(sel::FamilyMapAngleVsSize, sel::mapSize::Radius, 0.5, 50, 0, 180);
    auto ticks = verticalLines(marks, B(), 80);
    std::sort(ticks.begin(), ticks.end());
    EXPECT_LT(ticks.size(), 100u);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        if (ticks[i] != ticks[i - 1]) EXPECT_GE(std::fabs(ticks[i] - ticks[i - 1]), 15 - 1e-9);
}

}  // namespace
