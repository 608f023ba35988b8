#!/usr/bin/env python3
"""Fibre oracle for micropile sections (section type 14), as C++ initialisers:

    python3 tests/oracles/micropile_fibre.py > tests/oracles/micropile_tables.txt
    python3 tests/oracles/micropile_fibre.py --check      # closed-form self-checks

(a few minutes). Written from the published material laws, reusing the strip
integrator and the laws of section_fibre.py (beside this file); it shares no
code with the engine.

The section: a circle of grout of the outside diameter D; a steel casing ring
of wall t at its outside (t = 0: none); a central steel bar of outside
diameter Dc and wall tc (tc = 0: solid), its bore filled with grout. Grout
outside the casing is not counted. The micropile takes the cased drilled
shaft with a core as its model wherever it needs a rule:
  * grout: the concrete law of section_fibre.py (Hognestad parabola to eps0,
    straight line to 0.85 f'c at 0.0038, crushed beyond; tension parabola to
    the modulus of rupture 7.5 sqrt(f'c psi), ACI 318); the grout in the bore
    of a hollow bar takes the law of concrete inside a steel core (the
    parabola over the whole range, no descending line);
  * casing and bar: elastic-perfectly-plastic, each its own fy and E;
  * curvature steps, stop at a top strain of 0.0038 or M <= 0, the
    non-decreasing moment envelope, Mn interpolated at 0.003, tension beyond
    the cracking load cracking every step: as section_fibre.py does it;
  * squash load fy,cas Acas + fy,bar Abar + 0.85 f'c (pi Di^2/4 - pi Dc^2/4),
    the bore grout left out as the cased shaft leaves its core concrete out;
    tensile capacity -(fy,cas Acas + fy,bar Abar); cracking load
    (Ecas Acas + Ebar Abar + Ec Ac) epsT with Ac = pi D^2/4 - Acas - Abar.
  * A grout so weak that its tension parabola peaks (at -f'c) before the
    modulus of rupture (f'c below 56.25 psi) cracks at that peak, epsT = -eps0:
    the law has no real root there, and beyond the peak the parabola would
    turn into compression.

Units of the section analysis: kips, inches, ksi (USCS); kN, m, kPa (SI). The
user M-EI table is in the units of a user-EI section's input in USCS:
in-lbs and lb-in^2.
"""
import argparse
import math
import os
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import section_fibre as sf  # noqa: E402

# The case file's conversion factors (what an SI input of these sections holds).
SI_LENGTH = 0.0254          # m per in
SI_STRESS = 6894.757        # kPa per ksi
SI_FORCE = 4.4482216        # kN per kip
USER_EI_POINTS = 75         # more points per thrust leave a user-EI table empty (g < 1)


@dataclass(frozen=True)
class Micropile:
    name: str
    D: float          # outside diameter (of the casing, or of the grout when uncased)
    t: float          # casing wall, 0: uncased
    cas_fy: float
    cas_E: float
    Dc: float         # bar outside diameter
    tc: float         # bar wall, 0: solid
    bar_fy: float
    bar_E: float
    fc: float         # grout strength
    thrusts: tuple    # kips or kN, compression positive
    units: str = 'USCS'

    @property
    def k(self):
        return 1.0 if self.units == 'USCS' else sf.KSI_KPA


def to_si(mp):
    L, F, P = SI_LENGTH, SI_STRESS, SI_FORCE
    return Micropile(mp.name, mp.D * L, mp.t * L, mp.cas_fy * F, mp.cas_E * F, mp.Dc * L, mp.tc * L,
                     mp.bar_fy * F, mp.bar_E * F, mp.fc * F, tuple(p * P for p in mp.thrusts), 'SI')


CASES = [
    Micropile('cased', 7.625, 0.5, 80.0, 29000.0, 2.5, 0.0, 75.0, 29000.0, 5.0, (0.0, 200.0, -100.0)),
    Micropile('uncased', 10.0, 0.0, 0.0, 0.0, 2.0, 0.35, 80.0, 29000.0, 5.0, (0.0, 150.0, -60.0)),
    Micropile('steel_only', 7.625, 0.5, 80.0, 29000.0, 2.5, 0.0, 75.0, 29000.0, 0.001, (0.0,)),
]


def circ(d):
    return math.pi * d * d / 4


