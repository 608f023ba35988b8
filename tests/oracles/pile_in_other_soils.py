#!/usr/bin/env python3
"""Independent whole-pile solutions of an elastic pile, one case per soil
criterion of liquefied_sand_curves, piedmont_curves, cemented_silt_curves,
loess_curves and user_curves (plus the soft-clay run that the user-curve case
copies).

The pile is discretized as the engine does: n equal increments, nodes at
X(k) = (k - 1) h with X(N) = L exactly, batter 0 so the vertical depth is X;
a node belongs to the single soil layer when its depth is at or below the top
of the layer; nodes above the ground surface have Es = 0. Soil properties are
taken at each node from the two profile points of the layer (linear between
them; the unit weight averaged from the ground surface down to the node). The
whole finite-difference system, imaginary nodes included, is assembled as one
dense matrix and solved by Gaussian elimination with partial pivoting; the
secant moduli start at 50000 below the ground surface and are iterated to a
fixed point (the engine solves the same equations by recursion from the tip
and stops at its tolerance; the two agree far inside 0.2 %).

Each case also writes its input file (DROVIP6, one layer, elastic section,
one load case of head shear and moment) to tests/soil/criteria/fixtures when
run with --write-inputs; the whole-run tests read them there.

Run: python3 pile_in_other_soils.py [--write-inputs] [case ...]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cemented_silt_curves as cemsilt  # noqa: E402
import liquefied_sand_curves as liq  # noqa: E402
import loess_curves as loess  # noqa: E402
import piedmont_curves as piedmont  # noqa: E402
import user_curves as user  # noqa: E402

USCS, SI = 1, 2
INCH = 0.0254
FOOT = 0.3048
LBF_TO_KN = 4.4482216152605e-3
PSI_TO_KPA = LBF_TO_KN / INCH ** 2
PCF_TO_KNM3 = LBF_TO_KN / FOOT ** 3
PSF_TO_KPA = LBF_TO_KN / FOOT ** 2
TOLERANCE_TEXT = {1.0e-8: '1.0E-8', 2.54e-10: '2.54E-10'}


# ---------------------------------------------------------------- solution

def solve_dense(A, b):
    n = len(b)
    for j in range(n):
        p = max(range(j, n), key=lambda i: abs(A[i][j]))
        A[j], A[p] = A[p], A[j]
        b[j], b[p] = b[p], b[j]
        row = A[j]
        hi = max(c for c in range(j, n) if row[c] != 0.0)
        for i in range(j + 1, n):
            f = A[i][j] / row[j]
            if f:
                Ai = A[i]
                for c in range(j, hi + 1):
                    Ai[c] -= f * row[c]
                b[i] -= f * b[j]
    x = [0.0] * n
    for i in range(n - 1, -1, -1):
        x[i] = (b[i] - sum(A[i][c] * x[c] for c in range(i + 1, n))) / A[i][i]
    return x


def solve_pile(L, n, EI, V, M, ground, es_of, P=0.0, file_tol=None, max_it=5000):
    """Free-head pile with head shear V and moment M. es_of(x, y) gives the
    secant modulus of a node at vertical depth x (at or below the ground) for
    its deflection y. Returns head deflection, largest |moment| and its depth,
    the iterations to a tight fixed point and the iteration at which the
    engine's test (change <= file_tol, at least 6 solutions) is first met."""
    N = n + 1
    h = L / n
    X = [0.0] + [(k - 1) * h for k in range(1, N + 1)]
    X[N] = L
    soil = [False] + [X[k] >= ground for k in range(1, N + 1)]
    Es = [0.0] + [50000.0 if soil[k] else 0.0 for k in range(1, N + 1)]
    idx = lambda k: k + 1          # unknowns y(-1) .. y(N + 2)
    size = N + 4
    y = [0.0] * size
    engine_it = None
    Ph2 = P * h * h
    for it in range(1, max_it + 1):
        A = [[0.0] * size for _ in range(size)]
        rhs = [0.0] * size
        for k in range(1, N + 1):
            r = A[k - 1]
            r[idx(k - 2)] += EI
            r[idx(k - 1)] += -4 * EI + Ph2
            r[idx(k)] += 6 * EI - 2 * Ph2 + Es[k] * h ** 4
            r[idx(k + 1)] += -4 * EI + Ph2
            r[idx(k + 2)] += EI
        a = 2 - Ph2 / EI
        r = A[N]        # head shear
        r[idx(3)], r[idx(2)], r[idx(0)], r[idx(-1)] = 1.0, -a, a, -1.0
        rhs[N] = 2 * V * h ** 3 / EI
        r = A[N + 1]    # head moment
        r[idx(2)], r[idx(1)], r[idx(0)] = 1.0, -2.0, 1.0
        rhs[N + 1] = M * h * h / EI
        r = A[N + 2]    # no moment at the tip
        r[idx(N + 1)], r[idx(N)], r[idx(N - 1)] = 1.0, -2.0, 1.0
        r = A[N + 3]    # no shear at the tip
        r[idx(N + 2)], r[idx(N + 1)], r[idx(N - 1)], r[idx(N - 2)] = 1.0, -a, a, -1.0
        new = solve_dense(A, rhs)
        change = max(abs(new[idx(k)] - y[idx(k)]) for k in range(1, N + 1))
        y = new
        scale = max(abs(y[idx(k)]) for k in range(1, N + 1))
        if file_tol is not None and engine_it is None and it >= 6 and change <= file_tol:
            engine_it = it
        # 1e-10 of the largest deflection is near the rounding noise of the
        # dense elimination (a fourth-difference operator of 100 increments).
        if it >= 6 and change <= 1e-10 * scale and (file_tol is None or engine_it is not None):
            break
        for k in range(1, N + 1):
            if soil[k]:
                Es[k] = es_of(X[k], y[idx(k)])
    else:
        raise RuntimeError('no convergence')
    moments = [(abs(EI * (y[idx(k + 1)] - 2 * y[idx(k)] + y[idx(k - 1)]) / h ** 2), X[k]) for k in range(1, N)]
    mmax, at = max(moments)
    return dict(y1=y[idx(1)], Mmax=mmax, at=at, iterations=it, engine_iterations=engine_it,
                y=[y[idx(k)] for k in range(1, N + 1)])


