"""The studies: LRFD combinations of a linear problem, the pile-head stiffness
matrix and the head deflection against embedment length, against the closed
forms of the beam on an elastic foundation."""
import filecmp
import os
import shutil
import subprocess

from common import ROOT, ENGINE_STYLE, ORACLE_STYLE, bound, deck, e, elastic_section, g, load_case_rows, md_table, \
    plt, save, subgrade

import beam_on_elastic_foundation as bef

E, I, B, A = 29.0e6, 2549.35, 24.0, 36.91
EI = E * I


def lrfd(host, failed):
    """A dead load of V = 10 kips at the head and q = 10 lb/in over the pile,
    combined with factors 1.0 and 1.6 (tests/oracles/lrfd_combinations.py)."""
    k, L_ft, n = 50.0 * B, 50.0, 500
    blocks = ('LRFD LOADS\n1\n1 1 10000.0 0.0 0.0 2\n1 0.0 10.0\n2 600.0 10.0\n'
              'LRFD FACTORS AND CASES\n2\n'
              '1 1.0' + ' 0' * 12 + ' 0.9 0.9\nUnfactored\n'
              '2 1.6' + ' 0' * 12 + ' 0.9 0.9\nFactored\n')
    run = host.run('study_lrfd', deck(['LRFD combinations of a linear problem'], [], elastic_section(L_ft, E, B, A, I),
                                      subgrade(60.0, 50.0), increments=n, tol='1.0E-9', lrfd=blocks))
    rows = run.table()
    out, worst = [], 0.0
    base = load_case_rows(rows, 1)
    for c, gamma in ((1, 1.0), (2, 1.6)):
        f = bef.Pile(EI, k, L_ft * 12, 1, gamma * 1.0e4, 0.0, P=0.0, q=gamma * 10.0)
        r = load_case_rows(rows, c)
        y0, t0 = r[0]['Deflection (in)'], r[0]['Slope (rad)']
        mmax = max(abs(q['Moment (in-lb)']) for q in r)
        m_exact = abs(f.max_moment()[0])
        ym = max(abs(q['Deflection (in)']) for q in base)
        sup = max(abs(q['Deflection (in)'] - gamma * p['Deflection (in)']) for q, p in zip(r, base)) / ym
        devs = [abs(y0 / f.y(0.0) - 1), abs(t0 / f.slope(0.0) - 1), abs(mmax / m_exact - 1)]
        worst = max(worst, *devs)
        # A linear problem: gamma times the loads, gamma times the response, to the printed digits.
        bound(failed, f'LRFD, superposition at {gamma:.1f}', sup, 1e-6)
        out.append([f'{gamma:.1f}', g(y0, 6), g(f.y(0.0), 6), e(devs[0]), e(devs[1]), g(mmax, 6), g(m_exact, 6),
                    e(devs[2]), e(sup)])
    return out, worst, n


def stiffness(host, failed):
    """K22, K23, K32, K33 of a 60 ft pile in kES = 1000 pci against the finite
    beam's flexibility inverted; at 100 and 400 increments, and the Richardson
    extrapolation of the two (error of order h^2)."""
    k, L_ft = 1000.0 * B, 60.0
    exact = bef.head_stiffness(EI, k, L_ft * 12)
    got = {}
    for n in (100, 400):
        run = host.run(f'study_k{n}', deck(['Pile-head stiffness matrix'], [(1, 1.0e4, 1.0e5, 0.0)],
                                           elastic_section(L_ft, E, B, A, I), subgrade(70.0, 1000.0),
                                           increments=n, kmatrix=True))
        got[n] = report_stiffness(run.report())
    rows, worst = [], 0.0
    for key in ('K22', 'K23', 'K32', 'K33'):
        a, b = got[100][key], got[400][key]
        ext = b + (b - a) / 15.0
        d = [abs(a / exact[key] - 1), abs(b / exact[key] - 1), abs(ext / exact[key] - 1)]
        worst = max(worst, d[1])
        bound(failed, f'{key} at 400 increments', d[1], (bef.beta(EI, k) * L_ft * 12 / 400) ** 2)
        bound(failed, f'{key} extrapolated', d[2], 1e-5)
        rows.append([key, g(exact[key], 8), g(a, 8), e(d[0]), g(b, 8), e(d[1]), e(d[2])])
    return rows, worst, bef.beta(EI, k) * L_ft * 12


def report_stiffness(text):
    """The first trial's K values of the report's two stiffness tables."""
    lines = text.splitlines()
    out = {}
    for i, line in enumerate(lines):
        for a, b in (('K22', 'K32'), ('K23', 'K33')):
            if line.split()[-2:] == [a, b]:
                row = next(x for x in lines[i + 1:] if x.strip() and x.strip()[0].isdigit())
                vals = [float(v) for v in row.split()]
                out[a], out[b] = vals[3], vals[4]
    return out