def circ_i(d):
    return math.pi * d ** 4 / 64


class Areas:
    """Component areas and second moments about the centre, by textbook formulas."""

    def __init__(self, mp):
        D, t, Dc, tc = mp.D, mp.t, mp.Dc, mp.tc
        self.Di = D - 2 * t
        self.bore = Dc - 2 * tc if tc > 0 else 0.0
        self.cas = circ(D) - circ(self.Di)
        self.bar = circ(Dc) - circ(self.bore)
        self.grout = circ(self.Di) - circ(Dc)           # between casing and bar
        self.core_grout = circ(self.bore)
        self.I_cas = circ_i(D) - circ_i(self.Di)
        self.I_bar = circ_i(Dc) - circ_i(self.bore)
        self.I_grout = circ_i(self.Di) - circ_i(Dc) + circ_i(self.bore)


class MicropileModel(sf.FibreModel):
    """section_fibre's integrator and laws over the micropile's components.

    bore_law 'core' gives the bore grout the core-concrete law, 'outer' the
    outer concrete law (to size the effect of that choice)."""

    def __init__(self, mp, strips=2000, bore_law='core'):
        self.mp = mp
        s = sf.Section(kind='DrilledShaftWithCasingAndCore', D=mp.D, units=mp.units, t=mp.t, Dc=mp.Dc,
                       tc=mp.tc, core_filled=mp.tc > 0, fc=mp.fc, steel_fy=mp.cas_fy, steel_E=mp.cas_E,
                       core_fy=mp.bar_fy, core_E=mp.bar_E)
        self.s, self.k = s, s.k
        self.pipe, self.prestressed = False, False
        a = self.closed = Areas(mp)
        R = mp.D / 2
        comps = {}
        if mp.t > 0:
            comps['casing'] = [(1, ('circle', R)), (-1, ('circle', R - mp.t))]
        comps['concrete'] = [(1, ('circle', a.Di / 2)), (-1, ('circle', mp.Dc / 2))]
        comps['core_wall'] = [(1, ('circle', mp.Dc / 2))]
        if a.bore > 0:
            comps['core_wall'].append((-1, ('circle', a.bore / 2)))
            comps['core_concrete'] = [(1, ('circle', a.bore / 2))]
        self.top, self.bottom, self.depth, self.mid = R, -R, mp.D, 0.0
        h = self.depth / strips
        self.fibres = sf.strip_fibres(comps, self.top, self.mid, h, strips, mp.D)
        if bore_law == 'outer' and 'core_concrete' in self.fibres:
            self.fibres['concrete'] += self.fibres.pop('core_concrete')
        self.areas = {n: sum(f[0] for f in fib) for n, fib in self.fibres.items()}
        self._materials()

    def _materials(self):
        s, k = self.s, self.k
        self.As, self.eps_ps, self.fcrush = 0.0, 0.0, 0.001 * k
        fc_ksi = s.fc / k
        self.fc = s.fc
        self.Ec = 57.0 * math.sqrt(1000.0 * fc_ksi) * k
        self.fr = -sf.RUPTURE[True] * math.sqrt(1000.0 * fc_ksi) * k
        self.eps0 = 1.7 * s.fc / self.Ec
        self.epsT = -(1.0 - math.sqrt(max(0.0, self.fr / s.fc + 1.0))) * self.eps0
        a = self.closed
        self.scale = (s.fc * (a.grout + a.core_grout) + s.steel_fy * a.cas + s.core_fy * a.bar)

    def cracking_load(self):
        a, s = self.closed, self.s
        Ac = circ(self.mp.D) - a.cas - a.bar
        return (s.steel_E * a.cas + s.core_E * a.bar + self.Ec * Ac) * self.epsT

    def axial_capacity(self):
        a, s = self.closed, self.s
        return s.steel_fy * a.cas + s.core_fy * a.bar + 0.85 * s.fc * (circ(a.Di) - circ(self.mp.Dc))

    def tensile_capacity(self):
        a, s = self.closed, self.s
        return -(s.steel_fy * a.cas + s.core_fy * a.bar)

    def forced_cracked(self, P):
        return P < 0 and P < self.cracking_load()


