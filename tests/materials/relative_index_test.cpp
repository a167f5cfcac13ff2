// The frame of the relative-index evaluation: skips, the gate, the division, the index
// boxes, the messages and what stays untouched when an evaluation fails.
#include <gtest/gtest.h>

#include <cmath>

#include "materials/relative_index.h"
#include "materials/text_rules.h"

using namespace materials;

namespace {

RefRelInput FixedSphere(const char* re, const char* im)
{
    RefRelInput in;
    in.sphere = SphereIndexModel::Fixed;
    in.txtRefractReal = re;
    in.txtRefractImag = im;
    return in;
}

// Nothing of the window is written: the result leaves all its state as it was.
void ExpectNothingWritten(const RefRelResult& r)
{
    EXPECT_FALSE(r.RefRelImag);
    EXPECT_FALSE(r.MediumRI);
    EXPECT_FALSE(r.txtRefractReal);
    EXPECT_FALSE(r.txtRefractImag);
    EXPECT_FALSE(r.txtRefractMedium);
    EXPECT_FALSE(r.completed);
}

}  // namespace

TEST(RefRel, NonPositiveWavelengthDividesTheBoxes)
{
    RefRelInput in = FixedSphere("1.5", "0");
    for (double lambda : {0.0, -0.5}) {
        RefRelResult r = RefRelCore(in, lambda);
        ASSERT_TRUE(r.ok());
        EXPECT_DOUBLE_EQ(r.value, 1.5);
        ExpectNothingWritten(r);
        EXPECT_FALSE(r.SphereRIReal);
    }
    in.txtRefractMedium = "";  // a quotient without value is refused, not returned as inf
    RefRelResult r = RefRelCore(in, 0.0);
    EXPECT_EQ(r.status, RefRelStatus::Failed);
    EXPECT_EQ(r.messages, std::vector<Message>{MsgMediumUndefined()});
}

TEST(RefRel, SkippedGraphsAndMethods)
{
    struct Case {
        int gt, st, calc;
        bool skipped;
    };
    const Case cases[] = {{22, 1, 1, true},  {20, 2, 1, true},  {23, 1, 1, true},  {26, 1, 1, true}, {27, 2, 1, true},
                          {28, 1, 1, true},  {28, 3, 1, true},  {28, 4, 1, true},  {1, 1, 13, true}, {1, 1, 17, true},
                          {28, 2, 1, false}, {28, 5, 1, false}, {20, 1, 1, false}, {1, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gt << "/" << c.st << " method " << c.calc);
        RefRelInput in;
        in.GraphType = c.gt;
        in.GraphSubType = c.st;
        in.CalcType = c.calc;
        RefRelResult r = RefRelCore(in, 0.65);
        EXPECT_EQ(r.status, c.skipped ? RefRelStatus::Skipped : RefRelStatus::Value);
        if (c.skipped) {
            ExpectNothingWritten(r);
            EXPECT_TRUE(r.messages.empty());
            EXPECT_EQ(r.value, 0.0);
        }
    }
}

TEST(RefRel, UndefinedSphereStopsBeforeTheMedium)
{
    struct Case {
        SphereIndexModel model;
        double lambda;
        const char* caption;
    };
    const Case cases[] = {
        {SphereIndexModel::Ray, 0.1, nullptr},
        {SphereIndexModel::Segelstein, 0.005, nullptr},  // caption not touched outside the table
        {SphereIndexModel::Gold, 2.5, "Sphere: Gold"},   // caption written whatever the wavelength
        {SphereIndexModel::Copper, 0.1, "Sphere: Copper"},
        {SphereIndexModel::TiO2, 0.25, nullptr},  // no real index of the formula there
        {SphereIndexModel::Fixed, 0.5, nullptr},  // box still reads "Real"
        {SphereIndexModel::File, 0.5, nullptr},   // no file loaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.model));
        RefRelInput in;
        in.sphere = c.model;
        in.medium = MediumIndexModel::IAPWS;
        RefRelResult r = RefRelCore(in, c.lambda);
        EXPECT_EQ(r.status, RefRelStatus::Failed);
        EXPECT_EQ(r.value, 0.0);
        EXPECT_EQ(r.messages, std::vector<Message>{MsgSphereUndefined()});
        EXPECT_EQ(*r.SphereRIReal, 0.0);
        EXPECT_EQ(*r.SphereRIImag, 0.0);
        ExpectNothingWritten(r);
        EXPECT_FALSE(r.lblRI_Medium);  // no medium model ran
        EXPECT_FALSE(r.Temperature);
        if (c.caption) EXPECT_EQ(*r.lblSphere, c.caption);
        else EXPECT_FALSE(r.lblSphere);
    }
}

