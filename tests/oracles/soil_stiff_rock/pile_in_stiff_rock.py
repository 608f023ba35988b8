#!/usr/bin/env python3
"""Independent whole-pile solutions of an elastic pile in one layer of stiff
clay or rock, and the matching input files.

The finite-difference system of the pile (imaginary nodes included) is
assembled as one dense matrix and solved by Gaussian elimination with partial
pivoting; the secant moduli of the p-y curves (stiff_clay_curves.py,
rock_curves.py) are iterated to a fixed point. The nodes, the properties at a
node (linear in the layer, unit weight and average strength integrated from
the ground) and the start of the iteration follow the engine's
discretization; the engine solves the same difference equations by
recursion from the tip.

    python3 pile_in_stiff_rock.py                 all cases
    python3 pile_in_stiff_rock.py bw_static ...   named cases
    python3 pile_in_stiff_rock.py --write-inputs  (re)write the test fixtures <case>.inp
    python3 pile_in_stiff_rock.py --printed CASE X...  the oracle's printed curves of CASE at depths X (in or m)
    python3 pile_in_stiff_rock.py --check-solver  dense solution vs a closed form
"""
import math
import os
import sys

import rock_curves as rock
import stiff_clay_curves as clay
from oracle_common import SI, USCS, rel

HERE = os.path.dirname(os.path.abspath(__file__))

# --- the cases, in the units of their input files -----------------------------------
# section: elastic circular (shape 2): E, width, area, inertia (USCS: psi, in, in2, in4;
# SI: kPa, mm, mm2, mm4). layer: model code, top, bottom (ft or m), top and bottom records.

PIPE_24 = dict(E=29.0e6, width=24.0, area=36.91, inertia=2549.35)
SHAFT_36 = dict(E=3.6e6, width=36.0, area=1017.8760197630929, inertia=82447.96199021528)

CASES = {
    'bw_static': dict(
        title='Elastic steel pipe pile 24 in, 60 ft, in stiff clay with free water, static',
        units=USCS, section=PIPE_24, length=60.0, increments=100, cyclic=False, cycles=0,
        layer=(2, 0.0, 80.0, [55.0, 1500.0, 0.007, 500.0], [60.0, 3500.0, 0.005, 1000.0]),
        V=60000.0, M=1200000.0),
    'bw_cyclic': dict(
        title='Elastic steel pipe pile 24 in, 60 ft, in stiff clay with free water, cyclic',
        units=USCS, section=PIPE_24, length=60.0, increments=100, cyclic=True, cycles=100,
        layer=(2, 0.0, 80.0, [55.0, 1500.0, 0.007, 200.0], [60.0, 3500.0, 0.005, 400.0]),
        V=40000.0, M=800000.0),
    'aw_static': dict(
        title='Elastic steel pipe pile 24 in, 60 ft, in stiff clay without free water, static',
        units=USCS, section=PIPE_24, length=60.0, increments=100, cyclic=False, cycles=0,
        layer=(3, 0.0, 80.0, [115.0, 1500.0, 0.007], [120.0, 3000.0, 0.005]),
        V=30000.0, M=600000.0),
    'aw_cyclic': dict(
        title='Elastic steel pipe pile 24 in, 60 ft, in stiff clay without free water, cyclic, 100 cycles',
        units=USCS, section=PIPE_24, length=60.0, increments=100, cyclic=True, cycles=100,
        layer=(3, 0.0, 80.0, [115.0, 1500.0, 0.007], [120.0, 3000.0, 0.005]),
        V=30000.0, M=600000.0),
    'ak_static': dict(
        title='Elastic steel pipe pile 24 in, 60 ft, in stiff clay without free water with k, static',
        units=USCS, section=PIPE_24, length=60.0, increments=100, cyclic=False, cycles=0,
        layer=(4, 0.0, 80.0, [115.0, 1500.0, 0.007, 500.0], [120.0, 3000.0, 0.005, 1000.0]),
        V=30000.0, M=600000.0),
    'ak_cyclic': dict(
        title='Elastic steel pipe pile 24 in, 60 ft, in stiff clay without free water with k, cyclic, 100 cycles',
        units=USCS, section=PIPE_24, length=60.0, increments=100, cyclic=True, cycles=100,
        layer=(4, 0.0, 80.0, [115.0, 1500.0, 0.007, 200.0], [120.0, 3000.0, 0.005, 400.0]),
        V=30000.0, M=600000.0),
    'weak_rock': dict(
        title='Elastic shaft 36 in, 30 ft, in weak rock',
        units=USCS, section=SHAFT_36, length=30.0, increments=100, cyclic=False, cycles=0,
        layer=(8, 0.0, 40.0, [140.0, 500.0, 30000.0, 50.0, 0.0005], [145.0, 700.0, 50000.0, 60.0, 0.0005]),
        V=150000.0, M=3000000.0),
    'vuggy_limestone': dict(
        title='Elastic shaft 36 in, 30 ft, in vuggy limestone',
        units=USCS, section=SHAFT_36, length=30.0, increments=100, cyclic=False, cycles=0,
        layer=(9, 0.0, 40.0, [80.0, 1200.0], [85.0, 1600.0]),
        V=300000.0, M=6000000.0),
    'massive_rock': dict(
        title='Elastic shaft 36 in, 30 ft, in massive rock',
        units=USCS, section=SHAFT_36, length=30.0, increments=100, cyclic=False, cycles=0,
        layer=(16, 0.0, 40.0, [150.0, 5000.0, 1.0e6], [150.0, 6000.0, 1.2e6]),
        V=200000.0, M=4000000.0),
}