# ---------------------------------------------------------------- closed forms
def transformed_ei(mp, P=0.0):
    """Tangent EI at zero curvature by hand: grout at the parabola's tangent at the uniform
    strain of the thrust (2 f'c/eps0 at P = 0), steel elastic; steel alone under a tension
    beyond the cracking load."""
    a = Areas(mp)
    k = mp.k
    fc = mp.fc
    Ec = 57.0 * math.sqrt(1000.0 * fc / k) * k
    eps0 = 1.7 * fc / Ec
    steel = mp.cas_E * a.I_cas + mp.bar_E * a.I_bar
    m = MicropileModel.__new__(MicropileModel)          # constants only, no fibres
    m.mp, m.s, m.k, m.closed = mp, sf.Section(kind='DrilledShaftWithCasingAndCore', D=mp.D, units=mp.units,
                                              fc=fc, steel_fy=mp.cas_fy, steel_E=mp.cas_E, core_fy=mp.bar_fy,
                                              core_E=mp.bar_E), k, a
    m._materials()
    if m.forced_cracked(P):
        return steel
    Ag = a.grout + a.core_grout
    Ks = mp.cas_E * a.cas + mp.bar_E * a.bar
    A, B = fc * Ag, 2 * fc * Ag + Ks * eps0
    # |u| of the uniform strain u eps0: A u^2 - B u + P = 0 (compression), A v^2 - B v - P = 0 (tension)
    u = (B - math.sqrt(B * B - 4 * A * abs(P))) / (2 * A) if P >= 0 else (B - math.sqrt(B * B + 4 * A * P)) / (2 * A)
    return 2 * fc / eps0 * (1 - u) * a.I_grout + steel


def plastic_moment(mp):
    """Z_ring fy_casing + Z_bar fy_bar, Z = (Do^3 - Di^3)/6 for a ring or solid circle."""
    a = Areas(mp)
    return (mp.D ** 3 - a.Di ** 3) / 6 * mp.cas_fy + (mp.Dc ** 3 - a.bore ** 3) / 6 * mp.bar_fy


def first_yield_moment(mp):
    """Steel-only elastic moment at first yield of the extreme fibre of casing or bar."""
    a = Areas(mp)
    phi = min(mp.cas_fy / mp.cas_E / (mp.D / 2), mp.bar_fy / mp.bar_E / (mp.Dc / 2))
    return (mp.cas_E * a.I_cas + mp.bar_E * a.I_bar) * phi


# ---------------------------------------------------------------- curves
def solve_plane(m, phi, P, force_cracked=False):
    """(eps_top, cracked) with N = P at curvature phi; section_fibre's search (uncracked state
    first, the smallest top strain in equilibrium), its scan step kept at least 1.25e-4 so
    that a grout of negligible strength (eps0 of 3e-5) does not crawl."""
    tol = 1e-10 * m.scale
    step = max(m.eps0, 0.002) / 16
    for cracked in ([True] if force_cracked else [False, True]):
        f = lambda e: m.forces(e, phi, cracked)[0] - P
        split = m.epsT + phi * m.depth
        a, b = (-(0.05 + phi * m.depth), split) if cracked else (split, sf.CRUSH_STRAIN + phi * m.depth)
        if f(a) > 0:
            continue
        lo, hi = a, max(a, min(b, m.eps0))
        fh = f(hi)
        while fh < 0 and hi < b:
            lo, hi = hi, min(b, hi + step)
            fh = f(hi)
        if fh >= 0:
            return sf._bisect(f, lo, hi, tol), cracked
    return None


def moment_curvature(m, P, phis=None, stop=True):
    """The curve at thrust P at the engine's curvature steps: the moment kept non-decreasing,
    stop at a top strain of 0.0038 or M <= 0; tension beyond the cracking load cracks all."""
    phis = phis or sf.curvature_steps(m, P)
    force = m.forced_cracked(P)
    pts = []
    for k, phi in enumerate(phis, 1):
        sol = solve_plane(m, phi, P, force)
        if sol is None:
            break
        et, cracked = sol
        Mraw = m.forces(et, phi, cracked)[1]
        M = Mraw if not pts else max(pts[-1].M, Mraw)
        flags = ('C' if cracked else ' ') + ('Y' if m.yielded(et, phi) else ' ')
        pts.append(sf.Point(k, phi, Mraw, M, M / phi, et / phi, et, flags))
        if stop and (et >= sf.CRUSH_STRAIN or M <= 0):
            break
    return pts


