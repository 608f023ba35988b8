#!/usr/bin/env python3
"""Stiff clay p-y criteria written out from the published equations:

- Reese, Cox & Koop (1975), stiff clay with free water, static and cyclic;
- Welch & Reese (1972) / Reese & Welch (1975), stiff clay without free water,
  static and cyclic, and its variant with an initial straight line k*x*y.

Units are consistent: lengths, forces and stresses of one system (in, lb, psi,
lb/in3 or m, kN, kPa, kN/m3). Only the defaults of eps50 and k depend on the
unit system. Each function returns a Curve (oracle_common) with p(y), the
analysis-pass secant Es(y), the 17 printed deflections and the branch
boundaries. Run it to print the named cases (python3 stiff_clay_curves.py).
"""
import math
import sys

from oracle_common import (Curve, stepped_boundary, KNM2_PER_LBIN2, KNM3_PER_PCI, KNM_PER_LBIN, KPA_PER_PSI, M_PER_IN, SI, USCS,
                           rel, single)

S = single

# --- shared fits of the Reese et al. (1975) figures -------------------------


def stiff_clay_as(a):
    """Static empirical factor As at a = z/b (cubic fit, capped at 0.6)."""
    if a > S(3.3):
        return S(0.6)
    v = S(0.2345) + S(0.2958796) * a - S(0.0786111) * a * a + S(0.0068981) * a ** 3
    return S(0.6) if v > S(0.6) else v


def stiff_clay_ac(a):
    """Cyclic empirical factor Ac at a = z/b (cubic fit, capped at 0.3)."""
    if a > S(1.5):
        return S(0.3)
    v = S(0.2) + S(0.153333) * a - S(0.075) * a * a + S(0.011667) * a ** 3
    return S(0.3) if v > S(0.3) else v


# --- defaults of eps50 and k by class of c ------------------------------------

FREE_WATER_LIMITS = {USCS: [S(6.9444447), S(13.888889), S(27.777779)],
                     SI: [S(47.880260), S(95.760521), S(191.52104)]}
NO_FREE_WATER_LIMITS = {USCS: [S(6.94), S(13.88), S(27.78)],
                        SI: [S(47.8927), S(95.7854), S(191.5708)]}
E50_DEFAULTS = [S(0.011), S(0.007), S(0.005), S(0.004)]
K_DEFAULTS = {(USCS, False): [250.0, 500.0, 1000.0, 2000.0],
              (USCS, True): [100.0, 200.0, 400.0, 800.0],
              (SI, False): [S(67861.797), S(135723.59), S(271447.19), S(542894.38)],
              (SI, True): [S(27144.711), S(54289.398), S(108578.90), S(217157.70)]}


def strength_class(c, limits):
    """0..3: c below the first limit, ..., at or above the third."""
    return sum(1 for t in limits if c >= t)


def default_e50(c, units, free_water):
    limits = (FREE_WATER_LIMITS if free_water else NO_FREE_WATER_LIMITS).get(units)
    if limits is None:
        raise ValueError('no default eps50 in general units')
    return E50_DEFAULTS[strength_class(c, limits)]


def default_k(c, units, cyclic, free_water):
    limits = (FREE_WATER_LIMITS if free_water else NO_FREE_WATER_LIMITS).get(units)
    if limits is None:
        raise ValueError('no default k in general units')
    return K_DEFAULTS[(units, cyclic)][strength_class(c, limits)]


# --- clay slope factor ----------------------------------------------------------

def slope_factor(theta, y, cos45):
    """Factor on the wedge resistance for a sloping ground (theta = slope
    minus batter, radians); y <= 1e-20 counts as a negative deflection."""
    t = abs(theta)
    if t <= 1e-20:
        return 1.0
    same = (y > 1e-20) == (theta > 0)
    return 1.0 / (1.0 + math.tan(t)) if same else math.cos(t) * cos45 / math.cos(math.pi / 4 + t)


# --- Reese, Cox & Koop (1975): stiff clay with free water ----------------------