def _si_twin(name):
    """The same physical case in SI units, inputs converted exactly."""
    from oracle_common import KN_PER_LB, KPA_PER_PSI, M_PER_IN
    u = dict(CASES[name])
    ft, pcf = 12 * M_PER_IN, KN_PER_LB / (12 * M_PER_IN) ** 3
    psf = KN_PER_LB / (12 * M_PER_IN) ** 2
    pci = KN_PER_LB / M_PER_IN ** 3
    mm = M_PER_IN * 1000
    s = u['section']
    u['section'] = dict(E=s['E'] * KPA_PER_PSI, width=s['width'] * mm, area=s['area'] * mm ** 2,
                        inertia=s['inertia'] * mm ** 4)
    u['length'] = u['length'] * ft
    code, top, bot, rt, rb = u['layer']
    if code in (2, 4):      # gamma pcf, c psf, e50, k pci
        conv = [pcf, psf, 1.0, pci]
    elif code == 8:         # gamma pcf, qu psi, Eir psi, RQD, krm
        conv = [pcf, KPA_PER_PSI, KPA_PER_PSI, 1.0, 1.0]
    else:
        raise ValueError(code)
    u['layer'] = (code, top * ft, bot * ft, [v * f for v, f in zip(rt, conv)], [v * f for v, f in zip(rb, conv)])
    u['V'] = u['V'] * KN_PER_LB
    u['M'] = u['M'] * KN_PER_LB * M_PER_IN
    u['units'] = SI
    u['title'] = u['title'] + ', SI units'
    u['twin_of'] = name
    return u


CASES['bw_static_si'] = _si_twin('bw_static')
CASES['weak_rock_si'] = _si_twin('weak_rock')


# --- the model as the engine holds it after the unit conversion ----------------------

class Layer:
    """One layer of the profile in internal units (in, lb, psi, lb/in3 or m,
    kN, kPa, kN/m3), its two profile points at its top and bottom."""

    def __init__(self, case):
        code, top, bot, rt, rb = case['layer']
        us = case['units'] == USCS
        L = 12.0 if us else 1.0
        self.code, self.top, self.bottom = code, top * L, bot * L
        self.gamma = (rt[0] / 1728, rb[0] / 1728) if us else (rt[0], rb[0])
        strength_scale = 144.0 if (us and code in (1, 2, 3, 4)) else 1.0   # clays in psf; rock strengths in psi
        self.strength = (rt[1] / strength_scale, rb[1] / strength_scale)
        self.rt, self.rb = rt, rb
        self.ground = self.top

    def lin(self, x, vt, vb):
        # value at x between the top and bottom points (as fn_c and its siblings)
        if x == self.bottom:
            return vb
        return vt + (x - self.top) * (vb - vt) / (self.bottom - self.top)

    def average(self, x, vt, vb, at_ground):
        # trapezoidal integral from the ground to x divided by the depth
        zx = x - self.ground
        if zx < 1e-6:
            return at_ground
        vx = (2 * vt + (vb - vt) * (x - self.top) / (self.bottom - self.top)) * 0.5 * (x - self.top)
        return vx / zx

    def c(self, x):
        return self.lin(x, *self.strength)

    def gamma_avg(self, x):
        first_positive = next((g for g in self.gamma if g > 0), self.gamma[-1])
        return self.average(x, *self.gamma, first_positive)

    def c_avg(self, x):
        return self.average(x, *self.strength, self.c(x))

    def column(self, i, x):
        return self.lin(x, self.rt[i], self.rb[i])

    def k(self, x, i):
        kt, kb = self.rt[i], self.rb[i]
        if kb <= 0:
            kb = kt
        return kt if kt == kb else kt + (kb - kt) * (x - self.top) / (self.bottom - self.top)