# ---------------------------------------------------------------- soil profile look-ups at a node

def lin(v1, v2, d1, d2, x):
    return v1 + (x - d1) * (v2 - v1) / (d2 - d1)


def avg_unit_weight(g1, g2, d1, d2, x):
    """Average effective unit weight from the ground surface (the top of the
    single layer) down to x: the trapezoid of the linear profile over z."""
    z = x - d1
    if z < 1e-6:
        return g1 if g1 > 0 else g2
    gx = lin(g1, g2, d1, d2, x)
    return (g1 + gx) * 0.5 * z / z


# ---------------------------------------------------------------- cases

class Case:
    """One whole-pile case: geometry and loads in internal units (in, lb or
    m, kN), the node modulus, and the input-file text in input units."""

    def __init__(self, name, units, L, n, EI, V, M, ground, es_of, deck, tol, note=''):
        self.name, self.units, self.L, self.n, self.EI = name, units, L, n, EI
        self.V, self.M, self.ground, self.es_of, self.deck, self.tol, self.note = V, M, ground, es_of, deck, tol, note


def options(units, loading, tol, maxdef):
    return '\n'.join([
        'OPTIONS', f'Units {"USCS" if units == USCS else "SI"}', 'UseLRFD NO', 'ComputeKmatrix NO',
        'UseTipShear NO', 'UseSoilMovement NO', 'UsePYModifiers NO', 'ComputeEIOnly NO', loading,
        'MaxIterations 1000', f'MaxDeflection {maxdef!r}', f'Tolerance {TOLERANCE_TEXT[tol]}', 'Increments 100',
        'PrintSummaryOnly NO', 'PrintIncrement 2', 'PrintPYCurves NO', 'ComputeInteraction NO'])


def elastic_section(length, E, width, area, inertia):
    vals = [1, 1, 11, repr(length), 2, repr(E), repr(width), repr(width), repr(area), repr(area),
            repr(inertia), repr(inertia)]
    return 'SECTIONS\n' + '\n'.join(str(v) for v in vals)


def deck(title, units, loading, tol, maxdef, section, soil, V, M):
    lines = ['DROVIP6', 'TITLE'] + (title + [''] * 5)[:5]
    return '\n'.join(lines + [options(units, loading, tol, maxdef), section, 'SOIL LAYERS', soil,
                              'LOADING', '1', f'1 1 {V!r} {M!r} 0.0 1', '0', 'END']) + '\n'


