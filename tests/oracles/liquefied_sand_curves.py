#!/usr/bin/env python3
"""Liquefied sand p-y curves (Rollins, Gerber, Lane and Ashford, 2005), written
out independently from the published power law:

    p = A (B y)^C * Pd        y in mm, p in kN/m, at most 15 kN/m
    A = 3e-7 a^6.05,  B = 2.80 a^0.11,  C = 2.85 a^-0.41
    Pd = 3.81 ln(b) + 5.6     b in m

with the depth term a = 1 + 0.1 gamma' z (z + 1 of the paper, the depth in m
scaled by gamma'/10 kN/m^3). The curve is fitted in SI units; US customary
input converts the width and the resistance, but the depth term keeps its
published US customary form a = 1 + 0.0254 gamma' z / 0.036 (gamma' in
lb/in^3, z in in), whose rounded constants make it 2.3 % larger than the
converted SI term.

Mends: a diameter with Pd <= 0 (b below about 0.23 m) is out
of the criterion's range and raises; a zero deflection takes the limit of p/y.

Run: python3 liquefied_sand_curves.py    (prints the named cases, repr precision)
"""
import math
import struct
import sys

USCS, SI, GENERAL = 1, 2, 3
PSI_TO_KPA = 6.894757293168361      # lbf/in^2 -> kN/m^2, exact
LBF_TO_KN = 4.4482216152605e-3      # exact
INCH = 0.0254                       # m, exact
PCI_TO_KNM3 = LBF_TO_KN / INCH ** 3  # lbf/in^3 -> kN/m^3
ZERO_DEFLECTION = 1e-14


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


# Single-precision constants of the criterion.
K01, K6_05, K2_8, K0_11, K2_85, KM0_41 = (single(v) for v in (0.1, 6.05, 2.8, 0.11, 2.85, -0.41))
K3_81, K5_6, K25_4, K0_0254, K0_036, Z_FLOOR = (single(v) for v in (3.81, 5.6, 25.4, 0.0254, 0.036, 0.0001))
P_US = 5.710147380828857          # kN/m -> lb/in (single precision)
PU_CAP_US = 85.65221405029297     # 15 kN/m in lb/in (single precision)

PRINTED_SI = [0.00025, 0.0025, 0.005, 0.01, 0.015, 0.02, 0.025, 0.0375, 0.05, 0.0625,
              0.075, 0.0875, 0.1, 0.1125, 0.125, 0.1375, 0.15]
PRINTED_US = [0.01, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5,
              5.0, 5.5, 6.0]


class OutOfRange(ValueError):
    """The pile or depth lies outside the range of the criterion."""


def curve(gamma, z, b, units=SI, exact_us_depth_term=False):
    """Curve parameters at depth z below the ground surface.

    gamma: average effective unit weight above the node (kN/m^3 or lb/in^3);
    z: depth below the ground surface (m or in); b: pile width (m or in).
    exact_us_depth_term=True evaluates the depth term in SI instead (the
    exact conversion, for comparison only).
    """
    if units == USCS and not exact_us_depth_term:
        zz = z if z > 1e-7 else Z_FLOOR
        a = 1 + K0_0254 * gamma * zz / K0_036
    elif units == USCS:
        # The depth term is evaluated in SI: gamma' in kN/m^3, z in m.
        zm = z * INCH
        zz = zm if zm > 1e-7 else Z_FLOOR
        a = 1 + K01 * (gamma * PCI_TO_KNM3) * zz
    else:
        zz = z if z > 1e-7 else Z_FLOOR
        a = 1 + K01 * gamma * zz
    bm = INCH * b if units == USCS else b
    A = 3e-7 * a ** K6_05
    B = K2_8 * a ** K0_11
    C = K2_85 * a ** KM0_41
    Pd = K3_81 * math.log(bm) + K5_6
    if Pd <= 0:
        raise OutOfRange(f'pile width {b!r} gives a diameter factor Pd = {Pd!r} <= 0; '
                         'liquefied sand curves need b above about 0.23 m (9 in)')
    if units == SI:
        pu = min(15.0, A * Pd * (150 * B) ** C)
        K = A * Pd * (1000 * B) ** C          # p = K y^C below the cap
    elif units == USCS:
        pu = min(PU_CAP_US, P_US * A * Pd * (150 * B) ** C)
        K = P_US * A * Pd * (K25_4 * B) ** C
    else:
        pu, K = min(0.0, A * Pd * (150 * B) ** C), 0.0
    return dict(a=a, A=A, B=B, C=C, Pd=Pd, pu=pu, K=K, units=units, b=b)