def section_props(case):
    s = case['section']
    if case['units'] == USCS:
        return s['E'] * s['inertia'], s['width']
    return s['E'] * (s['inertia'] / 1e12), s['width'] / 1000


def node_curve(case, layer, x, b, ei):
    """The p-y curve of the node at vertical depth x (None above the ground)."""
    z = x - layer.ground
    if z < 0:
        return None
    units, cyc, n_cyc = case['units'], case['cyclic'], float(case['cycles'])
    code = layer.code
    if code == 2:
        return clay.free_water(b, layer.c(x), layer.c_avg(x), layer.gamma_avg(x), layer.column(2, x),
                               layer.k(x, 3), z, cyc, units)
    if code == 3:
        return clay.no_free_water(b, layer.c(x), layer.gamma_avg(x), layer.column(2, x), z, cyc, n_cyc, units)
    if code == 4:
        return clay.no_free_water_with_k(b, layer.c(x), layer.gamma_avg(x), layer.column(2, x), layer.k(x, 3),
                                         z, cyc, n_cyc, units)
    if code == 8:
        return rock.weak_rock(b, layer.c(x), layer.column(3, x), layer.k(x, 2), layer.column(4, x),
                              x - layer.top)
    if code == 9:
        return rock.vuggy_limestone(b, layer.c(x), layer.gamma_avg(x), z)
    if code == 16:
        return rock.massive_rock(b, layer.c(x), layer.gamma_avg(x), layer.k(x, 2), z, ei, units)
    raise ValueError(code)


# --- dense finite-difference solution ------------------------------------------------

def solve_dense(A, b):
    n = len(b)
    for j in range(n):
        p = max(range(j, n), key=lambda i: abs(A[i][j]))
        A[j], A[p] = A[p], A[j]
        b[j], b[p] = b[p], b[j]
        for i in range(j + 1, n):
            f = A[i][j] / A[j][j]
            if f:
                for c in range(j, n):
                    A[i][c] -= f * A[j][c]
                b[i] -= f * b[j]
    x = [0.0] * n
    for i in range(n - 1, -1, -1):
        x[i] = (b[i] - sum(A[i][c] * x[c] for c in range(i + 1, n))) / A[i][i]
    return x


def solve_pile(EI, h, N, Es, V, M):
    """Deflections y(-1..N+2) of a free-head elastic pile (head shear V and
    moment M, no axial thrust, free tip) on springs Es(1..N)."""
    idx = lambda k: k + 1
    size = N + 4
    A = [[0.0] * size for _ in range(size)]
    rhs = [0.0] * size
    row = 0
    for k in range(1, N + 1):
        for off, c in ((-2, EI), (-1, -4 * EI), (0, 6 * EI + Es[k] * h ** 4), (1, -4 * EI), (2, EI)):
            A[row][idx(k + off)] += c
        row += 1
    # head: shear V, moment M
    A[row][idx(3)], A[row][idx(2)], A[row][idx(0)], A[row][idx(-1)] = 1.0, -2.0, 2.0, -1.0
    rhs[row] = 2 * V * h ** 3 / EI
    row += 1
    A[row][idx(2)], A[row][idx(1)], A[row][idx(0)] = 1.0, -2.0, 1.0
    rhs[row] = M * h * h / EI
    row += 1
    # tip: no moment, no shear
    A[row][idx(N + 1)], A[row][idx(N)], A[row][idx(N - 1)] = 1.0, -2.0, 1.0
    row += 1
    A[row][idx(N + 2)], A[row][idx(N + 1)], A[row][idx(N - 1)], A[row][idx(N - 2)] = 1.0, -2.0, 2.0, -1.0
    return solve_dense(A, rhs)