def liquefied_sand_case(units):
    # One physical problem: b = 0.6 m pipe (E = 200 GPa, I = 1e9 mm^4, A = 24000 mm^2),
    # 15 m long, liquefied sand 0-15 m with gamma' 8 -> 10 kN/m^3, V = 40 kN, M = 30 kN-m.
    # The layer reaches below the recommended 6 m (a warning, not an error): shorter
    # piles in this soil can make the plain secant iteration cycle (a 6 m pile under
    # V = 12 kN, M = 6 kN-m swings between two deflected shapes).
    L_m, b_m, E_kpa, I_mm4, A_mm2, g1, g2, V_kn, M_knm = 15.0, 0.6, 2.0e8, 1.0e9, 24000.0, 8.0, 10.0, 40.0, 30.0
    if units == SI:
        L, b, EI, V, M = L_m, b_m, E_kpa * I_mm4 / 1e12, V_kn, M_knm
        gt, gb = g1, g2
        section = elastic_section(L_m, E_kpa, b_m * 1000, A_mm2, I_mm4)
        soil = f'1\n7 0.0 {L_m!r}\n{g1!r}\n{g2!r}'
        d = deck(['Elastic pipe pile 0.6 m in liquefied sand, SI', 'Liquefied sand (Rollins) oracle case'],
                 SI, 'Loading STATIC     0', 2.54e-10, 2.5, section, soil, V, M)
        tol = 2.54e-10
    else:
        L, b = L_m / INCH, b_m / INCH
        E, I, A = E_kpa / PSI_TO_KPA, I_mm4 / 25.4 ** 4, A_mm2 / 25.4 ** 2
        EI, V, M = E * I, V_kn / LBF_TO_KN, M_knm / LBF_TO_KN / INCH
        g1p, g2p = g1 / PCF_TO_KNM3, g2 / PCF_TO_KNM3
        gt, gb = g1p / 1728, g2p / 1728
        section = elastic_section(L_m / FOOT, E, b, A, I)
        soil = f'1\n7 0.0 {L_m / FOOT!r}\n{g1p!r}\n{g2p!r}'
        d = deck(['Elastic pipe pile 23.6 in in liquefied sand, US customary',
                  'Liquefied sand (Rollins) oracle case, the SI case converted'],
                 USCS, 'Loading STATIC     0', 1.0e-8, 100.0, section, soil, V, M)
        tol = 1.0e-8

    def es_of(x, y):
        g = avg_unit_weight(gt, gb, 0.0, L, x)
        return liq.secant_modulus(liq.curve(g, x, b, units), y)
    return Case(f'liquefied_sand_{"si" if units == SI else "uscs"}', units, L, 100, EI, V, M, 0.0, es_of, d, tol)


def piedmont_case(units):
    # 36 in (0.9144 m) shaft, E = 3.6e6 psi, I = pi/64 36^4 in^4, 40 ft long,
    # Piedmont soil 0-40 ft, SPT N60 15 -> 30, V = 150 kips, M = 2000 kip-in.
    b_in, E_psi, L_ft, N1, N2, V_lb, M_inlb = 36.0, 3.6e6, 40.0, 15.0, 30.0, 150000.0, 2.0e6
    I_in4, A_in2 = math.pi / 64 * b_in ** 4, math.pi / 4 * b_in ** 2
    g_pcf = 120.0
    if units == USCS:
        L, b, EI, V, M = L_ft * 12, b_in, E_psi * I_in4, V_lb, M_inlb
        section = elastic_section(L_ft, E_psi, b_in, A_in2, I_in4)
        soil = f'1\n10 0.0 {L_ft!r}\n{g_pcf!r} 1 {N1!r} 0 0 0\n{g_pcf!r} 1 {N2!r} 0 0 0'
        d = deck(['Elastic 36 in shaft in Piedmont residual soil (SPT), US customary',
                  'Piedmont residual soil oracle case'], USCS, 'Loading STATIC     0', 1.0e-8, 100.0,
                 section, soil, V, M)
        tol = 1.0e-8
    else:
        L, b = L_ft * FOOT, b_in * INCH
        E, I, A = E_psi * PSI_TO_KPA, I_in4 * 25.4 ** 4, A_in2 * 25.4 ** 2
        EI, V, M = E * I / 1e12, V_lb * LBF_TO_KN, M_inlb * LBF_TO_KN * INCH
        g = g_pcf * PCF_TO_KNM3
        section = elastic_section(L, E, b_in * 25.4, A, I)
        soil = f'1\n10 0.0 {L!r}\n{g!r} 1 {N1!r} 0 0 0\n{g!r} 1 {N2!r} 0 0 0'
        d = deck(['Elastic 0.9144 m shaft in Piedmont residual soil (SPT), SI',
                  'Piedmont residual soil oracle case, the US customary case converted'], SI,
                 'Loading STATIC     0', 2.54e-10, 2.5, section, soil, V, M)
        tol = 2.54e-10

    def es_of(x, y):
        N60 = lin(N1, N2, 0.0, L, x)
        return piedmont.secant_modulus(piedmont.curve(piedmont.SPT, N60, b, units), y)
    return Case(f'piedmont_{"uscs" if units == USCS else "si"}', units, L, 100, EI, V, M, 0.0, es_of, d, tol)


