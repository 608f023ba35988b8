"""Sections: the engine's moment-curvature curves of each section kind against
the fibre oracle at the engine's curvatures, nominal capacities against hand
computation, and one section in SI against US customary units."""
import math
import re

import yaml

from common import ENGINE_STYLE, ORACLE_STYLE, bound, e, g, md_table, plt, save

import micropile_fibre as mf
import section_fibre as sf

STRIPS = 1000


def options():
    return dict(analysis='section_capacity_only', max_iterations=500, max_deflection=10, tolerance=1e-05,
                increments=100, print_increment=4)


def rc_concrete(s, per_ksi):
    return dict(compressive_strength=s.fc * per_ksi, aggregate_size=0.75)


def circle_rebar(s, per_ksi, cover, scale=1.0):
    d, a = s.bars[0][0], s.bars[0][1]
    return dict(layout='circle', yield_stress=s.fy * per_ksi, elastic_modulus=s.Es * per_ksi,
                bar_positions=len(s.bars), bar_diameter=d * scale, bar_area=a * scale ** 2, cover=cover * scale)


def shaft_input(s):
    """A drilled shaft, cased or with a core, from the oracle's section (its bars on
    a circle 3 in clear of the outside; a cased shaft's cover is taken from the casing's inside)."""
    si = s.units == 'SI'
    per_ksi, mm = (1.0, 1000.0) if si else (1000.0, 1.0)
    kind = {'DrilledShaft': 'drilled_shaft', 'DrilledShaftWithCasing': 'drilled_shaft_with_casing',
            'DrilledShaftWithCasingAndCore': 'drilled_shaft_with_casing_and_core'}[s.kind]
    if s.Dc and not s.core_filled:
        kind = 'drilled_shaft_with_casing_and_void_core'
    cover = (s.D - s.bars[0][0]) / 2 - math.hypot(*s.bars[0][2:]) - s.t
    sec = dict(type=kind, length=30, diameter=s.D * mm)
    if s.t:
        sec.update(casing_thickness=s.t * mm, casing_yield=s.steel_fy * per_ksi, casing_modulus=s.steel_E * per_ksi)
    if s.Dc:
        sec.update(core_diameter=s.Dc * mm, core_thickness=s.tc * mm, core_yield=s.core_fy * per_ksi,
                   core_modulus=s.core_E * per_ksi)
    sec.update(concrete=rc_concrete(s, per_ksi), rebar=circle_rebar(s, per_ksi, cover, mm))
    return sec


def rectangular_input(s):
    bars = [dict(diameter=d, area=a, x=x, y=y) for d, a, x, y in s.bars]
    return dict(type='rectangular_concrete', length=30, section_depth=s.D, width=s.W,
                concrete=rc_concrete(s, 1000.0),
                rebar=dict(layout='pattern', yield_stress=s.fy * 1000, elastic_modulus=s.Es * 1000, bars=bars))


def pipe_input(s):
    return dict(type='steel_pipe', length=30, diameter=s.D, wall_thickness=s.t, yield_stress=s.steel_fy * 1000,
                elastic_modulus=s.steel_E * 1000)


def prestressed(kind, count, cover, pattern, **dims):
    """A prestressed pile with strands of 0.5 in (grade 270, size 3) placed automatically."""
    def make(s):
        sec = dict(type=kind, length=30, **dims)
        sec.update(concrete=dict(compressive_strength=s.fc * 1000, aggregate_size=0.75),
                   strands=dict(placement='auto', grade='pci_270', size=3, count=count,
                                initial_prestress_force=s.Pi * 1000, prestress_loss=s.loss, cover=cover,
                                pattern=pattern))
        return sec
    return make


def micropile_input(mp):
    return dict(type='micropile', length=30, diameter=mp.D, casing_thickness=mp.t, casing_yield=mp.cas_fy * 1000,
                casing_modulus=mp.cas_E * 1000, bar_diameter=mp.Dc, bar_wall_thickness=mp.tc,
                bar_yield=mp.bar_fy * 1000, bar_modulus=mp.bar_E * 1000,
                concrete=dict(compressive_strength=mp.fc * 1000, aggregate_size=0.375))