TEST(RefRel, TransparentAndAbsorbingSpheres)
{
    RefRelResult r = RefRelCore(FixedSphere("1.33", "0"), 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r.RefRelImag, 0.0);
    EXPECT_DOUBLE_EQ(r.value, 1.33);
    EXPECT_EQ(*r.txtRefractImag, "0");
    EXPECT_EQ(*r.txtRefractReal, "1.33");
    EXPECT_EQ(*r.txtRefractMedium, "1");
    EXPECT_TRUE(r.completed);

    // An absorbing sphere in water: m = (n + ik)/n_medium.
    RefRelInput in = FixedSphere("1.5", "0.1");
    in.medium = MediumIndexModel::Fixed;
    in.txtRefractMedium = "1.25";
    r = RefRelCore(in, 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.value, 1.2);
    EXPECT_DOUBLE_EQ(*r.RefRelImag, 0.08);
    EXPECT_EQ(*r.lblRI_Medium, "Medium: Fixed refractive index");
    in.GraphType = 28;
    in.GraphSubType = 2;
    EXPECT_FALSE(RefRelCore(in, 0.5).lblRI_Medium);  // family 28 keeps its caption
}

TEST(RefRel, TypedNegativeImaginaryPartIsReportedAndKept)
{
    RefRelInput in = FixedSphere("1.5", "-0.01");
    in.lblSphere = kCaptionSphereTyped;
    RefRelResult r = RefRelCore(in, 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.messages, std::vector<Message>{MsgNegativeImaginary()});
    EXPECT_DOUBLE_EQ(r.value, 1.5);
    EXPECT_DOUBLE_EQ(*r.RefRelImag, -0.01);
    EXPECT_EQ(*r.txtRefractImag, "-1.00E-02");
    EXPECT_TRUE(r.completed);  // captions back to black, RITyped 0
}

// A typed index is read from the boxes whatever model is still checked.
TEST(RefRel, TypedIndexOverridesTheModel)
{
    RefRelInput in;
    in.sphere = SphereIndexModel::Gold;
    in.lblSphere = kCaptionSphereTyped;
    in.txtRefractReal = "1.6";
    in.txtRefractImag = "0";
    in.medium = MediumIndexModel::Air;
    in.lblRI_Medium = kCaptionMediumTyped;
    in.txtRefractMedium = "1.2";
    RefRelResult r = RefRelCore(in, 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(*r.SphereRIReal, 1.6);
    // The medium model that is checked runs after the typed value and replaces it.
    EXPECT_NEAR(*r.MediumRI, 1.00028, 1e-5);
    EXPECT_EQ(*r.mnuRI_Air2, "Air (5C, 101325 Pa)");
}

TEST(RefRel, IapwsBand)
{
    RefRelInput in;
    in.medium = MediumIndexModel::Segelstein;
    for (double lambda : {0.19, 2.0001}) {
        RefRelResult r = RefRelCore(in, lambda);
        EXPECT_EQ(r.status, RefRelStatus::Failed);
        EXPECT_TRUE(r.txtLambdaRed);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].title, "Refractive index of water");
        EXPECT_EQ(r.messages[0].text,
                  "IAPWS values for refractive index of water are valid only for the 0.2 - 2 \xC2\xB5"
                  "m band.  Segelstein's data is valid for 10 nm - 10 m band.");
        EXPECT_EQ(*r.SphereRIReal, 0.0);
        EXPECT_FALSE(r.Temperature);
        ExpectNothingWritten(r);
    }
    EXPECT_TRUE(RefRelCore(in, 2.0).ok());
    EXPECT_TRUE(RefRelCore(in, 0.2).ok());
}