def run_case(name, start_scale=1.0, tol=1e-13, max_it=3000, engine_tol=None):
    """Fixed point of the secant iteration. Returns a dict with the head
    deflection, the largest moment and its depth, the iteration count, the
    largest deflection of any iterate and, for engine_tol, the iteration at
    which the engine's rule (change <= tol and at least 6 solutions) stops
    and its head deflection."""
    case = CASES[name]
    layer = Layer(case)
    ei, b = section_props(case)
    n = case['increments']
    N = n + 1
    L = case['length'] * (12.0 if case['units'] == USCS else 1.0)
    h = L / n
    X = [0.0] + [(k - 1) * h for k in range(1, N + 1)]
    X[N] = L
    curves = [None] + [node_curve(case, layer, X[k], b, ei) for k in range(1, N + 1)]
    # first solution: 50000 at and below the ground; vuggy limestone nodes start from their curve at y = 0
    Es = [0.0] + [(0.0 if curves[k] is None else (curves[k].es(0.0) if layer.code == 9 else 50000.0)) * start_scale
                  for k in range(1, N + 1)]
    y = [0.0] * (N + 4)
    idx = lambda k: k + 1
    ymax_any = 0.0
    engine_stop = None
    for it in range(1, max_it + 1):
        new = solve_pile(ei, h, N, Es, case['V'], case['M'])
        change = max(abs(new[idx(k)] - y[idx(k)]) for k in range(1, N + 1))
        y = new
        ymax_any = max(ymax_any, max(abs(y[idx(k)]) for k in range(1, N + 1)))
        if engine_tol is not None and engine_stop is None and change <= engine_tol and it >= 6:
            engine_stop = (it, y[idx(1)])
        if change < tol and it >= 6:
            break
        for k in range(1, N + 1):
            Es[k] = 0.0 if curves[k] is None else curves[k].es(abs(y[idx(k)]))
    moments = [ei * (y[idx(k + 1)] - 2 * y[idx(k)] + y[idx(k - 1)]) / h ** 2 for k in range(1, N)] + [0.0]
    kmax = max(range(N), key=lambda i: abs(moments[i]))
    return dict(y1=y[idx(1)], mmax=moments[kmax], depth_mmax=X[kmax + 1], iterations=it, change=change,
                ymax_any=ymax_any, engine_stop=engine_stop, y=y, curves=curves, X=X, N=N)


# --- input files ---------------------------------------------------------------------

def fmt(v):
    return repr(float(v)) if not float(v).is_integer() or abs(v) >= 1e16 else f'{v:.1f}'


def input_text(name):
    c = CASES[name]
    si = c['units'] == SI
    s = c['section']
    loading = f"Loading {'CYCLIC' if c['cyclic'] else 'STATIC'}{c['cycles']:6d}"
    lines = ['DROVIP6', 'TITLE', c['title'], f'Oracle case {name} (pile_in_stiff_rock.py)', '', '', '',
             'OPTIONS', f"Units {'SI' if si else 'USCS'}", 'UseLRFD NO', 'ComputeKmatrix NO', 'UseTipShear NO',
             'UseSoilMovement NO', 'UsePYModifiers NO', 'ComputeEIOnly NO', loading, 'MaxIterations 1000',
             f"MaxDeflection {'0.25' if si else '10.0'}", f"Tolerance {'2.54E-10' if si else '1.0E-8'}",
             f"Increments {c['increments']}", 'PrintSummaryOnly NO', 'PrintIncrement 10', 'PrintPYCurves NO',
             'ComputeInteraction NO',
             'SECTIONS', '1', '1', '11', fmt(c['length']), '2', fmt(s['E']), fmt(s['width']), fmt(s['width']),
             fmt(s['area']), fmt(s['area']), fmt(s['inertia']), fmt(s['inertia']),
             'SOIL LAYERS', '1']
    code, top, bot, rt, rb = c['layer']
    lines.append(f'{code} {fmt(top)} {fmt(bot)}')
    lines.append(' '.join(fmt(v) for v in rt))
    lines.append(' '.join(fmt(v) for v in rb))
    lines += ['LOADING', '1', f"1 1 {fmt(c['V'])} {fmt(c['M'])} 0.0 1", '0', 'END']
    return '\n'.join(lines) + '\n'


FIXTURES = os.path.join(HERE, '..', '..', 'soil', 'criteria', 'fixtures')


