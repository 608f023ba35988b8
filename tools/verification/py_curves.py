"""The p-y criteria: the engine's printed curves at three depths against the
oracle's curve of the same node (tests/oracles), one section per criterion."""

import re

from common import ENGINE_STYLE, e, g, md_table, plt, save

import pile_in_other_soils as other
import pile_in_stiff_rock as srk
import sand_curves as sand
import user_curves as user

ROUNDING = 1e-7
COLOURS = ['#1f5fa8', '#2e8b57', '#8e44ad']


def with_printed_depths(deck, depths):
    """The oracle case's input with p-y curves printed at the depths (ft or m)."""
    block = ['DEPTHS OF PRINTED P-Y CURVES', str(len(depths))] + [f'{i} {d!r}' for i, d in enumerate(depths, 1)]
    head, tail = deck.rsplit('END', 1)
    return head.replace('PrintPYCurves NO', 'PrintPYCurves YES') + '\n'.join(block) + '\nEND' + tail


# ------------------------------------------------------------------ the cases
# Each case: the input text, the depths, the unit labels and p(x, y) of the
# oracle at internal depth x (in or m) and deflection y >= 0.

def stiff_rock_case(name, depths):
    case = srk.CASES[name]
    layer = srk.Layer(case)
    ei, b = srk.section_props(case)
    return dict(deck=with_printed_depths(srk.input_text(name), depths), depths=depths, si=case['units'] == 'SI',
                p=lambda x, y: srk.node_curve(case, layer, x, b, ei).p(y))


def other_soil_case(name, depths):
    case = other.CASES[name]()
    return dict(deck=with_printed_depths(case.deck, depths), depths=depths, si=case.units == other.SI,
                p=lambda x, y: case.es_of(x, y) * y if y > 0 else 0.0)


def soft_clay_cyclic_case(depths):
    """The soft-clay case under cyclic loading: Matlock's (1970) cyclic curve,
    written out here over the static oracle's pu, y50 and initial line, with
    the engine's two stated departures (the plateau the curve reaches at 3 y50,
    zr at least 2.5 b)."""
    s = other.soft_clay_params()
    b, c, gamma = s['b'], s['c_psf'] / 144, s['g_pcf'] / 1728
    deck = other.soft_clay_case().deck.replace('Loading STATIC     0', 'Loading CYCLIC   100')
    zr = max(2.5 * b, 6 * c * b / (gamma * b + 0.5 * c))
    plateau = 0.5 * 3 ** (1 / 3)          # published: 0.72

    def p(x, y):
        sc = user.soft_clay_static(c, gamma, s['e50'], b, x)
        pu, y50 = sc['pu'], sc['y50']
        if y <= 3 * y50:
            return sc['p'](y)
        if x >= zr:
            return plateau * pu
        return plateau * pu * (1 - (1 - x / zr) * min(y / y50 - 3, 12) / 12)
    return dict(deck=with_printed_depths(deck, depths), depths=depths, si=False, p=p)


def sand_case(model, cyclic, depths):
    # 24 in pipe, 60 ft, sand 0-80 ft of 60 pcf, phi 35 deg, k 100 pci; V = 30 kips.
    phi, g_pcf, k = 35.0, 60.0, 100.0
    soil = f'1\n{5 if model == "reese" else 6} 0.0 80.0\n{g_pcf!r} {phi!r} {k!r}\n{g_pcf!r} {phi!r} {k!r}'
    loading = 'Loading CYCLIC   100' if cyclic else 'Loading STATIC     0'
    deck = other.deck([f'Elastic 24 in pipe pile in {model} sand', 'Sand oracle case'], other.USCS, loading,
                      1.0e-8, 100.0, other.elastic_section(60.0, 29.0e6, 24.0, 36.91, 2549.35), soil,
                      30000.0, 0.0)
    f = sand.reese if model == 'reese' else sand.api
    return dict(deck=with_printed_depths(deck, depths), depths=depths, si=False,
                p=lambda x, y: f(phi, g_pcf / 1728, 24.0, k, x, cyclic)['p'](y))