def free_water(b, c, ca, gamma, e50, k, z, cyclic, units=USCS, zeq=None, theta=0.0, y_sign=1.0):
    """b width, c strength at the depth, ca average strength above it, gamma
    average effective unit weight, e50 (<= 0: default), k subgrade modulus
    (<= 0: default), z depth below the ground, zeq equivalent depth (z)."""
    if zeq is None:
        zeq = z
    if e50 <= 0:
        e50 = default_e50(c, units, True)
    if k <= 0:
        k = default_k(c, units, cyclic, True)
    As, Ac = stiff_clay_as(zeq / b), stiff_clay_ac(zeq / b)
    kx = k * zeq
    pct = (gamma * b + S(2.83) * ca) * zeq + 2 * ca * b
    pct *= slope_factor(theta, y_sign, 0.7071067811865476)
    pcd = 11 * c * b
    pc = min(pct, pcd)
    y50 = e50 * b
    if cyclic:
        pr = pc * (S(0.936) * Ac - S(0.4182) * As)
    else:
        pr = pc * (0.5 * math.sqrt(6 * As) - S(0.411) - 0.75 * As)
    params = dict(b=b, c=c, ca=ca, gamma=gamma, e50=e50, k=k, z=z, zeq=zeq, As=As, Ac=Ac, kx=kx,
                  pct=pct, pcd=pcd, pc=pc, y50=y50, pr=pr)
    A = As
    if not cyclic:
        br = [(A * y50, True, 'parabola', lambda y: 0.5 * pc * math.sqrt(y / y50)),
              (6 * A * y50, True, 'parabola less offset',
               lambda y: pc * (0.5 * math.sqrt(y / y50) - S(0.055) * (y / (A * y50) - 1) ** 1.25)),
              (18 * A * y50, True, 'falling line',
               lambda y: 0.5 * math.sqrt(6 * A) * pc - S(0.411) * pc - 0.0625 * pc * (y - 6 * A * y50) / y50),
              (math.inf, True, 'residual',
               lambda y: 0.5 * math.sqrt(6 * A) * pc - S(0.411) * pc - 0.75 * A * pc)]
        curve = Curve('stiff clay with free water, static', br, cap=lambda y: kx * y, params=params)
        step = 0.5 * As * y50
        curve.points = [0.0] + [i * step for i in range(1, 13)] + [f * As * y50 for f in (10, 14, 18, 200)]
    else:
        yp = S(4.1) * As * y50
        params['yp'] = yp

        def parabola(y):
            a = abs((y - S(0.45) * yp) / (S(0.45) * yp))
            return Ac * pc * (1 - math.sqrt(a) * a * a)
        br = [(S(0.6) * yp, True, 'parabola', parabola),
              (S(1.8) * yp, True, 'falling line',
               lambda y: S(0.936) * Ac * pc - S(0.085) * pc * (y - S(0.6) * yp) / y50),
              (math.inf, True, 'residual', lambda y: S(0.936) * Ac * pc - S(0.102) * pc * yp / y50)]
        curve = Curve('stiff clay with free water, cyclic', br, cap=lambda y: kx * y, params=params)
        step = 0.05 * yp
        curve.points = [0.0] + [j * step for j in range(1, 13)] + [f * yp for f in (1.0, 1.4, 1.8, 20.0)]
    curve.secant_rule = lambda yr: kx if yr < 1e-14 else curve.p(yr) / yr
    curve.secant_jumps = []
    return curve


# --- Welch & Reese (1972): stiff clay without free water -----------------------