def initial_ei(m, P):
    """Fibre tangent EI at vanishing curvature, crack state by the thrust's rule."""
    phi = 1e-6 * m.eps0 / m.depth
    et, cr = solve_plane(m, phi, P, m.forced_cracked(P))
    return m.forces(et, phi, cr)[1] / phi


def nominal_direct(m, P):
    r = sf.moment_at_top_strain(m, P, sf.MN_STRAIN)
    return r if r else (None, None)


@dataclass
class Result:
    mp: Micropile
    P: float
    pts: list
    mn: float
    mn_direct: float
    phi_mn: float
    mcr: tuple
    ei0: float
    ei_hand: float


def analyse(mp, P, strips=2000, bore_law='core'):
    m = MicropileModel(mp, strips, bore_law)
    pts = moment_curvature(m, P)
    phi_mn, mn_direct = nominal_direct(m, P)
    mcr = None if m.forced_cracked(P) else sf.cracking_moment(m, P)
    return m, Result(mp, P, pts, sf.mn_interpolated(m, pts), mn_direct, phi_mn, mcr, initial_ei(m, P),
                     transformed_ei(mp, P))


# ---------------------------------------------------------------- user M-EI table
def table_ei(table, phi):
    """EI of a node of curvature phi from a (phi, M) table, by the lateral run's look-up."""
    if phi <= table[0][0]:
        return table[0][1] / table[0][0] if table[0][0] > 0 else table[1][1] / table[1][0]
    if phi >= table[-1][0]:
        return table[-1][1] / phi
    for (p0, m0), (p1, m1) in zip(table, table[1:]):
        if p0 < phi <= p1:
            return (m0 + (m1 - m0) * (phi - p0) / (p1 - p0)) / phi


def expand_user(pairs):
    """A user-EI input (M, EI) as the table it becomes: (0, EI1) in front when M1 != 0, the
    intervals cut into g equal steps of M and EI, curvature M/EI."""
    pts = ([(0.0, pairs[0][1])] if pairs[0][0] != 0 else []) + list(pairs)
    n, m = len(pairs), len(pts)
    g = (150 - n) // (m - 1)
    assert g >= 1, 'more than 75 user points leave the table empty'
    out = []
    for (Ma, Ea), (Mb, Eb) in zip(pts, pts[1:]):
        out += [(Ma + (Mb - Ma) * j / g, Ea + (Eb - Ea) * j / g) for j in range(g)]
    out.append(pts[-1])
    return [(M / E, M) for M, E in out]


def user_ei_pairs(pts, count=USER_EI_POINTS):
    """At most `count` points of the curve, chosen greedily where the look-up of the thinned
    table strays most from the look-up of the full table; first and last points kept."""
    full = [(p.phi, p.M) for p in pts]
    probe = sorted(set([p for p, _ in full] + [(a[0] + b[0]) / 2 for a, b in zip(full, full[1:])]))
    keep = {0, len(full) - 1}
    exact = [table_ei(full, x) for x in probe]
    while len(keep) < min(count, len(full)):
        idx = sorted(keep)
        thin = [full[i] for i in idx]
        errs = [abs(table_ei(thin, x) - e) / e for x, e in zip(probe, exact)]
        worst = probe[max(range(len(probe)), key=errs.__getitem__)]
        cand = [i for i in range(len(full)) if i not in keep]
        keep.add(min(cand, key=lambda i: abs(full[i][0] - worst)))
    idx = sorted(keep)
    pairs = [(pts[i].M, pts[i].EI) for i in idx]
    table = expand_user(pairs)
    worst = max(abs(table_ei(table, x) - e) / e for x, e in zip(probe, exact))
    return pairs, worst


# ---------------------------------------------------------------- printing
def _cases_si():
    return [(mp, to_si(mp)) for mp in CASES]


