"""The solver: elastic piles on an elastic subgrade against the closed forms of
a beam on an elastic foundation, the convergence of the central differences,
and buckling under axial thrust against the characteristic equation."""
import math

from common import ENGINE_STYLE, ORACLE_STYLE, bound, deck, e, elastic_section, g, load_case_rows, md_table, plt, \
    save, subgrade

import beam_column_buckling as buckling
import beam_on_elastic_foundation as bef

# A 24 x 0.5 in steel pipe in a subgrade of kES = 1000 pci: k = kES b.
E, I, B, A = 29.0e6, 2549.35, 24.0, 36.91
EI = E * I
KES = 1000.0
K = KES * B
BETA = bef.beta(EI, K)
SECTION = lambda L_ft: elastic_section(L_ft, E, B, A, I)

HEADS = [(1, 'shear and moment', 1.0e4, 5.0e5, 'V = 10 kips, M = 500 kip-in'),
         (2, 'shear and slope', 1.0e4, 0.0, 'V = 10 kips, S = 0'),
         (3, 'shear and rotational stiffness', 1.0e4, 1.0e9, 'V = 10 kips, Kθ = 1e9 in-lb/rad'),
         (4, 'deflection and moment', 0.1, 5.0e5, 'y = 0.1 in, M = 500 kip-in'),
         (5, 'deflection and slope', 0.1, -0.001, 'y = 0.1 in, S = −0.001')]
NAMES = {t: name for t, name, *_ in HEADS}
QUANTITIES = [('Deflection (in)', 'y', 'deflection'), ('Moment (in-lb)', 'moment', 'moment'),
              ('Shear (lb)', 'shear', 'shear')]


def deviations(rows, f):
    """Largest |engine − closed form| over the nodes, per quantity, over the largest |closed form|."""
    out = []
    for col, attr, _ in QUANTITIES:
        exact = [getattr(f, attr)(r['Depth (in)']) for r in rows]
        top = max(abs(v) for v in exact)
        out.append(max(abs(r[col] - v) for r, v in zip(rows, exact)) / top)
    return out


class LongPile:
    """Hetenyi's long beam loaded at its end (P = 0)."""

    def __init__(self, V, M):
        self.V, self.M = V, M

    def _p(self, x):
        return bef.long_profile(EI, K, self.V, self.M, x)

    def y(self, x):
        return self._p(x)[0]

    def moment(self, x):
        return self._p(x)[1]

    def shear(self, x):
        return self._p(x)[2]


def heads(host, folder, failed, n=200):
    """Every head condition on a finite pile (beta L = 3), and the free head on a long one;
    each deviation bounded by 2 (beta h)^2."""
    L_ft = round(3.0 / BETA / 12.0, 1)
    L = L_ft * 12
    loads = [(t, c1, c2, 0.0) for t, _, c1, c2, _ in HEADS]
    run = host.run('solver_heads', deck(['Elastic pipe in a uniform subgrade, five head conditions',
                                         f'beta L = {BETA * L:.3f}'], loads, SECTION(L_ft), subgrade(L_ft + 10, KES),
                                        increments=n))
    rows = run.table()
    table, worst, profiles = [], 0.0, []
    for i, (t, name, c1, c2, label) in enumerate(HEADS, 1):
        f = bef.Pile(EI, K, L, t, c1, c2)
        r = load_case_rows(rows, i)
        d = deviations(r, f)
        worst = max(worst, *d)
        for (_, _, q), v in zip(QUANTITIES, d):
            bound(failed, f'head condition {t}, {q}', v, 2 * (BETA * L / n) ** 2)
        table.append([f'{t} {name}', label, *(e(v) for v in d)])
        profiles.append((label, r, f))
    L2_ft = 60.0
    run = host.run('solver_long', deck(['Elastic pipe in a uniform subgrade, long pile'],
                                       [(1, 1.0e4, 0.0, 0.0), (1, 1.0e4, 5.0e5, 0.0)], SECTION(L2_ft),
                                       subgrade(L2_ft + 10, KES), increments=n))
    rows = run.table()
    long_rows = []
    for i, (V, M) in enumerate([(1.0e4, 0.0), (1.0e4, 5.0e5)], 1):
        d = deviations(load_case_rows(rows, i), LongPile(V, M))
        worst = max(worst, *d)
        for (_, _, q), v in zip(QUANTITIES, d):
            bound(failed, f'long pile, M = {M:g} in-lb, {q}', v, 2 * (BETA * L2_ft * 12 / n) ** 2)
        long_rows.append([f'V = {V / 1000:g} kips, M = {M / 1000:g} kip-in', *(e(v) for v in d)])
    fig, axes = plt.subplots(1, 3, figsize=(7.2, 4.2), sharey=True)
    label, r, f = profiles[0]
    xs = [L * i / 300 for i in range(301)]
    shown = r[::5] + ([r[-1]] if (len(r) - 1) % 5 else [])      # every fifth node, to leave the line visible
    for ax, (col, attr, name), (scale, unit) in zip(axes, QUANTITIES, ((1.0, 'in'), (1e-3, 'kip-in'), (1e-3, 'kips'))):
        ax.plot([scale * getattr(f, attr)(x) for x in xs], [x / 12 for x in xs], **ORACLE_STYLE)
        ax.plot([scale * q[col] for q in shown], [q['Depth (in)'] / 12 for q in shown],
                **dict(ENGINE_STYLE, markersize=3))
        ax.set_xlabel(f'{name} ({unit})')
    axes[0].set_ylabel('depth (ft)')
    axes[0].invert_yaxis()
    axes[0].legend(fontsize=7)
    fig.suptitle(f'Finite pile (β L = 3), head condition 1, {label}', fontsize=9)
    fig_path = save(fig, folder, 'solver_head1_profiles')
    return dict(L_ft=L_ft, L2_ft=L2_ft, n=n, table=table, long=long_rows, fig=fig_path, worst=worst)


