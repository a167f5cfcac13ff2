// The materials of the coated sphere's regions.
#include <QLabel>

#include "coated/Dialogs.h"
#include "materials/coat_materials.h"
#include "window_fixture.h"

using namespace materials;

// Checks the materials of a coated sphere: rows of the silica table, the texts for the index
// boxes, and the lookup RIcoat. The lookup takes a region (1 core, 2 shell, 3 medium), a
// wavelength in micrometres and a material name, and changes n and k in place. It also writes
// wavelength limits to the window and texts to the dialog, so the tests look at both. The region
// tests mostly go through eval, after SetUp has chosen the calculation type and the radii the
// lookup depends on.
TEST(CoatMaterials, SilicaTableRows)
{
    const SilicaTableData& t = SilicaTable();
    struct Row {
        int i;
        float lambda;
        double n;
    };
    const Row rows[] = {{0, 0.198f, 1.650902},   {1, 0.2166f, 1.627298}, {20, 0.569f, 1.545065},
                        {21, 0.5876f, 1.544275}, {50, 1.126f, 1.533261}, {61, 1.33f, 1.530607},
                        {99, 2.035f, 1.520355},  {100, 2.053f, 1.520050}};
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(t.lambda[size_t(r.i)], r.lambda) << r.i;
        EXPECT_NEAR(t.index[size_t(r.i)], r.n, 1e-6) << r.i;
    }
}

// The flag decides how zero is written: "0" with it, "0.00E+00" without. Small and large values go
// to exponent form with two decimals.
TEST(CoatMaterials, BoxTexts)
{
    EXPECT_EQ(CoatBoxText(0.000123456, true), "1.23E-04");
    EXPECT_EQ(CoatBoxText(0.0, true), "0");
    EXPECT_EQ(CoatBoxText(0.0, false), "0.00E+00");
    EXPECT_EQ(CoatBoxText(1.3333333, false), "1.33333");
    EXPECT_EQ(CoatBoxText(1234.5, false), "1.23E+03");
}

class CoatRegionTest : public MaterialsWindowTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the lines below already use its window.
        MaterialsWindowTest::SetUp();
        // RIcoat acts only for this calculation type.
        w->CalcType = 13;
        d = w->dlogCoatedSphere;
        // A core of 10 nm is thin enough for the thin-film correction, so the check box is cleared
        // to give bulk values by default.
        d->txtCoreRadius->setText("0.01");
        d->txtShellRadius->setText("0.5");
        w->dlogCoatedSphere->chkThinFilm->setChecked(false);
    }
    // n, k of region n1 for `material` at lambda, starting from the values passed.
    std::pair<double, double> eval(int n1, double lambda, const char* material, double n0 = -1, double k0 = -1)
    {
        // The defaults of -1 are no real index, so a lookup that leaves n or k alone shows up in
        // the comparison.
        double n = n0, k = k0;
        int flag = 0;
        QString name;
        materials::RIcoat(*w, n1, lambda, material, n, k, flag, name);
        // For other types the name is not checked, as the lookup then does nothing.
        if (w->CalcType == 13) EXPECT_EQ(name, material);
        return {n, k};
    }
    coated::dlogCoatedSphere* d = nullptr;
};

