#!/usr/bin/env python3
"""Cemented silt (c-phi soil) p-y curves after Ismael (1990), written out
independently: the Reese, Cox and Koop sand curve whose ultimate resistance
gains the clay bearing term of the cohesion.

    ps  = min(pst, psd)                  sand wedge and flow resistance
    pc  = b c Np, Np = 3 + gamma' z/c + J z/b, at most 9 b c
    pu  = A ps + pc                      at yu = 3b/80
    pM  = (B/A) pu = B ps + (B/A) pc     at yM = b/60
    then the four segments of the sand curve: k z y, C y^(1/n), the straight
    line from (yM, pM) to (yu, pu), and pu; p never above k z y.

A and B are the sand coefficients at z/b (static or cyclic). As c -> 0 the
curve is the Reese sand curve. Mend: the uncorrected pM = 1.5 (ps + pc)
lies above pu at almost every depth, which turns the exponent n negative and
lets p peak at 1.6 to 2.6 pu; here pM/pu = B/A < 1 at every depth, so the
curve rises to pu without overshoot, with the sand's case logic (the initial
line ends at yk only when yk < yM). Zero deflection: the limit pm k z/ym.

Run: python3 cemented_silt_curves.py
"""
import math
import os
import struct
import sys

USCS, SI, GENERAL = 1, 2, 3
ZERO_DEFLECTION = 1e-14
J = 0.5


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


K0 = single(0.4)
COS45 = single(0.7071067811865476)

R = [0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0]
TABLES = {
    'SA': [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88],
    'SB': [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50],
    'CA': [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88],
    'CB': [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55],
}


class InputError(ValueError):
    pass


def coefficient(z, b, name):
    t = [single(v) for v in TABLES[name]]
    r = z / b
    if r > 6:
        return t[-1]
    for i in range(1, 10):
        if R[i] > r or i == 9:
            return t[i - 1] + (t[i] - t[i - 1]) * (r - R[i - 1]) / (R[i] - R[i - 1])


def default_k(c, phi_deg, gamma, units, cyclic):
    """k = kc + kphi of the default tables (lb/in^3 or kN/m^3); 0 in general units."""
    if units == GENERAL:
        return 0.0
    if units == USCS:
        limits = [single(v) for v in (6.94, 13.88, 27.78)]
        kc = [(250, 100), (500, 200), (1000, 400), (2000, 800)]
        heavy = gamma > single(0.045)
        kphi = (25, 90, 225) if heavy else (20, 60, 125)
    else:
        limits = [single(v) for v in (47.8927, 95.7854, 191.5708)]
        kc = [(67861.796875, 27144.7109375), (135723.59375, 54289.3984375),
              (271447.1875, 108578.8984375), (542894.375, 217157.703125)]
        heavy = gamma > single(12.225)
        kphi = ((6786.18017578125, 24430.240234375, 61075.6015625) if heavy
                else (5428.93994140625, 16286.830078125, 33930.8984375))
    row = sum(1 for t in limits if c >= t)
    kcv = kc[row][1 if cyclic else 0]
    kp = kphi[0] if phi_deg <= 30 else kphi[1] if phi_deg <= 36 else kphi[2]
    return kcv + kp


