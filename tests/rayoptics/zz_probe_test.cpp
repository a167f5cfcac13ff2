/*
 * Searches for the refractive index m at which each ray-optics routine first yields a non-finite
 * result. The helpers run one routine each on a tiny angle grid and return true if it refused the
 * input or left finite values; the test raises m by decades at four sizes x and prints the first
 * failure.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "../support/HostileArgs.h"
#include "numerics/MieAngleSums.h"
#include "rayoptics/Huygens.h"
#include "rayoptics/RayOptics.h"
namespace {
using numerics::AmplitudeArray;
// The last angle index is 2 * 3 - 1 = 5, hence the arrays of 6 and the range 1 .. 5 below.
const int kN = 3;
bool fin(const AmplitudeArray& a) { return hostile::AllFinite(a); }
bool ray(double x, double m) {
    AmplitudeArray S1(6), S2(6); std::vector<double> mu; rayoptics::ApproxContext ctx; ctx.angleStep = numerics::GridAngleStep(kN);
    double qe=0,qs=0,qb=0,g=0; rayoptics::Rayleigh(x,m,0,kN,S1,S2,qe,qs,qb,g,1,5,mu,ctx);
    return ctx.refused || (fin(S1)&&fin(S2)&&std::isfinite(qe)&&std::isfinite(qs)&&std::isfinite(qb)); }
// As ray, but with an imaginary part that grows with m.
bool ray2(double x, double m) {
    AmplitudeArray S1(6), S2(6); std::vector<double> mu; rayoptics::ApproxContext ctx; ctx.angleStep = numerics::GridAngleStep(kN);
    double qe=0,qs=0,qb=0,g=0; rayoptics::Rayleigh(x,m,m*1e-3,kN,S1,S2,qe,qs,qb,g,1,5,mu,ctx);
    return ctx.refused || (fin(S1)&&fin(S2)&&std::isfinite(qe)&&std::isfinite(qs)&&std::isfinite(qb)); }
// A false return without a refusal counts as a failure too.
bool go(double x, double m, bool second, std::vector<int> o) {
    AmplitudeArray S1(6), S2(6); rayoptics::GOContext ctx; ctx.m = m; ctx.angleStep = numerics::GridAngleStep(kN); ctx.orders = o;
    double qe=0,qs=0,qb=0,g=0;
    const bool ran = second ? rayoptics::GO2(x,kN,S1,S2,qe,qs,qb,g,1,5,ctx) : rayoptics::GO(x,kN,S1,S2,qe,qs,qb,g,1,5,ctx);
    return ctx.refused || (ran && fin(S1)&&fin(S2)&&std::isfinite(qe)&&std::isfinite(qs)); }
bool huy(double x, double m) {
    AmplitudeArray S1(6), S2(6); rayoptics::HuygensContext ctx; ctx.orders={0,1,2}; ctx.angleStep=numerics::GridAngleStep(kN);
    rayoptics::Huygens(x,m,20,kN,S1,S2,1,5,ctx); return ctx.refused || (fin(S1)&&fin(S2)); }
}
TEST(Probe, Limits) {
    for (double x : {1e-3, 1.0, 96.7, 1e4}) {
        const char* names[] = {"rayleigh", "rayleighC", "GO", "GO2", "GOp5", "huygens"};
        for (int k = 0; k < 6; ++k) {
            double first = 0;
            // Zero in first means nothing failed yet; the break leaves only the mantissa loop, so
            // this condition ends the search.
            for (int e = 1; e <= 308 && first == 0; ++e) {
                for (double mant : {1.0, 3.0}) {
                    // 3e308 overflows to infinity and is skipped.
                    double m = mant * std::pow(10.0, e); if (!std::isfinite(m)) continue;
                    bool ok = k==0?ray(x,m):k==1?ray2(x,m):k==2?go(x,m,false,{0,1,2}):k==3?go(x,m,true,{0,1,2}):k==4?go(x,m,false,{5}):huy(x,m);
                    if (!ok) { first = m; break; }
                }
            }
            printf("x=%g %s first fail m=%g\n", x, names[k], first);
        }
    }
}