def cemented_silt_case():
    # 24 in pipe (EI = 29e6 x 2549.35), 50 ft, cemented silt 0-50 ft:
    # gamma' 110 -> 120 pcf, c 400 -> 800 psf, phi 30 -> 34 deg, k 150 -> 300 pci,
    # e50 0 (default), static; V = 30 kips, M = 500 kip-in.
    L_ft, b, E, I, A = 50.0, 24.0, 29.0e6, 2549.35, 36.91
    g = (110.0, 120.0)
    c = (400.0, 800.0)
    phi = (30.0, 34.0)
    k = (150.0, 300.0)
    V, M = 30000.0, 500000.0
    L = L_ft * 12
    section = elastic_section(L_ft, E, b, A, I)
    soil = (f'1\n11 0.0 {L_ft!r}\n{g[0]!r} {c[0]!r} {phi[0]!r} {k[0]!r} 0.0\n'
            f'{g[1]!r} {c[1]!r} {phi[1]!r} {k[1]!r} 0.0')
    d = deck(['Elastic 24 in pipe pile in cemented silt (c-phi), US customary',
              'Cemented silt oracle case, static loading'], USCS, 'Loading STATIC     0', 1.0e-8, 100.0,
             section, soil, V, M)

    def es_of(x, y):
        cc = lin(c[0], c[1], 0.0, L, x) / 144
        ph = lin(phi[0], phi[1], 0.0, L, x)
        gg = avg_unit_weight(g[0] / 1728, g[1] / 1728, 0.0, L, x)
        kk = lin(k[0], k[1], 0.0, L, x)
        return cemsilt.secant_modulus(cemsilt.curve(cc, ph, gg, kk, x, b, False, y_signed=y), y)
    return Case('cemented_silt_uscs', USCS, L, 100, E * I, V, M, 0.0, es_of, d, 1.0e-8)


def loess_case():
    # 24 in pipe, 40 ft long, head 2 ft above the ground; loess 2-40 ft with
    # qc 200 -> 400 psi; static loading with the cycles field blank (N = 1);
    # V = 20 kips, M = 200 kip-in.
    L_ft, top_ft, b, E, I, A = 40.0, 2.0, 24.0, 29.0e6, 2549.35, 36.91
    q = (200.0, 400.0)
    V, M = 20000.0, 200000.0
    L, top = L_ft * 12, top_ft * 12
    section = elastic_section(L_ft, E, b, A, I)
    soil = f'1\n12 {top_ft!r} {L_ft!r}\n100.0 {q[0]!r}\n100.0 {q[1]!r}'
    d = deck(['Elastic 24 in pipe pile in loess, head 2 ft above the ground, US customary',
              'Loess oracle case, static loading, number of cycles left blank'], USCS,
             'Loading STATIC      ', 1.0e-8, 100.0, section, soil, V, M)

    def es_of(x, y):
        qc = lin(q[0], q[1], top, L, x)
        return loess.secant_modulus(loess.curve(qc, x - top, b, 0.0, USCS), y)
    return Case('loess_uscs', USCS, L, 100, E * I, V, M, top, es_of, d, 1.0e-8,
                note='ground surface 24 in below the pile head')


def soft_clay_params():
    # 48 in shaft (E = 3.6e6 psi), 30 ft; soft clay 0-30 ft, c = 1000 psf,
    # gamma' = 60 pcf, e50 = 0.01: Np stays below 9, so p at a fixed y is
    # linear in depth and the two printed curves interpolate exactly in depth.
    return dict(L_ft=30.0, b=48.0, E=3.6e6, c_psf=1000.0, g_pcf=60.0, e50=0.01, V=100000.0, M=1.0e6)