def curve(c, phi_deg, gamma, k, z, b, cyclic=False, zeq=None, theta=0.0, y_signed=1.0,
          text_pM=False):
    """Curve at a node. c: cohesion (psi or kPa), phi_deg: friction angle,
    gamma: average effective unit weight above the node, k: subgrade modulus
    (force/length^3), z: depth below the ground surface, zeq: equivalent depth
    (z for the first layer), b: width, theta: ground slope minus batter
    (radians, signed), y_signed: the node's deflection for the slope rules.
    text_pM=True reproduces the uncorrected pM = 1.5 (ps + pc) (comparison only).
    """
    zeq = z if zeq is None else zeq
    phi = math.radians(phi_deg)
    if phi < 1e-10:
        raise InputError('friction angle of a cemented silt must be above 0')
    alpha, beta = phi / 2, math.pi / 4 + phi / 2
    th = abs(theta)
    if th > phi:
        raise InputError('ground slope steeper than the friction angle')
    d = math.cos(th) ** 2 - math.cos(phi) ** 2
    if d < 1e-10 and c <= 0:
        raise InputError('ground slope as steep as the friction angle of a cohesionless silt')
    Ka = math.tan(math.pi / 4 - alpha) ** 2
    Kw = Ka
    if th > 1e-10:
        sd = math.sqrt(max(d, 0.0))
        Kw = math.cos(th) * (math.cos(th) - sd) / (math.cos(th) + sd)
    Kp = math.tan(math.pi / 4 + alpha) ** 2
    tb, tp, ta, sb = math.tan(beta), math.tan(phi), math.tan(alpha), math.sin(beta)
    F, G = 1.0, 1.0
    if th > 1e-20:
        t = math.tan(th) * tb
        if y_signed == 1e-14 or theta == 1e-14:
            F = 1.0
        else:
            F = 1 + t if (y_signed > 1e-14) == (theta > 1e-14) else 1 - t
        if F > 1e-20:
            u = t / F
            G = (4 * u - 3) * u * u + 1
    pst = gamma * zeq * (G * K0 * zeq * tp * sb / (math.cos(alpha) * math.tan(beta - phi))
                         + (tb / math.tan(beta - phi)) * (b + zeq * tb * ta / F) / F
                         + G * K0 * zeq * tb * (tp * sb - ta) - Kw * b)
    psd = b * gamma * z * (Ka * (tb ** 8 - 1) + K0 * tp * tb ** 4)
    if F <= 1e-10 and th > 1e-10:
        pst = psd
    ps = min(psd, pst)
    if c > 0:
        Np = 3 + gamma * zeq / c + J * zeq / b
        if th > 1e-20:
            same = (y_signed > 1e-20) == (theta > 1e-20)
            Np *= 1 / (1 + math.tan(th)) if same else math.cos(th) * COS45 / math.cos(math.pi / 4 + th)
        pc = b * c * Np if Np < 9 else 9 * b * c
    else:
        pc = 0.0
    A = coefficient(zeq, b, 'CA' if cyclic else 'SA')
    B = coefficient(zeq, b, 'CB' if cyclic else 'SB')
    pu = A * ps + pc
    pM = 1.5 * (ps + pc) if text_pM else B / A * pu
    yM, yu = b / 60, 3 * b / 80
    kx = k * zeq
    cv = dict(pst=pst, psd=psd, ps=ps, pc=pc, A=A, B=B, pu=pu, pM=pM, yM=yM, yu=yu, kx=kx,
              b=b, m=0.0, n=0.0, C=0.0, yk=0.0, case=0, text=text_pM)
    if pu > 0 and kx > 0:
        m = (pu - pM) / (yu - yM)
        n = pM / (m * yM)
        C = pM / yM ** (1 / n)
        yk = (C / kx) ** (n / (n - 1))
        case = 1 if yk < yM else 2 if yM < yk < yu else 3 if yk > yu else 0
        cv.update(m=m, n=n, C=C, yk=yk, case=case)
    return cv


def p(cv, y):
    if cv['pu'] <= 0 or cv['kx'] <= 0:
        return 0.0
    kx, yk, yM, yu = cv['kx'], cv['yk'], cv['yM'], cv['yu']
    if cv['text']:
        first = y <= yk                       # the uncorrected test
    else:
        first = y <= yk and y < yM
    if first:
        v = kx * y
    elif y <= yM:
        v = cv['C'] * y ** (1 / cv['n'])
    elif y <= yu:
        v = cv['pM'] + cv['m'] * (y - yM)
    else:
        v = cv['pu']
    return min(v, kx * y)


def ultimate(cv):
    return cv['pu']


def secant_modulus(cv, y, ysoil=0.0, pm=1.0, ym=1.0):
    yr = abs(y - ysoil) / ym
    if yr < ZERO_DEFLECTION:
        return pm * cv['kx'] / ym
    return pm * p(cv, yr) / (ym * yr)


def printed_deflections(cv):
    b, yu = cv['b'], cv['yu']
    return [0.0] + [j * b / 720 for j in range(1, 13)] + [yu, yu + b, yu + 2 * b, yu + 3 * b]


def printed_points(cv, pm=1.0, ym=1.0):
    return [(ym * y, pm * p(cv, y)) for y in printed_deflections(cv)]


def peak_ratio(cv):
    """Largest p/pu over a fine grid of deflections up to 2 yu."""
    ys = [cv['yu'] * 2 * i / 20000 for i in range(1, 20001)]
    return max(p(cv, y) for y in ys) / cv['pu']


def reese_sand_module():
    here = os.path.dirname(os.path.abspath(__file__))
    if os.path.exists(os.path.join(here, 'sand_curves.py')):
        sys.path.insert(0, here)
        import sand_curves
        return sand_curves
    return None