def _no_free_water(b, c, gamma, e50, z, cyclic, N, units, zeq, theta, y_sign, k):
    if zeq is None:
        zeq = z
    if e50 <= 0:
        e50 = default_e50(c, units, False)
    logN = math.log10(max(1.0, N))          # N >= 1 wherever log N is taken
    pct = (gamma * b + 0.5 * c) * zeq + 3 * b * c
    pct *= slope_factor(theta, y_sign, S(0.70710677))
    pcd = 9 * c * b
    pu = min(pct, pcd)
    y50 = 2.5 * e50 * b
    yend = 20 * y50 if not cyclic else 18.75 * (S(9.6) * logN + 16) * y50 / 15
    stretch = 1 + S(0.6) * logN               # cyclic deflections: ys * (1 + 0.6 log N)
    params = dict(b=b, c=c, gamma=gamma, e50=e50, z=z, zeq=zeq, pct=pct, pcd=pcd, pu=pu, y50=y50, yend=yend,
                  N=N, stretch=stretch)
    if not cyclic:
        br = [(16 * y50, True, 'quarter power', lambda y: 0.5 * pu * (y / y50) ** 0.25),
              (math.inf, True, 'pu', lambda y: pu)]
    else:
        # p = min(pu, 0.5 pu (y / (stretch y50))^0.25): the two meet at 16 stretch y50.
        br = [(16 * stretch * y50, True, 'quarter power',
               lambda y: min(pu, 0.5 * pu * (y / (stretch * y50)) ** 0.25)),
              (math.inf, True, 'pu', lambda y: pu)]
    cap = None
    if k is not None:
        if k == 0:
            k = default_k(c, units, cyclic, False)
        kx = k * zeq
        params.update(k=k, kx=kx)
        cap = lambda y: kx * y                # beyond 16 y50 as well: p = min(pu, kx y)
    name = 'stiff clay without free water' + (' with k' if k is not None else '') + (
        ', cyclic' if cyclic else ', static')
    curve = Curve(name, br, cap=cap, params=params)
    y16 = 16 * y50
    fr = [0.00001, 0.00005, 0.0001, 0.0005, 0.001, 0.005, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5]
    curve.points = [0.0] + [y16 * S(f) for f in fr] + [y16, (y16 + yend) / 2, yend]
    curve.secant_jumps = []
    if k is None:
        ymin = 0.00002 * b
        emin = 0.5 * pu * (y50 / ymin) ** 0.75 / y50   # secant of the static curve at ymin
        params.update(ymin=ymin, Emin=emin)
        curve.secant_rule = lambda yr: emin if yr < ymin else curve.p(yr) / yr
        curve.secant_jumps = [('Emin | secant', ymin, emin, curve.p(ymin) / ymin)]
    else:
        curve.secant_rule = lambda yr: kx if yr < 1e-14 else curve.p(yr) / yr
    return curve


def no_free_water(b, c, gamma, e50, z, cyclic, N=1.0, units=USCS, zeq=None, theta=0.0, y_sign=1.0):
    """b width, c strength at the depth, gamma average effective unit weight,
    e50 (<= 0: default), z depth below the ground, N number of cycles."""
    return _no_free_water(b, c, gamma, e50, z, cyclic, N, units, zeq, theta, y_sign, None)


def no_free_water_with_k(b, c, gamma, e50, k, z, cyclic, N=1.0, units=USCS, zeq=None, theta=0.0, y_sign=1.0):
    """As no_free_water, with the initial line k*zeq*y capping the curve
    everywhere (k == 0: default by class of c)."""
    return _no_free_water(b, c, gamma, e50, z, cyclic, N, units, zeq, theta, y_sign, k)


# --- command line: named cases --------------------------------------------------

ES_DEFLECTIONS = [0.0, 1e-5, 0.001, 0.01, 0.05, 0.1, 0.3, 1.0, 3.0]      # in
KNOWN_STEPS = {('parabola less offset', 'falling line'): '0.41122 vs 0.411 of the static fit',
               ('parabola', 'falling line'): '0.93585 vs 0.936 of the cyclic fit'}


UNEXPECTED = []


def show_curve(label, curve, es_ys=ES_DEFLECTIONS, out=sys.stdout):
    w = out.write
    w(f'\n== {label}: {curve.name}\n')
    for key, v in curve.params.items():
        w(f'   {key} = {v!r}\n')
    w('   printed points (y, p):\n')
    for i, (y, p) in enumerate(curve.printed(), 1):
        j = stepped_boundary(curve, y)
        note = f'   (on the step {j[0]} | {j[1]}: {j[3]!r} | {j[4]!r})' if j else ''
        w(f'   {i:2d} {y!r} {p!r}{note}\n')
    w('   secant moduli (y, Es):\n')
    for y in es_ys:
        w(f'      {y!r} {curve.es(y)!r}\n')
    show_jumps(curve, out)