def subgrade_case(depths):
    # 24 in pipe, 60 ft, elastic subgrade 0-80 ft with kES 200 -> 600 pci: p = kES b y.
    soil = '1\n13 0.0 80.0\n60.0 200.0\n60.0 600.0'
    deck = other.deck(['Elastic 24 in pipe pile in an elastic subgrade', 'Subgrade closed-form case'], other.USCS,
                      'Loading STATIC     0', 1.0e-8, 100.0,
                      other.elastic_section(60.0, 29.0e6, 24.0, 36.91, 2549.35), soil, 30000.0, 0.0)
    return dict(deck=with_printed_depths(deck, depths), depths=depths, si=False,
                p=lambda x, y: (200.0 + 400.0 * x / 960.0) * 24.0 * y)


CLAY_FT, ROCK_FT = [3.0, 12.0, 30.0], [2.0, 8.0, 20.0]

CRITERIA = [
    dict(title='Soft clay (Matlock 1970), static', key='soft_clay',
         source='Matlock (1970), "Correlations for design of laterally loaded piles in soft clay", OTC 1204, '
                'equations for pu and the cubic-root curve.',
         math=['pu = min(3 + γ\'z/c + J z/b, 9) c b,  J = 0.5',
               'y50 = 2.5 ε50 b',
               'p = 0.5 pu (y/y50)^(1/3) for y ≤ 8 y50;  p = pu beyond'],
         oracle='tests/oracles/user_curves.py (soft_clay_static), the case of pile_in_other_soils.py',
         cases=[('48 in shaft, c = 1000 psf', lambda: other_soil_case('soft_clay_uscs', [3.0, 12.0, 24.0]))]),
    dict(title='Soft clay (Matlock 1970), cyclic', key='soft_clay_cyclic',
         source='Matlock (1970), OTC 1204, the curve for cyclic loading.',
         math=['the static curve to 3 y50;  zr = 6 c b/(γ\' b + J c)',
               'z ≥ zr: p = 0.72 pu beyond 3 y50',
               'z < zr: p falls linearly from 0.72 pu at 3 y50 to 0.72 pu z/zr at 15 y50, then constant',
               'the engine: 0.5 × 3^(1/3) pu = 0.72112 pu for 0.72 pu, and zr at least 2.5 b (see the departures)'],
         oracle='tools/verification/py_curves.py (soft_clay_cyclic_case), over the static curve of user_curves.py',
         cases=[('48 in shaft, c = 1000 psf, 100 cycles', lambda: soft_clay_cyclic_case([3.0, 12.0, 24.0]))]),
    dict(title='Reese sand (Reese, Cox and Koop 1974)', key='reese_sand',
         source='Reese, Cox and Koop (1974), "Analysis of laterally loaded piles in sand", OTC 2080: wedge and '
                'flow resistances, the A and B factors of their figures, the four-segment curve.',
         math=['pst = γ z [K0 z tanφ sinβ/(tan(β−φ) cosα) + tanβ/tan(β−φ) (b + z tanβ tanα) '
               '+ K0 z tanβ (tanφ sinβ − tanα) − Ka b]',
               'psd = Ka b γ z (tan⁸β − 1) + K0 b γ z tanφ tan⁴β;  ps = min(pst, psd)',
               'K0 = 0.4,  Ka = tan²(45° − φ/2),  α = φ/2,  β = 45° + φ/2',
               'pu = A ps at yu = 3b/80;  pm = B ps at ym = b/60',
               'p = k z y, then C y^(1/n) (n = pm/(m ym), m = (pu − pm)/(yu − ym)), the line to (yu, pu), then pu'],
         oracle='tests/oracles/sand_curves.py (reese)',
         cases=[('static', lambda: sand_case('reese', False, CLAY_FT)),
                ('cyclic', lambda: sand_case('reese', True, CLAY_FT))]),
    dict(title='API sand (API RP 2A)', key='api_sand',
         source='American Petroleum Institute, RP 2A-WSD (21st edition, 2000), 6.8.6 (pu from C1, C2, C3) and '
                '6.8.7 (the hyperbolic tangent curve).',
         math=['pu = min((C1 z + C2 b) γ z, C3 b γ z),  C1, C2, C3 functions of φ',
               'A = max(3 − 0.8 z/b, 0.9) static;  A = 0.9 cyclic',
               'p = A pu tanh(k z y / (A pu))'],
         oracle='tests/oracles/sand_curves.py (api)',
         cases=[('static', lambda: sand_case('api', False, CLAY_FT)),
                ('cyclic', lambda: sand_case('api', True, CLAY_FT))]),
    dict(title='Stiff clay with free water (Reese, Cox and Koop 1975)', key='stiff_clay_free_water',
         source='Reese, Cox and Koop (1975), "Field testing and analysis of laterally loaded piles in stiff clay", '
                'OTC 2312: pct, pcd, the As and Ac factors, the static and cyclic curves.',
         math=['pct = 2 ca b + γ\' b z + 2.83 ca z;  pcd = 11 c b;  pc = min(pct, pcd);  y50 = ε50 b',
               'As, Ac: cubic fits of the paper\'s curves against z/b, at most 0.6 and 0.3',
               'static: p = 0.5 pc (y/y50)^0.5 to As y50, less 0.055 pc ((y − As y50)/(As y50))^1.25 to 6 As y50, '
               'then falling at 0.0625 pc/y50 to 18 As y50, then constant; never above k z y',
               'cyclic: yp = 4.1 As y50; p = Ac pc (1 − |(y − 0.45 yp)/(0.45 yp)|^2.5) to 0.6 yp, '
               'falling at 0.085 pc/y50 to 1.8 yp, then constant'],
         oracle='tests/oracles/soil_stiff_rock/stiff_clay_curves.py (free_water)',
         cases=[('static', lambda: stiff_rock_case('bw_static', CLAY_FT)),
                ('cyclic, 100 cycles', lambda: stiff_rock_case('bw_cyclic', CLAY_FT)),
                ('static, SI', lambda: stiff_rock_case('bw_static_si', [0.9144, 3.6576, 9.144]))]),
    dict(title='Stiff clay without free water (Welch and Reese 1972)', key='stiff_clay_no_free_water',
         source='Welch and Reese (1972), Research Report 89-10, Center for Highway Research, University of Texas; '
                'Reese and Welch (1975), J. Geotech. Eng. Div. 101(GT7).',
         math=['pu = min((3 + γ\'z/c + 0.5 z/b) c b, 9 c b);  y50 = 2.5 ε50 b',
               'static: p = 0.5 pu (y/y50)^(1/4), pu beyond 16 y50',
               'cyclic: yc = ys + 9.6 (p/pu)^4 y50 log N = ys (1 + 0.6 log N) at each p'],
         oracle='tests/oracles/soil_stiff_rock/stiff_clay_curves.py (no_free_water)',
         cases=[('static', lambda: stiff_rock_case('aw_static', CLAY_FT)),
                ('cyclic, 100 cycles', lambda: stiff_rock_case('aw_cyclic', CLAY_FT))]),
    dict(title='Stiff clay without free water, with an initial line k z y', key='stiff_clay_with_k',
         source='The curve of Welch and Reese (1972) capped by the initial straight line p = k z y of the stiff '
                'clay criteria (Reese, Cox and Koop 1975).',
         math=['p = min(k z y, p of the curve without free water)'],
         oracle='tests/oracles/soil_stiff_rock/stiff_clay_curves.py (no_free_water_with_k)',
         cases=[('static', lambda: stiff_rock_case('ak_static', CLAY_FT)),
                ('cyclic, 100 cycles', lambda: stiff_rock_case('ak_cyclic', CLAY_FT))]),
    dict(title='Weak rock (Reese 1997)', key='weak_rock',
         source='Reese (1997), "Analysis of laterally loaded piles in weak rock", J. Geotech. Geoenv. Eng. 123(11), '
                'the strength, the initial modulus and the three-part curve.',
         math=['αr = 1 − RQD/150;  pur = αr qu b (1 + 1.4 xr/b) for xr ≤ 3b, 5.2 αr qu b below',
               'Kir = Eir (100 + 400 xr/(3b)) for xr ≤ 3b, 500 Eir below;  yrm = krm b',
               'p = Kir y to yA = (pur/(2 yrm^0.25 Kir))^1.333;  p = (pur/2)(y/yrm)^0.25 to 16 yrm;  pur beyond'],
         oracle='tests/oracles/soil_stiff_rock/rock_curves.py (weak_rock)',
         cases=[('36 in shaft', lambda: stiff_rock_case('weak_rock', ROCK_FT)),
                ('36 in shaft, SI', lambda: stiff_rock_case('weak_rock_si', [0.6096, 2.4384, 6.096]))]),
    dict(title='Strong (vuggy) limestone', key='vuggy_limestone',
         source='Reese and Nyman (1978), field tests of drilled shafts in vuggy limestone (Islamorada, Florida); '
                'the trilinear curve as given in Reese and Van Impe (2001), "Single piles and pile groups under '
                'lateral loading".',
         math=['c = qu/2;  p = 2000 c y to y1 = 0.0004 b;  p = 0.8 c b + 100 c (y − y1) to y2 (p = b c)',
               'beyond y2 (brittle failure): the residual 0.5 γ\' b z'],
         oracle='tests/oracles/soil_stiff_rock/rock_curves.py (vuggy_limestone)',
         cases=[('36 in shaft', lambda: stiff_rock_case('vuggy_limestone', ROCK_FT))]),
    dict(title='Massive rock (Liang, Yang and Nusairat 2009)', key='massive_rock',
         source='Liang, Yang and Nusairat (2009), "Hyperbolic p-y criterion for rock", J. Geotech. Geoenv. Eng. '
                '135(1): hyperbola, Hoek-Brown strength, wedge and flow resistances.',
         math=['p = y / (1/Ki + y/pu)',
               'Ki = Em (b/1 ft) e^(−2ν) (EI/(Em b⁴))^0.284',
               'pu = min(wedge, flow) with φ and c the tangent of the Hoek-Brown envelope at σv = γ\' z',
               'generalised Hoek-Brown (Hoek, Carranza-Torres and Corkum 2002), D = 0; mi = 6, GSI = 42 and',
               '    ν = 0.4 fixed by the engine, as the oracle takes them'],
         oracle='tests/oracles/soil_stiff_rock/rock_curves.py (massive_rock)',
         cases=[('36 in shaft', lambda: stiff_rock_case('massive_rock', ROCK_FT))]),
    dict(title='Piedmont residual soil (Simpson and Brown 2003)', key='piedmont',
         source='Simpson and Brown (2003), "Development of p-y curves for Piedmont residual soils", '
                'a research report to the Georgia Department of Transportation; Ei from the field tests.',
         math=['Ei = 22 N60 (SPT) psi;  y1 = 0.001 b, yw = 0.0375 b',
               'p = Ei b y to y1;  p = Ei b y (1 − 0.23 ln(1000 y/b)) to yw;  p = 0.16648 Ei b yw beyond '
               '(b y over a reference length of 1 in)'],
         oracle='tests/oracles/piedmont_curves.py',
         cases=[('36 in shaft, SPT', lambda: other_soil_case('piedmont_uscs', CLAY_FT)),
                ('36 in shaft, SPT, SI', lambda: other_soil_case('piedmont_si', [0.9144, 3.6576, 9.144]))]),
    dict(title='Cemented silt, c-φ soil (Ismael 1990)', key='cemented_silt',
         source='Ismael (1990), "Behavior of laterally loaded bored piles in cemented sands", J. Geotech. Eng. '
                '116(11): the sand curve whose ultimate resistance gains the clay term of the cohesion.',
         math=['pc = b c Np, Np = 3 + γ\'z/c + 0.5 z/b ≤ 9;  pu = A ps + pc at 3b/80',
               'pm = 1.5 (ps + pc) at b/60 as published; the engine takes pm = (B/A) pu (see the departures)',
               'then the four segments of the sand curve, p ≤ k z y'],
         oracle='tests/oracles/cemented_silt_curves.py',
         cases=[('24 in pipe', lambda: other_soil_case('cemented_silt_uscs', CLAY_FT))]),
    dict(title='Loess (Johnson et al. 2006)', key='loess',
         source='Johnson, Parsons, Dapp and Brown (2006), "Soil characterization and p-y curve development for '
                'loess", a research report to the Kansas Department of Transportation.',
         math=['pu = b 0.409 qc / (1 + 0.24 ln N)',
               'near the surface qc × (0.5 + z/(4b)) for z < 2b, z below the ground: the engine\'s continuous form',
               '    of the published qc (s/(2b) + 0.5), s from the pile head (see the departures)',
               'p = (pu/yref) y / (1 + (y/yref)(1 + 0.1 e^(−y/yref))),  yref = 0.117 in'],
         oracle='tests/oracles/loess_curves.py',
         cases=[('24 in pipe, ground 2 ft below the head', lambda: other_soil_case('loess_uscs', [4.0, 12.0, 30.0]))]),
    dict(title='Liquefied sand (Rollins et al. 2005)', key='liquefied_sand',
         source='Rollins, Gerber, Lane and Ashford (2005), "Lateral resistance of a full-scale pile group in '
                'liquefied sand", J. Geotech. Geoenv. Eng. 131(1): the fitted power law of the full-scale tests.',
         math=['p = Pd A (B y)^C ≤ 15 kN/m (y in mm, p in kN/m)',
               'A = 3×10⁻⁷ a^6.05, B = 2.80 a^0.11, C = 2.85 a^−0.41',
               'a = z + 1 in the paper (z in m); as implemented a = 1 + 0.1 γ\' z (γ\' in kN/m³),',
               '    the same at γ\' = 10 kN/m³',
               'Pd = 3.81 ln b + 5.6 (b in m)'],
         oracle='tests/oracles/liquefied_sand_curves.py',
         cases=[('0.6 m pipe, SI', lambda: other_soil_case('liquefied_sand_si', [1.0, 4.0, 10.0])),
                ('0.6 m pipe, US customary', lambda: other_soil_case('liquefied_sand_uscs', CLAY_FT))]),
    dict(title='User-input p-y curves', key='user_py',
         source='Straight lines between the user\'s points, interpolated in depth between the curves at the top '
                'and the bottom of the layer.',
         math=['p(x, y) = (1 − w) p_top(y) + w p_bottom(y),  w = (x − top)/(bottom − top)'],
         oracle='tests/oracles/user_curves.py (the points copy the printed soft-clay curves)',
         cases=[('48 in shaft', lambda: other_soil_case('user_py_uscs', [3.0, 12.0, 24.0]))]),
    dict(title='Elastic subgrade', key='elastic_subgrade',
         source='The Winkler spring: p = kES b y, kES linear through the layer.',
         math=['p = kES(x) b y'],
         oracle='the closed form (kES 200 to 600 pci over 0 to 80 ft, b = 24 in)',
         cases=[('24 in pipe', lambda: subgrade_case(CLAY_FT))]),
]