def embedment(host, folder, failed):
    """The head deflection, largest moment and shear of the 40 ft pile and its
    19 shorter trials (1 - 0.05 i of the length) against the finite beam."""
    k, L_ft, V, M, n = 1000.0 * B, 40.0, 1.0e4, 5.0e5, 200
    run = host.run('study_length', deck(['Head deflection against embedment length'], [(1, V, M, 0.0, True)],
                                        elastic_section(L_ft, E, B, A, I), subgrade(50.0, 1000.0), increments=n))
    rows = run.table('_length')
    beta = bef.beta(EI, k)
    table, worst, pts = [], 0.0, []
    for r in rows:
        L = r['Pile length (in)']
        f = bef.Pile(EI, k, L, 1, V, M)
        y, mm, vv = f.y(0.0), abs(f.max_moment()[0]), abs(f.max_shear()[0])
        d = [abs(r['Head deflection (in)'] / y - 1), abs(abs(r['Largest moment (in-lb)']) / mm - 1),
             abs(abs(r['Largest shear (lb)']) / vv - 1)]
        worst = max(worst, *d)
        # (beta h)^2, and the (h/L)^2 of a short pile that moves nearly as a rigid body.
        for q, v in (('head deflection', d[0]), ('largest moment', d[1])):
            bound(failed, f'embedment trial {int(r["Trial"])}, {q}', v, (beta * L / n) ** 2 + 4 / n ** 2)
        pts.append((L, r['Head deflection (in)'], y))
        table.append([str(int(r['Trial'])), g(L / 12, 5), f'{beta * L:.3f}', g(r['Head deflection (in)'], 6),
                      g(y, 6), *(e(v) for v in d)])
    fig, ax = plt.subplots(figsize=(5.6, 3.6))
    Ls = [min(p[0] for p in pts) + (max(p[0] for p in pts) - min(p[0] for p in pts)) * i / 200 for i in range(201)]
    ax.plot([L / 12 for L in Ls], [bef.Pile(EI, k, L, 1, V, M).y(0.0) for L in Ls], **ORACLE_STYLE)
    ax.plot([p[0] / 12 for p in pts], [p[1] for p in pts], **ENGINE_STYLE)
    ax.set_xlabel('embedded length (ft)')
    ax.set_ylabel('head deflection (in)')
    ax.legend(fontsize=8)
    return table, worst, n, save(fig, folder, 'study_embedment')


LAYOUT_EXAMPLES = ['drilled_shaft_layered_soil', 'micropile_cased_over_bond_length']
FT, KN = 0.3048, 4.4482216152605e-3     # m per ft; kN per lb


def layouts(host):
    """Each example as its .inp, its .yaml and the .json that drovi convert
    writes from the YAML: every CSV table of the three runs byte for byte."""
    rows = []
    for name in LAYOUT_EXAMPLES:
        src = os.path.join(ROOT, 'examples', name)
        shutil.copy(src + '.yaml', os.path.join(host.work, f'lay_{name}_y.yaml'))
        subprocess.run([host.drovi, 'convert', '--force', os.path.join(host.work, f'lay_{name}_y.yaml'), '-o',
                        os.path.join(host.work, f'lay_{name}_j.json')], check=True, capture_output=True)
        with open(src + '.inp') as f:
            host.run(f'lay_{name}_i', f.read())
        for stem, ext in ((f'lay_{name}_y', '.yaml'), (f'lay_{name}_j', '.json')):
            with open(os.path.join(host.work, stem + ext)) as f:
                host.run(stem, f.read(), ext=ext)
        tables = sorted(f[len(f'lay_{name}_i'):] for f in os.listdir(host.work)
                        if f.startswith(f'lay_{name}_i') and f.endswith('.csv'))
        at = lambda stem, t: os.path.join(host.work, f'lay_{name}{stem}{t}')
        same = all(filecmp.cmp(at('_i', t), at(x, t), shallow=False) for t in tables for x in ('_y', '_j'))
        rows.append([f'`{name}`', ', '.join(f'`STEM{t}`' for t in tables), 'identical' if same else 'DIFFERENT'])
    return rows, 0.0 if all(r[2] == 'identical' for r in rows) else 1.0


