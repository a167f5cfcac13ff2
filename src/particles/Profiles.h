#pragma once
// Radial refractive-index profiles of the inhomogeneous sphere: the index at a relative radius
// t1 = r/a for each kind of profile, from the numbers of that profile's boxes. No Qt here.

namespace particles {

// The kinds of profile, in the order the evaluation tests them.
enum class InhomProfile {
    Linear,       // "Coated sphere (linear transition)"
    Cosine,       // "Coated sphere (sinusoidal transition)"
    Tanh,         // "Coated sphere (tanh transition)" (never offered)
    ThreeLayer,   // "3-layer (sinusoidal transitions)"
    ModLuneburg,  // "Mod. Luneburg: ..."
    Luneburg,     // "Luneburg: ..."
    Exponential,  // "Exponential: ..."
    Polynomial,   // "Polynomial: ..."
    Sinusoidal,   // "Sinusoidal: ..."
};

// The numbers of the selected profile's boxes (the others are not read).
struct ProfileParams {
    InhomProfile kind = InhomProfile::Linear;
    // Transition profiles (n1, n2, r1, r2) and the 3-layer profile (n1..n4, r1..r4).
    double n1 = 1.5, n2 = 1.3333, n3 = 0, n4 = 0;
    double r1 = 0.4, r2 = 0.7, r3 = 0, r4 = 0;
    double B = 1, C = 0.7;              // Luneburg
    double F = 1;                       // modified Luneburg
    double J = 0, K = 0, L = 0, M = 0;  // exponential, polynomial, sinusoidal
    double nMax = 10;                   // exponential cap
};

// The index at relative radius t1. Returns false where the profile has no value (the modified
// Luneburg profile with F = 0 or with t1^2 >= 1 + F^2); n then keeps what it held.
bool ProfileIndex(const ProfileParams& p, double t1, double& n);

// True for the profiles whose n1, n2, r1, r2 the main window's description shows.
inline bool StoresTransition(InhomProfile k)
{
    return k == InhomProfile::Linear || k == InhomProfile::Cosine || k == InhomProfile::Tanh ||
           k == InhomProfile::ThreeLayer;
}

}  // namespace particles

namespace particles {

// The n axis of the profile graph: bottom, top, step and the number of steps N.
struct ProfileAxis {
    double bottom = 0, top = 1, step = 0.2;
    int N = 5;
};

// The axis for the largest and smallest sampled index. With `exponential` the top is the cap
// nMax. `specialLuneburg` (the plain presentation of the Luneburg profile) fixes the axis from 0
// to 2 (C > 0) or 0 to 1. Limits the rules cannot give (no positive maximum, top equal to bottom,
// no step) fall back to an axis one unit high in steps of 0.2.
ProfileAxis ProfileAxisFor(double max, double min, bool exponential, double nMax, bool specialLuneburg, double C);

}  // namespace particles