def p(cv, y):
    """Soil resistance at a deflection y >= 0 (unmodified curve)."""
    if cv['units'] == GENERAL:
        return min(cv['pu'], 0.0)
    return min(cv['pu'], cv['K'] * y ** cv['C'])


def ultimate(cv):
    return cv['pu']


def secant_modulus(cv, y, ysoil=0.0, pm=1.0, ym=1.0):
    """Es = pm p(yr)/(ym yr), yr = |y - ysoil|/ym. At yr < 1e-14 the limit of
    p/y: 0 when C > 1, K when C = 1; when C < 1 the limit is infinite and the
    secant at yr = 1e-14 is taken instead."""
    yr = abs(y - ysoil) / ym
    if yr < ZERO_DEFLECTION:
        if cv['units'] == GENERAL or cv['C'] > 1:
            return 0.0
        if cv['C'] == 1:
            return pm * min(cv['K'], cv['pu'] / ZERO_DEFLECTION) / ym
        yr = ZERO_DEFLECTION
    return pm * p(cv, yr) / (ym * yr)


def printed_deflections(units):
    if units == SI:
        return [single(v) for v in PRINTED_SI]
    if units == USCS:
        return [single(v) for v in PRINTED_US]
    return [0.0] * 17


def printed_points(cv, pm=1.0, ym=1.0):
    """The 17 printed points (ym y, pm p(y))."""
    return [(ym * y, pm * p(cv, y)) for y in printed_deflections(cv['units'])]


def main():
    out = sys.stdout.write
    b_si, g_si = 0.6, 9.0
    b_us, g_us = b_si / INCH, g_si / PCI_TO_KNM3
    out('# liquefied sand, SI (b = 0.6 m, gamma = 9 kN/m^3); curve points (y m, p kN/m)\n')
    for z in (0.0, 1.0, 3.0, 6.0, 15.0):
        cv = curve(g_si, z, b_si, SI)
        out(f'SI z={z!r}: a={cv["a"]!r} A={cv["A"]!r} B={cv["B"]!r} C={cv["C"]!r} '
            f'Pd={cv["Pd"]!r} pu={cv["pu"]!r}\n')
        out(f'  points={printed_points(cv)!r}\n')
        out(f'  Es(0.01)={secant_modulus(cv, 0.01)!r} Es(0)={secant_modulus(cv, 0.0)!r}\n')
    out('# the same physical cases in US customary (b = 0.6/0.0254 in, gamma in lb/in^3)\n')
    for z in (0.0, 1.0, 3.0, 6.0, 15.0):
        cv = curve(g_us, z / INCH, b_us, USCS)
        out(f'US z={z / INCH!r} in: a={cv["a"]!r} pu={cv["pu"]!r} lb/in\n')
        out(f'  points={printed_points(cv)!r}\n')
    out('# US vs SI of one physical case: p_US(y_in) * 0.0254/LBF_TO_KN / p_SI(y_in*0.0254)\n')
    for z in (0.0, 1.0, 3.0, 6.0):
        cs, cu = curve(g_si, z, b_si, SI), curve(g_us, z / INCH, b_us, USCS)
        ce = curve(g_us, z / INCH, b_us, USCS, exact_us_depth_term=True)
        for y_in in (0.4, 2.0, 5.0):
            si = p(cs, y_in * INCH)
            ratio = p(cu, y_in) * LBF_TO_KN / INCH / si
            exact = p(ce, y_in) * LBF_TO_KN / INCH / si
            out(f'z={z!r} m y={y_in!r} in: p_SI={si!r} p_US={p(cu, y_in)!r} ratio={ratio!r} '
                f'(exact depth term: {exact!r})\n')
    out('# static and cyclic loading give the same curve; N is not used by the curve\n')
    out('# zero deflection: limit of p/y\n')
    for z in (0.0, 13.0, 20.0):
        cv = curve(g_si, z, b_si, SI)
        out(f'z={z!r}: C={cv["C"]!r} Es(0)={secant_modulus(cv, 0.0)!r} '
            f'Es(1e-6)={secant_modulus(cv, 1e-6)!r}\n')
    out('# multipliers pm = 0.8, ym = 1.25 at z = 2 m\n')
    cv = curve(g_si, 2.0, b_si, SI)
    out(f'points={printed_points(cv, 0.8, 1.25)!r}\n')
    out(f'Es(y=0.05)={secant_modulus(cv, 0.05, pm=0.8, ym=1.25)!r}\n')
    out('# out of range: b = 0.2 m\n')
    try:
        curve(g_si, 1.0, 0.2, SI)
    except OutOfRange as e:
        out(f'raises: {e}\n')


if __name__ == '__main__':
    main()