TEST(RefRel, MediumModels)
{
    RefRelInput in = FixedSphere("1.5", "0");
    // IAPWS medium has no band test; the medium's temperature is the one that remains.
    in.sphere = SphereIndexModel::IAPWS;
    in.medium = MediumIndexModel::IAPWS;
    in.dlogTemp2.txtTemp = "20";
    in.dlogTemp2.txtDensity = "0.998206";
    RefRelResult r = RefRelCore(in, 1.0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r.Temperature, 20.0f);
    EXPECT_EQ(*r.lblRI_Medium, "Medium: Water (IAPWS 20C)");
    EXPECT_EQ(*r.mnuRI_IAPWS2, "Water 20C");
    in.sphere = SphereIndexModel::Vacuum;
    r = RefRelCore(in, 2.5);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.messages.empty());
    EXPECT_GT(*r.MediumRI, 1.2);

    // Segelstein medium at a grid wavelength, and outside the table (mended: reported).
    in.medium = MediumIndexModel::Segelstein;
    r = RefRelCore(in, 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(*r.MediumRI, 1.33943, 1e-6);
    EXPECT_DOUBLE_EQ(r.value, 1.0 / *r.MediumRI);
    r = RefRelCore(in, 2e7);
    EXPECT_EQ(r.status, RefRelStatus::Failed);
    EXPECT_EQ(r.messages, std::vector<Message>{MsgMediumUndefined()});
    EXPECT_FALSE(r.MediumRI);    // the previous medium index is not replaced ...
    EXPECT_FALSE(r.RefRelImag);  // ... and no m is formed from it

    // Empty Fixed medium box: medium index 0 is refused.
    in.medium = MediumIndexModel::Fixed;
    in.txtRefractMedium = "";
    r = RefRelCore(in, 0.5);
    EXPECT_EQ(r.status, RefRelStatus::Failed);
    EXPECT_EQ(*r.MediumRI, 0.0);

    // Dielectric medium: n = sqrt(e'); negative e' has no real index.
    in.medium = MediumIndexModel::Dielectric;
    in.dlogDielectric2_txtDFreal2 = "1.7689";
    r = RefRelCore(in, 0.5);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(*r.MediumRI, 1.33);
    EXPECT_EQ(*r.Medium, kMediumDielectricName);
    in.dlogDielectric2_txtDFreal2 = "-1";
    EXPECT_EQ(RefRelCore(in, 0.5).status, RefRelStatus::Failed);

    // User-defined medium, a table node.
    in.medium = MediumIndexModel::User;
    r = RefRelCore(in, 0.70652);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(*r.MediumRI, 1.5140, 1e-6);
    EXPECT_EQ(*r.Medium, "Glass");
    EXPECT_EQ(*r.lblRI_Medium, "Medium: Glass");
    in.dlogRI_User2.txtRI_lambda[1] = "0.43584";  // two equal wavelengths
    r = RefRelCore(in, 0.5);
    EXPECT_EQ(r.status, RefRelStatus::Failed);
    EXPECT_EQ(r.messages.front(), (Message{"All x values must be different", "Error in input data"}));
}

TEST(RefRel, SellmeierLimitsWarnButKeepTheIndex)
{
    struct Case {
        double lambda;
        int numWavelengths;
        bool ignore;
        const char* min;
        bool warns;
    };
    const Case cases[] = {{0.8, 1, false, "0.4", true}, {0.3, 1, false, "0.4", true},  {0.7, 1, false, "0.4", false},
                          {0.8, 1, true, "0.4", false}, {0.8, 2, false, "0.4", false}, {0.8, 1, false, "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        RefRelInput in;
        in.sphere = SphereIndexModel::Formula;
        in.Sphere = "N-BK7";
        in.NumWavelengths = c.numWavelengths;
        in.dlogRI_Formula.txtLambdaMin = c.min;
        in.dlogRI_Formula.txtLambdaMax = "0.7";
        in.dlogRI_Formula.chkIgnore = c.ignore;
        RefRelResult r = RefRelCore(in, c.lambda);
        ASSERT_TRUE(r.ok());
        EXPECT_GT(*r.SphereRIReal, 1.5);
        if (c.warns) {
            EXPECT_EQ(r.messages, std::vector<Message>({{"Wavelength is beyond the specified limits for\r"
                                                         "the Sellmeier equation for N-BK7",
                                                         "Refractive index calculations"}}));
        } else {
            EXPECT_TRUE(r.messages.empty());
        }
    }
    RefRelInput in;
    in.sphere = SphereIndexModel::Formula;
    in.dlogRI_Formula.txtC3 = "1.03560653E+02x";  // not a number
    RefRelResult r = RefRelCore(in, 0.5);
    EXPECT_EQ(r.status, RefRelStatus::Failed);
    ASSERT_EQ(r.messages.size(), 1u);
}

TEST(RefRel, AirCaptionAndTemperature)
{
    RefRelInput in;
    in.sphere = SphereIndexModel::Air;
    in.dlogAir.txtAirTemp = "15";
    RefRelResult r = RefRelCore(in, 0.633);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r.mnuRI_Air1, "Air (15C, 101325 Pa)");
    EXPECT_EQ(*r.Temperature, 15.0f);
}