def oracle_text(text):
    """The oracle's file as code, the words after it as text."""
    path, _, rest = text.partition(' ')
    return f'`{path}` {rest}'.rstrip() if path.startswith(('tests/', 'tools/')) else text


def short(title):
    """The criterion's title without its source: 'Soft clay, static'."""
    return re.sub(r' \([^()]*\d{4}\)', '', title)


def compare(host, key, label, case):
    run = host.run(f'py_{key}_{len(label)}', case['deck'])
    rows = run.table('_py')
    lu, pu = ('m', 'kN/m') if case['si'] else ('in', 'lb/in')
    curves = {}
    for r in rows:
        curves.setdefault(r['Curve'], []).append((r[f'Depth ({lu})'], r[f'y ({lu})'], r[f'p ({pu})']))
    out = []
    for pts in curves.values():
        x = pts[0][0]
        eng = [(y, p) for _, y, p in pts]
        # A printed deflection carries eight digits: the oracle is read at it and
        # a rounding step either side, so a point on a step of the curve compares
        # with the nearer side (and is counted).
        ora = [[case['p'](x, y * f) for f in (1 - ROUNDING, 1.0, 1 + ROUNDING)] for y, _ in eng]
        top = max(abs(v) for o in ora for v in o) or 1.0
        worst = max(min(abs(p - v) for v in o) for (_, p), o in zip(eng, ora)) / top
        steps = sum(max(o) - min(o) > 1e-5 * top for o in ora)
        out.append(dict(x=x, eng=eng, top=top, worst=worst, steps=steps, p=lambda y, x=x: case['p'](x, y)))
    return out, lu, pu


