#!/usr/bin/env python3
"""High-precision reference values of the Debye coefficients of a homogeneous sphere, from
their definitions with the Bessel functions of mpmath (python3-mpmath), for the tables of
tests/debye/absorbing_test.cpp and gain_test.cpp. Prints one C++ initialiser row per sphere and order:
{x, Re m, Im m, n, R22e, R22m, R11e, R11m, T21e T12e, T21m T12m}, then the other values
the tests quote.

The working precision grows with x Im m: xi_n(m x) is a difference of two values of size
e^(x Im m) that leaves e^(-x Im m)."""
from mpmath import mp, mpf, mpc, besselj, bessely, sqrt, pi, nstr


def sj(n, z): return sqrt(pi / (2 * z)) * besselj(n + mpf(1) / 2, z)
def sy(n, z): return sqrt(pi / (2 * z)) * bessely(n + mpf(1) / 2, z)


def riccati(n, z):
    """xi_n, xi'_n, zeta_n, zeta'_n with xi = z (j + i y), zeta = z (j - i y)."""
    I = mpc(0, 1)
    xi, zeta = z * (sj(n, z) + I * sy(n, z)), z * (sj(n, z) - I * sy(n, z))
    xi1, zeta1 = z * (sj(n - 1, z) + I * sy(n - 1, z)), z * (sj(n - 1, z) - I * sy(n - 1, z))
    return xi, xi1 - n * xi / z, zeta, zeta1 - n * zeta / z


def coeffs(x, m, n):
    x = mpf(x); m = mpc(*m); z = m * x
    A, C, E, G = riccati(n, x)
    B, D, F, H = riccati(n, z)
    out = {}
    for name, mu in (("m", m), ("e", 1 / m)):
        W = C * F - mu * A * H
        out["R11" + name] = -(C * B - mu * A * D) / W
        out["R22" + name] = -(G * F - mu * E * H) / W
        out["TT" + name] = (2j / W) * (2j * mu / W)
    return out


def c(v): return "{%s, %s}" % (nstr(v.real, 17, min_fixed=1, max_fixed=0), nstr(v.imag, 17, min_fixed=1, max_fixed=0))


cases = [(100, (1.5, 0.5), [1, 50, 100, 125]),
         (100, (1.5, 1.5), [1, 50, 100, 130]),
         (300, (1.33, 1.0), [1, 150, 300, 340]),
         (200, (1.5, 2.0), [1, 100, 200, 230])]
for x, m, ns in cases:
    mp.dps = 40 + int(x * m[1] * 0.87)
    for n in ns:
        o = coeffs(x, m, n)
        print("{%g, %g, %g, %d, %s, %s, %s, %s, %s, %s}," % (x, m[0], m[1], n, c(o["R22e"]), c(o["R22m"]),
              c(o["R11e"]), c(o["R11m"]), c(o["TTe"]), c(o["TTm"])))

mp.dps = 150
z = mpc(150, 100)
print("j_139(150+100i)", c(sj(139, z)), "y_139(150+100i)", c(sy(139, z)))
mp.dps = 60
print("j_1060(1330)", nstr(sj(1060, mpf(1330)), 20), "j_1059(1330)", nstr(sj(1059, mpf(1330)), 20))
mp.dps = 120
for x in ("1e-6", "1e-30"):
    for m in ((1.5, 0.0), (1.5, 0.1)):
        o = coeffs(mpf(x), m, 1)
        print("x", x, "m", m, "n 1: (R22e - 1)/2", c((o["R22e"] - 1) / 2), "(R22m - 1)/2", c((o["R22m"] - 1) / 2),
              "T21e T12e", c(o["TTe"]), "T21m T12m", c(o["TTm"]))

# Mie a_n, b_n of large spheres at 60 digits, the sum every Debye term adds up to. mpmath's Bessel
# functions do not converge at orders of 10^4, so psi_n comes from the downward recurrence
# (normalised to sin t) and chi_n from the upward one, both stable and carried at 60 digits.
mp.dps = 60


def psis(t, N):
    top = int(max(N, abs(t)) + 40 * abs(t) ** (1 / 3.) + 100)
    j = [mpc(0)] * (top + 2)
    j[top] = mpf(10) ** -50
    for k in range(top, 0, -1): j[k - 1] = (2 * k + 1) / t * j[k] - j[k + 1]
    f = (mp.sin(t) / t) / j[0]
    return [t * j[k] * f for k in range(N + 1)]


