#!/usr/bin/env python3
"""Chebyshev coefficient tables of AiryAi and the zeros of Ai, from a high-precision
evaluation of the Airy functions (pure Python, decimal module, no extra packages).

High-precision Ai, Ai', Bi, Bi':
  * Maclaurin series  Ai = c1 f - c2 g,  Bi = sqrt(3) (c1 f + c2 g)  with
    c1 = 1/(3^(2/3) Gamma(2/3)), c2 = 1/(3^(1/3) Gamma(1/3)) (Gamma from Stirling's series),
    summed with enough guard digits to absorb the cancellation (about 2c/ln 10 digits);
  * for zeta = (2/3)|x|^(3/2) >= 25, the asymptotic expansions in u_k, v_k
    (error about exp(-2 zeta) < 1e-21 relative), so arguments near the end t = -1 of the
    ranges with t = 10/zeta - 1 are covered as well.

Each table is the Chebyshev expansion on t in [-1, 1] of the function the routine sums:

  AK1, DAK1   Ai(x), -Ai'(x)                         x = 0.6 (t + 1), 0 <= x <= 1.2
  AK2, DAK2   Ai e^zeta x^(1/4), -Ai' e^zeta x^(-1/4)   x = 1.2 + (t + 1)(7.5^(2/3) - 1.2)/2
  AK3, DAK3   the same two functions                  zeta = 10/(t + 1) > 5
  AJN, AJP    c1 f(x), c2 g(x)/x                        x = -(1.5 zeta)^(2/3), zeta = 2.5 (t + 1)
  DAJN, DAJP  -c2 g'(x), c1 f'(x)/x^2                   same x
  A, B        P, Q with (Ai - i Bi)(x) |x|^(1/4) = (P + iQ) e^(i theta),
              theta = zeta - 5 pi/12, x = -|x|, zeta = 10/(t + 1)
  DA, DB      P', Q' with (Ai' - i Bi')(x) |x|^(-1/4) = (P' + iQ') e^(i (theta - pi/6))

The coefficients c_k are computed from 80 Chebyshev-Gauss nodes (the first one taken whole,
as the Clenshaw sum of AiryAi uses it), then the table is cut at the length the routine sums.
The first coefficient of each table is checked against its published value.

The zeros a_1 .. a_150 of Ai are found by Newton's method on the Maclaurin series.

Run: python3 scripts/gen_airy.py > src/numerics/AiryTables.h
"""
import sys
import os
from decimal import Decimal as D, getcontext

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gamma as hp  # noqa: E402

getcontext().prec = 90

PI = hp.pi()
SQ3 = D(3).sqrt()
G13 = hp.gamma(D(1) / 3)
G23 = hp.gamma(D(2) / 3)
C1 = 1 / (D(3) ** (D(2) / 3) * G23)
C2 = 1 / (D(3) ** (D(1) / 3) * G13)
SQPI = PI.sqrt()


def maclaurin(x):
    """f, g, f', g' of the Maclaurin series of the Airy functions (x != 0)."""
    eps = D(10) ** (-(getcontext().prec + 5))
    x3 = x * x * x
    ft = D(1); gt = x
    f = D(1); g = x
    fp = D(0); gp = D(1)
    k = 1
    while True:
        ft = ft * x3 / ((3 * k - 1) * (3 * k))
        gt = gt * x3 / ((3 * k) * (3 * k + 1))
        f += ft; g += gt
        fp += ft * (3 * k) / x
        gp += gt * (3 * k + 1) / x
        if abs(ft) < eps * (1 + abs(f)) and abs(gt) < eps * (1 + abs(g)) and k > 5:
            break
        k += 1
    return f, g, fp, gp


def airy_all(x):
    f, g, fp, gp = maclaurin(x)
    ai = C1 * f - C2 * g
    bi = SQ3 * (C1 * f + C2 * g)
    aip = C1 * fp - C2 * gp
    bip = SQ3 * (C1 * fp + C2 * gp)
    return ai, aip, bi, bip