// A medium data file, cubic interpolation on: the first two intervals take the cubic, the
// last two stay linear, and the ends give the end rows. Rows follow n = 1 + (l - 1)^3.
TEST(RefRel, MediumDataFile)
{
    IndexTable t;
    for (double l : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        t.lambda.push_back(l);
        t.n.push_back(1 + (l - 1) * (l - 1) * (l - 1));
        t.k.push_back(0.5);
    }
    RefRelInput in;
    in.sphere = SphereIndexModel::Vacuum;
    in.medium = MediumIndexModel::File;
    in.File2 = &t;
    in.mnuInterpolate = true;
    auto medium = [&](double l) { return *RefRelCore(in, l).MediumRI; };
    EXPECT_NEAR(medium(1.5), 1.125, 1e-12);        // cubic through rows 1..4 is exact
    EXPECT_NEAR(medium(2.5), 4.375, 1e-12);        // rows 1..4 again
    EXPECT_NEAR(medium(3.5), 9 + 0.5 * 19, 1e-6);  // linear between rows 3 and 4
    EXPECT_NEAR(medium(4.5), 28 + 0.5 * 37, 1e-6);
    EXPECT_DOUBLE_EQ(medium(0.5), 1.0);
    EXPECT_DOUBLE_EQ(medium(9.0), 65.0);
    RefRelResult r = RefRelCore(in, 1.5);
    EXPECT_EQ(*r.MediumRIImag, 0.0);  // the file's k never reaches the medium
    in.mnuInterpolate = false;
    EXPECT_NEAR(medium(1.5), 1.5, 1e-6);

    // Degenerate files end in order: one row is a constant, an empty table has no value.
    IndexTable one;
    one.lambda = {0.5};
    one.n = {1.4};
    one.k = {0};
    in.File2 = &one;
    EXPECT_DOUBLE_EQ(medium(0.5), 1.4);
    EXPECT_DOUBLE_EQ(medium(0.9), 1.4);
    IndexTable none;
    in.File2 = &none;
    EXPECT_EQ(RefRelCore(in, 0.5).status, RefRelStatus::Failed);
}

// A sphere data file named after a metal gets the metal's size correction.
// A data file is taken as it stands, whatever its material is called: the size correction
// belongs to the built-in metals only.
TEST(RefRel, SphereDataFileOfAMetalIsNotSizeCorrected)
{
    IndexTable t;
    for (int i = 30; i < 40; ++i) {
        t.lambda.push_back(MetalTable[i].lambda);
        t.n.push_back(MetalTable[i].goldN);
        t.k.push_back(MetalTable[i].goldK);
    }
    RefRelInput in;
    in.sphere = SphereIndexModel::File;
    in.File1 = &t;
    in.MeanRadius = 0.01;
    for (const char* name : {"Gold (Johnson)", "Au film", "Glass"}) {
        in.Sphere = name;
        RefRelResult file = RefRelCore(in, 0.5);
        ASSERT_TRUE(file.ok());
        EXPECT_NEAR(*file.SphereRIReal, 0.9728, 1e-4) << name;  // the file's bulk value
        EXPECT_FALSE(file.lblSphere);
    }
    in.sphere = SphereIndexModel::Gold;
    RefRelResult table = RefRelCore(in, 0.5);
    ASSERT_TRUE(table.ok());
    EXPECT_NEAR(*table.SphereRIReal, 1.0787614, 2e-6);  // the built-in metal is corrected
}

TEST(RefRel, BoxVisibility)
{
    RefRelInput in = FixedSphere("1.5", "0");
    in.GraphType = 12;
    RefRelResult r = RefRelCore(in, 0.5);
    EXPECT_TRUE(*r.Label8 && *r.Label10 && *r.txtRefractImagVisible);
    EXPECT_FALSE(*r.Label9 || *r.txtRefractRealVisible);
    EXPECT_TRUE(*r.mediumBoxVisible);

    // 28/5: the sphere boxes follow the Fixed rule while the medium box is shown.
    in.GraphType = 28;
    in.GraphSubType = 5;
    r = RefRelCore(in, 0.5);
    EXPECT_TRUE(*r.txtRefractRealVisible);
    EXPECT_TRUE(*r.mediumBoxVisible);
    in.sphere = SphereIndexModel::KayeLaby;
    r = RefRelCore(in, 0.5);
    EXPECT_FALSE(*r.txtRefractRealVisible);

    // Several wavelengths on the angle graph: hidden unless Fixed; one wavelength: untouched.
    in.GraphType = 1;
    in.GraphSubType = 1;
    in.NumWavelengths = 3;
    EXPECT_FALSE(*RefRelCore(in, 0.5).Label8);
    in.NumWavelengths = 1;
    EXPECT_FALSE(RefRelCore(in, 0.5).Label8);
    in.GraphType = 10;
    in.medium = MediumIndexModel::Segelstein;
    EXPECT_FALSE(*RefRelCore(in, 0.5).mediumBoxVisible);
    in.GraphType = 20;
    in.GraphSubType = 1;
    in.sphere = SphereIndexModel::Fixed;
    EXPECT_FALSE(*RefRelCore(in, 0.5).txtRefractRealVisible);
}

TEST(RefRel, SameInputsSameOutputs)
{
    RefRelInput in;
    in.medium = MediumIndexModel::IAPWS;
    RefRelResult a = RefRelCore(in, 0.65), b = RefRelCore(in, 0.65);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(*a.txtRefractReal, *b.txtRefractReal);
    EXPECT_EQ(*a.lblSphere, *b.lblSphere);
}
