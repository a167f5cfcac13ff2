// The material models against published values and values the program documents.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>

#include "materials/index_models.h"
#include "materials/relative_index.h"
#include "materials/text_rules.h"
#include "materials/water_tables.h"

using namespace materials;

namespace {

// One model case, evaluated through RefRelCore so that the reading of the dialog boxes
// and the model dispatch are covered too.
struct ModelCase {
    const char* name;
    std::function<void(RefRelInput&)> set;
    double lambda;
    double n, k;
    double tolN, tolK;
};

}  // namespace

TEST(MaterialModels, AgainstReferenceValues)
{
    using S = SphereIndexModel;
    const ModelCase cases[] = {
        // IAPWS (1997) release, 5 C and density 0.99996382125 (the dialog defaults).
        {"IAPWS 0.589",
         [](RefRelInput& in) {
             in.sphere = S::IAPWS;
             in.dlogTemp.chkRI_Complex = false;
         },
         0.589, 1.334271, 0, 6e-7, 0},
        {"IAPWS 2.0",
         [](RefRelInput& in) {
             in.sphere = S::IAPWS;
             in.dlogTemp.chkRI_Complex = false;
         },
         2.0, 1.299954, 0, 6e-7, 0},
        {"Kaye + Laby 589 nm", [](RefRelInput& in) { in.sphere = S::KayeLaby; }, 0.589, 1.33300, 0, 6e-6, 0},
        {"Kaye + Laby 400 nm", [](RefRelInput& in) { in.sphere = S::KayeLaby; }, 0.4, 1.34316, 0, 6e-6, 0},
        // Schott N-BK7 catalogue: nd = 1.51680 (587.6 nm), 1.51509 at 632.8 nm.
        {"Sellmeier BK7 d line", [](RefRelInput& in) { in.sphere = S::Formula; }, 0.5876, 1.51680, 0, 6e-6, 0},
        {"Sellmeier BK7 HeNe", [](RefRelInput& in) { in.sphere = S::Formula; }, 0.6328, 1.51509, 0, 6e-6, 0},
        // Birch & Downs: standard air 15 C, 101325 Pa at 633 nm: (n - 1) = 2.765e-4.
        {"Air 15 C",
         [](RefRelInput& in) {
             in.sphere = S::Air;
             in.dlogAir.txtAirTemp = "15";
         },
         0.633, 1.0002765, 0, 6e-8, 0},
        {"Air 5 C", [](RefRelInput& in) { in.sphere = S::Air; }, 0.633, 1.0002865, 0, 6e-8, 0},
        {"TiO2 0.5", [](RefRelInput& in) { in.sphere = S::TiO2; }, 0.5, 2.71135, 0, 6e-6, 0},
        {"TiO2 0.6", [](RefRelInput& in) { in.sphere = S::TiO2; }, 0.6, 2.60494, 0, 6e-6, 0},
        {"Segelstein row 150",
         [](RefRelInput& in) {
             in.sphere = S::Segelstein;
             in.dlogSegelstein_chkRI_Complex = true;
         },
         0.5, 1.33943, 9.243e-10, 1e-6, 1e-14},
        {"Ray row 8",
         [](RefRelInput& in) {
             in.sphere = S::Ray;
             in.dlogRay_chkRI_Complex = true;
         },
         0.633, 1.332, 1.46e-8, 1e-6, 1e-13},
        // Metals: the table interpolated linearly; no size correction for a radius >= lambda/10.
        {"Gold 0.5 bulk",
         [](RefRelInput& in) {
             in.sphere = S::Gold;
             in.MeanRadius = 1.0;
         },
         0.5, 0.9728, 1.8727, 1e-4, 1e-4},
        {"Silver 0.5",
         [](RefRelInput& in) {
             in.sphere = S::Silver;
             in.MeanRadius = 1.0;
         },
         0.5, 0.05, 3.130, 1e-6, 1e-3},
        {"Copper row 41",
         [](RefRelInput& in) {
             in.sphere = S::Copper;
             in.MeanRadius = 1.0;
         },
         0.756096, 0.24, 4.665, 1e-6, 1e-6},
        // Gold sphere of 10 nm radius: damping gamma_bulk + vF/a = 2.5e14 /s with the angular
        // plasma frequency 9.08 eV / hbar (reference computed independently of this code).
        {"Gold 0.5 radius 10 nm",
         [](RefRelInput& in) {
             in.sphere = S::Gold;
             in.MeanRadius = 0.01;
         },
         0.5, 1.0787614, 1.9175664, 2e-6, 2e-6},
        // sqrt(1.775744 + 4.6906e-8 i): k = e''/(2n) = 1.76e-8.
        {"Dielectric function", [](RefRelInput& in) { in.sphere = S::Dielectric; }, 0.5, 1.3325704, 1.7599820e-8, 1e-7,
         1e-13},
        {"User defined node", [](RefRelInput& in) { in.sphere = S::User; }, 0.58756, 1.5192, 0, 1e-6, 0},
        {"User defined 0.65", [](RefRelInput& in) { in.sphere = S::User; }, 0.65, 1.516862, 0, 1e-6, 0},
        {"Vacuum", [](RefRelInput& in) { in.sphere = S::Vacuum; }, 0.5, 1, 0, 0, 0},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefRelInput in;
        c.set(in);
        RefRelResult r = RefRelCore(in, c.lambda);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(*r.SphereRIReal, c.n, c.tolN);
        EXPECT_NEAR(*r.SphereRIImag, c.k, c.tolK);
        EXPECT_DOUBLE_EQ(r.value, c.n == 1 ? 1.0 : *r.SphereRIReal);  // in a vacuum m = n + ik
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(MaterialModels, KellDensityAndTemperatureLimits)
{
    EXPECT_NEAR(KellDensity(5), 0.999963821249477, 1e-15);
    EXPECT_NEAR(KellDensity(0), 0.99983952, 1e-15);
    EXPECT_NEAR(KellDensity(4), 0.99997199412559, 1e-14);
    EXPECT_NEAR(KellDensity(100), 0.958363657051658, 1e-15);
    // The density box shows the value in its shortest 15-digit text.
    EXPECT_EQ(ShortestText(KellDensity(5)), "0.999963821249477");
    EXPECT_EQ(ShortestText(KellDensity(0)), "0.99983952");
    EXPECT_EQ(ShortestText(KellDensity(4)), "0.99997199412559");
    EXPECT_EQ(ShortestText(KellDensity(100)), "0.958363657051658");
    EXPECT_FALSE(WaterTemperatureError(0));
    EXPECT_FALSE(WaterTemperatureError(100));
    EXPECT_EQ(WaterTemperatureError(-0.1), (Message{"Minimum temperature = 0", "Input error"}));
    EXPECT_EQ(WaterTemperatureError(100.5), (Message{"Maximum temperature = 100", "Input error"}));
}

// The IAPWS imaginary part is Segelstein's k interpolated linearly at lambda.
TEST(MaterialModels, IapwsImaginaryPartFromSegelstein)
{
    RefRelInput in;  // IAPWS 5C, complex values checked
    RefRelResult r = RefRelCore(in, 0.589);
    ASSERT_TRUE(r.ok());
    int i = 0;
    while (!(SegelsteinLambda[i] <= 0.589 && 0.589 <= SegelsteinLambda[i + 1])) ++i;
    double f = (0.589 - SegelsteinLambda[i]) / (SegelsteinLambda[i + 1] - SegelsteinLambda[i]);
    EXPECT_NEAR(*r.SphereRIImag, SegelsteinImag[i] + f * (SegelsteinImag[i + 1] - SegelsteinImag[i]), 1e-15);
    EXPECT_GT(*r.SphereRIImag, 0.0);
    EXPECT_EQ(*r.lblSphere, "Sphere: Water (IAPWS 5C Complex)");
    in.dlogTemp.chkRI_Complex = false;
    r = RefRelCore(in, 0.589);
    EXPECT_EQ(*r.SphereRIImag, 0.0);
    EXPECT_EQ(*r.lblSphere, "Sphere: Water (IAPWS 5C Real)");
}

// The size correction adds damping as the sphere shrinks, so the absorption (Im eps) grows
// monotonically, and nothing changes from lambda/10 up.
TEST(MaterialModels, MetalSizeCorrectionGrowsTheDamping)
{
    const ComplexIndex bulk = *MetalTableIndex(Metal::Gold, 0.5, false);
    EXPECT_NEAR(bulk.n, 0.9728048, 1e-6);
    auto epsImag = [](ComplexIndex x) { return 2 * x.n * x.k; };
    double previous = epsImag(bulk);
    for (double a : {0.04, 0.02, 0.01, 0.005, 0.002}) {
        ComplexIndex c = MetalSizeCorrection(Metal::Gold, bulk, 0.5, a);
        EXPECT_GT(epsImag(c), previous) << a;
        EXPECT_GE(c.k, 0.0);
        previous = epsImag(c);
    }
    for (double a : {0.05, 1.0, 0.0}) {  // radius lambda/10 or more, or none: unchanged
        ComplexIndex c = MetalSizeCorrection(Metal::Gold, bulk, 0.5, a);
        EXPECT_EQ(c.n, bulk.n);
        EXPECT_EQ(c.k, bulk.k);
    }
    // The change of eps is the difference of the two Drude terms, written here in real form:
    // Re wp^2/(w^2 + i w g) = wp^2/(w^2 + g^2), Im = -wp^2 g/(w (w^2 + g^2)), with the angular
    // plasma frequency wp = Ep/hbar and g = gb + vF/a for the small sphere.
    const ComplexIndex ag = *MetalTableIndex(Metal::Silver, 1.0, false);
    ComplexIndex c = MetalSizeCorrection(Metal::Silver, ag, 1.0, 0.005);
    const double hbar = 4.135667e-15 / 6.28318530717958;
    const double wp2 = (9.15 / hbar) * (9.15 / hbar), w = 1884955592.153874 / 1e-6;
    const double gb = 3.2e13, ga = 3.2e13 + 1.39e6 / 5e-9;
    const double d1 = wp2 * (1 / (w * w + gb * gb) - 1 / (w * w + ga * ga));
    const double d2 = wp2 * (ga / (w * (w * w + ga * ga)) - gb / (w * (w * w + gb * gb)));
    auto epsReal = [](ComplexIndex x) { return x.n * x.n - x.k * x.k; };
    EXPECT_NEAR(epsReal(c) - epsReal(ag), d1, 1e-9 * std::abs(d1));
    EXPECT_NEAR(epsImag(c) - epsImag(ag), d2, 1e-9 * std::abs(d2));
}

// The square root of the dielectric function: no cancellation, k carries the sign of e''.
TEST(MaterialModels, DielectricFunctionRoot)
{
    struct Case {
        double e1, e2;
    };
    for (Case c :
         {Case{1.775744, 4.6906e-8}, Case{-10.0, 1e-9}, Case{-30.0, 2.0}, Case{2.25, -0.01}, Case{1e-12, 1.0}}) {
        ComplexIndex x = DielectricIndex(c.e1, c.e2);
        std::complex<double> sq = std::complex<double>(x.n, x.k) * std::complex<double>(x.n, x.k);
        EXPECT_NEAR(sq.real(), c.e1, 1e-14 * std::abs(std::complex<double>(c.e1, c.e2)));
        EXPECT_NEAR(sq.imag(), c.e2, 1e-14 * std::abs(c.e2));
        EXPECT_GE(x.n, 0.0);
        EXPECT_EQ(std::signbit(x.k), std::signbit(c.e2));
    }
    // A gain medium is caught by the check of the relative index.
    RefRelInput in;
    in.sphere = SphereIndexModel::Dielectric;
    in.dlogDielectric_txtDFimag = "-0.01";
    in.dlogDielectric_txtDFreal = "2.25";
    RefRelResult r = RefRelCore(in, 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_LT(*r.RefRelImag, 0.0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], MsgNegativeImaginary());
    EXPECT_EQ(*r.Sphere, kSphereDielectricName);
    EXPECT_EQ(*r.lblSphere, "Sphere: Fixed dielectric function");
}

TEST(MaterialModels, MetalCubicUsesTheEndRowsAtTheEnds)
{
    // Between rows 1 and 2 the cubic runs through rows 1..4, between 48 and 49 through 46..49:
    // so at a node of those rows the cubic reproduces the node.
    auto first = MetalTableIndex(Metal::Gold, MetalTable[1].lambda, true);
    auto last = MetalTableIndex(Metal::Gold, MetalTable[47].lambda, true);
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(first->n, MetalTable[1].goldN, 1e-6);
    EXPECT_NEAR(last->k, MetalTable[47].goldK, 1e-5);
    // Between nodes the cubic differs from the chord.
    double mid = 0.5 * (MetalTable[0].lambda + MetalTable[1].lambda);
    EXPECT_NE(MetalTableIndex(Metal::Gold, mid, true)->k, MetalTableIndex(Metal::Gold, mid, false)->k);
    EXPECT_FALSE(MetalTableIndex(Metal::Copper, 0.1, false));
    EXPECT_FALSE(MetalTableIndex(Metal::Copper, 2.5, false));
}