TEST_F(CoatRegionTest, RegionMaterialsAgainstReferenceValues)
{
    struct Case {
        int n1;
        double lambda;
        const char* material;
        double n, k, tol;
    };
    // A negative k means that k is not compared. The order matters too: the checks after the loop
    // read what the last case of a region left behind, copper for the core and vacuum for the
    // medium.
    const Case cases[] = {
        {1, 0.589, "Water", 1.334271, -2, 6e-7},  // IAPWS at 5 C; k from the Segelstein table
        {2, 0.5876, "Silica", 1.544275, 0, 1e-6},
        {1, 0.5783, "Silica", 1.544670, 0, 1e-6},
        {1, 0.2, "Silica", 1.648364, 0, 1e-6},
        {1, 2.053, "Silica", 1.520050, 0, 1e-6},
        {1, 0.5876, "Glass", 1.516798, 0, 1e-6},
        {3, 0.6328, "Glass", 1.515089, 0, 1e-6},
        {1, 0.6, "TiO2", 2.604942, 0, 1e-6},
        {1, 0.6, "Gold", 0.248932, 3.072961, 1e-6},
        {2, 0.6, "Silver", 0.055134, 4.008925, 1e-6},
        {1, 0.6, "Copper", 0.494660, 2.961189, 1e-6},
        {3, 0.6, "Vacuum", 1, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [n, k] = eval(c.n1, c.lambda, c.material);
        EXPECT_NEAR(n, c.n, c.tol) << c.material << " " << c.lambda;
        if (c.k >= 0) EXPECT_NEAR(k, c.k, c.tol) << c.material << " " << c.lambda;
    }
    // Left by the water case: 5 C is 278.15 K, divided by 273.15.
    EXPECT_FLOAT_EQ(w->RelTemp, float(278.15 / 273.15));
    EXPECT_DOUBLE_EQ(w->CoreLambdaMin, double(0.187878f));  // the table rows, single precision
    EXPECT_NEAR(w->CoreLambdaMax, 1.93749, 1e-6);
    EXPECT_EQ(w->CoatMediumLambdaMax, 1000);
    // The box drops the trailing zero of copper's 0.494660.
    EXPECT_EQ(d->txtRIcore->text(), "0.49466");
    EXPECT_EQ(d->txtRIcoreImag->text(), "2.96119");
}

TEST_F(CoatRegionTest, NothingHappensForOtherMethods)
{
    w->CalcType = 1;
    d->txtRIcore->setText("1.5");
    // 7 and 8 are arbitrary starting values that must come back unchanged.
    const auto [n, k] = eval(1, 0.6, "Gold", 7, 8);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(k, 8);
    EXPECT_EQ(w->CoreLambdaMin, 0);
    EXPECT_EQ(d->txtRIcore->text(), "1.5");
}

TEST_F(CoatRegionTest, ThinFilmCorrectionUsesTheRegionsThickness)
{
    const auto bulk = eval(1, 0.6, "Gold");
    w->dlogCoatedSphere->chkThinFilm->setChecked(true);
    // The limit is a tenth of the wavelength, here 0.06, and the core radius of 0.01 is below it.
    const auto thin = eval(1, 0.6, "Gold");
    // Extra damping of a 10 nm film: more absorption in the Drude term, so n rises.
    EXPECT_GT(thin.first, bulk.first + 1e-3);
    d->txtCoreRadius->setText("0.1");  // not below lambda/10
    EXPECT_EQ(eval(1, 0.6, "Gold"), bulk);
    // The shell's thickness is the difference of the radii, 7.51 - 7.5 = 0.01, so it must match
    // the 10 nm core although both radii are far above the limit. The subtraction is not exact in
    // binary, hence the tolerance.
    d->txtCoreRadius->setText("7.5");
    d->txtShellRadius->setText("7.51");
    const auto coating = eval(2, 0.6, "Gold");
    EXPECT_NEAR(coating.first, thin.first, 1e-9);
    EXPECT_NEAR(coating.second, thin.second, 1e-9);
    d->txtShellRadius->setText("7.5");  // no thickness: no correction
    EXPECT_EQ(eval(2, 0.6, "Gold"), bulk);
    EXPECT_EQ(eval(3, 0.6, "Gold"), bulk);  // the medium has no thickness
}

TEST_F(CoatRegionTest, OutsideTheDataStopsTheRunWithAMessage)
{
    // The silica row at 2.053 is the longest wavelength looked up with success in these tests;
    // 2.06 is refused and the starting n and k are kept.
    const auto kept = eval(1, 2.06, "Silica", 1.4, 0.1);
    EXPECT_EQ(kept, std::make_pair(1.4, 0.1));
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().back().startsWith("The refractive index of Silica for the core"));
    // Without a run in progress there is nothing to stop, so PlotType must not become 4.
    EXPECT_NE(w->PlotType, 4);
    w->RunInProgress = true;
    // 2.0 lies beyond the metal table, which ends near 1.93749.
    eval(1, 2.0, "Gold", 1, 1);
    EXPECT_EQ(w->PlotType, 4);
    w->RunInProgress = false;
    // A name that matches nothing changes nothing, without a message.
    const int shown = int(messages().size());
    // Material names are case sensitive: "gold" is not "Gold".
    EXPECT_EQ(eval(1, 0.6, "gold", 3, 4), std::make_pair(3.0, 4.0));
    EXPECT_EQ(int(messages().size()), shown);
}

TEST_F(CoatRegionTest, DataFileRegions)
{
    // The answer is queued before the call, which takes it in place of a file dialog.
    dialogs->fileAnswers.push_back(QString(ORVALIS_FIXTURES) + "/water_nm_real.rix");
    double lambda = 0.55, n = 0, k = 0;
    int flag = 1;
    QString name;
    // Called directly because eval passes flag 0 and expects the material's own name back. Flag 1
    // makes the lookup ask for a file; it returns as 2, with the name replaced by the file's
    // title.
    materials::RIcoat(*w, 2, lambda, "Data from file ...", n, k, flag, name);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(name, "Water (test)");
    EXPECT_EQ(d->lblShellMaterial->text(), "Water (test)");
    EXPECT_EQ(w->ShellFileRows, 3);
    EXPECT_DOUBLE_EQ(w->ShellLambdaMin, 0.4);
    EXPECT_DOUBLE_EQ(w->ShellLambdaMax, 0.7);
    EXPECT_NEAR(n, 1.333, 1e-7);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(w->FileRows, 0);  // the sphere's data file is another one

    // A refused file keeps the region's table; the lookup goes on with it.
    dialogs->fileAnswers.push_back(QString(ORVALIS_FIXTURES) + "/too_many_rows.rix");
    // The flag is set back to 1 so that a file is asked for again, and n to 0 so that 1.333 can
    // only come from the new lookup.
    flag = 1;
    n = 0;
    materials::RIcoat(*w, 2, lambda, "Data from file ...", n, k, flag, name);
    EXPECT_TRUE(messages().back().startsWith("Error in refractive index data file: "));
    EXPECT_EQ(w->ShellFileRows, 3);
    EXPECT_NEAR(n, 1.333, 1e-7);
    EXPECT_EQ(d->lblShellMaterial->text(), "Water (test)");
}