def print_tables(strips=2000, out=sys.stdout):
    w = out.write
    w('// Generated by tests/oracles/micropile_fibre.py (fibre oracle of section_fibre.py, %d strips):\n'
      '//   python3 tests/oracles/micropile_fibre.py > tests/oracles/micropile_tables.txt\n' % strips)
    w('// Units: USCS kips, in, ksi; SI kN, m, kPa (the SI sections are the USCS ones converted by\n'
      '// 25.4 mm, 6.894757 MPa and 4.4482216 kN, as an SI input holds them).\n\n')
    w('// {case, units, D, casing t, casing fy, casing E, bar Dc, bar wall tc, bar fy, bar E, grout fc}\n')
    w('const MicropileSection kMicropileSections[] = {\n')
    for pair in _cases_si():
        for mp in pair:
            w('    {"%s", UnitSystem::%s, %r, %r, %r, %r, %r, %r, %r, %r, %r},\n'
              % (mp.name, mp.units, mp.D, mp.t, mp.cas_fy, mp.cas_E, mp.Dc, mp.tc, mp.bar_fy, mp.bar_E, mp.fc))
    w('};\n\n')
    w('// {case, units, areas by hand: grout (casing to bar), bore grout, casing, bar; fibre areas likewise;\n'
      '//  Ec, fr, eps0, epsT; squash load, tensile capacity, cracking load Pcr}\n')
    w('const MicropileProperties kMicropileProperties[] = {\n')
    for pair in _cases_si():
        for mp in pair:
            m = MicropileModel(mp, strips)
            a = m.closed
            fa = [m.areas.get(n, 0.0) for n in ('concrete', 'core_concrete', 'casing', 'core_wall')]
            w('    {"%s", UnitSystem::%s, {%r, %r, %r, %r}, {%r, %r, %r, %r}, %r, %r, %r, %r, %r, %r, %r},\n'
              % ((mp.name, mp.units, a.grout, a.core_grout, a.cas, a.bar) + tuple(fa)
                 + (m.Ec, m.fr, m.eps0, m.epsT, m.axial_capacity(), m.tensile_capacity(), m.cracking_load())))
    w('};\n')
    for mp in CASES[1], to_si(CASES[1]):
        m = MicropileModel(mp, strips)
        w('// %s %s: with the bore grout counted (0.85 fc Abore more) the squash load would be %r\n'
          % (mp.name, mp.units, m.axial_capacity() + 0.85 * mp.fc * m.closed.core_grout))
    w('\n')
    w('// {case, units, P, cracking moment (0: cracked from the first step), its curvature,\n'
      '//  Mn by the interpolation at 0.003, Mn solved at a top strain of 0.003, its curvature,\n'
      '//  fibre EI at zero curvature, transformed-section EI by hand,\n'
      '//  points {k, phi, M (non-decreasing), EI = M/phi, neutral-axis depth c, top strain, flags}}\n')
    w('const MicropileCurve kMicropileCurves[] = {\n')
    user = None
    for pair in _cases_si():
        for mp in pair:
            for P in mp.thrusts:
                m, r = analyse(mp, P, strips)
                mcr, phcr = (r.mcr[1], r.mcr[0]) if r.mcr else (0.0, 0.0)
                rows = ', '.join('{%d, %r, %r, %r, %r, %r, "%s"}' % (p.k, p.phi, p.M, p.EI, p.c, p.eps_top,
                                                                     p.flags) for p in r.pts)
                w('    {"%s", UnitSystem::%s, %r, %r, %r, %r, %r, %r, %r, %r,\n     {%s}},\n'
                  % (mp.name, mp.units, P, mcr, phcr, r.mn, r.mn_direct, r.phi_mn, r.ei0, r.ei_hand, rows))
                out.flush()
                if mp.name == 'cased' and mp.units == 'USCS' and P == 0.0:
                    user = r
    w('};\n\n')
    mp = CASES[2]
    m = MicropileModel(mp, strips)
    mp_fibre = fully_plastic_moment(m)
    w('// Steel-only limit: {Z_ring fy_cas + Z_bar fy_bar by hand, fibre moment at a top strain of\n'
      '//  %g (elastic core about 1/1000 of D), first-yield moment by hand} (kip-in)\n' % plastic_strain(m))
    w('const double kMicropilePlastic[] = {%r, %r, %r};\n\n' % (plastic_moment(mp), mp_fibre,
                                                              first_yield_moment(mp)))
    pairs, worst = user_ei_pairs(user.pts)
    w('// User M-EI table of the cased micropile at thrust 0, for a whole-run comparison: the input\n'
      '// of a user-EI section in USCS, {moment in-lbs, EI lb-in^2}, %d of its %d points (more than\n'
      '// %d points per thrust would leave a user-EI table empty). The thinned table, expanded\n'
      '// and looked up as a lateral run does, gives the full table\'s EI within %.2e (relative)\n'
      '// at every curvature of the table and half-way between.\n'
      % (len(pairs), len(user.pts), USER_EI_POINTS, worst))
    w('const double kMicropileUserEI[][2] = {\n')
    for M, EI in pairs:
        w('    {%r, %r},\n' % (M * 1000.0, EI * 1000.0))
    w('};\n')