def show_jumps(curve, out=sys.stdout):
    for l1, l2, yb, a, b in curve.jumps():
        tag = KNOWN_STEPS.get((l1, l2))
        r = rel(a, b)
        kind = 'continuous' if r < 1e-6 else ('known step: ' + tag if tag else 'UNEXPECTED STEP')
        if kind == 'UNEXPECTED STEP':
            UNEXPECTED.append((curve.name, l1, l2))
        out.write(f'   boundary {l1} | {l2} at y={yb!r}: {a!r} | {b!r}  jump={b - a!r} rel={r:.3e}  {kind}\n')
    for label, yb, a, b in curve.secant_jumps:
        r = rel(a, b)
        kind = 'continuous' if r < 1e-6 else 'step in Es: the small-deflection modulus is that of the static curve'
        out.write(f'   Es boundary {label} at y={yb!r}: {a!r} | {b!r}  rel={r:.3e}  {kind}\n')


def transition_free_water(b, c, ca, gamma):
    # pct = pcd: (gamma b + 2.83 ca) z + 2 ca b = 11 c b
    return (11 * c * b - 2 * ca * b) / (gamma * b + S(2.83) * ca)


def transition_no_free_water(b, c, gamma):
    # pct = pcd: (gamma b + 0.5 c) z + 3 b c = 9 c b
    return 6 * b * c / (gamma * b + 0.5 * c)


BASE = dict(b=24.0, c=15.0, ca=12.0, gamma_bw=62.5 / 1728, gamma_aw=120.0 / 1728, e50=0.005)


def cases():
    """(label, curve) of the named cases, US customary units (in, lb)."""
    b, c, ca, e50 = BASE['b'], BASE['c'], BASE['ca'], BASE['e50']
    gw, ga = BASE['gamma_bw'], BASE['gamma_aw']
    out = []
    xt = transition_free_water(b, c, ca, gw)
    for cyc, k in ((False, 1000.0), (True, 400.0)):
        for zl, z in (('shallow', 12.0), ('transition pct=pcd', xt), ('deep', 360.0)):
            out.append((f'BW {"cyclic" if cyc else "static"} {zl} z={z!r}',
                        free_water(b, c, ca, gw, e50, k, z, cyc)))
    out.append(('BW static, sloping ground 10 deg, y > 0', free_water(b, c, ca, gw, e50, 1000.0, 36.0, False,
                                                                      theta=math.radians(10), y_sign=1.0)))
    out.append(('BW static, sloping ground 10 deg, y < 0', free_water(b, c, ca, gw, e50, 1000.0, 36.0, False,
                                                                      theta=math.radians(10), y_sign=-1.0)))
    xt = transition_no_free_water(b, c, ga)
    for cyc, N in ((False, 1.0), (True, 100.0)):
        for zl, z in (('shallow', 12.0), ('transition pct=pcd', xt), ('deep', 480.0)):
            out.append((f'AW {"cyclic N=100" if cyc else "static"} {zl} z={z!r}',
                        no_free_water(b, c, ga, e50, z, cyc, N)))
    for cyc, N, k in ((False, 1.0, 1000.0), (True, 100.0, 400.0)):
        for zl, z in (('shallow', 12.0), ('transition pct=pcd', xt), ('deep', 480.0)):
            out.append((f'AK {"cyclic N=100" if cyc else "static"} k={k} {zl} z={z!r}',
                        no_free_water_with_k(b, c, ga, e50, k, z, cyc, N)))
    out.append(('AK static k=10 (kx line crosses pu beyond 16 y50) z=12',
                no_free_water_with_k(b, c, ga, e50, 10.0, 12.0, False)))
    out.append(('AK cyclic N=0.5 (log N guarded: N taken as 1) z=120',
                no_free_water_with_k(b, c, ga, e50, 400.0, 120.0, True, 0.5)))
    return out