def chart(folder, name, title, curves, lu, pu):
    fig, ax = plt.subplots()
    # A curve's last printed point far beyond its others (the plateau) would
    # squash every curve: the chart then ends past that curve's second-last point.
    def extent(c):
        ys = sorted(y for y, _ in c['eng'])
        return 1.5 * ys[-2] if len(ys) > 2 and ys[-1] > 4 * ys[-2] else ys[-1]
    xmax = max(extent(c) for c in curves)
    last = max(y for c in curves for y, _ in c['eng'])
    for c, colour in zip(curves, COLOURS):
        pts = [(y, p) for y, p in c['eng'] if y <= xmax]
        line = sorted([xmax * i / 200 for i in range(201)] + [y for y, _ in pts])
        ax.plot(line, [c['p'](y) for y in line], color=colour, linewidth=1.0)
        st = dict(ENGINE_STYLE, color=colour, label=f'depth {g(c["x"], 5)} {lu}')
        ax.plot([y for y, _ in pts], [p for _, p in pts], **st)
    ax.set_xlim(0, xmax)
    ax.set_xlabel(f'y ({lu})' + (', last printed points beyond the chart' if xmax < last else ''))
    ax.set_ylabel(f'p ({pu})')
    ax.set_title(title + ': engine (points), oracle (lines)', fontsize=9)
    ax.legend(fontsize=8)
    return save(fig, folder, name)