def units(host):
    """The micropile example in US customary units and its SI twin: the answers
    of every load case, the SI ones converted back exactly."""
    runs = []
    for name in ('micropile_cased_over_bond_length', 'micropile_cased_over_bond_length_si'):
        with open(os.path.join(ROOT, 'examples', name + '.inp')) as f:
            runs.append(host.run(f'units_{name}', f.read()).table('_summary'))
    M_IN = 0.0254
    cols = [('Head deflection', 'in', 'm', M_IN), ('Head rotation', 'rad', 'rad', 1.0),
            ('Largest moment', 'in-lb', 'kN-m', KN * M_IN), ('Largest shear', 'lb', 'kN', KN),
            ('Moment/capacity', '-', '-', 1.0)]
    # Relative to the largest of the column over the load cases (a held head's
    # rotation is zero but for rounding).
    scale = {label: max(abs(r[f'{label} ({u})']) for r in runs[0]) for label, u, _, _ in cols}
    rows, worst = [], 0.0
    for us, si in zip(*runs):
        devs = [abs(si[f'{label} ({s})'] / f - us[f'{label} ({u})']) / scale[label] for label, u, s, f in cols]
        worst = max(worst, *devs)
        rows.append([str(int(us['Load case'])), g(us['Head deflection (in)'], 6), g(si['Head deflection (m)'], 6),
                     *(e(d) for d in devs)])
    return rows, worst


def page(host, folder):
    failed = []
    lr, w_lr, n_lr = lrfd(host, failed)
    ks, w_k, bl = stiffness(host, failed)
    emb, w_emb, n_emb, fig = embedment(host, folder, failed)
    lay, w_lay = layouts(host)
    un, w_un = units(host)
    text = f"""# Studies: LRFD, pile-head stiffness, embedment length, layouts and units

Each study runs an elastic 24 × 0.5 in steel pipe (EI = {g(EI, 6)} lb-in²) in an elastic subgrade, a linear
problem with the closed forms of a beam on an elastic foundation (Hetényi 1946; oracle
`tests/oracles/beam_on_elastic_foundation.py`). Deviations are relative; the discretization error of the
central differences is of order (β h)².

## LRFD combinations

A dead load of V = 10 kips at the head and a uniform 10 lb/in over the 50 ft pile (kES = 50 pci), in two
combinations of factor 1.0 and 1.6 ({n_lr} increments). The linear problem answers γ times the loads with γ
times the response (`tests/oracles/lrfd_combinations.py`: the closed form with V = γ 10 kips, q = γ 10 lb/in).
"superposition" is the largest |y(γ) − γ y(1.0)| over the nodes, divided by the largest |y(1.0)|.

{md_table(['γ', 'y0 engine (in)', 'y0 closed form', 'deviation', 'θ0 deviation', 'Mmax engine (in-lb)',
           'Mmax closed form', 'deviation', 'superposition'], lr)}
## Pile-head stiffness matrix

The engine's trials of a head held in slope (K22 = V/y, K32 = M/y) and in deflection (K23 = V/θ, K33 = M/θ),
printed in the report, against the inverse of the finite beam's flexibility ([V, −M] = K [y0, θ0]); a 60 ft
pile in kES = 1000 pci (β L = {bl:.2f}). Richardson's extrapolation of the 100 and 400 increment values,
K400 + (K400 − K100)/15, removes the (β h)² term. The manual's test fails when a term at 400 increments
deviates by more than its (β h)² or an extrapolated one by more than 1e-5.

{md_table(['term', 'closed form', '100 increments', 'deviation', '400 increments', 'deviation',
           'extrapolated deviation'], ks)}
## Head deflection against embedment length

A 40 ft pile in kES = 1000 pci under V = 10 kips and M = 500 kip-in, and the study's 19 shorter trials
(lengths 1 − 0.05 i of the pile's, {n_emb} increments each) against the finite beam of each length with a free
tip; the deviations of the head deflection, the largest moment and the largest shear. The manual's test
fails when the deflection or the moment deviates by more than (β h)² + 4/n²: the second term is the
(h/L)² error of a short pile that moves nearly as a rigid body, which sets the floor of the short trials.

{md_table(['trial', 'length (ft)', 'β L', 'y0 engine (in)', 'y0 closed form', 'y0 deviation',
           'Mmax deviation', 'Vmax deviation'], emb)}
![embedment]({fig})

## The same problem in three input layouts and two unit systems

Two bundled examples run from their current-format input, from their readable YAML and from the JSON that
`drovi convert` writes from the YAML; every CSV table the three runs write is compared byte for byte.

{md_table(['example', 'tables', 'the three layouts'], lay)}
The cased micropile example and its SI twin (every value converted exactly): the answers of each load case,
the SI values converted back against the US customary ones, relative to the largest value of the quantity
over the load cases. Both carry eight significant digits.

{md_table(['load case', 'y0 USCS (in)', 'y0 SI (m)', 'head deflection', 'head rotation', 'largest moment',
           'largest shear', 'moment/capacity'], un)}
"""
    parts = [(w_lr, 'LRFD'), (w_k, 'stiffness matrix at 400 increments'), (w_emb, 'embedment study'),
             (w_lay, 'input layouts'), (w_un, 'micropile example, SI against US customary units')]
    return text, max(parts), failed