def main():
    out = sys.stdout.write
    b, g = 24.0, 0.04                                 # in, lb/in^3 (69.1 pcf)
    c, phi, k = 1000.0 / 144.0, 30.0, 200.0           # psi, deg, lb/in^3
    out('# US customary, b = 24 in, c = 1000 psf, phi = 30 deg, gamma = 0.04 pci, k = 200 pci; points (y in, p lb/in)\n')
    for cyclic in (False, True):
        for z in (0.0, 12.0, 48.0, 120.0, 240.0):
            cv = curve(c, phi, g, k, z, b, cyclic)
            out(f'{"cyclic" if cyclic else "static"} z={z!r}: ps={cv["ps"]!r} pc={cv["pc"]!r} A={cv["A"]!r} '
                f'B={cv["B"]!r} pu={cv["pu"]!r} pM={cv["pM"]!r} m={cv["m"]!r} n={cv["n"]!r} C={cv["C"]!r} '
                f'yk={cv["yk"]!r} case={cv["case"]}\n')
            out(f'  points={printed_points(cv)!r}\n')
            out(f'  Es(0)={secant_modulus(cv, 0.0)!r} Es(0.2)={secant_modulus(cv, 0.2)!r} '
                f'peak/pu={peak_ratio(cv) if cv["pu"] > 0 and cv["kx"] > 0 else 0.0!r}\n')
    out('# the uncorrected pM = 1.5 (ps + pc): peak of p over pu\n')
    for z in (12.0, 48.0, 120.0, 240.0):
        cv = curve(c, phi, g, k, z, b, False, text_pM=True)
        out(f'z={z!r}: pM/pu={cv["pM"] / cv["pu"]!r} n={cv["n"]!r} peak/pu={peak_ratio(cv)!r}\n')
    out('# the same physical case in SI (b = 0.6096 m, c = 47.88 kPa, gamma = 10.86 kN/m^3, k = 54.29 MN/m^3)\n')
    lbf, inch = 4.4482216152605e-3, 0.0254
    for z in (48.0, 120.0):
        cu = curve(c, phi, g, k, z, b, False)
        cs = curve(c * lbf / inch ** 2, phi, g * lbf / inch ** 3, k * lbf / inch ** 3, z * inch, b * inch, False)
        out(f'SI z={z * inch!r} m: pu={cs["pu"]!r} kN/m points={printed_points(cs)!r}\n')
        for y in (0.1, 0.5, 1.0, 2.0):
            out(f'  y={y!r} in: ratio US/SI={p(cu, y) * lbf / inch / p(cs, y * inch)!r}\n')
    out('# c -> 0: the Reese sand curve (phi = 35, gamma = 60 pcf, k = 100 pci, b = 24 in)\n')
    sand = reese_sand_module()
    for cyclic in (False, True):
        for z in (24.0, 120.0):
            for cc in (0.0, 1e-9):
                cv = curve(cc, 35.0, 60 / 1728, 100.0, z, 24.0, cyclic)
                line = f'{"cyclic" if cyclic else "static"} z={z!r} c={cc!r}: pu={cv["pu"]!r}'
                ys = [cv['yM'] / 2, cv['yM'], (cv['yM'] + cv['yu']) / 2, cv['yu'], 2 * cv['yu']]
                if sand is not None:
                    r = sand.reese(35.0, 60 / 1728, 24.0, 100.0, z, cyclic)
                    line += f' Reese pu={r["pu"]!r} max rel diff of p={max(abs(p(cv, y) / r["p"](y) - 1) for y in ys)!r}'
                out(line + '\n')
    out('# default k (kTop <= 0) and general units\n')
    for units, cc, gg, ph in ((USCS, 5.0, 0.05, 28.0), (USCS, 20.0, 0.04, 34.0), (SI, 100.0, 13.0, 40.0),
                              (SI, 30.0, 11.0, 30.0), (GENERAL, 30.0, 11.0, 30.0)):
        out(f'units={units} c={cc!r} gamma={gg!r} phi={ph!r}: k static={default_k(cc, ph, gg, units, False)!r} '
            f'cyclic={default_k(cc, ph, gg, units, True)!r}\n')
    out('# sloping ground 10 deg, deflection towards and away from the slope (z = 48 in)\n')
    for ys in (1.0, -1.0):
        cv = curve(c, phi, g, k, 48.0, b, False, theta=math.radians(10.0), y_signed=ys)
        out(f'y sign {ys!r}: pst={cv["pst"]!r} pc={cv["pc"]!r} pu={cv["pu"]!r} points={printed_points(cv)!r}\n')
    out('# multipliers pm = 0.8, ym = 1.2 (static, z = 48 in)\n')
    cv = curve(c, phi, g, k, 48.0, b)
    out(f'points={printed_points(cv, 0.8, 1.2)!r}\nEs(0)={secant_modulus(cv, 0.0, pm=0.8, ym=1.2)!r} '
        f'Es(0.2)={secant_modulus(cv, 0.2, pm=0.8, ym=1.2)!r}\n')


if __name__ == '__main__':
    main()
