#!/usr/bin/env python3
"""Piedmont residual soil p-y curves (Simpson and Brown, 2003), written out
independently from the published equations, in their published US customary
units (in, lb, psi):

    Ei = 22 N60 (SPT), 0.118 qc (CPT), 0.076 ED (DMT), 0.235 EPMT (PMT)   [psi]
    y1 = 0.001 b, yw = 0.0375 b
    p = Ei b y                              y < y1
    p = Ei b y (1 - 0.23 ln(1000 y / b))    y1 <= y < yw
    p = pult = 0.16647996820926636 Ei b yw  y >= yw              [lb/in]

Ei b y is a force, not a force per length: the published equation carries a
hidden reference length of one inch, p [lb/in] = Ei [psi] b [in] y [in] / 1 in.
The SI evaluation is its exact conversion: p [kN/m] = Ei [kPa] b [m] y [m] /
0.0254 m (read without it, SI would be 39.37 times as stiff). pult keeps the
published constant 0.16647996820926636 = 1 - 0.23 ln 37.5 with ln 37.5
rounded, 0.047 % above the curve's own value at yw. The modulus at zero
deflection is Ei b/(lambda ym), without the p-multiplier, as published.

Run: python3 piedmont_curves.py
"""
import math
import struct
import sys

USCS, SI, GENERAL = 1, 2, 3
SPT, CPT, DMT, PMT = 1, 2, 3, 4
INCH = 0.0254
PSI_TO_KPA = 6.894757293168361
PULT_FACTOR = 0.16647996820926636    # published: pult / (Ei b yw)


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


K0_118, K0_076, K0_235, K0_23, K0_001, K0_0375 = (single(v) for v in (0.118, 0.076, 0.235, 0.23, 0.001, 0.0375))
SPT_SI = 151.68465995788574          # 22 psi in kPa, single precision
ZERO_DEFLECTION = single(1e-14)


def initial_modulus(test, value, units):
    """Ei from the field-test value at the node (N60 in blows/ft; qc, ED, EPMT in
    psi or kPa). General units and unknown test codes give 0."""
    if units == GENERAL:
        return 0.0
    if test == SPT:
        return 22.0 * value if units == USCS else SPT_SI * value
    return {CPT: K0_118, DMT: K0_076, PMT: K0_235}.get(test, 0.0) * value


def curve(test, value, b, units=USCS):
    Ei = initial_modulus(test, value, units)
    lam = INCH if units == SI else 1.0          # the published reference length
    y1, yw = K0_001 * b, K0_0375 * b
    pult = PULT_FACTOR * Ei * b * yw / lam
    return dict(Ei=Ei, b=b, lam=lam, y1=y1, yw=yw, pult=pult, units=units)


def p(cv, y):
    Ei, b, lam = cv['Ei'], cv['b'], cv['lam']
    if y < cv['y1']:
        return Ei * b * y / lam
    if y < cv['yw']:
        return Ei * b * y * (1 - K0_23 * math.log(1000 * y / b)) / lam
    return cv['pult']


def ultimate(cv):
    return cv['pult']


def secant_modulus(cv, y, ysoil=0.0, pm=1.0, ym=1.0):
    yr = abs(y - ysoil) / ym
    if yr < ZERO_DEFLECTION:
        return cv['Ei'] * cv['b'] / (cv['lam'] * ym)
    return pm * p(cv, yr) / (ym * yr)


def printed_deflections(cv):
    yw = cv['yw']
    return [0.0] + [j * yw / 15 for j in range(1, 15)] + [yw, cv['b'] + yw]


def printed_points(cv, pm=1.0, ym=1.0):
    return [(ym * y, pm * p(cv, y)) for y in printed_deflections(cv)]


def main():
    out = sys.stdout.write
    b = 36.0
    cases = [('SPT N60=20', SPT, 20.0), ('CPT qc=1500 psi', CPT, 1500.0),
             ('DMT ED=4000 psi', DMT, 4000.0), ('PMT EPMT=1200 psi', PMT, 1200.0)]
    out('# US customary, b = 36 in; points (y in, p lb/in)\n')
    for name, test, v in cases:
        cv = curve(test, v, b, USCS)
        out(f'US {name}: Ei={cv["Ei"]!r} y1={cv["y1"]!r} yw={cv["yw"]!r} pult={cv["pult"]!r}\n')
        out(f'  points={printed_points(cv)!r}\n')
        out(f'  Es(0)={secant_modulus(cv, 0.0)!r} Es(0.5)={secant_modulus(cv, 0.5)!r} '
            f'Es(-0.5)={secant_modulus(cv, -0.5)!r}\n')
    out('# the same physical cases in SI (b = 0.9144 m); points (y m, p kN/m); ratio = US p converted / SI p\n')
    for name, test, v in cases:
        vs = v if test == SPT else v * PSI_TO_KPA
        cu, cs = curve(test, v, b, USCS), curve(test, vs, b * INCH, SI)
        out(f'SI {name}: Ei={cs["Ei"]!r} kPa pult={cs["pult"]!r}\n')
        out(f'  points={printed_points(cs)!r}\n')
        for y in (0.02, 0.5, 1.0, 2.0):
            ratio = p(cu, y) * 4.4482216152605e-3 / INCH / p(cs, y * INCH)
            out(f'  y={y!r} in: ratio={ratio!r}\n')
        out(f'  Es ratio at 0 = {secant_modulus(cu, 0.0) * PSI_TO_KPA / secant_modulus(cs, 0.0)!r}\n')
    out('# the step at yw: p just below yw, and pult = 0.16647996820926636 Ei b yw\n')
    cv = curve(SPT, 20.0, b, USCS)
    below = p(cv, cv['yw'] * (1 - 1e-12))
    out(f'p(yw-)={below!r} pult={cv["pult"]!r} step={cv["pult"] / below - 1!r}\n')
    out('# multipliers pm = 0.7, ym = 1.2 (SPT)\n')
    out(f'points={printed_points(cv, 0.7, 1.2)!r}\n')
    out(f'Es(0)={secant_modulus(cv, 0.0, pm=0.7, ym=1.2)!r} Es(0.3)={secant_modulus(cv, 0.3, pm=0.7, ym=1.2)!r}\n')
    out('# general units or an unknown test code: Ei = 0\n')
    out(f'general: {printed_points(curve(SPT, 20.0, b, GENERAL))[:3]!r}\n')
    out(f'code 5: Es(0.5)={secant_modulus(curve(5, 20.0, b, USCS), 0.5)!r}\n')


if __name__ == '__main__':
    main()