def convergence(host, folder, failed):
    """Error of the head deflection and the head moment of a fixed head against
    the number of increments: the central differences converge as (beta h)^2,
    a slope of 2 within 0.05 and each error below (beta h)^2."""
    L_ft = round(3.0 / BETA / 12.0, 1)
    L = L_ft * 12
    counts = [40, 80, 160, 320]
    series = {1: [], 2: []}
    exact = {1: bef.Pile(EI, K, L, 1, 1.0e4, 0.0).y(0.0), 2: bef.Pile(EI, K, L, 2, 1.0e4, 0.0).moment(0.0)}
    for n in counts:
        run = host.run(f'solver_n{n}', deck(['Convergence with the increments'],
                                            [(1, 1.0e4, 0.0, 0.0), (2, 1.0e4, 0.0, 0.0)], SECTION(L_ft),
                                            subgrade(L_ft + 10, KES), increments=n))
        rows = run.table()
        series[1].append(abs(load_case_rows(rows, 1)[0]['Deflection (in)'] / exact[1] - 1))
        series[2].append(abs(load_case_rows(rows, 2)[0]['Moment (in-lb)'] / exact[2] - 1))
    bh = [(BETA * L / n) ** 2 for n in counts]
    slopes = {k: math.log(v[0] / v[-1]) / math.log(counts[-1] / counts[0]) for k, v in series.items()}
    for k, what in ((1, 'head deflection'), (2, 'head moment')):
        bound(failed, f'convergence of the {what}, |slope - 2|', abs(slopes[k] - 2), 0.05)
        for n, err, b2 in zip(counts, series[k], bh):
            bound(failed, f'convergence of the {what} at {n} increments', err, b2)
    fig, ax = plt.subplots(figsize=(5.2, 3.8))
    ax.loglog(counts, series[1], 'o-', color='#1f5fa8', label='head deflection, free head')
    ax.loglog(counts, series[2], 's', color='#2e8b57', markerfacecolor='none', markersize=8,
              label='head moment, fixed head')
    ref = [2 * series[1][0] * (counts[0] / n) ** 2 for n in counts]
    ax.loglog(counts, ref, '--', color='#777777', label='slope −2 (shifted up)')
    ax.set_xticks(counts, [str(n) for n in counts])
    ax.minorticks_off()
    ax.set_xlabel('increments n')
    ax.set_title('Finite pile (β L = 3): error against the closed form', fontsize=9)
    ax.set_ylabel('relative error')
    ax.legend(fontsize=8)
    fig_path = save(fig, folder, 'solver_convergence')
    rows = [[str(n), e(b), e(a), e(c)] for n, b, a, c in zip(counts, bh, series[1], series[2])]
    return dict(rows=rows, slopes=slopes, fig=fig_path, L_ft=L_ft)


def buckling_loads(host):
    """The thrust at which the engine first reports buckling (bisection on the
    status of runs), against the characteristic equation."""
    pcr = min(buckling.buckling_load(1), buckling.buckling_load(2))
    L_ft = 150.0
    out = []
    for t, c1, c2 in ((1, 10000.0, 0.0), (2, 10000.0, 0.0), (3, 10000.0, 1.0e9), (4, 0.5, 0.0), (5, 0.5, 0.0)):
        lo, hi = 0.95, 1.05
        for i in range(9):
            mid = 0.5 * (lo + hi)
            P = mid * pcr
            run = host.run(f'buckling_{t}_{i}', deck(['Buckling of a long pile'], [(t, c1, c2, P)],
                                                      elastic_section(L_ft, E, B, A, I),
                                                      subgrade(L_ft + 10, buckling.K / B), increments=200),
                           expect_answer=False)
            if run.status is not None and run.status <= 0:
                lo = mid
            elif run.status == 231:
                hi = mid
            else:
                raise RuntimeError(f'buckling run ended with status {run.status}')
        out.append((t, lo, hi))
    return pcr, out