def page(host, folder):
    """Writes py-criteria.md; returns (family, worst, where) for the index."""
    text = ['# p-y criteria\n',
            'Each criterion runs an elastic pile in one layer of the soil through the host, with p-y curves printed '
            'at three depths. The oracle evaluates its own curve of the same node (the properties at the depth as '
            'the engine interpolates them) at the engine\'s printed deflections. The deviation is the largest '
            '|p(engine) − p(oracle)| over the printed points of a curve, divided by the largest p of the oracle\'s '
            'curve; the printed numbers carry eight significant digits and the curves are evaluated in single '
            'precision, so deviations up to about 1e-6 are rounding. Where the published curve steps at a branch '
            'boundary (weak rock at yA, whose exponent 1.333 stands for 4/3; the static stiff clay with free water '
            'at 6 As y50, where the fit steps from 0.41122 pc to 0.411 pc; the cyclic one at 0.6 yp, where the '
            'parabola\'s 0.93585 Ac pc steps to the published 0.936 Ac pc; Piedmont soil at yw, where the published '
            'constant 0.16648 lies 0.047 % above the curve; vuggy limestone at its brittle failure) a printed point '
            'on the boundary may take either side: '
            'the oracle is read at the printed deflection and one rounding step (1e-7) either side, the point '
            'compares with the nearest, and it is counted under "points on a step".\n',
            '| criterion | case | depths | largest deviation |', '|---|---|---|---|']
    sections, worst_all = [], (0.0, '')
    for crit in CRITERIA:
        body = [f'## {crit["title"]}\n', f'Source: {crit["source"]}\n', '```'] + crit['math'] + ['```\n',
                f'Oracle: {oracle_text(crit["oracle"])}.\n']
        rows = []
        for i, (label, make) in enumerate(crit['cases']):
            case = make()
            curves, lu, pu = compare(host, crit['key'], label, case)
            fig = chart(folder, f'py_{crit["key"]}_{i + 1}', f'{short(crit["title"])}, {label}', curves, lu, pu)
            body.append(f'![{crit["title"]}, {label}]({fig})\n')
            for c in curves:
                rows.append([label, f'{g(c["x"], 6)} {lu}', g(c['top'], 6) + f' {pu}', e(c['worst']),
                             str(c['steps'])])
            w = max(c['worst'] for c in curves)
            text.append(f'| {crit["title"]} | {label} | {", ".join(g(c["x"], 5) for c in curves)} {lu} | {e(w)} |')
            if w >= worst_all[0]:
                worst_all = (w, f'{crit["title"]}, {label}')
        body.append(md_table(['case', 'depth', 'largest p of the oracle', 'largest deviation',
                              'points on a step'], rows))
        sections.append('\n'.join(body))
    text.append('')
    text += sections
    return '\n'.join(text), worst_all
