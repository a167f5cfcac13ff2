// The index profiles at the radii where their formulas give known values.
#include <gtest/gtest.h>

#include <cmath>

#include "particles/Profiles.h"

namespace {

using particles::InhomProfile;
using particles::ProfileParams;

// Sets only the values the kind needs and leaves the rest as ProfileParams initialises them, so a
// test can take the result and change one field, as lun3 and mod2 do.
ProfileParams defaults(InhomProfile k)
{
    ProfileParams p;
    p.kind = k;
    switch (k) {
        case InhomProfile::ThreeLayer:
            p.n1 = 1.8, p.n2 = 1.6, p.n3 = 1.3, p.n4 = 1.7, p.r1 = 0.1, p.r2 = 0.3, p.r3 = 0.6, p.r4 = 0.8;
            break;
        case InhomProfile::Exponential: p.J = 0.3333, p.K = 1, p.L = -0.2, p.nMax = 10; break;
        case InhomProfile::Polynomial: p.J = 1.5, p.K = -1, p.L = 3, p.M = -2; break;
        case InhomProfile::Sinusoidal: p.J = 1.3333, p.K = 0.3333, p.L = 2, p.M = 0; break;
        // Linear, Cosine and both Luneburg kinds run on the struct's own initial values, so their
        // expected numbers below depend on those too.
        default: break;
    }
    return p;
}

struct Case {
    const char* name;
    ProfileParams p;
    // The radius passed in, the index expected there and the allowed difference; a tolerance of 0
    // demands exact equality.
    double t1, n, tol;
};

TEST(Profiles, ValuesAtKnownRadii)
{
    ProfileParams lun3 = defaults(InhomProfile::Luneburg);
    // At 0.8 the radicand is 2 - 3 * 0.64 = 0.08; at 0.9 it is 2 - 2.43 = -0.43, where the call
    // still succeeds and gives exactly 1e-6.
    lun3.C = 3;
    ProfileParams mod2 = defaults(InhomProfile::ModLuneburg);
    mod2.F = 2;
    ProfileParams equalRadii = defaults(InhomProfile::Linear);
    // With no width between the radii there is nothing to interpolate over: 0.49 must give the
    // core value and 0.5 itself the outer one.
    equalRadii.r1 = equalRadii.r2 = 0.5;
    ProfileParams reversed = defaults(InhomProfile::Cosine);
    // A radius of 0.6 lies on r1 and already past r2, and must give the outer value.
    reversed.r1 = 0.6, reversed.r2 = 0.3;
    ProfileParams expK0 = defaults(InhomProfile::Exponential);
    expK0.K = 0;
    // Points midway between two radii expect the mean of the neighbouring values: 3-layer 0.2 lies
    // between 0.1 and 0.3, so (1.8 + 1.6) / 2 = 1.7. The exponential at 1e-6 would be 0.3333 +
    // 15.85, so the limit of 10 applies. The polynomial at 0.25 sums 1.5 - 0.25 + 0.1875 - 0.03125
    // = 1.40625.
    const Case cases[] = {
        {"linear core", defaults(InhomProfile::Linear), 0.4, 1.5, 1e-15},
        {"linear middle", defaults(InhomProfile::Linear), 0.55, 1.41665, 1e-12},
        {"linear outer", defaults(InhomProfile::Linear), 0.7, 1.3333, 1e-15},
        {"linear beyond", defaults(InhomProfile::Linear), 1.2, 1.3333, 1e-15},
        {"cosine middle", defaults(InhomProfile::Cosine), 0.55, 1.41665, 1e-12},
        {"cosine outer", defaults(InhomProfile::Cosine), 1, 1.3333, 1e-15},
        {"equal radii below", equalRadii, 0.49, 1.5, 0},
        {"equal radii on", equalRadii, 0.5, 1.3333, 0},
        {"reversed radii", reversed, 0.6, 1.3333, 0},
        {"3-layer core", defaults(InhomProfile::ThreeLayer), 0.05, 1.8, 1e-15},
        {"3-layer 0.2", defaults(InhomProfile::ThreeLayer), 0.2, 1.7, 1e-12},
        {"3-layer 0.3", defaults(InhomProfile::ThreeLayer), 0.3, 1.6, 1e-12},
        {"3-layer 0.45", defaults(InhomProfile::ThreeLayer), 0.45, 1.45, 1e-12},
        {"3-layer 0.6", defaults(InhomProfile::ThreeLayer), 0.6, 1.3, 1e-12},
        {"3-layer 0.7", defaults(InhomProfile::ThreeLayer), 0.7, 1.5, 1e-12},
        {"3-layer surface", defaults(InhomProfile::ThreeLayer), 1, 1.7, 1e-15},
        {"Luneburg centre", defaults(InhomProfile::Luneburg), 0, std::sqrt(2.0), 1e-15},
        {"Luneburg surface", defaults(InhomProfile::Luneburg), 1, std::sqrt(1.3), 1e-15},
        {"Luneburg C = 3 below the radicand's zero", lun3, 0.8, std::sqrt(0.08), 1e-15},
        {"Luneburg C = 3 beyond it", lun3, 0.9, 1e-6, 0},
        {"mod. Luneburg F = 1 centre", defaults(InhomProfile::ModLuneburg), 0, std::sqrt(2.0), 1e-15},
        {"mod. Luneburg F = 1 surface", defaults(InhomProfile::ModLuneburg), 1, 1, 1e-15},
        {"mod. Luneburg F = 2 centre", mod2, 0, std::sqrt(5.0) / 2, 1e-15},
        {"mod. Luneburg F = 2 surface", mod2, 1, 1, 1e-15},
        {"exponential centre", defaults(InhomProfile::Exponential), 0, 10, 0},
        {"exponential half", defaults(InhomProfile::Exponential), 0.5, 0.3333 + std::pow(0.5, -0.2), 1e-15},
        {"exponential surface", defaults(InhomProfile::Exponential), 1, 1.3333, 1e-15},
        {"exponential cap", defaults(InhomProfile::Exponential), 1e-6, 10, 0},
        {"exponential K = 0", expK0, 0.5, 0.3333, 0},
        {"polynomial 0", defaults(InhomProfile::Polynomial), 0, 1.5, 1e-15},
        {"polynomial 0.25", defaults(InhomProfile::Polynomial), 0.25, 1.40625, 1e-15},
        {"polynomial 0.5", defaults(InhomProfile::Polynomial), 0.5, 1.5, 1e-15},
        {"polynomial 0.75", defaults(InhomProfile::Polynomial), 0.75, 1.59375, 1e-15},
        {"polynomial 1", defaults(InhomProfile::Polynomial), 1, 1.5, 1e-15},
        {"sinusoidal 0", defaults(InhomProfile::Sinusoidal), 0, 1.3333, 1e-15},
        {"sinusoidal 0.125", defaults(InhomProfile::Sinusoidal), 0.125, 1.6666, 1e-13},
        {"sinusoidal 0.375", defaults(InhomProfile::Sinusoidal), 0.375, 1.0, 1e-13},
    };
    for (const Case& c : cases) {
        // No case expects a negative index, so a call that returns true without storing a result
        // fails the comparison.
        double n = -1;
        EXPECT_TRUE(particles::ProfileIndex(c.p, c.t1, n)) << c.name;
        EXPECT_NEAR(n, c.n, c.tol) << c.name;
    }
}

TEST(Profiles, ModifiedLuneburgWithoutValueKeepsTheEntryValue)
{
    ProfileParams p = defaults(InhomProfile::ModLuneburg);
    p.F = 0;
    // An arbitrary entry value that both failing calls must leave alone; n is not set again
    // between them.
    double n = 7;
    EXPECT_FALSE(particles::ProfileIndex(p, 0.5, n));
    EXPECT_EQ(n, 7);
    p.F = 1;  // radicand 2 - t^2 below 0 beyond the sphere
    // Here 2 - 2.25 = -0.25, and the call reports failure, unlike the plain Luneburg profile,
    // which returns its 1e-6 floor.
    EXPECT_FALSE(particles::ProfileIndex(p, 1.5, n));
    EXPECT_EQ(n, 7);
}

}  // namespace