def page(host, folder):
    failed = []
    h = heads(host, folder, failed)
    c = convergence(host, folder, failed)
    pcr, bk = buckling_loads(host)
    worst_bk = max(max(abs(lo - 1), abs(hi - 1)) for _, lo, hi in bk)
    bh2 = (bef.beta(buckling.EI, buckling.K) * 1800.0 / 200) ** 2
    # The difference equations buckle above the continuous pile, within (beta h)^2.
    for t, lo, hi in bk:
        bound(failed, f'buckling, head condition {t}, answer below Pcr', 1 - lo, 0.0)
        bound(failed, f'buckling, head condition {t}, error 31 beyond Pcr', hi - 1, bh2)
    text = f"""# Solver: elastic piles against closed forms

The engine solves the beam-column equation

```
EI y'''' + P y'' + Es(x) y = q
```

by central differences (h = L/n, two imaginary nodes at each end). On an elastic subgrade Es = k is constant and
the equation has closed forms (Hetényi 1946, "Beams on elastic foundation"):

```
β = (k / 4EI)^(1/4)
long pile, head shear V and moment M:
    y(x) = (2β/k) e^(−βx) [V cos βx + β M (cos βx − sin βx)]
    M(x) = e^(−βx) [(V/β) sin βx + M (cos βx + sin βx)]
    V(x) = e^(−βx) [V (cos βx − sin βx) − 2β M sin βx]
finite pile: the four constants of the homogeneous solution from two head and two tip conditions
(tip: M = 0, V = 0)
```

Oracle: `tests/oracles/beam_on_elastic_foundation.py` (`Pile`, `long_profile`), exact in double precision.
The pile: a 24 × 0.5 in steel pipe, EI = {g(EI, 6)} lb-in², in a subgrade of kES = {g(KES)} pci
(k = kES b = {g(K)} lb/in², β = {g(BETA, 5)} 1/in). Deviations are the largest |engine − closed form| over all
nodes, divided by the largest |closed form| of the quantity along the pile; {h['n']} increments. The
manual's test fails when a deviation exceeds 2 (β h)², a fitted slope leaves 2 ± 0.05, an error of the
convergence study exceeds its (β h)², or the buckling bracket leaves 1 to 1 + (β h)².

## All five head conditions, finite pile (L = {g(h['L_ft'])} ft, β L ≈ 3)

{md_table(['head condition', 'loads', 'deflection', 'moment', 'shear'], h['table'])}
![profiles]({h['fig']})

## Long pile (L = {g(h['L2_ft'])} ft, β L = {BETA * h['L2_ft'] * 12:.1f}) against Hetényi's long beam

{md_table(['loads', 'deflection', 'moment', 'shear'], h['long'])}
## Convergence with the number of increments

The central differences carry an error of order (β h)². The same finite pile (L = {g(c['L_ft'])} ft) at
40 to 320 increments: the relative error of the head deflection (free head, V = 10 kips) and of the head
moment (fixed head, V = 10 kips). Fitted slopes over 40 to 320 increments: {c['slopes'][1]:.3f} and
{c['slopes'][2]:.3f} (expected 2).

{md_table(['increments', '(β h)²', 'head deflection, free head', 'head moment, fixed head'], c['rows'])}
![convergence]({c['fig']})

## Buckling under axial thrust

With thrust P the characteristic equation EI r⁴ + P r² + k = 0 of a long pile has two decaying roots up to
2 √(k EI); a pile buckles at the least thrust for which its two end conditions admit a non-zero solution
(`tests/oracles/beam_column_buckling.py`): √(k EI) for a free end, 2 √(k EI) for an end held in deflection
or slope. The thrust acts down to the free tip, so a long pile buckles at √(k EI) = {pcr:.6e} lb whatever
its head condition (EI as above, k = 50 pci × 24 in, L = 150 ft, 200 increments, (β h)² = {bh2:.1e}). The
engine's buckling load is bracketed by bisection on the run's status (an answer below, runtime error 31
beyond); the difference equations buckle a little above the continuous pile, by about a quarter of (β h)².

{md_table(['head condition', 'answer at P/Pcr', 'runtime error 31 at P/Pcr'],
          [[f'{t} {NAMES[t]}', f'{lo:.5f}', f'{hi:.5f}'] for t, lo, hi in bk])}
"""
    worst = max(h['worst'], worst_bk)
    where = 'buckling load' if worst_bk >= h['worst'] else f'elastic piles at {h["n"]} increments, (β h)² error'
    return text, (worst, where), failed