def write_inputs():
    d = FIXTURES
    os.makedirs(d, exist_ok=True)
    for name in CASES:
        with open(os.path.join(d, f'{name}.inp'), 'w') as f:
            f.write(input_text(name))
    print(f'wrote {len(CASES)} input files to {d}')


# --- command line --------------------------------------------------------------------

def report(name):
    case = CASES[name]
    si = case['units'] == SI
    etol = 2.54e-10 if si else 1.0e-8
    r = run_case(name, engine_tol=etol)
    lu, mu = ('m', 'kN-m') if si else ('in', 'in-lb')
    print(f'{name}: y1={r["y1"]!r} {lu}  Mmax={r["mmax"]!r} {mu} at depth {r["depth_mmax"]!r} {lu}')
    print(f'   fixed point after {r["iterations"]} solutions (last change {r["change"]:.2e}); '
          f'largest |y| of any iterate {r["ymax_any"]!r}')
    if r['engine_stop']:
        it, y1 = r['engine_stop']
        print(f'   the engine\'s rule (change <= {etol}, >= 6 solutions) stops after {it} solutions with '
              f'y1={y1!r} (rel. to the fixed point {rel(y1, r["y1"]):.1e})')
    # the same fixed point from a softer and a stiffer start
    for sc in (0.1, 10.0):
        q = run_case(name, start_scale=sc)
        print(f'   start x{sc}: y1 rel. difference {rel(q["y1"], r["y1"]):.1e}, '
              f'Mmax {rel(q["mmax"], r["mmax"]):.1e}')
    X, yy, N = r['X'], r['y'], r['N']
    print('   node, depth, y:', '; '.join(f'{k} {X[k]!r} {yy[k + 1]!r}' for k in range(1, N + 1, 10)))
    if case['layer'][0] == 9:
        y2 = min(c.params['y2'] for c in r['curves'][1:] if c is not None)
        print(f'   every deflection stays below the failure deflection y2={y2!r}: {r["ymax_any"] < y2}')
    if 'twin_of' in case:
        t = run_case(case['twin_of'])
        from oracle_common import KN_PER_LB, M_PER_IN
        print(f'   vs {case["twin_of"]} converted: y1 {rel(t["y1"] * M_PER_IN, r["y1"]):.1e}, '
              f'Mmax {rel(t["mmax"] * KN_PER_LB * M_PER_IN, r["mmax"]):.1e}')
    sys.stdout.flush()
    return r


def check_solver():
    """The dense solution against the closed form of a long beam on a uniform
    elastic foundation (Hetenyi): y0 = 2 V beta/k + 2 M beta^2/k; the error
    falls as h^2."""
    EI, k, V, M, L = 29.0e6 * 2549.35, 2000.0, 10000.0, 200000.0, 720.0
    beta = (k / (4 * EI)) ** 0.25
    exact = 2 * V * beta / k + 2 * M * beta ** 2 / k
    print(f'beam on elastic foundation, beta L = {beta * L:.2f}, closed form y0 = {exact!r}')
    for n in (100, 200, 400):
        y = solve_pile(EI, L / n, n + 1, [0.0] + [k] * (n + 1), V, M)
        print(f'   n={n}: y0={y[2]!r} rel. error {y[2] / exact - 1:.3e}')


def printed(name, depths_in):
    """The printed points (y, p) of the oracle curves of a case at the given
    depths (in the internal length unit), with the case's properties there."""
    case = CASES[name]
    layer = Layer(case)
    ei, b = section_props(case)
    for x in depths_in:
        curve = node_curve(case, layer, x, b, ei)
        print(f'{name} at {x!r}:')
        for key in ('pu', 'pc', 'pr', 'yA', 'Ki', 'y50', 'yp'):
            if key in curve.params:
                print(f'   {key} = {curve.params[key]!r}')
        for i, (y, p) in enumerate(curve.printed(), 1):
            print(f'   {i:2d} {y!r} {p!r}')


def main(argv):
    if '--printed' in argv:
        i = argv.index('--printed')
        printed(argv[i + 1], [float(v) for v in argv[i + 2:]])
        return
    if '--check-solver' in argv:
        check_solver()
        return
    if '--write-inputs' in argv:
        write_inputs()
        return
    names = [a for a in argv if not a.startswith('-')] or list(CASES)
    for name in names:
        report(name)


if __name__ == '__main__':
    main(sys.argv[1:])
