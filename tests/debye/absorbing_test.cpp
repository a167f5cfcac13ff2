// The Debye coefficients over the whole range of sizes and absorptions: their sum over all
// terms against Mie coefficients formed independently in extended precision, single terms
// against 50-digit values, the Bessel tables they start from, and tiny spheres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "Tables.h"
#include "debye/Coefficients.h"
#include "debye/DebyeSeries.h"
#include "numerics/Mie.h"
#include "numerics/MieAnBn.h"

namespace {

using cd = std::complex<double>;
using cl = std::complex<long double>;
using debye::CoefficientContext;
using debye::DebyeTables;

using debye_tests::allTerms;
using debye_tests::c;
using debye_tests::fill;
using debye_tests::MieRef;
using debye_tests::mieReference;
using debye_tests::worse;

// Over sizes from 0.1 to 10^4 and absorptions from none to Im m = 2 the terms add up to the
// Mie coefficients at every order.
TEST(DebyeAbsorbing, AllTermsAddUpToTheMieCoefficientsOverTheGrid)
{
    for (double x : {0.1, 1.0, 10.0, 100.0, 1000.0, 10000.0}) {
        for (double mr : {1.5, 1.33}) {
            for (double mi : {0.0, 1e-3, 0.1, 1.0, 2.0}) {
                const int N = debye::DebyeNStop(x);
                DebyeTables t;
                fill(x, mr, mi, N, t);
                const MieRef mie = mieReference(x, mr, mi, N);
                double peak = 0, worst = 0;
                for (int n = 1; n <= N; ++n)
                    peak = std::max({peak, double(std::abs(mie.a[n])), double(std::abs(mie.b[n]))});
                for (int n = 1; n <= N; ++n) {
                    const cd a = allTerms(t.Term0e[n], t.T21e[n], t.T12e[n], t.R11e[n]);
                    const cd b = allTerms(t.Term0m[n], t.T21m[n], t.T12m[n], t.R11m[n]);
                    worst = worse(worse(worst, std::abs(a - cd(mie.a[n]))), std::abs(b - cd(mie.b[n])));
                }
                EXPECT_LE(worst, 1e-12 * peak) << "x " << x << " m " << mr << " + " << mi << "i";
            }
        }
    }
}

// Mie a_n, b_n of large spheres as 60-digit values (scripts/debye_references.py: psi_n by the
// downward and chi_n by the upward recurrence, carried at 60 digits), against the sum of the
// Debye terms and the Mie series: at the first orders, mid-series, the edge n = x and its
// resonances beyond it. A recurrence multiplying by one rounded 1 / x or 1 / (m x) over 10^4
// orders, or taking m x rounded, puts 1e-12 into the phase of these coefficients.
TEST(DebyeAbsorbing, LargeSpheresGiveTheMieCoefficientsToSixtyDigitValues)
{
    struct Ref {
        double x, mr, mi;
        int n;
        cd a, b;
    };
    const Ref refs[] = {
        {10000,
         1.33,
         0,
         1,
         {9.5198656584070341e-1, -2.1379463112886506e-1},
         {9.3398866536091614e-1, -2.4830190965486099e-1}},
        {10000,
         1.33,
         0,
         5000,
         {8.6796566618706857e-1, -3.3852809116453959e-1},
         {7.6750064510911633e-1, -4.2242562051348945e-1}},
        {10000,
         1.33,
         0,
         10000,
         {2.7474515848511834e-1, 4.4638577080156301e-1},
         {2.5666499488713326e-1, 4.3679294326570927e-1}},
        {10000,
         1.33,
         0,
         10010,
         {7.449978639302315e-1, 4.3586241713369114e-1},
         {2.7827169336096631e-1, 4.4814791981552994e-1}},
        {10000,
         1.33,
         0,
         10030,
         {3.8205480169547364e-4, 1.9542487964022776e-2},
         {3.7126749428278751e-4, 1.9264725659361892e-2}},
        {10000,
         1.5,
         0,
         1,
         {8.9155764404516045e-1, 3.1093827585198227e-1},
         {9.9983645581905385e-1, 1.2787393567378517e-2}},
        {10000,
         1.5,
         0,
         5000,
         {9.6599389264345197e-1, -1.8124483997897144e-1},
         {9.6893406013137022e-1, -1.7349595744197748e-1}},
        {10000,
         1.5,
         0,
         10000,
         {3.1450600635319159e-1, 4.6431883261500152e-1},
         {2.6810167185554984e-1, 4.4297084035386451e-1}},
        {10000,
         1.5,
         0,
         10020,
         {1.4836431439885392e-3, 3.8489504374697202e-2},
         {3.2089569862905407e-3, 5.6556693515009148e-2}},
        {10000,
         1.5,
         0,
         10060,
         {1.4446639787306247e-8, 1.2019417447863622e-4},
         {7.6119321149947667e-9, 8.7246387071633265e-5}},
        {10000,
         1.33,
         0.001,
         1,
         {4.4231384761457239e-1, 4.1075305310483797e-2},
         {5.5768615590522336e-1, -4.1075307490901321e-2}},
        {10000,
         1.33,
         0.001,
         5000,
         {5.5027213039386072e-1, -2.0159540932544925e-2},
         {4.1897461107347402e-1, 3.2523496753981338e-2}},
        {10000,
         1.33,
         0.001,
         10020,
         {2.3181972369235546e-2, 7.0002088539593901e-2},
         {1.5734783182936974e-2, 7.2319453976966773e-2}},
        {1000,
         1.5,
         0,
         1,
         {1.7555870262443043e-1, -3.8044427260409275e-1},
         {2.4937731181491615e-1, -4.326525952388154e-1}},
        {1000,
         1.5,
         0,
         1010,
         {7.3420062331935963e-2, 2.6082476258804608e-1},
         {1.1910649591908819e-2, 1.0848403577581165e-1}},
    };
    DebyeTables t;
    double filledFor[3] = {0, 0, -1};
    for (const Ref& r : refs) {
        if (r.x != filledFor[0] || r.mr != filledFor[1] || r.mi != filledFor[2]) {
            fill(r.x, r.mr, r.mi, debye::DebyeNStop(r.x), t);
            filledFor[0] = r.x, filledFor[1] = r.mr, filledFor[2] = r.mi;
        }
        const int n = r.n;
        // The largest coefficients of these spheres are of modulus near 1: 1e-12 is the grid's norm.
        EXPECT_LE(std::abs(allTerms(t.Term0e[n], t.T21e[n], t.T12e[n], t.R11e[n]) - r.a), 1e-12)
            << "a_n x " << r.x << " m " << r.mr << " + " << r.mi << "i n " << n;
        EXPECT_LE(std::abs(allTerms(t.Term0m[n], t.T21m[n], t.T12m[n], t.R11m[n]) - r.b), 1e-12)
            << "b_n x " << r.x << " m " << r.mr << " + " << r.mi << "i n " << n;
        // The Mie series itself, through its single-order routine (the same recurrences).
        numerics::ComplexPair an{0, 0}, bn{0, 0};
        ASSERT_TRUE(numerics::Mie_An_Bn(r.x, r.mr, r.mi, n, an, bn));
        EXPECT_LE(std::abs(c(an) - r.a), 1e-12) << "Mie a_n x " << r.x << " m " << r.mr << " + " << r.mi << "i n " << n;
        EXPECT_LE(std::abs(c(bn) - r.b), 1e-12) << "Mie b_n x " << r.x << " m " << r.mr << " + " << r.mi << "i n " << n;
    }
}

// 50-digit values from the definitions (scripts/debye_references.py), at x Im m = 50, 150,
// 300 and 400 (the last beyond the scaled-table threshold, where R11 and T21 T12 lie below
// the double range).
struct TermRef {
    double x, mr, mi;
    int n;
    cd R22e, R22m, R11e, R11m, TTe, TTm;
};
const TermRef kTermRefs[] = {
    {100,
     1.5,
     0.5,
     1,
     {-1.6400399270664365e-2, 2.7683130360555867e-1},
     {1.6383109938457017e-2, -2.7689927038692731e-1},
     {-5.6584845752279998e-45, 8.6755155420998643e-45},
     {5.6591183270481336e-45, -8.6780551592962487e-45},
     {2.9746301648249366e-44, -2.0878488176036522e-44},
     {2.9744924477009905e-44, -2.0878915979286545e-44}},
    {100,
     1.5,
     0.5,
     50,
     {-1.6244508961974518e-1, -1.5785399083117179e-1},
     {2.6342404912391921e-1, 1.9534083493567788e-1},
     {-4.9071880674999885e-43, 1.480480899933187e-42},
     {3.9026666028917809e-43, -2.2110174038431119e-42},
     {1.9906880588569952e-42, 6.4899576980097754e-42},
     {2.203855087831323e-42, 6.1452036572123926e-42}},
    {100,
     1.5,
     0.5,
     100,
     {3.6109153777811937e-1, -4.1302565468345001e-1},
     {5.9761177650590935e-1, -5.7384680013264854e-1},
     {1.0665769654238209e-34, -1.0631055428944868e-36},
     {1.1818819955650733e-34, 5.8239337318745006e-35},
     {-9.9896978069574791e-35, 7.1763807344111698e-35},
     {-3.7729807342075421e-35, 4.9130998483522777e-35}},
    {100,
     1.5,
     0.5,
     125,
     {9.9999999996447113e-1, 1.53961655267661e-11},
     {9.9999999998229717e-1, -1.1220019909852221e-11},
     {3.381803351659399e-28, -2.6514434354651699e-28},
     {2.2780729064853903e-28, 7.5486502546789982e-29},
     {-2.4112533384467359e-38, 1.8984255998063324e-38},
     {-1.9183000961897729e-38, 5.4543092506002307e-40}},
    {100,
     1.5,
     1.5,
     1,
     {-9.6992591425106424e-2, 5.3354532116818563e-1},
     {9.6935532177504216e-2, -5.3362967152438208e-1},
     {-1.7960444601181084e-131, 2.1617354699462959e-131},
     {1.7959904477755856e-131, -2.1622621052527575e-131},
     {3.4545165526687097e-131, -3.8516093751800472e-131},
     {3.4539450239380369e-131, -3.8516545492945325e-131}},
    {100,
     1.5,
     1.5,
     50,
     {-2.9564240192494782e-1, -3.9103106207503976e-1},
     {4.4483685997950044e-1, 3.9320104540533648e-1},
     {2.1513230851977099e-128, 1.2760920984242638e-127},
     {-5.6771362395290476e-128, -1.452661002417159e-127},
     {2.4695612898145788e-127, 1.211494203872199e-127},
     {2.3476070326251045e-127, 8.0462346450546146e-128}},
    {100,
     1.5,
     1.5,
     100,
     {1.5979046477610332e-1, -4.9196341688162231e-1},
     {6.5847562649502238e-1, -6.4286984853068218e-1},
     {-2.3393036162616106e-116, 2.1266392526933894e-116},
     {-3.2604312559031495e-116, -1.3311094404991329e-117},
     {2.328869898812319e-116, -2.7690147793340388e-116},
     {-1.6249048773769596e-117, -9.3186238320841872e-117}},
    {100,
     1.5,
     1.5,
     130,
     {9.9999999999996326e-1, 2.5034437445826939e-14},
     {9.9999999999999377e-1, -1.2122637962011883e-14},
     {-1.337167560871106e-105, -1.3567452412962228e-105},
     {4.7838004273697461e-106, -3.6429530442638426e-106},
     {8.784884781237399e-119, 4.4667805780294753e-119},
     {-2.2440617090151484e-120, 2.4115710307643713e-119}},
    {300,
     1.33,
     1,
     1,
     {-2.6327631507440495e-1, -3.211987396839175e-1},
     {2.632870762479211e-1, 3.2120141065167617e-1},
     {-6.9849706969821847e-262, -8.541517777327206e-262},
     {6.9852569982454254e-262, 8.5415869617808431e-262},
     {-2.7395311858887922e-261, 2.4698743355725603e-262},
     {-2.7395205847913237e-261, 2.4700944972317091e-262}},
    {300,
     1.33,
     1,
     150,
     {2.4986231732318277e-1, -2.5890911858708975e-1},
     {-2.4321403107471637e-1, 4.04800514168467e-1},
     {7.7661408466505155e-250, -4.8216537057325642e-250},
     {-8.4699741792540995e-250, 8.457731796557275e-250},
     {2.5721658227538459e-249, -7.372499164786734e-250},
     {2.365928073182981e-249, -9.6317880759486282e-250}},
    {300,
     1.33,
     1,
     300,
     {3.3046173988262717e-1, -6.0353272145149597e-1},
     {6.174716062761451e-1, -6.7928763087621184e-1},
     {4.6662643487311649e-212, 1.5701704353407812e-212},
     {3.8286265479641481e-212, 3.5782339721730775e-212},
     {-3.582687590914549e-212, 3.7749168503808749e-213},
     {-7.5580089815001021e-213, 1.2122286837820701e-212}},
    {300,
     1.33,
     1,
     340,
     {9.9999999999881591e-1, -1.3923414389223675e-13},
     {9.9999999999979886e-1, -4.3040203699171286e-13},
     {3.9049064585144291e-197, 3.4006976352334341e-197},
     {-3.3976210717524585e-198, 2.0773073403223261e-197},
     {-6.3472615290416088e-209, -6.1084488177899254e-209},
     {-1.2502649691467606e-209, -1.7643584922090901e-209}},
    {200,
     1.5,
     2,
     1,
     {-5.9877841019283609e-1, 2.368302744237958e-1},
     {5.987853018514106e-1, -2.3685500126356847e-1},
     {1.9429987399567286e-348, 1.3559632251100011e-348},
     {-1.9430885829057194e-348, -1.3559331623415422e-348},
     {2.8363810507432461e-349, -3.5787037176519231e-348},
     {2.8354474825799346e-349, -3.5786252339789922e-348}},
    {200,
     1.5,
     2,
     100,
     {-4.9836323127371478e-2, -5.976000176294406e-1},
     {1.8325804210655175e-1, 6.61685014863297e-1},
     {-2.3036524706468082e-341, -4.6435256902224208e-342},
     {2.6853298792599514e-341, 2.5292597842630348e-343},
     {-4.0145245120164581e-341, 6.9498801342431172e-342},
     {-3.3730167779876835e-341, 1.0734539351293333e-341}},
    {200,
     1.5,
     2,
     200,
     {1.009300178130252e-1, -5.8077533186621896e-1},
     {6.3809546628347845e-1, -7.056744076367394e-1},
     {-3.2377450601546991e-320, 2.3888763123473274e-320},
     {-3.9045233394791771e-320, -4.3165895052082457e-321},
     {3.4103232703093073e-320, -2.6897246644316063e-320},
     {-1.8182025012246143e-321, -7.470266867955136e-321}},
    {200,
     1.5,
     2,
     230,
     {9.9999999954043513e-1, 2.1358577008070324e-10},
     {9.9999999996661709e-1, -1.3721928409598327e-10},
     {-1.2228657617831464e-310, -3.282962980051106e-311},
     {1.6042258458811921e-311, -3.2560036230393922e-311},
     {7.1560358222698186e-320, -3.5741559640710239e-321},
     {3.3528795455875153e-321, 5.8298300608567534e-321}},
};

// A value within `rel` of its reference; one whose reference is below the normal doubles
// need only be as small.
void expectClose(cd got, cd ref, double rel, const char* what, const TermRef& k)
{
    if (std::abs(ref) < 1e-300) {
        EXPECT_LT(std::abs(got), 1e-300) << what << " x " << k.x << " m " << k.mi << " n " << k.n;
        return;
    }
    EXPECT_LE(std::abs(got - ref), rel * std::abs(ref)) << what << " x " << k.x << " m " << k.mi << " n " << k.n;
}

TEST(DebyeAbsorbing, SingleTermsAgreeWithFiftyDigitValues)
{
    DebyeTables t;
    for (const TermRef& k : kTermRefs) {
        fill(k.x, k.mr, k.mi, debye::DebyeNStop(k.x), t);
        const int n = k.n;
        // p = 0 from R22 (also formed directly), p = 1 from T21 T12, p = 2 from T21 T12 R11.
        expectClose(c(t.R22e[n]), k.R22e, 1e-12, "R22e", k);
        expectClose(c(t.R22m[n]), k.R22m, 1e-12, "R22m", k);
        // 1 - R22 from the 17 digits of the reference is good to 1e-10 where it exceeds 1e-6.
        if (std::abs(1.0 - k.R22e) > 1e-6) expectClose(-2.0 * c(t.Term0e[n]), 1.0 - k.R22e, 1e-10, "1 - R22e", k);
        if (std::abs(1.0 - k.R22m) > 1e-6) expectClose(-2.0 * c(t.Term0m[n]), 1.0 - k.R22m, 1e-10, "1 - R22m", k);
        expectClose(c(t.R11e[n]), k.R11e, 1e-11, "R11e", k);
        expectClose(c(t.R11m[n]), k.R11m, 1e-11, "R11m", k);
        expectClose(c(t.T21e[n]) * c(t.T12e[n]), k.TTe, 1e-11, "T21e T12e", k);
        expectClose(c(t.T21m[n]) * c(t.T12m[n]), k.TTm, 1e-11, "T21m T12m", k);
    }
}

// The Bessel tables the coefficients start from, where a continued fraction run forward over
// a thousand orders and an upward y_n of a complex argument went wrong (50-digit values).
TEST(DebyeAbsorbing, BesselTablesAtLargeArguments)
{
    DebyeTables t;
    fill(1330.0 / 1.5, 1.5, 0.0, 1060, t);  // j_n of m x = 1330 in JnMX
    EXPECT_NEAR(t.JnMX[1060][0], -1.1643680472769754e-4, 1e-12 * 1.2e-4);
    EXPECT_NEAR(t.JnMX[1059][0], -6.7257838337272624e-4, 1e-12 * 6.8e-4);
    fill(1330.0, 1.5, 0.1, 1060, t);  // j_n of x = 1330 in JnX
    EXPECT_NEAR(t.JnX[1060], -1.1643680472769754e-4, 1e-12 * 1.2e-4);
    EXPECT_NEAR(t.JnX[1059], -6.7257838337272624e-4, 1e-12 * 6.8e-4);

    fill(100, 1.5, 1.0, 139, t);  // z = 150 + 100i, below the scaled range
    const cd j139(5.4843335929932017e+26, 8.48121017440056e+25), y139(-8.48121017440056e+25, 5.4843335929932017e+26);
    EXPECT_LE(std::abs(c(t.JnMX[139]) - j139), 1e-12 * std::abs(j139));
    EXPECT_LE(std::abs(c(t.YnMX[139]) - y139), 1e-12 * std::abs(y139));
}

// Tiny spheres: every coefficient finite (orders beyond the double range reflect totally),
// the p = 0 and p = 1 coefficients of order 1 as their 120-digit values (which for TE are of
// order x, not x^3: single Debye terms of a small sphere are far larger than a_n and b_n),
// and the p = 0 term alone through the series method scattering
// Qsca = 6 |(R22m - 1)/2|^2 / x^2 to order x^2.
TEST(DebyeAbsorbing, TinySpheresGiveFiniteTermsOfTheirTrueSize)
{
    struct Tiny {
        double x, mi;
        cd term0e, term0m, TTe, TTm;
    };
    const Tiny cases[] = {
        {1e-6,
         0.0,
         {-7.0111111110906228e-36, 1.4666666666650667e-18},
         {-2.7999999999750667e-12, 7.9999999999166667e-7},
         {-1.943999999993682e-35, -2.0573999999897389e-52},
         {-8.63999999971056e-12, -6.047999999880624e-17}},
        {1e-6,
         0.1,
         {1.8432047186022364e-19, 1.4285246170214577e-18},
         {1.8431791641903644e-7, 7.6185879812892249e-7},
         {-1.8680813596269502e-35, 2.6688901047704691e-36},
         {-8.0359578046056368e-12, 2.2676567292171407e-12}},
        {1e-30,
         0.0,
         {0.0, 1.4666666666666667e-90},
         {-2.8e-60, 8.0e-31},
         {-1.944e-179, -2.0574e-268},
         {-8.64e-60, -6.048e-89}},
        {1e-30,
         0.1,
         {1.8432047186040797e-91, 1.4285246170230196e-90},
         {1.8432047186040797e-31, 7.6185795035635291e-31},
         {-1.8680813596330828e-179, 2.6688901047735123e-180},
         {-8.0359377054485475e-60, 2.2677104537536057e-60}},
    };
    for (const Tiny& k : cases) {
        DebyeTables t;
        const int N = debye::DebyeNStop(k.x);
        fill(k.x, 1.5, k.mi, N, t);
        for (int n = 1; n <= N; ++n)
            for (const auto* T :
                 {&t.R11e, &t.R22e, &t.T21e, &t.T12e, &t.R11m, &t.R22m, &t.T21m, &t.T12m, &t.Term0e, &t.Term0m})
                ASSERT_TRUE(std::isfinite((*T)[n][0]) && std::isfinite((*T)[n][1])) << "x " << k.x << " n " << n;
        const auto near = [&](cd got, cd ref, double tol, const char* what) {
            EXPECT_LE(std::abs(got - ref), tol * std::abs(ref)) << what << " x " << k.x << " Im m " << k.mi;
        };
        near(c(t.Term0e[1]), k.term0e, 1e-9, "p = 0, TM");
        near(c(t.T21e[1]) * c(t.T12e[1]), k.TTe, 1e-9, "T21 T12, TM");
        near(c(t.Term0m[1]), k.term0m, 1e-9, "p = 0, TE");
        near(c(t.T21m[1]) * c(t.T12m[1]), k.TTm, 1e-9, "T21 T12, TE");

        std::vector<int> only0(51, 0);
        only0[0] = 1;
        debye::DebyeContext ctx;
        ctx.tables = &t;
        ctx.RayP = 50;
        ctx.RaySelected = &only0;
        numerics::AmplitudeArray S1, S2;
        int nang = 3;
        double qe = 0, qs = 0, qb = 0, g = 0;
        debye::DebyeComplex(k.x, 1.5, k.mi, nang, S1, S2, qe, qs, qb, g, 1, 5, ctx);
        const double expected = 6 * std::norm(k.term0m) / (k.x * k.x);
        EXPECT_NEAR(qs, expected, 1e-9 * expected) << "x " << k.x << " Im m " << k.mi;
        EXPECT_TRUE(std::isfinite(qe) && std::isfinite(qb) && std::isfinite(g)) << "x " << k.x;
        for (int j = 1; j <= 5; ++j) EXPECT_TRUE(std::isfinite(S1[j][0]) && std::isfinite(S2[j][1])) << j;
    }
}

// A run over terms keeps the tables only for the sphere they were formed for: asked to reuse
// them for another sphere, the method forms that sphere's coefficients (its p = 1 amplitude at
// 0 degrees is then that of a fresh call), and for the same sphere the terms still add up.
TEST(DebyeAbsorbing, KeptCoefficientsServeOnlyTheirOwnSphere)
{
    const auto forward = [](double x, double mi, int p, DebyeTables& t, bool reuse) {
        std::vector<int> only(51, 0);
        only[std::size_t(p)] = 1;
        debye::DebyeContext ctx;
        ctx.tables = &t;
        ctx.RayP = 50;
        ctx.RaySelected = &only;
        ctx.reuseCoefficients = reuse;
        numerics::AmplitudeArray S1, S2;
        int nang = 3;
        double qe = 0, qs = 0, qb = 0, g = 0;
        debye::DebyeComplex(x, 1.33, mi, nang, S1, S2, qe, qs, qb, g, 1, 1, ctx);
        return cd(S1[1][0], S1[1][1]);
    };
    DebyeTables kept, fresh;
    forward(20, 0.0, 0, kept, false);
    EXPECT_EQ(forward(30, 0.01, 1, kept, true), forward(30, 0.01, 1, fresh, false));
    // Same sphere: the terms 0 .. 2 from kept tables against the Mie forward amplitude less the
    // terms beyond 2, which for Im m = 0.05 at x = 30 are below 1e-9 of it.
    DebyeTables same;
    cd sum = 0;
    for (int p = 0; p <= 2; ++p) sum += forward(30, 0.05, p, same, p > 0);
    DebyeTables terms3up;
    cd rest = 0;
    for (int p = 3; p <= 50; ++p) rest += forward(30, 0.05, p, terms3up, p > 3);
    numerics::AmplitudeArray S1, S2;
    int nang = 3;
    double qe = 0, qs = 0, qb = 0, g = 0;
    numerics::BHMIE(30, 1.33, 0.05, nang, S1, S2, qe, qs, qb, g, 1, 1);
    const cd mie(S1[1][0], S1[1][1]);
    EXPECT_LT(std::abs(sum + rest - mie), 1e-9 * std::abs(mie));
}

}  // namespace