def show_defaults(out=sys.stdout):
    out.write('\n== Defaults of eps50 and k at each class limit (c just below and at the limit)\n')
    for name, limits, fw in (('with free water', FREE_WATER_LIMITS, True),
                             ('without free water (k of the variant with k)', NO_FREE_WATER_LIMITS, False)):
        for units in (USCS, SI):
            out.write(f'   {name}, {units}:\n')
            for t in limits[units]:
                for cc in (math.nextafter(t, 0.0), t):
                    out.write(f'      c={cc!r}: eps50={default_e50(cc, units, fw)!r} '
                              f'k static={default_k(cc, units, False, fw)!r} '
                              f'k cyclic={default_k(cc, units, True, fw)!r}\n')


def to_si(kw):
    """Exact conversion of the inputs of a case from in, lb to m, kN."""
    f = dict(b=M_PER_IN, z=M_PER_IN, zeq=M_PER_IN, c=KPA_PER_PSI, ca=KPA_PER_PSI, gamma=KNM3_PER_PCI,
             k=KNM3_PER_PCI)
    return {key: (v * f[key] if key in f and v is not None else v) for key, v in kw.items()}


def unit_check(out=sys.stdout):
    """The same physical case in US customary and SI units (eps50 and k given,
    so that no unit-dependent default enters)."""
    out.write('\n== US customary vs SI (same physical case; largest relative difference after conversion)\n')
    b, c, ca, e50 = BASE['b'], BASE['c'], BASE['ca'], BASE['e50']
    pairs = [('BW static z=60', free_water, dict(b=b, c=c, ca=ca, gamma=BASE['gamma_bw'], e50=e50, k=1000.0,
                                                  z=60.0, cyclic=False)),
             ('BW cyclic z=60', free_water, dict(b=b, c=c, ca=ca, gamma=BASE['gamma_bw'], e50=e50, k=400.0,
                                                  z=60.0, cyclic=True)),
             ('AW cyclic N=100 z=60', no_free_water, dict(b=b, c=c, gamma=BASE['gamma_aw'], e50=e50, z=60.0,
                                                          cyclic=True, N=100.0)),
             ('AK static z=60', no_free_water_with_k, dict(b=b, c=c, gamma=BASE['gamma_aw'], e50=e50, k=1000.0,
                                                          z=60.0, cyclic=False))]
    worst = 0.0
    for label, fn, kw in pairs:
        cu = fn(**kw, units=USCS)
        cs = fn(**to_si(kw), units=SI)
        d = 0.0
        for (yu, pu_), (ys, ps) in zip(cu.printed(), cs.printed()):
            d = max(d, rel(yu * M_PER_IN, ys))
            if stepped_boundary(cu, yu) or stepped_boundary(cs, ys):
                continue  # on a known step, rounding picks the branch
            d = max(d, rel(pu_ * KNM_PER_LBIN, ps))
        for y in (0.0, 0.01, 0.1, 1.0):
            d = max(d, rel(cu.es(y) * KNM2_PER_LBIN2, cs.es(y * M_PER_IN)))
        out.write(f'   {label}: {d:.3e}\n')
        worst = max(worst, d)
    return worst


def main():
    for label, curve in cases():
        show_curve(label, curve)
    # The cap beyond 16 y50 against a curve that jumps to pu there.
    c = no_free_water_with_k(BASE['b'], BASE['c'], BASE['gamma_aw'], BASE['e50'], 10.0, 12.0, False)
    y = c.points[-1]
    print(f"\nAK k=10 at y={y!r}: min(pu, kx y) = {c.p(y)!r}; without the cap beyond 16 y50 pu = {c.params['pu']!r}")
    c = no_free_water_with_k(BASE['b'], BASE['c'], BASE['gamma_aw'], BASE['e50'], 400.0, 120.0, True, 0.5)
    print(f"AK cyclic N=0.5: stretch 1 + 0.6 log10 max(1, N) = {c.params['stretch']!r}; "
          f"unguarded 1 + 0.6 log10 N = {1 + S(0.6) * math.log10(0.5)!r}")
    show_defaults()
    worst = unit_check()
    print(f'\nlargest US customary / SI difference: {worst:.3e}')
    print(f'unexpected steps: {len(UNEXPECTED)} {UNEXPECTED}')
    return 0 if worst < 1e-12 and not UNEXPECTED else 1


if __name__ == '__main__':
    sys.exit(main())
