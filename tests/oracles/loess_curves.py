#!/usr/bin/env python3
"""Loess p-y curves (Johnson, Parsons, Dapp and Brown, 2006), written out
independently from the published equations:

    pu0 = 0.409 qc                         (qc: CPT tip resistance)
    pu  = b pu0 / (1 + 0.24 ln N)          (N: number of load cycles, 1 to 10)
    Ei  = pu / yref,  yref = 0.117 in = 0.0029718 m
    p   = Ei y / (1 + (y/yref) (1 + 0.1 exp(-y/yref)))

and the published reduction of qc near the surface: from 0.5 at the ground
surface to 1.0 at two pile widths below it, qc' = qc (0.5 + z/(4 b)) for
z < 2 b, z the depth below the ground surface.

Mends: the reduction uses the depth below the ground surface and
is continuous at 2 b (the uncorrected qc (s/(2b) + 0.5) with s from the pile head
reaches 1.5 at 2 b, then drops to 1.0); N below 1 (a static run with the
cycles field blank reads 0) counts as one cycle; zero deflection takes the
limit of p/y, pm Ei/ym.

Run: python3 loess_curves.py
"""
import math
import struct
import sys

USCS, SI, GENERAL = 1, 2, 3
INCH = 0.0254
PSI_TO_KPA = 6.894757293168361
ZERO_DEFLECTION = 1e-14


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


K0_409, K0_24, K0_1, N_LIMIT = (single(v) for v in (0.409, 0.24, 0.1, 10.1))
YREF = {USCS: single(0.117), SI: single(0.0029718), GENERAL: single(0.0029718)}
PRINTED_FACTORS = [0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50]


class CyclesOutOfRange(ValueError):
    """More than 10 cycles of loading (input data error 70)."""


def effective_cycles(N):
    if abs(N) > N_LIMIT:
        raise CyclesOutOfRange(f'number of cycles {N!r} is above 10')
    return N if N >= 1 else 1.0


def depth_factor(z, b, s=None, literal=False):
    """Reduction of qc near the surface. literal=True gives the uncorrected
    s/(2b) + 0.5 with s the distance from the pile head (comparison only)."""
    if literal:
        return s / (2 * b) + 0.5 if s < 2 * b else 1.0
    z = max(z, 0.0)
    return 0.5 + z / (4 * b) if z < 2 * b else 1.0


def curve(qc, z, b, N=1.0, units=USCS, s=None, literal=False):
    """qc: tip resistance interpolated in the layer at the node (psi or kPa);
    z: depth below the ground surface; b: pile width; N: number of cycles."""
    Ne = effective_cycles(N)
    qa = qc * depth_factor(z, b, s, literal)
    pu0 = K0_409 * qa
    pu = b * pu0 / (1 + K0_24 * math.log(Ne))
    yref = YREF[units]
    return dict(qc=qa, pu0=pu0, pu=pu, Ei=pu / yref, yref=yref, N=Ne)


def p(cv, y):
    yref = cv['yref']
    return cv['Ei'] * y / (1 + (y / yref) * (1 + K0_1 * math.exp(-y / yref)))


def ultimate(cv):
    return cv['pu']


def secant_modulus(cv, y, ysoil=0.0, pm=1.0, ym=1.0):
    yr = abs(y - ysoil) / ym
    if yr < ZERO_DEFLECTION:
        return pm * cv['Ei'] / ym
    return pm * (p(cv, yr) / yr) / ym


def printed_deflections(cv):
    return [cv['yref'] * f for f in PRINTED_FACTORS]


def printed_points(cv, pm=1.0, ym=1.0):
    return [(ym * y, pm * p(cv, y)) for y in printed_deflections(cv)]


def main():
    out = sys.stdout.write
    b = 24.0
    out('# US customary, b = 24 in, qc = 300 psi, ground surface at the pile head; points (y in, p lb/in)\n')
    for z in (0.0, 12.0, 48.0, 120.0):
        for N in (0.0, 1.0, 5.0, 10.0):
            cv = curve(300.0, z, b, N, USCS)
            out(f'US z={z!r} N={N!r}: qc={cv["qc"]!r} pu0={cv["pu0"]!r} pu={cv["pu"]!r} Ei={cv["Ei"]!r}\n')
            if N in (0.0, 5.0):
                out(f'  points={printed_points(cv)!r}\n')
                out(f'  Es(0)={secant_modulus(cv, 0.0)!r} Es(0.5)={secant_modulus(cv, 0.5)!r}\n')
    out('# the same physical case in SI (b = 0.6096 m, qc = 300 psi in kPa); ratio = US p converted / SI p\n')
    for z in (0.0, 12.0, 48.0, 120.0):
        cu = curve(300.0, z, b, 5.0, USCS)
        cs = curve(300.0 * PSI_TO_KPA, z * INCH, b * INCH, 5.0, SI)
        out(f'SI z={z * INCH!r} m: pu={cs["pu"]!r} kN/m points={printed_points(cs)!r}\n')
        for y in (0.05, 0.5, 3.0):
            out(f'  y={y!r} in: ratio={p(cu, y) * 4.4482216152605e-3 / INCH / p(cs, y * INCH)!r}\n')
    out('# continuity in depth at z = 2b = 48 in (ground surface at the pile head, s = z)\n')
    for z in (47.999, 48.0, 48.001):
        mended = p(curve(300.0, z, b, 1.0, USCS), 0.5)
        text = p(curve(300.0, z, b, 1.0, USCS, s=z, literal=True), 0.5)
        out(f'z={z!r}: p(0.5) = {mended!r} (uncorrected rule: {text!r})\n')
    out('# ground surface 24 in below the pile head (s = z + 24): factor by depth below the ground\n')
    for z in (0.0, 24.0, 47.0):
        out(f'z={z!r}: factor={depth_factor(z, b)!r} (uncorrected: {depth_factor(z, b, s=z + 24.0, literal=True)!r})\n')
    out('# multipliers pm = 0.9, ym = 1.1 at z = 60 in, N = 2\n')
    cv = curve(300.0, 60.0, b, 2.0, USCS)
    out(f'points={printed_points(cv, 0.9, 1.1)!r}\nEs(0)={secant_modulus(cv, 0.0, pm=0.9, ym=1.1)!r} '
        f'Es(0.3)={secant_modulus(cv, 0.3, pm=0.9, ym=1.1)!r}\n')
    out('# N = 10.1 runs, N = 11 is out of range\n')
    out(f'N=10.1: pu={curve(300.0, 60.0, b, 10.1)["pu"]!r}\n')
    try:
        curve(300.0, 60.0, b, 11.0)
    except CyclesOutOfRange as e:
        out(f'N=11 raises: {e}\n')


if __name__ == '__main__':
    main()