def uv(n):
    u = [D(1)]
    for k in range(1, n + 1):
        u.append(u[-1] * (6 * k - 5) * (6 * k - 3) * (6 * k - 1) / ((2 * k - 1) * 216 * k))
    v = [D(1)] + [-(D(6 * k + 1) / (6 * k - 1)) * u[k] for k in range(1, n + 1)]
    return u, v


U, V = uv(60)


def asym_sum(coef, z, sign_re):
    """sum coef_k (s/z)^k with s = -1 (real) or s = -i (complex); returns (re, im).
    Stops at the smallest term (optimal truncation)."""
    re = D(0); im = D(0)
    prev = None
    for k, c in enumerate(coef):
        mag = abs(c) / z ** k
        if prev is not None and mag > prev:
            break
        prev = mag
        if sign_re:
            re += c * (-1) ** k / z ** k
        else:
            # (-i)^k
            r = k % 4
            t = c / z ** k
            if r == 0:
                re += t
            elif r == 1:
                im -= t
            elif r == 2:
                re -= t
            else:
                im += t
        if mag < D(10) ** (-40):
            break
    return re, im


def cmul(a, b):
    return (a[0] * b[0] - a[1] * b[1], a[0] * b[1] + a[1] * b[0])


def cexp_i(phi):
    c, s = hp.cos_sin(phi)
    return (c, s)


def pos_funcs(x):
    """Ai e^z x^(1/4), -Ai' e^z x^(-1/4) for x > 0."""
    z = D(2) / 3 * x * x.sqrt()
    if z >= 25:
        a, _ = asym_sum(U, z, True)
        b, _ = asym_sum(V, z, True)
        return a / (2 * SQPI), b / (2 * SQPI)
    ai, aip, _, _ = airy_all(x)
    q = x.sqrt().sqrt()
    e = z.exp()
    return ai * e * q, -aip * e / q


def neg_funcs(y):
    """(P, Q, P', Q') for x = -y < 0."""
    z = D(2) / 3 * y * y.sqrt()
    if z >= 25:
        su = asym_sum(U, z, False)
        sv = asym_sum(V, z, False)
        pq = cmul(cexp_i(PI / 6), su)
        pq = (pq[0] / SQPI, pq[1] / SQPI)
        d = cmul(cexp_i(PI / 3), sv)
        d = cmul((D(0), D(-1)), d)
        d = (d[0] / SQPI, d[1] / SQPI)
        return pq[0], pq[1], d[0], d[1]
    ai, aip, bi, bip = airy_all(-y)
    q = y.sqrt().sqrt()
    th = z - 5 * PI / 12
    pq = cmul((ai * q, -bi * q), cexp_i(-th))
    d = cmul((aip / q, -bip / q), cexp_i(-(th - PI / 6)))
    return pq[0], pq[1], d[0], d[1]


NODES = 80


def chebyshev(func, n):
    """First n Chebyshev coefficients (c_0 whole) of func on [-1, 1]; func returns a tuple."""
    vals = []
    ts = []
    for j in range(NODES):
        c, _ = hp.cos_sin(PI * (j + D("0.5")) / NODES)
        ts.append(c)
        vals.append(func(c))
    m = len(vals[0])
    out = [[D(0)] * n for _ in range(m)]
    for k in range(n):
        for j in range(NODES):
            ck, _ = hp.cos_sin(PI * k * (j + D("0.5")) / NODES)
            for i in range(m):
                out[i][k] += vals[j][i] * ck
        for i in range(m):
            out[i][k] *= (D(1) if k == 0 else D(2)) / NODES
    return out


def fmt_table(name, coef, first):
    head = format(coef[0], ".15g")
    ok = abs(coef[0] - D(first)) < D("1e-15") * (1 + abs(D(first)))
    print("// %s: %d coefficients, first %s (published %s)%s"
          % (name, len(coef), head, first, "" if ok else "  MISMATCH"), file=sys.stderr)
    lines = []
    row = []
    for c in coef:
        row.append(format(c, ".17e").replace("E", "e"))
        if len(row) == 3:
            lines.append("    " + ", ".join(row) + ",")
            row = []
    if row:
        lines.append("    " + ", ".join(row) + ",")
    print("constexpr double %s[%d] = {" % (name, len(coef)))
    print("\n".join(lines))
    print("};")
    return ok