MICROPILE = mf.Micropile('cased', 7.625, 0.5, 80.0, 29000.0, 2.5, 0.0, 75.0, 29000.0, 5.0, (0.0,))
# The prestressed kinds the oracle names no case for, built with its own section
# maker: 0.5 in grade 270 strands jacked to 0.70-0.75 fpu, the losses of its cases.
SOLID_CIRCLE = sf._ps('DrilledShaftWithPipeInsert', 24.0, 6.0, 1, 3, 12, 2.5, 0, 0.75, 0.10)
SQUARE_HOLLOW = sf._ps('SquarePileWithCore', 24.0, 6.0, 1, 3, 16, 3.0, 1, 0.75, 0.20, Dc=12.0)
SOLID_OCTAGON = sf._ps('CompositeShaft', 24.0, 6.0, 1, 3, 16, 2.5, 0, 0.70, 0.20, outline='octagon')
FIBRE = sf.FibreModel
C = sf.CASES

# (key, title, oracle section, input, fibre model maker, thrust fractions of the squash load)
CASES = [
    ('shaft', '36 in drilled shaft, 12 bars of 1.128 in, f\'c 4 ksi', C['shaft36_us'][0], shaft_input, FIBRE,
     (0.0, 0.3)),
    ('rectangular', '24 × 36 in rectangular pile, 10 bars', C['rect24x36_us'][0], rectangular_input, FIBRE,
     (0.0, 0.3)),
    ('cased', '36 in shaft in a 0.5 in casing', C['cased36_us'][0], shaft_input, FIBRE, (0.0, 0.3)),
    ('core', '36 in cased shaft with a 16 in concrete-filled core', C['casing_core_filled_us'][0], shaft_input,
     FIBRE, (0.0, 0.3)),
    ('void_core', '36 in cased shaft with a 16 in void core', C['casing_core_void_us'][0], shaft_input, FIBRE,
     (0.0, 0.3)),
    ('pipe', '24 × 0.5 in steel pipe, Fy 36 ksi', C['pipe24_us'][0], pipe_input, FIBRE, (0.0, 0.3)),
    ('prestressed', '18 in square prestressed pile, 12 strands', C['ps18_square_us'][0],
     prestressed('square_prestressed', 12, 3.0, 'square', width=18.0, chamfer=0.0), FIBRE, (0.0,)),
    ('chamfered', '18 in square prestressed pile, 0.75 in chamfers', C['ps18_chamfer_us'][0],
     prestressed('square_prestressed', 12, 3.0, 'square', width=18.0, chamfer=0.75), FIBRE, (0.0,)),
    ('hollow', '36 in hollow prestressed pile, 26 in void, 24 strands', C['ps36_hollow_us'][0],
     prestressed('circular_hollow_prestressed', 24, 2.25, 'circle', diameter=36.0, void_diameter=26.0), FIBRE,
     (0.0, 0.1)),
    ('octagonal', '24 in hollow octagonal prestressed pile, 12 in void, 16 strands', C['ps24_octagon_hollow_us'][0],
     prestressed('octagonal_hollow_prestressed', 16, 2.5, 'circle', diameter=24.0, void_diameter=12.0), FIBRE,
     (0.0,)),
    ('circular', '24 in circular prestressed pile, 12 strands', SOLID_CIRCLE,
     prestressed('circular_prestressed', 12, 2.5, 'circle', diameter=24.0), FIBRE, (0.0,)),
    ('square_hollow', '24 in square hollow prestressed pile, 12 in void, 16 strands', SQUARE_HOLLOW,
     prestressed('square_hollow_prestressed', 16, 3.0, 'square', width=24.0, void_diameter=12.0, chamfer=0.0),
     FIBRE, (0.0,)),
    ('octagonal_solid', '24 in octagonal prestressed pile, 16 strands', SOLID_OCTAGON,
     prestressed('octagonal_prestressed', 16, 2.5, 'circle', diameter=24.0), FIBRE, (0.0,)),
    ('micropile', '7.625 in cased micropile, 2.5 in bar', MICROPILE, micropile_input,
     lambda s, n: mf.MicropileModel(s, n, 'core'), (0.0,)),
]


