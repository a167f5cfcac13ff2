#!/usr/bin/env python3
"""Writes data/CIE_Wavelength.txt, the chromaticity locus the program reads at start-up, from the
published CIE 1931 2-degree table (1-nm rows: lambda, xbar, ybar, zbar, x, y, z).

Format: a first line "CIE_Wavelength,N", then N + 1 lines "lambda,x,y,z" (CR LF line ends).
Usage: make_cie_locus.py <cie1931-2deg-1nm.txt> <output>
"""
import sys


def main(src, dst):
    rows = []
    with open(src, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split()
            lam, x, y, z = parts[0], parts[4], parts[5], parts[6]
            rows.append((lam, x, y, z))
    with open(dst, "w", newline="") as out:
        out.write("CIE_Wavelength,%d\r\n" % (len(rows) - 1))
        for r in rows:
            out.write(",".join(r) + "\r\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