def main():
    ok = True
    x75 = (D("7.5").ln() * 2 / 3).exp()
    print("// Generated by scripts/gen_airy.py", file=sys.stderr)
    print("// Chebyshev coefficient tables of AiryAi and the zeros of Ai.")
    print("// Generated by scripts/gen_airy.py (see there for how each table is derived);")
    print("// do not edit by hand.")
    print("#pragma once")
    print("")
    print("namespace numerics::airy_tables {")
    print("")

    def f1(t):
        x = D("0.6") * (t + 1)
        ai, aip, _, _ = airy_all(x)
        return ai, -aip
    ak1, dak1 = chebyshev(f1, 14)

    def f2(t):
        x = D("1.2") + (t + 1) * (x75 - D("1.2")) / 2
        return pos_funcs(x)
    ak2, dak2 = chebyshev(f2, 24)
    ak2 = ak2[:23]

    def f3(t):
        z = 10 / (t + 1)
        x = (D("1.5") * z) ** (D(2) / 3)
        return pos_funcs(x)
    ak3, dak3 = chebyshev(f3, 14)

    def f4(t):
        z = D("2.5") * (t + 1)
        x = -((D("1.5") * z) ** (D(2) / 3))
        f, g, fp, gp = maclaurin(x)
        return C1 * f, C2 * g / x, -C2 * gp, C1 * fp / (x * x)
    ajn, ajp, dajn, dajp = chebyshev(f4, 19)

    def f5(t):
        z = 10 / (t + 1)
        y = (D("1.5") * z) ** (D(2) / 3)
        return neg_funcs(y)
    a, b, da, db = chebyshev(f5, 15)

    for name, tab, first in (
            ("AK1", ak1, "0.220423090987793"), ("DAK1", dak1, "0.204567842307887"),
            ("AK2", ak2, "0.274366150869598"), ("DAK2", dak2, "0.29333234388323"),
            ("AK3", ak3, "0.280271447340791"), ("DAK3", dak3, "0.284675828811349"),
            ("AJP", ajp, "0.0778952966437581"), ("AJN", ajn, "0.0380497887617242"),
            ("DAJP", dajp, "0.0653219131311457"), ("DAJN", dajn, "0.0108594539632967"),
            ("A", a, "0.490275424742791"), ("B", b, "0.278593552803079"),
            ("DA", da, "0.491627321104601"), ("DB", db, "-0.277571356944231")):
        ok = fmt_table(name, tab, first) and ok

    # Zeros of Ai.
    zeros = []
    for s in range(1, 151):
        tt = 3 * PI * (4 * s - 1) / 8
        guess = -(tt ** (D(2) / 3)) * (1 + D(5) / 48 / tt ** 2 - D(5) / 36 / tt ** 4)
        x = guess
        zmag = D(2) / 3 * abs(x) ** D("1.5")
        old = getcontext().prec
        getcontext().prec = int(60 + 2 * zmag / D(10).ln())
        for _ in range(30):
            ai, aip, _, _ = airy_all(x)
            dx = ai / aip
            x -= dx
            if abs(dx) < D(10) ** -40:
                break
        getcontext().prec = old
        zeros.append(+x)
    print("// zeros a_1 .. a_150 of Ai")
    print("constexpr double AiryZeroTable[151] = {0.0,")
    for s, zv in enumerate(zeros, 1):
        print("    %s,  // a_%d" % (format(zv, ".16e"), s))
    print("};")
    print("")
    print("}  // namespace numerics::airy_tables")
    for s, v in ((1, "-2.338107410459767"), (2, "-4.087949444130971"), (10, "-12.82877675286576"),
                 (30, "-26.98698511160637"), (147, "-78.20111086820501")):
        good = abs(zeros[s - 1] - D(v)) < D("1e-14")
        print("// a_%d = %s (published %s)%s" % (s, format(zeros[s - 1], ".16g"), v,
                                                 "" if good else "  MISMATCH"), file=sys.stderr)
        ok = ok and good
    if not ok:
        sys.exit(1)


if __name__ == "__main__":
    main()
