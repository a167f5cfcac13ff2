#!/usr/bin/env python3
"""High-precision efficiencies of a coated sphere, for the tables of tests/coated/flag_test.cpp.

The classical coefficients of a sphere with one coating, written with the Riccati-Bessel
functions psi_n = z j_n and chi_n = -z y_n of the three arguments m1 x, m2 x and m2 y and of y:

  A_n = (m2 psi(m2x) psi'(m1x) - m1 psi'(m2x) psi(m1x)) / (m2 chi(m2x) psi'(m1x) - m1 chi'(m2x) psi(m1x))
  B_n = (m2 psi(m1x) psi'(m2x) - m1 psi(m2x) psi'(m1x)) / (m2 chi'(m2x) psi(m1x) - m1 psi'(m1x) chi(m2x))
  a_n = (psi(y) U_A - m2 psi'(y) V_A) / (xi(y) U_A - m2 xi'(y) V_A)
  b_n = (m2 psi(y) U_B - psi'(y) V_B) / (m2 xi(y) U_B - xi'(y) V_B)

with U = psi'(m2y) - A chi'(m2y), V = psi(m2y) - A chi(m2y) and xi = psi - i chi. Every function
comes from a recurrence carried at many digits (mpmath, python3-mpmath): psi downward from far
above the last order, normalised to sin z, and chi upward from cos z, so that no cancellation of
the double-precision forms enters. The digits grow with the imaginary parts, where psi and chi
are both of size e^|Im z| and their combinations of size e^-|Im z|.

Usage: coated_references.py x y m1re m1im m2re m2im [N]   one sphere (N orders)
       coated_references.py < rows                          one sphere per row of those numbers"""
import sys

from mpmath import mp, mpf, mpc, nstr


def psis(t, N):
    top = int(max(N, abs(t)) + 40 * abs(t) ** (1 / 3.) + 100)
    j = [mpc(0)] * (top + 2)
    j[top] = mpf(10) ** -50
    for k in range(top, 0, -1):
        j[k - 1] = (2 * k + 1) / t * j[k] - j[k + 1]
    f = (mp.sin(t) / t) / j[0]
    return [t * j[k] * f for k in range(N + 1)]


def chis(t, N):
    ch = [mp.cos(t), mp.cos(t) / t + mp.sin(t)]
    for k in range(2, N + 1):
        ch.append((2 * k - 1) / t * ch[k - 1] - ch[k - 2])
    return ch


def derivative(f, t, n): return f[n - 1] - n * f[n] / t


def efficiencies(x, y, m1, m2, N=None):
    """Qext, Qsca, Qback = |S1(180)|^2 / (pi y^2) of the coated sphere (core size x, outer size y,
    relative indices m1, m2), orders 1 .. N, by default round(y + 4 y^0.3333 + 20)."""
    ims = max(abs(m1[1]) * x, abs(m2[1]) * y, 1)
    mp.dps = 60 + int(2 * 0.87 * ims)
    X, Y, M1, M2 = mpf(x), mpf(y), mpc(*m1), mpc(*m2)
    N = N or int(round(y + 4 * y ** 0.3333 + 20))
    core = x > 0
    p11, p21, c21 = (psis(M1 * X, N), psis(M2 * X, N), chis(M2 * X, N)) if core else ([], [], [])
    p22, c22, py, cy = psis(M2 * Y, N), chis(M2 * Y, N), psis(Y, N), chis(Y, N)
    z11, z21, z22 = M1 * X, M2 * X, M2 * Y
    ext, sca, back = mpf(0), mpf(0), mpc(0)
    for n in range(1, N + 1):
        if core:
            d11, d21, dc21 = derivative(p11, z11, n), derivative(p21, z21, n), derivative(c21, z21, n)
            A = (M2 * p21[n] * d11 - M1 * d21 * p11[n]) / (M2 * c21[n] * d11 - M1 * dc21 * p11[n])
            B = (M2 * p11[n] * d21 - M1 * p21[n] * d11) / (M2 * dc21 * p11[n] - M1 * d11 * c21[n])
        else:
            A = B = mpc(0)
        d22, dc22 = derivative(p22, z22, n), derivative(c22, z22, n)
        xi, dxi = py[n] - 1j * cy[n], derivative(py, Y, n) - 1j * derivative(cy, Y, n)
        dpy = derivative(py, Y, n)
        UA, VA = d22 - A * dc22, p22[n] - A * c22[n]
        UB, VB = d22 - B * dc22, p22[n] - B * c22[n]
        a = (py[n] * UA - M2 * dpy * VA) / (xi * UA - M2 * dxi * VA)
        b = (M2 * py[n] * UB - dpy * VB) / (M2 * xi * UB - dxi * VB)
        ext += (2 * n + 1) * (a.real + b.real)
        sca += (2 * n + 1) * (abs(a) ** 2 + abs(b) ** 2)
        back += (2 * n + 1) * (-1) ** n * (a - b)
    return 2 * ext / Y ** 2, 2 * sca / Y ** 2, abs(back) ** 2 / (4 * mp.pi * Y ** 2)


def row(x, y, m1, m2, N=None):
    e, s, b = efficiencies(x, y, m1, m2, N)
    return "{%r, %r, {%r, %r}, {%r, %r}, %s, %s, %s}," % (x, y, m1[0], m1[1], m2[0], m2[1], nstr(e, 17),
                                                         nstr(s, 17), nstr(b, 17))


if __name__ == "__main__":
    if len(sys.argv) >= 7:
        v = [float(a) for a in sys.argv[1:7]]
        print(row(v[0], v[1], (v[2], v[3]), (v[4], v[5]), int(sys.argv[7]) if len(sys.argv) > 7 else None))
        sys.exit(0)
    for args in sys.stdin:
        v = [float(a) for a in args.split()]
        if len(v) == 6:
            print(row(v[0], v[1], (v[2], v[3]), (v[4], v[5])))