def run_section(host, key, sec, thrusts, si=False):
    doc = dict(units='SI' if si else 'USCS', title=[f'Section {key}'], options=options(),
               pile=dict(sections=[sec]), axial_thrusts=list(thrusts))
    run = host.run(f'section_{key}', yaml.safe_dump(doc, sort_keys=False), ext='.yaml')
    cu, mu = ('rad/m', 'kN-m') if si else ('rad/in', 'in-lb')
    curves = {}
    for r in run.table('_sections'):
        c = curves.setdefault(int(r['Thrust level']), dict(phi=[], M=[], Mn=None))
        c['phi'].append(r[f'Curvature ({cu})'])
        c['M'].append(r[f'Moment ({mu})'])
        c['Mn'] = r[f'Nominal moment capacity ({mu})']
    return [curves[k] for k in sorted(curves)], run.report()


def page(host, folder):
    rows, mn_rows, axial_rows, worst, figs, failed = [], [], [], (0.0, ''), [], []
    for key, title, s, make, model, fracs in CASES:
        m = model(s, STRIPS)
        P0 = m.axial_capacity()
        thrusts = [f * P0 for f in fracs]
        curves, report = run_section(host, key, make(s), [P * 1000 for P in thrusts])
        axial_rows.append(axial_capacities(key, title, s, report, failed))
        fig, ax = plt.subplots(figsize=(5.6, 3.6))
        for (frac, P, c), colour in zip(zip(fracs, thrusts, curves), ('#1f5fa8', '#2e8b57')):
            pts = (mf if key == 'micropile' else sf).moment_curvature(m, P, phis=c['phi'], stop=False)
            oracle = [p.M * 1000 for p in pts]
            top = max(abs(v) for v in oracle)
            dev = max(abs(a - b) for a, b in zip(c['M'], oracle)) / top
            mn_o = sf.mn_interpolated(m, pts) * 1000
            thrust = f'{frac:g} P0' if frac else '0'
            rows.append([title, f'{thrust} = {g(P, 5)} kips' if frac else '0', str(len(c['phi'])), g(top, 6), e(dev),
                         g(c['Mn'], 7), g(mn_o, 7), e(abs(c['Mn'] / mn_o - 1))])
            worst = max(worst, (dev, f'{title}, P = {thrust}'), (abs(c['Mn'] / mn_o - 1), f'{title}, P = {thrust}, Mn'))
            ax.plot([x * 1e6 for x in c['phi']], [v / 1e6 for v in oracle],
                    **dict(ORACLE_STYLE, color=colour, label=f'fibre oracle, P = {thrust}'))
            # Every third point, hollow, so that the oracle's line shows between them.
            ax.plot([x * 1e6 for x in c['phi'][::3]], [v / 1e6 for v in c['M'][::3]],
                    **dict(ENGINE_STYLE, color=colour, markersize=3.5, markerfacecolor='none',
                           label=f'engine, P = {thrust}'))
            if frac == 0.0 and key in ('pipe', 'shaft', 'rectangular'):
                mn_rows.append(hand_capacity(key, title, s, m, c['Mn'], failed))
        ax.set_xlabel('curvature (10⁻⁶ rad/in)')
        ax.set_ylabel('moment (10⁶ in-lb)')
        ax.set_title(f'{title}: engine (every third point), fibre oracle (lines)', fontsize=9)
        ax.legend(fontsize=8)
        figs.append((title, save(fig, folder, f'section_{key}')))
    units = si_against_uscs(host)
    text = ['# Sections: moment-curvature and capacities\n',
            'The engine computes the moment-curvature curve of a section by slicing it and solving the strain '
            'plane at each curvature. The oracle `tests/oracles/section_fibre.py` is a deliberately different '
            f'model: {STRIPS} strips of exact area, bars as points with the displaced concrete removed, the '
            'neutral axis by bisection. Its material laws, as published: concrete after Hognestad (parabola to '
            'ε0 = 1.7 f\'c/Ec, Ec = 57000 √f\'c psi, a straight line to 0.85 f\'c at 0.0038), tension to the '
            'modulus of rupture 7.5 √f\'c psi (ACI 318; 4 √f\'c psi for prestressed piles), elastic-perfectly-'
            'plastic bars, casings and pipes, and the PCI Design Handbook strand curves. Micropiles: '
            '`tests/oracles/micropile_fibre.py`, the same laws on a grout body, casing and central bar.\n',
            'Thrusts are fractions of the oracle\'s squash load P0 (0.85 f\'c Ac + fy As; the PCI form for '
            'prestressed piles). The oracle is evaluated at the engine\'s own curvatures. "Largest deviation" is '
            'the largest |M(engine) − M(oracle)| over the curve divided by the largest oracle moment; Mn is the '
            'moment at a top strain of 0.003, interpolated on the curve.\n',
            md_table(['section', 'thrust', 'points', 'largest M (in-lb)', 'largest deviation', 'Mn engine (in-lb)',
                      'Mn oracle (in-lb)', 'Mn deviation'], rows)]
    text += [f'![{t}]({f})\n' for t, f in figs]
    text += ['## Nominal capacities against hand computation\n',
             'For a steel pipe the plastic moment Fy Z, Z = (D³ − (D − 2t)³)/6, bounds the moment reached at its '
             'strain limit. For a reinforced concrete shaft the Whitney stress block of ACI 318 (0.85 f\'c over '
             'β1 c, εcu = 0.003, bars by strain compatibility) gives Mn by hand; the parabolic concrete of the fibre '
             'model carries a little more compression near the neutral axis, so the engine lies between 1.0 and '
             '1.2 times it (ACI 318 uses the block for shafts and rectangles alike). The manual\'s test fails when a '
             'ratio leaves these ranges.\n',
             md_table(['section', 'hand rule', 'hand Mn (in-lb)', 'engine Mn (in-lb)', 'engine / hand'], mn_rows),
             'The axial capacities the engine prints, by hand from the section\'s areas: 0.85 f\'c Ac + Σ fy As in '
             'compression (Ac the concrete inside a casing, less the bars, the core wall and an empty core; a '
             'filled core\'s concrete counts), −Σ fy As in tension, As fpu of the strands for a prestressed pile '
             '(its compression capacity takes the PCI form, not written out here). The test fails beyond 1e-6.\n',
             md_table(['section', 'compression by hand (kips)', 'engine', 'tension by hand (kips)', 'engine'],
                      axial_rows),
             '## SI against US customary units\n',
             'The 36 in shaft given in SI (every value converted exactly) and run again: its curve in SI, '
             'converted back, against the US customary run, point by point.\n', units[0]]
    return '\n'.join(text), max(worst, units[1]), failed