def user_curve_case():
    s = soft_clay_params()
    b, L = s['b'], s['L_ft'] * 12
    I, A = math.pi / 64 * b ** 4, math.pi / 4 * b ** 2
    c, g = s['c_psf'] / 144, s['g_pcf'] / 1728
    top = user.soft_clay_printed(c, g, s['e50'], b, 0.0)
    bottom = user.soft_clay_printed(c, g, s['e50'], b, L)
    lay = user.layer(top, 0.0, bottom, L)
    pts = lambda cv: '\n'.join(f'{y!r} {p!r}' for y, p in cv)
    soil = (f'1\n14 0.0 {s["L_ft"]!r}\n{s["g_pcf"]!r} {len(top)}\n{pts(top)}\n'
            f'{s["g_pcf"]!r} {len(bottom)}\n{pts(bottom)}')
    section = elastic_section(s['L_ft'], s['E'], b, A, I)
    d = deck(['Elastic 48 in shaft with user p-y curves copying the printed soft-clay curves',
              'at the top and bottom of the layer (c = 1000 psf, gamma = 60 pcf, e50 = 0.01)'], USCS,
             'Loading STATIC     0', 1.0e-8, 100.0, section, soil, s['V'], s['M'])

    def es_of(x, y):
        return user.secant_modulus(lay, x, y)
    return Case('user_py_uscs', USCS, L, 100, s['E'] * I, s['V'], s['M'], 0.0, es_of, d, 1.0e-8,
                note='the points copy the printed soft-clay curve; compare with soft_clay_uscs')


def soft_clay_case():
    s = soft_clay_params()
    b, L = s['b'], s['L_ft'] * 12
    I, A = math.pi / 64 * b ** 4, math.pi / 4 * b ** 2
    c, g = s['c_psf'] / 144, s['g_pcf'] / 1728
    soil = (f'1\n1 0.0 {s["L_ft"]!r}\n{s["g_pcf"]!r} {s["c_psf"]!r} {s["e50"]!r}\n'
            f'{s["g_pcf"]!r} {s["c_psf"]!r} {s["e50"]!r}')
    section = elastic_section(s['L_ft'], s['E'], b, A, I)
    d = deck(['Elastic 48 in shaft in Matlock soft clay (static)',
              'The physical case that user_py_uscs copies point by point'], USCS,
             'Loading STATIC     0', 1.0e-8, 100.0, section, soil, s['V'], s['M'])

    def es_of(x, y):
        sc = user.soft_clay_static(c, g, s['e50'], b, x)
        yr = abs(y)
        if yr < 0.00001 * sc['y50'] * 1.0:
            return sc['eslim']
        return sc['p'](yr) / yr
    return Case('soft_clay_uscs', USCS, L, 100, s['E'] * I, s['V'], s['M'], 0.0, es_of, d, 1.0e-8,
                note='Matlock soft clay, for comparison with user_py_uscs')


CASES = {
    'liquefied_sand_si': lambda: liquefied_sand_case(SI),
    'liquefied_sand_uscs': lambda: liquefied_sand_case(USCS),
    'piedmont_uscs': lambda: piedmont_case(USCS),
    'piedmont_si': lambda: piedmont_case(SI),
    'cemented_silt_uscs': cemented_silt_case,
    'loess_uscs': loess_case,
    'user_py_uscs': user_curve_case,
    'soft_clay_uscs': soft_clay_case,
}


def main(argv):
    write = '--write-inputs' in argv
    names = [a for a in argv if not a.startswith('--')] or list(CASES)
    results = {}
    for name in names:
        case = CASES[name]()
        if write:
            fixtures = os.path.join(HERE, '..', 'soil', 'criteria', 'fixtures')
            with open(os.path.join(fixtures, name + '.inp'), 'w') as f:
                f.write(case.deck)
        r = solve_pile(case.L, case.n, case.EI, case.V, case.M, case.ground, case.es_of, file_tol=case.tol)
        results[name] = r
        lu, mu = ('in', 'in-lb') if case.units == USCS else ('m', 'kN-m')
        print(f'{name}: y1={r["y1"]!r} {lu} Mmax={r["Mmax"]!r} {mu} at {r["at"]!r} {lu} '
              f'(fixed point after {r["iterations"]} solutions; the file tolerance {case.tol!r} '
              f'is met after {r["engine_iterations"]}){" [" + case.note + "]" if case.note else ""}')
        sys.stdout.flush()
    pairs = [('liquefied_sand_uscs', 'liquefied_sand_si'), ('piedmont_uscs', 'piedmont_si')]
    for us, si in pairs:
        if us in results and si in results:
            a, b = results[us], results[si]
            print(f'{us} vs {si}: y1 ratio {a["y1"] * INCH / b["y1"]!r}, '
                  f'Mmax ratio {a["Mmax"] * LBF_TO_KN * INCH / b["Mmax"]!r}')
    if 'user_py_uscs' in results and 'soft_clay_uscs' in results:
        a, b = results['user_py_uscs'], results['soft_clay_uscs']
        print(f'user_py_uscs vs soft_clay_uscs: y1 ratio {a["y1"] / b["y1"]!r}, Mmax ratio {a["Mmax"] / b["Mmax"]!r}')


if __name__ == '__main__':
    main(sys.argv[1:])