def chis(t, N):
    ch = [mp.cos(t), mp.cos(t) / t + mp.sin(t)]
    for k in range(2, N + 1): ch.append((2 * k - 1) / t * ch[k - 1] - ch[k - 2])
    return ch


for x, m, ns in [(10000, (1.33, 0.0), [1, 5000, 10000, 10010, 10030]),
                 (10000, (1.5, 0.0), [1, 5000, 10000, 10020, 10060]),
                 (10000, (1.33, 0.001), [1, 5000, 10020]),
                 (1000, (1.5, 0.0), [1, 1010])]:
    X, M = mpf(x), mpc(*m)
    Z, N = M * X, max(ns)
    pz, px, cx = psis(Z, N), psis(X, N), chis(X, N)
    for n in ns:
        Dn = pz[n - 1] / pz[n] - n / Z
        xi, xi1 = px[n] - 1j * cx[n], px[n - 1] - 1j * cx[n - 1]
        fa, fb = Dn / M + n / X, M * Dn + n / X
        a = (fa * px[n] - px[n - 1]) / (fa * xi - xi1)
        b = (fb * px[n] - px[n - 1]) / (fb * xi - xi1)
        print("{%g, %g, %g, %d, %s, %s}," % (x, m[0], m[1], n, c(a), c(b)))


# Efficiencies of single Debye terms of a gain medium (Im m < 0), from the Riccati-Bessel functions
# of m x by the recurrences above, carried at enough digits that zeta_n(m x), a difference of two
# values of size e^(x |Im m|), keeps its own: Qext(p) = -2/x^2 sum (2n + 1) Re(A_n + B_n) and
# Qsca(p) = 2/x^2 sum (2n + 1)(|A_n|^2 + |B_n|^2), with A_n, B_n the term's coefficients
# (p = 0: (R22 - 1)/2; p >= 1: T21 T12 R11^(p-1) / 2, the signs whose sum over p is -a_n), n = 1 .. round(x + 4 x^0.3333 + 20).
def term_efficiencies(x, m, p):
    mp.dps = 60 + int(x * abs(m[1]) * 0.87 * (1 + p))
    X, M = mpf(x), mpc(*m)
    Z = M * X
    N = int(round(x + 4 * x ** 0.3333 + 20))
    px, cx, pz, cz = psis(X, N), chis(X, N), psis(Z, N), chis(Z, N)
    ext, sca = mpf(0), mpf(0)
    for n in range(1, N + 1):
        A, E = px[n] - 1j * cx[n], px[n] + 1j * cx[n]
        C, G = (px[n - 1] - 1j * cx[n - 1]) - n * A / X, (px[n - 1] + 1j * cx[n - 1]) - n * E / X
        B, F = pz[n] - 1j * cz[n], pz[n] + 1j * cz[n]
        D, H = (pz[n - 1] - 1j * cz[n - 1]) - n * B / Z, (pz[n - 1] + 1j * cz[n - 1]) - n * F / Z
        s = mpf(0)
        for mu in (M, 1 / M):
            W = C * F - mu * A * H
            if p == 0:
                t = (-(G * F - mu * E * H) / W - 1) / 2
            else:
                R11 = -(C * B - mu * A * D) / W
                t = (2j / W) * (2j * mu / W) * R11 ** (p - 1) / 2
            ext += (2 * n + 1) * t.real
            sca += (2 * n + 1) * abs(t) ** 2
    return -2 * ext / X ** 2, 2 * sca / X ** 2


for x, m, ps in [(300, (1.5, -1.0), [0]), (300, (1.5, -1.2), [0]), (300, (1.5, -2.0), [0]), (360, (1.5, -1.0), [0]),
                 (300, (1.5, -0.01), [0, 1, 2, 3]), (300, (1.5, -0.3), [1]), (300, (1.5, -0.3), [2])]:
    e, s = [sum(v) for v in zip(*[term_efficiencies(x, m, p) for p in ps])]
    print("gain x %g m %g%+gi terms %s: Qext %s Qsca %s" % (x, m[0], m[1], ps, nstr(e, 12), nstr(s, 12)))