PRESTRESSED = ('prestressed', 'chamfered', 'hollow', 'octagonal', 'circular', 'square_hollow', 'octagonal_solid')


def hand_axial(key, s):
    """(compression or None, tension) in kips from the section's areas."""
    ring = lambda d, t: math.pi / 4 * (d ** 2 - (d - 2 * t) ** 2)
    disc = lambda d: math.pi / 4 * d ** 2
    if key == 'micropile':                 # solid central bar
        steel = s.cas_fy * ring(s.D, s.t) + s.bar_fy * disc(s.Dc)
        return 0.85 * s.fc * (disc(s.D - 2 * s.t) - disc(s.Dc)) + steel, -steel
    if key == 'pipe':
        return s.steel_fy * ring(s.D, s.t), -s.steel_fy * ring(s.D, s.t)
    bars = sum(a for _, a, _, _ in s.bars)
    if key in PRESTRESSED:
        return None, -s.fy * bars
    concrete = s.D * s.W if key == 'rectangular' else disc(s.D - 2 * s.t)
    steel = s.fy * bars + (s.steel_fy * ring(s.D, s.t) if s.t else 0.0)
    if s.Dc:
        steel += s.core_fy * ring(s.Dc, s.tc)
        concrete -= disc(s.Dc) - (disc(s.Dc - 2 * s.tc) if s.core_filled else 0.0)
    return 0.85 * s.fc * (concrete - bars) + steel, -steel