def plastic_strain(m):
    """Top strain that leaves an elastic core of about D/1000 about the axis: 500 ey."""
    s = m.s
    return 500 * max(s.steel_fy / s.steel_E, s.core_fy / s.core_E)


def fully_plastic_moment(m):
    """Fibre moment at P = 0 at the top strain of plastic_strain."""
    return sf.moment_at_top_strain(m, 0.0, plastic_strain(m))[1]


# ---------------------------------------------------------------- quadrature cross-check
GAUSS4 = ((-0.8611363115940526, 0.34785484513745385), (-0.3399810435848563, 0.6521451548625461),
          (0.3399810435848563, 0.6521451548625461), (0.8611363115940526, 0.34785484513745385))


def quadrature_forces(m, et, phi, cracked, pieces=4000):
    """N and M of a plane by Gauss-Legendre over the depth on chord widths, cut at every
    component edge: an integrator independent of the strips (kinks of the stress inside a
    piece only slow its convergence)."""
    mp, a = m.mp, m.closed
    chord = lambda r, y: 2 * math.sqrt(r * r - y * y) if abs(y) < r else 0.0
    R, Ri, rb, ri = mp.D / 2, a.Di / 2, mp.Dc / 2, a.bore / 2
    comps = [(lambda e: m.concrete(e, cracked), lambda y: chord(Ri, y) - chord(rb, y)),
             (lambda e: m.core_concrete(e, cracked), lambda y: chord(ri, y)),
             (lambda e: max(-mp.cas_fy, min(mp.cas_fy, mp.cas_E * e)), lambda y: chord(R, y) - chord(Ri, y)),
             (lambda e: max(-mp.bar_fy, min(mp.bar_fy, mp.bar_E * e)), lambda y: chord(rb, y) - chord(ri, y))]
    cuts = sorted(set([-R, R] + [v for r in (Ri, rb, ri) if r > 0 for v in (-r, r)]))
    N = M = 0.0
    for lo, hi in zip(cuts, cuts[1:]):
        n = max(1, int(round(pieces * (hi - lo) / mp.D)))
        h = (hi - lo) / n
        for j in range(n):
            for x, wgt in GAUSS4:
                if j in (0, n - 1):
                    # a chord width has a square-root edge at a cut: y = y0 + h (1 - cos 2t)/2
                    # makes it smooth in t (the rule then errs by 8e-6 of this piece)
                    t = math.pi * (1 + x) / 4
                    y = lo + j * h + h * (1 - math.cos(2 * t)) / 2
                    dy = h * math.sin(2 * t) * math.pi / 4 * wgt
                else:
                    y, dy = lo + (j + 0.5 + x / 2) * h, h / 2 * wgt
                e = et - phi * (R - y)
                for law, width in comps:
                    b = width(y)
                    if b:
                        f = law(e) * b * dy
                        N += f
                        M += f * y
    return N, M


# ---------------------------------------------------------------- self-checks
def _close(a, b, rel, what):
    ok = abs(a - b) <= rel * max(abs(a), abs(b))
    print('%-66s %s  %r vs %r' % (what, 'ok' if ok else 'FAIL', a, b))
    return ok


def _true(cond, what, detail=''):
    print('%-66s %s  %s' % (what, 'ok' if cond else 'FAIL', detail))
    return cond


def self_checks(strips=2000):
    ok = True
    for mp in CASES:
        m = MicropileModel(mp, strips)
        a = m.closed
        # strip areas are exact segment differences: they close on the textbook areas
        for n, ref in (('concrete', a.grout), ('core_concrete', a.core_grout), ('casing', a.cas),
                       ('core_wall', a.bar)):
            if ref > 0:
                ok &= _close(m.areas[n], ref, 1e-12, 'area %s %s' % (mp.name, n))
        # symmetry: each component's fibres have no first moment about mid-depth, and their
        # second moment is the textbook one (strip centroids: relative error ~ (D/strips)^2)
        ref_i = {'concrete': sf.shape_area_inertia(('circle', a.Di / 2))[1] - circ_i(mp.Dc),
                 'core_concrete': circ_i(a.bore), 'casing': a.I_cas, 'core_wall': a.I_bar}
        outer = {'concrete': a.Di, 'core_concrete': a.bore, 'casing': mp.D, 'core_wall': mp.Dc}
        for n, fib in m.fibres.items():
            A = sum(f[0] for f in fib)
            first = sum(f[0] * f[2] for f in fib)
            ok &= _true(abs(first) < 1e-12 * A * mp.D, 'fibres symmetric %s %s' % (mp.name, n), repr(first))
            ok &= _close(sum(f[0] * f[2] ** 2 for f in fib), ref_i[n], 2 * (mp.D / strips / outer[n]) ** 2,
                         'fibre I = textbook I, %s %s' % (mp.name, n))
        # squash load: uniform 0.0038 yields the steel and puts the outer grout at 0.85 f'c;
        # the bore grout (parabola to 0.0038) is what the capacity formula leaves out
        N = m.forces(sf.CRUSH_STRAIN, 0.0, False)[0]
        u = sf.CRUSH_STRAIN / m.eps0
        bore = a.core_grout * m.fc * (2 * u - u * u)
        ok &= _close(N - bore, m.axial_capacity(), 1e-10, 'squash load = uniform 0.0038 force, ' + mp.name)
        N = m.forces(-0.05, 0.0, True)[0]
        ok &= _close(N, m.tensile_capacity(), 1e-12, 'tensile capacity = uniform -0.05 force, ' + mp.name)
        # uncracked stiffness: the transformed section by hand, at each thrust; the strips lose
        # about (4/3)(h/d)^2 of a component's I (h the strip, d its diameter; 2e-7 for the bar
        # of the uncased pile at 2000 strips)
        for P in mp.thrusts:
            ok &= _close(initial_ei(m, P), transformed_ei(mp, P), 2 * (mp.D / strips / mp.Dc) ** 2,
                         'EI at zero curvature = transformed section, %s P=%g' % (mp.name, P))
        # equilibrium of a solved plane: N = P, and at P = 0 the moment about the top equals
        # the moment about mid-depth (a couple)
        for P in mp.thrusts:
            phi = 2e-4
            et, cr = solve_plane(m, phi, P, m.forced_cracked(P))
            N, M = m.forces(et, phi, cr)
            ok &= _true(abs(N - P) <= 1e-9 * m.scale, 'equilibrium N = P, %s P=%g' % (mp.name, P),
                        '%r vs %r' % (N, P))
        et, cr = solve_plane(m, 2e-4, 0.0)
        laws = {'concrete': lambda e: m.concrete(e, cr), 'core_concrete': lambda e: m.core_concrete(e, cr),
                'casing': lambda e: max(-mp.cas_fy, min(mp.cas_fy, mp.cas_E * e)),
                'core_wall': lambda e: max(-mp.bar_fy, min(mp.bar_fy, mp.bar_E * e))}
        Mt = sum(laws[n](et - 2e-4 * d) * A * -d for n, fib in m.fibres.items() for A, d, _ in fib)
        M = m.forces(et, 2e-4, cr)[1]
        ok &= _close(Mt, M, 1e-8, 'P = 0: moment about the top = about mid-depth, ' + mp.name)
        # nominal capacity: the step-wise interpolation against the plane solved at 0.003 (the
        # steps near 0.003 are 48 first increments wide: 0.2 % apart here; the issue allows 0.5 %)
        for P in mp.thrusts:
            pts = moment_curvature(m, P)
            (ph, md), mn = nominal_direct(m, P), sf.mn_interpolated(m, pts)
            ok &= _close(mn, md, 5e-3, 'Mn interpolated ~ solved at 0.003, %s P=%g' % (mp.name, P))
            # the strips against Gauss quadrature on chord widths, at the Mn plane and mid-curve
            # (strip centroids err by ~(4/3)(h/d)^2 of a component of diameter d: 8e-6 for the
            # bar of the uncased pile, which alone carries its tension beyond cracking)
            for et, phi in ((sf.MN_STRAIN, ph), (pts[59].eps_top, pts[59].phi)):
                cr = m.forced_cracked(P) or et - phi * m.depth < m.epsT
                Nf, Mf = m.forces(et, phi, cr)
                Nq, Mq = quadrature_forces(m, et, phi, cr)
                ok &= _true(abs(Nq - Nf) <= 1e-6 * m.scale and abs(Mq - Mf) <= 2 * (mp.D / strips / mp.Dc) ** 2 * abs(Mf),
                            'strips = quadrature, %s P=%g top strain %.3g' % (mp.name, P, et),
                            'N %r vs %r, M %r vs %r' % (Nf, Nq, Mf, Mq))
    # steel-only limit
    mp = CASES[2]
    m = MicropileModel(mp, strips)
    Mp = plastic_moment(mp)
    # the crushed 1-psi grout adds 1e-5 of Mp, the elastic core of D/1000 takes 2e-6 off
    ok &= _close(fully_plastic_moment(m), Mp, 2e-5, 'steel-only fully plastic = Z_ring fy + Z_bar fy')
    pts = moment_curvature(m, 0.0)
    mn, My = sf.mn_interpolated(m, pts), first_yield_moment(mp)
    ok &= _true(My < mn < Mp, 'steel-only: first yield < Mn < Mp', '%r < %r < %r' % (My, mn, Mp))
    ok &= _close(initial_ei(m, 0.0), mp.cas_E * m.closed.I_cas + mp.bar_E * m.closed.I_bar, 5e-3,
                 'steel-only EI = E I of the steel (1-psi grout adds 2.9e-3)')
    ok &= _true(all(abs(p.c - mp.D / 2) < 1e-3 * mp.D for p in pts),
                'steel-only P = 0: neutral axis at mid-depth', 'max |c - D/2| %r'
                % max(abs(p.c - mp.D / 2) for p in pts))
    # the user M-EI table, expanded and looked up as a lateral run does, keeps the curve's EI
    pairs, worst = user_ei_pairs(moment_curvature(MicropileModel(CASES[0], strips), 0.0))
    ok &= _true(len(pairs) <= USER_EI_POINTS and worst < 1e-4, 'user M-EI table of the cased pile, P = 0',
                '%d points, EI within %r' % (len(pairs), worst))
    # SI = USCS: the same planes and curvatures in both unit systems
    for mp in CASES[:2]:
        mu, ms = MicropileModel(mp, strips), MicropileModel(to_si(mp), strips)
        for P in mp.thrusts:
            pu = moment_curvature(mu, P)
            ps = moment_curvature(ms, P * SI_FORCE, [p.phi / SI_LENGTH for p in pu], stop=False)
            ref = max(abs(p.M_raw) for p in pu)
            worst = max(abs(b.M_raw - a.M_raw * SI_FORCE * SI_LENGTH) for a, b in zip(pu, ps)) / (
                ref * SI_FORCE * SI_LENGTH)
            ok &= _true(worst < 2e-6, 'SI = USCS converted, %s P=%g' % (mp.name, P),
                        'worst %r of the peak over %d points' % (worst, len(pu)))
    # the bore grout's law (core or outer concrete) barely moves the uncased curve
    mp = CASES[1]
    for P in mp.thrusts:
        a = moment_curvature(MicropileModel(mp, strips, 'core'), P)
        b = moment_curvature(MicropileModel(mp, strips, 'outer'), P, [p.phi for p in a], stop=False)
        d = max(abs(x.M_raw - y.M_raw) / abs(x.M_raw) for x, y in zip(a, b))
        print('%-66s info  %r' % ('bore grout law core vs outer, uncased P=%g: max rel dM' % P, d))
    return ok


def main(argv=None):
    ap = argparse.ArgumentParser(description='Fibre oracle for micropile sections.')
    ap.add_argument('--check', action='store_true', help='assert the closed-form self-checks')
    ap.add_argument('--strips', type=int, default=2000, help='strips across the depth (default 2000)')
    a = ap.parse_args(argv)
    if a.check:
        ok = self_checks(a.strips)
        print('self-checks', 'passed' if ok else 'FAILED')
        return 0 if ok else 1
    print_tables(a.strips)
    return 0


if __name__ == '__main__':
    sys.exit(main())