def axial_capacities(key, title, s, report, failed):
    """The report's axial capacities against hand_axial."""
    def printed(pattern):
        m = re.search(pattern + r'.*=\s*(-?[\d.]+)\s*kips', report)
        return float(m.group(1)) if m else math.nan
    comp, tens = hand_axial(key, s)
    got_c = printed(r'Nom\. Axial Structural Capacity')
    got_t = printed(r'(?:Nominal Axial Tensile Capacity|Axial Capacity in Tension)')
    if comp is not None:
        bound(failed, f'{title}: axial capacity in compression', abs(got_c / comp - 1), 1e-6)
    bound(failed, f'{title}: axial capacity in tension', abs(got_t / tens - 1), 1e-6)
    return [title, '—' if comp is None else f'{comp:.3f}', '—' if comp is None else f'{got_c:.3f}', f'{tens:.3f}',
            f'{got_t:.3f}']


def hand_capacity(key, title, s, m, mn, failed):
    """The hand rule's Mn; the engine's must lie where the page says: 0.98 to 1
    times Fy Z for a pipe, 1 to 1.2 times the stress block for concrete."""
    if key == 'pipe':
        z = (s.D ** 3 - (s.D - 2 * s.t) ** 3) / 6
        hand, rule, lo, hi = s.steel_fy * z * 1000, 'Fy Z', 0.98, 1.0
    else:
        hand, rule, lo, hi = sf.whitney_mn(m, 0.0) * 1000, 'Whitney stress block', 1.0, 1.2
    bound(failed, f'{title}: Mn below {lo:g} {rule}', lo - mn / hand, 0.0)
    bound(failed, f'{title}: Mn beyond {hi:g} {rule}', mn / hand - hi, 0.0)
    return [title, rule, g(hand, 7), g(mn, 7), f'{mn / hand:.4f}']


def si_against_uscs(host):
    s_us, s_si = sf.CASES['shaft36_us'][0], sf.CASES['shaft36_si'][0]
    m = sf.FibreModel(s_us, 200)
    P = 0.3 * m.axial_capacity()
    us, _ = run_section(host, 'shaft_us', shaft_input(s_us), [0.0, P * 1000])
    si, _ = run_section(host, 'shaft_si', shaft_input(s_si), [0.0, P * sf.KIP_KN], si=True)
    kn_m = sf.KIP_KN * sf.IN_M / 1000.0          # in-lb -> kN-m
    rows, worst = [], 0.0
    for label, a, b in zip(('0', f'{g(P, 5)} kips'), us, si):
        n = min(len(a['M']), len(b['M']))
        top = max(abs(v) for v in a['M'])
        dev = max(abs(b['M'][i] / kn_m - a['M'][i]) for i in range(n)) / top
        dphi = max(abs(b['phi'][i] * sf.IN_M - a['phi'][i]) / a['phi'][i] for i in range(n))
        dmn = abs(b['Mn'] / kn_m / a['Mn'] - 1)
        worst = max(worst, dev)
        rows.append([label, f'{len(a["M"])} / {len(b["M"])}', e(dphi), e(dev), e(dmn)])
    return (md_table(['thrust', 'points USCS / SI', 'curvature deviation', 'moment deviation', 'Mn deviation'], rows),
            (worst, 'shaft in SI against US customary units'))
