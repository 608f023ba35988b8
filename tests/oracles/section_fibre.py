#!/usr/bin/env python3
"""Fibre-model oracle for the moment-curvature analysis of pile sections.

An independent, deliberately different model of the engine's section analysis,
used to check it.  Standard library only.

Model
  * Concrete, casing, pipe and core wall are cut into `strips` (default 2000)
    horizontal strips of equal thickness across the section depth.  Each strip
    area and its first moment are closed forms (circular segment; polygon
    clipped by a horizontal line), so component areas are exact; the strip's
    area acts at the strip's own centroid.  Holes (voids, the inside of rings,
    the core region) are subtracted strip by strip.
  * Bars and strands are point areas at their centres; the concrete they
    displace is removed at the same points (concrete net of bars).
  * Strain plane: eps(d) = eps_top - phi*d, d the depth below the top (the
    compression face); compression positive, tension negative.  N is the sum of
    all fibre forces, M their moment about mid-depth of the section (the
    centroid axis of every doubly symmetric section).
  * Moment-curvature: for each curvature the top strain (hence the neutral-axis
    depth c = eps_top/phi) is found by bisection so that N = P within
    1e-10 of the squash-load scale.

Material laws (compression positive; written in ksi, an SI section converts
every stress and strength exactly, 1 ksi = 4.4482216152605 kN / 0.0254^2 m^2):
  * Concrete: Hognestad-type parabola fc(2u - u^2), u = eps/eps0, to eps0, then
    a straight line down to 0.85 fc at 0.0038, crushed (0.001 ksi or kPa) beyond;
    Ec = 57 sqrt(1000 fc), eps0 = 1.7 fc/Ec (fc in ksi).
    Tension: mirrored parabola; modulus of rupture fr = 7.5 sqrt(f'c psi)
    (bars) or 4 sqrt(f'c psi) (prestressed); cracking strain epsT where the
    tension parabola reaches fr.  Crack rule: the section counts as cracked
    when its bottom-fibre strain is below epsT, and then no concrete carries
    tension; when both states admit equilibrium the uncracked one is taken
    (monotonic loading).
  * Core concrete: the parabola over the whole range to 0.0038 (no descending
    line), kept >= 0.
  * Bars, casing, pipe and core wall: elastic-perfectly-plastic.
  * Prestressing steel: PCI Design Handbook power-type strand curves for 250 and
    270 ksi strand (28500 ksi, then fpu - 0.04/(e - e1)), the Grade 300 curve
    (fpu - 0.0835/(e - 0.0071)), and elastic-plastic 145, 160 and 150-160 ksi
    bars (29000 ksi).  The strands carry the effective prestrain
    -Pe/(Es As) on top of the section strain; equilibrium then precompresses
    the concrete by itself.
  * Whitney rectangular stress block (0.85 fc over beta1 c, eps_cu 0.003) is
    used only as a lower sanity bound of Mn.

Run `section_fibre.py --list` for the named cases, `section_fibre.py CASE` to
print one, `section_fibre.py --check` to assert the closed-form self-checks.
"""
import argparse
import math
import sys
from dataclasses import dataclass, replace

IN_M = 0.0254                     # m per inch
KIP_KN = 4.4482216152605          # kN per kip
KSI_KPA = KIP_KN / IN_M ** 2      # kPa per ksi, 6894.757293168...
CRUSH_STRAIN = 0.0038             # concrete crushing strain
MN_STRAIN = 0.003                 # compressive strain of the nominal moment
OCTAGON_FACTOR = 0.2071           # half side of the octagon / pile width
RUPTURE = {True: 0.0075, False: 0.004}   # fr / sqrt(f'c in psi), in ksi; key: ordinary bars

# Strand table: grade -> (name, law, fpu ksi, table modulus ksi); size -> (d in, A in^2).
STRAND_GRADES = {0: ('PCI 250', 'PCI250', 250.0, 28000.0), 1: ('PCI 270', 'PCI270', 270.0, 28000.0),
                 2: ('PCI 300', 'GR300', 300.0, 28000.0), 3: ('Smooth 145 ksi bars', 'BAR', 145.0, 29000.0),
                 4: ('Smooth 160 ksi bars', 'BAR', 160.0, 29000.0),
                 5: ('Deformed bars (150-160 ksi)', 'BAR', None, 29000.0)}
STRAND_SIZES = {
    0: [(0.34, 0.058), (0.25, 0.036), (0.3125, 0.058), (0.375, 0.080), (0.4375, 0.108), (0.5, 0.144), (0.6, 0.216)],
    1: [(0.34, 0.058), (0.375, 0.085), (0.4375, 0.115), (0.5, 0.153), (0.5, 0.167), (0.5625, 0.192), (0.6, 0.217),
        (0.7, 0.294)],
    2: [(0.375, 0.085), (0.438, 0.115), (0.5, 0.153), (0.5, 0.167), (0.6, 0.217)],
    3: [(0.75, 0.442), (0.875, 0.601), (1.0, 0.785), (1.125, 0.994), (1.25, 1.227), (1.375, 1.485)],
    5: [(0.625, 0.28), (1.0, 0.85), (1.0, 0.85), (1.25, 1.25), (1.25, 1.25), (1.375, 1.58)]}
STRAND_SIZES[4] = STRAND_SIZES[3]
DEFORMED_FPU = [157.0, 150.0, 160.0, 150.0, 160.0, 150.0]   # grade 5, by size (the table's pairing)
# Power-law strands: (elastic limit, fpu, a, e1) of fps = fpu - a/(e - e1).
POWER_LAWS = {'PCI250': (0.0076, 250.0, 0.04, 0.0064), 'PCI270': (0.0086, 270.0, 0.04, 0.007),
              'GR300': (0.0088846, 300.0, 0.0835, 0.0071)}

CIRCULAR_KINDS = ('DrilledShaft', 'DrilledShaftWithPipeInsert', 'DrilledShaftWithCasing',
                  'DrilledShaftWithCasingAndCore', 'SteelPipePile')
POLYGON_KINDS = ('SquarePile', 'SquarePileWithCore', 'NoncircularPileShaft', 'CompositeShaft')


@dataclass(frozen=True)
class Section:
    """One pile cross-section in its own unit system (USCS: in, kip, ksi; SI: m, kN, kPa)."""
    kind: str                # slice-model kind, one of CIRCULAR_KINDS + POLYGON_KINDS
    D: float                 # diameter, depth in the bending direction, or pile width
    units: str = 'USCS'
    W: float = 0.0           # rectangle width (SquarePile / SquarePileWithCore); 0 means W = D
    outline: str = ''        # NoncircularPileShaft / CompositeShaft: 'chamfer' or 'octagon'
    chamfer: float = 0.0
    t: float = 0.0           # casing or pipe wall
    Dc: float = 0.0          # core outside diameter, or void diameter
    tc: float = 0.0          # core wall (0: void)
    core_filled: bool = False
    fc: float = 0.0
    bars: tuple = ()         # ((diameter, area, x, y), ...) bars or strands
    fy: float = 0.0          # bar yield stress (strands: fpu)
    Es: float = 0.0          # bar modulus (strands: table modulus, used for the prestrain)
    steel_fy: float = 0.0    # casing or pipe
    steel_E: float = 0.0
    core_fy: float = 0.0
    core_E: float = 0.0
    strand_grade: int = -1   # -1: ordinary bars
    strand_size: int = 0
    Pi: float = 0.0          # initial prestressing force (kip or kN)
    loss: float = 0.0

    @property
    def k(self):             # stress unit per ksi
        return 1.0 if self.units == 'USCS' else KSI_KPA


def to_si(s):
    """The same physical section in SI, every quantity converted exactly."""
    assert s.units == 'USCS'
    L, A, F = IN_M, IN_M ** 2, KSI_KPA
    return replace(s, units='SI', D=s.D * L, W=s.W * L, chamfer=s.chamfer * L, t=s.t * L, Dc=s.Dc * L,
                   tc=s.tc * L, fc=s.fc * F, fy=s.fy * F, Es=s.Es * F, steel_fy=s.steel_fy * F,
                   steel_E=s.steel_E * F, core_fy=s.core_fy * F, core_E=s.core_E * F, Pi=s.Pi * KIP_KN,
                   bars=tuple((d * L, a * A, x * L, y * L) for d, a, x, y in s.bars))


# ---------------------------------------------------------------- layouts
def circle_layout(D, cover, d, n, per_bundle=1):
    """Bar centres on the circle R = (D - d)/2 - cover; position k at angle 2*pi*k/n from the x axis."""
    R = (D - d) / 2 - cover
    w, delta = 2 * math.pi / n, d / R
    if n == 1 and per_bundle in (1, 2):
        return [(0.0, 0.0)] if per_bundle == 1 else [(-d / 2, 0.0), (d / 2, 0.0)]
    pts = []
    for k in range(n):
        th = k * w
        if per_bundle == 1:
            pts.append((R * math.cos(th), R * math.sin(th)))
        else:
            pts += [(R * math.cos(th - delta / 2), R * math.sin(th - delta / 2)),
                    (R * math.cos(th + delta / 2), R * math.sin(th + delta / 2))]
            if per_bundle == 3:
                r3 = R - d * math.sqrt(3) / 2
                pts.append((r3 * math.cos(th), r3 * math.sin(th)))
    return pts


def square_layout(W, cover, d, n, pattern):
    """Strand centres around the square of half-side a = (W - d)/2 - cover (patterns 1 and 2)."""
    a = (W - d) / 2 - cover
    if n < 4:
        if pattern == 2:
            return [(0.0, 0.0)] * n
        return [(-a, -a), (a, a), (0.0, 0.0)][:n]
    m = n if n % 2 == 0 else n - 1
    b = m // 4
    if m % 4 == 0:
        t, s = b + 1, b - 1
    else:
        t, s = (b + 2, b - 1) if pattern == 1 else (b + 1, b)
    pts = [(-a + i * 2 * a / (t - 1), -a) for i in range(t)]
    pts += [(a, -a + i * 2 * a / (s + 1)) for i in range(1, s + 1)]
    pts += [(a - i * 2 * a / (t - 1), a) for i in range(t)]
    pts += [(-a, a - i * 2 * a / (s + 1)) for i in range(1, s + 1)]
    if n % 2:
        pts.append((0.0, 0.0))
    return pts


def strand_section(base, grade, size, positions, Pi, loss):
    """Fill strand areas, fpu and table modulus (converted to the section's units) from the strand table."""
    _, _, fpu, Etab = STRAND_GRADES[grade]
    if grade == 5:
        fpu = DEFORMED_FPU[size]
    d, A = STRAND_SIZES[grade][size]
    L = 1.0 if base.units == 'USCS' else IN_M
    bars = tuple((d * L, A * L * L, x, y) for x, y in positions)
    return replace(base, bars=bars, fy=fpu * base.k, Es=Etab * base.k, strand_grade=grade,
                   strand_size=size, Pi=Pi, loss=loss)


# ---------------------------------------------------------------- geometry
def polygon_vertices(s):
    B = s.D
    if s.kind in ('SquarePile', 'SquarePileWithCore'):
        W = s.W or s.D
        return [(-W / 2, -B / 2), (W / 2, -B / 2), (W / 2, B / 2), (-W / 2, B / 2)]
    if s.outline == 'chamfer':
        h, c = B / 2, s.chamfer
        return [(h - c, -h), (h, -h + c), (h, h - c), (h - c, h), (-h + c, h), (-h, h - c), (-h, -h + c),
                (-h + c, -h)]
    h, a = B / 2, OCTAGON_FACTOR * B
    return [(a, -h), (h, -a), (h, a), (a, h), (-a, h), (-h, a), (-h, -a), (-a, -h)]


def component_shapes(s):
    """Component -> [(sign, shape)], shape ('circle', R) centred, or ('poly', vertices)."""
    if s.kind in CIRCULAR_KINDS:
        outer = ('circle', s.D / 2)
    else:
        outer = ('poly', polygon_vertices(s))
    void = [(-1, ('circle', s.Dc / 2))] if s.Dc > 0 else []
    inner = ('circle', s.D / 2 - s.t)
    comps = {}
    if s.kind == 'SteelPipePile':
        comps['casing'] = [(1, outer), (-1, inner)]
    elif s.kind == 'DrilledShaftWithCasing':
        comps['casing'] = [(1, outer), (-1, inner)]
        comps['concrete'] = [(1, inner)]
    elif s.kind == 'DrilledShaftWithCasingAndCore':
        comps['casing'] = [(1, outer), (-1, inner)]
        comps['concrete'] = [(1, inner)] + void
        comps['core_wall'] = [(1, ('circle', s.Dc / 2)), (-1, ('circle', s.Dc / 2 - s.tc))]
        if s.core_filled:
            comps['core_concrete'] = [(1, ('circle', s.Dc / 2 - s.tc))]
    else:
        comps['concrete'] = [(1, outer)] + (void if s.kind in ('DrilledShaftWithPipeInsert',
                                                                'SquarePileWithCore', 'CompositeShaft') else [])
    return comps


def shape_extent(shape):
    if shape[0] == 'circle':
        return -shape[1], shape[1]
    ys = [y for _, y in shape[1]]
    return min(ys), max(ys)


def _clip_above(verts, y0):
    out = []
    for i, (x1, y1) in enumerate(verts):
        x2, y2 = verts[(i + 1) % len(verts)]
        if y1 >= y0:
            out.append((x1, y1))
        if (y1 - y0) * (y2 - y0) < 0:
            out.append((x1 + (y0 - y1) * (x2 - x1) / (y2 - y1), y0))
    return out


def _shoelace(verts):
    """Area, first moment about y = 0 and second moment about y = 0 of a CCW polygon."""
    A = S = I = 0.0
    for i, (x1, y1) in enumerate(verts):
        x2, y2 = verts[(i + 1) % len(verts)]
        cr = x1 * y2 - x2 * y1
        A += cr / 2
        S += (y1 + y2) * cr / 6
        I += (y1 * y1 + y1 * y2 + y2 * y2) * cr / 12
    return A, S, I


def area_above(shape, y0):
    """Area and first moment about y = 0 of the part of the shape with y >= y0."""
    if shape[0] == 'circle':
        R = shape[1]
        u = max(-1.0, min(1.0, y0 / R))
        return R * R * (math.acos(u) - u * math.sqrt(1 - u * u)), 2.0 / 3.0 * R ** 3 * (1 - u * u) ** 1.5
    v = _clip_above(shape[1], y0)
    return _shoelace(v)[:2] if len(v) >= 3 else (0.0, 0.0)


def shape_area_inertia(shape):
    if shape[0] == 'circle':
        return math.pi * shape[1] ** 2, math.pi * shape[1] ** 4 / 4
    A, _, I = _shoelace(shape[1])
    return A, I


def closed_form_areas(s):
    """Component areas from textbook formulas, independent of the strip integration."""
    circ = lambda d: math.pi * d * d / 4
    As = sum(b[1] for b in s.bars)
    if s.kind in ('SquarePile', 'SquarePileWithCore'):
        gross = (s.W or s.D) * s.D
    elif s.kind in POLYGON_KINDS:
        B = s.D
        gross = B * B - 2 * (B / 2 - OCTAGON_FACTOR * B) ** 2 if s.outline == 'octagon' else B * B - 2 * s.chamfer ** 2
    else:
        gross = circ(s.D)
    out = {'bars': As}
    if s.kind == 'SteelPipePile':
        return {'casing': gross - circ(s.D - 2 * s.t)}
    if s.kind in ('DrilledShaftWithCasing', 'DrilledShaftWithCasingAndCore'):
        out['casing'] = gross - circ(s.D - 2 * s.t)
        gross = circ(s.D - 2 * s.t)
    if s.kind == 'DrilledShaftWithCasingAndCore':
        out['core_wall'] = circ(s.Dc) - circ(s.Dc - 2 * s.tc)
        if s.core_filled:
            out['core_concrete'] = circ(s.Dc - 2 * s.tc)
    out['concrete'] = gross - (circ(s.Dc) if s.Dc > 0 else 0.0) - As
    return out


# ---------------------------------------------------------------- material laws
def power_strand_ksi(law, e):
    el, fpu, a, e1 = POWER_LAWS[law]
    if e > el:
        return min(fpu, fpu - a / (e - e1))
    if e < -el or (e == -el and law != 'PCI270'):
        return max(-fpu, -fpu + a / (-e - e1))
    return 28500.0 * e


def strip_fibres(comps, top, mid, h, strips, D):
    """Each component cut into `strips` strips of depth h from `top` down: per
    strip its area, depth below the top and lever arm about `mid` (centroid of
    the strip's part of the component)."""
    ys = [top - i * h for i in range(strips + 1)]
    fibres = {}
    for name, lst in comps.items():
        cums = [[area_above(sh, y) for y in ys] for _, sh in lst]
        fib = []
        for i in range(1, strips + 1):
            A = S = 0.0
            for (sign, _), c in zip(lst, cums):
                A += sign * (c[i][0] - c[i - 1][0])
                S += sign * (c[i][1] - c[i - 1][1])
            if A != 0.0:
                y = S / A if abs(A) > 1e-9 * h * D else (ys[i] + ys[i - 1]) / 2
                fib.append((A, top - y, y - mid))
        fibres[name] = fib
    return fibres


class FibreModel:
    """Fibres and material constants of one section; forces() is the N, M integrator."""

    def __init__(self, s, strips=2000):
        self.s, self.k = s, s.k
        if s.kind not in CIRCULAR_KINDS + POLYGON_KINDS:
            raise ValueError('unknown section kind %r' % s.kind)
        self.pipe = s.kind == 'SteelPipePile'
        self.prestressed = s.strand_grade >= 0
        comps = component_shapes(s)
        ext = [shape_extent(sh) for lst in comps.values() for _, sh in lst]
        self.top, self.bottom = max(e[1] for e in ext), min(e[0] for e in ext)
        self.depth = self.top - self.bottom
        self.mid = (self.top + self.bottom) / 2
        h = self.depth / strips
        self.fibres = strip_fibres(comps, self.top, self.mid, h, strips, s.D)
        if not self.pipe:
            pts = [(b[1], self.top - b[3], b[3] - self.mid) for b in s.bars]
            self.fibres['bars'] = pts
            self.fibres['concrete'] += [(-a, d, y) for a, d, y in pts]
        self.areas = {n: sum(f[0] for f in fib) for n, fib in self.fibres.items()}
        self._materials()

    def _materials(self):
        s, k = self.s, self.k
        self.As = sum(b[1] for b in s.bars)
        self.eps_ps = 0.0
        self.fcrush = 0.001  # in the stress unit of the section, ksi or kPa, as published
        if self.pipe:
            self.fc = self.Ec = self.fr = self.eps0 = self.epsT = 0.0
            self.scale = s.steel_fy * self.areas['casing']
            return
        if not s.fc > 0:
            raise ValueError('concrete strength must be positive')
        fc_ksi = s.fc / k
        self.fc = s.fc
        self.Ec = 57.0 * math.sqrt(1000.0 * fc_ksi) * k
        self.fr = -RUPTURE[not self.prestressed] * math.sqrt(1000.0 * fc_ksi) * k
        self.eps0 = 1.7 * s.fc / self.Ec
        self.epsT = -(1.0 - math.sqrt(self.fr / s.fc + 1.0)) * self.eps0
        if self.prestressed:
            _, self.law, _, _ = STRAND_GRADES[s.strand_grade]
            if not (self.As > 0 and self.areas['concrete'] > 0):
                raise ValueError('prestressed section needs strands and concrete')
            self.Pe = (1.0 - s.loss) * s.Pi
            self.eps_ps = -self.Pe / (s.Es * self.As)
        self.scale = (s.fc * sum(self.areas.get(n, 0.0) for n in ('concrete', 'core_concrete'))
                      + s.fy * self.As + s.steel_fy * self.areas.get('casing', 0.0)
                      + s.core_fy * self.areas.get('core_wall', 0.0))

    # stress laws; e is the fibre strain
    def concrete(self, e, cracked):
        if e > 0.0:
            if e > CRUSH_STRAIN:
                return self.fcrush
            if e < self.eps0:
                u = e / self.eps0
                return self.fc * (2 * u - u * u)
            if self.eps0 < CRUSH_STRAIN:
                return self.fc - 0.15 * self.fc * (e - self.eps0) / (CRUSH_STRAIN - self.eps0)
            return self.fc
        if cracked or e == 0.0:
            return 0.0
        u = -e / self.eps0
        return -self.fc * (2 * u - u * u)

    def core_concrete(self, e, cracked):
        if 0.0 < e <= CRUSH_STRAIN:
            u = e / self.eps0
            return max(0.0, self.fc * (2 * u - u * u))
        return self.concrete(e, cracked)

    def strand(self, e):
        e += self.eps_ps
        if self.law == 'BAR':
            fy = self.s.fy / self.k
            return max(-fy, min(fy, 29000.0 * e)) * self.k
        return power_strand_ksi(self.law, e) * self.k

    def forces(self, et, phi, cracked):
        """Axial force N and moment M about mid-depth for top strain et and curvature phi."""
        s, N, M = self.s, 0.0, 0.0
        laws = {'concrete': lambda e: self.concrete(e, cracked),
                'core_concrete': lambda e: self.core_concrete(e, cracked),
                'bars': self.strand if self.prestressed else
                (lambda e: max(-s.fy, min(s.fy, s.Es * e))),
                'casing': lambda e: max(-s.steel_fy, min(s.steel_fy, s.steel_E * e)),
                'core_wall': lambda e: max(-s.core_fy, min(s.core_fy, s.core_E * e))}
        for name, fib in self.fibres.items():
            law = laws[name]
            for A, d, y in fib:
                f = law(et - phi * d) * A
                N += f
                M += f * y
        return N, M

    def yielded(self, et, phi):
        s = self.s
        lim = {'casing': (s.steel_fy, s.steel_E), 'core_wall': (s.core_fy, s.core_E)}
        if not self.prestressed:
            lim['bars'] = (s.fy, s.Es)
        return any(abs(E * (et - phi * d)) > fy for n, (fy, E) in lim.items() for _, d, _ in self.fibres.get(n, ()))

    def cracking_load(self):
        """Axial tension that cracks the concrete, as the engine defines it (None for prestressed/pipe)."""
        if self.pipe or self.prestressed:
            return None
        a = closed_form_areas(self.s)
        steel = a['bars'] + a.get('casing', 0.0) + a.get('core_wall', 0.0)
        Ac = math.pi * self.s.D ** 2 / 4 if self.s.kind in CIRCULAR_KINDS else (self.s.W or self.s.D) * self.s.D
        return (self.s.Es * steel + self.Ec * (Ac - steel)) * self.epsT

    def axial_capacity(self):
        """Nominal axial compressive capacity (0.85 fc Ac + fy As; PCI form for prestressed piles)."""
        a, s = closed_form_areas(self.s), self.s
        steel = s.steel_fy * a.get('casing', 0.0) + s.core_fy * a.get('core_wall', 0.0)
        if self.pipe:
            return steel
        if self.prestressed:
            fpc = self.Pe / a['concrete']
            return (0.85 * s.fc - 0.60 * fpc) * (a['concrete'] + a['bars'])
        return steel + 0.85 * s.fc * a['concrete'] + s.fy * a['bars']


# ---------------------------------------------------------------- equilibrium
def _bisect(f, lo, hi, tol):
    """Root of f on [lo, hi] with f(lo) <= 0 <= f(hi), to |f| <= tol."""
    for _ in range(300):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if abs(fm) <= tol or hi - lo <= 4e-16 * max(1.0, abs(mid)):
            return mid
        lo, hi = (mid, hi) if fm < 0 else (lo, mid)
    return 0.5 * (lo + hi)


def solve_plane(m, phi, P, force_cracked=False):
    """(eps_top, cracked) with N = P at curvature phi, or None when no equilibrium exists.

    Within one crack state N rises with the top strain while the top stays below
    eps0; beyond it the smallest top strain in equilibrium is taken (scanned)."""
    tol = 1e-10 * m.scale
    span = 0.05 + phi * m.depth
    states = [None] if m.pipe else ([True] if force_cracked else [False, True])
    for cracked in states:
        f = lambda e: m.forces(e, phi, cracked)[0] - P
        if cracked is None:
            a, b, mono = -span, span, span
        else:
            split = m.epsT + phi * m.depth        # top strain at which the bottom fibre reaches epsT
            a, b = (-span, split) if cracked else (split, CRUSH_STRAIN + phi * m.depth)
            mono = m.eps0
        if f(a) > 0:
            continue
        lo, hi = a, max(a, min(b, mono))
        fh = f(hi)
        while fh < 0 and hi < b:
            lo, hi = hi, min(b, hi + m.eps0 / 16)
            fh = f(hi)
        if fh >= 0:
            return _bisect(f, lo, hi, tol), cracked
    return None


def section_forces(m, eps_top, phi, force_cracked=False):
    """(N, M, cracked) of the strain plane eps(d) = eps_top - phi*d, crack state by the crack rule."""
    cracked = None if m.pipe else (force_cracked or eps_top - phi * m.depth < m.epsT)
    N, M = m.forces(eps_top, phi, cracked)
    return N, M, cracked


def _solve_phi(m, P, top_of_phi, cracked, lo, hi):
    """Curvature in [lo, hi] at which the plane eps_top = top_of_phi(phi) carries N = P (None if not bracketed)."""
    g = lambda ph: m.forces(top_of_phi(ph), ph, cracked)[0] - P
    glo, ghi = g(lo), g(hi)
    if glo * ghi > 0:
        return None
    sign = 1.0 if ghi > glo else -1.0
    return _bisect(lambda ph: sign * g(ph), lo, hi, 1e-10 * m.scale)


def moment_at_top_strain(m, P, eps_top):
    """(phi, M) of the equilibrium plane whose top strain is eps_top; the uncracked plane is preferred."""
    top = lambda ph: eps_top
    lo = 1e-12 * eps_top / m.depth
    if m.pipe:
        tries = [(None, lo, None)]
    else:
        split = (eps_top - m.epsT) / m.depth      # beyond this curvature the bottom fibre is cracked
        tries = [(False, lo, split), (True, split, None)]
    for cracked, lo, hi in tries:
        if hi is None:
            hi = 2 * lo
            while m.forces(eps_top, hi, cracked)[0] > P and hi < 1e3 / m.depth:
                hi *= 2
        ph = _solve_phi(m, P, top, cracked, lo, hi)
        if ph is not None:
            return ph, m.forces(eps_top, ph, cracked)[1]
    return None


def cracking_moment(m, P):
    """(phi, M) at which the uncracked equilibrium plane brings the bottom fibre to epsT."""
    if m.pipe:
        return None
    top = lambda ph: m.epsT + ph * m.depth
    lo, hi = 1e-12 / m.depth, 1e-6 / m.depth
    while m.forces(top(hi), hi, False)[0] < P and hi < 1.0 / m.depth:
        hi *= 2
    ph = _solve_phi(m, P, top, False, lo, hi)
    return None if ph is None else (ph, m.forces(top(ph), ph, False)[1])


def uncracked_ei(m, P):
    """Tangent EI at vanishing curvature (secant M/phi at phi = 1e-6 eps0/D)."""
    phi = 1e-6 * (m.eps0 or m.s.steel_fy / m.s.steel_E) / m.depth
    et, cr = solve_plane(m, phi, P)
    return m.forces(et, phi, cr)[1] / phi


def pipe_strain_limit(m, P):
    A = m.areas['casing']
    return 5 * m.s.steel_fy / m.s.steel_E - P / (A * m.s.steel_E)


def pipe_moment_at_limit(m, P):
    """M when the larger extreme strain reaches 5 Fy/E - P/(A E)."""
    L = pipe_strain_limit(m, P)
    lo, hi = 1e-9 * L / m.depth, 1e3 * L / m.depth
    if P >= 0:
        ph = _solve_phi(m, P, lambda ph: L, None, lo, hi)
        return ph, m.forces(L, ph, None)[1]
    ph = _solve_phi(m, P, lambda ph: -L + ph * m.depth, None, lo, hi)
    return ph, m.forces(-L + ph * m.depth, ph, None)[1]


# ---------------------------------------------------------------- moment-curvature
def curvature_steps(m, P=0.0, count=150):
    """The engine's curvature list: first increment by section size, doubled at 40, x4 at 80, x6 at 120."""
    s = m.s
    if m.pipe:
        A, E = m.areas['casing'], s.steel_E
        d0 = (1.7 * s.steel_fy / E - P / (A * E)) / (s.D / 2) / 80
    else:
        inches = s.D if s.units == 'USCS' else s.D / 0.02539999969303608
        n = max(1, int(math.floor(inches / 24 + 0.5)))
        d0 = (1.25e-6 if s.units == 'USCS' else 4.921259901994065e-5) / n
    phis, inc = [d0], d0
    for k in range(2, count + 1):
        inc *= {40: 2, 80: 4, 120: 6}.get(k, 1)
        phis.append(phis[-1] + inc)
    return phis


@dataclass
class Point:
    k: int
    phi: float
    M_raw: float       # moment of the equilibrium plane
    M: float           # non-decreasing envelope (raw for steel pipe)
    EI: float          # M / phi
    c: float           # neutral-axis depth below the top
    eps_top: float
    flags: str         # C cracked, Y steel yielded, Z neutral axis above 0.1 D (prestressed)


def moment_curvature(m, P, phis=None, stop=True):
    """Points of the M-phi curve at thrust P; stops like the engine (crushing, pipe strain limit, Z, M <= 0)."""
    phis = phis or curvature_steps(m, P)
    pcr = m.cracking_load()
    force = pcr is not None and P < 0 and P < pcr
    pts = []
    for k, phi in enumerate(phis, 1):
        sol = solve_plane(m, phi, P, force)
        if sol is None:
            break
        et, cracked = sol
        Mraw = m.forces(et, phi, cracked)[1]
        M = Mraw if (m.pipe or not pts) else max(pts[-1].M, Mraw)
        c = et / phi
        z = m.prestressed and c < 0.1 * m.depth
        flags = ('C' if cracked else ' ') + ('Z' if z else ('Y' if m.yielded(et, phi) else ' '))
        pts.append(Point(k, phi, Mraw, M, M / phi, c, et, flags))
        if not stop:
            continue
        if m.pipe:
            if max(abs(et), abs(et - phi * m.depth)) >= pipe_strain_limit(m, P):
                break
        elif et >= CRUSH_STRAIN or z:
            break
        if M <= 0:
            break
    return pts


def mn_interpolated(m, pts):
    """Nominal moment the engine's way: linear in the top strain between the points around 0.003."""
    if m.pipe:
        return pts[-1].M
    for a, b in zip(pts, pts[1:]):
        if b.eps_top >= MN_STRAIN:
            if b.M > 0:
                return a.M + (b.M - a.M) * (MN_STRAIN - a.eps_top) / (b.eps_top - a.eps_top)
            break
    return pts[-1].M


def whitney_mn(m, P):
    """Mn with the rectangular stress block (0.85 fc over beta1 c, eps_cu = 0.003), bars by strain compatibility."""
    s = m.s
    shapes = component_shapes(s)['concrete']
    fc_ksi = s.fc / m.k
    beta1 = min(0.85, max(0.65, 0.85 - 0.05 * (fc_ksi - 4.0)))

    def NM(c):
        a = beta1 * c
        A = S = 0.0
        for sign, sh in shapes:
            Ai, Si = area_above(sh, m.top - a)
            A, S = A + sign * Ai, S + sign * Si
        N, M = 0.85 * s.fc * A, 0.85 * s.fc * (S - m.mid * A)
        for _, Ab, _, y in s.bars:
            d = m.top - y
            f = max(-s.fy, min(s.fy, s.Es * MN_STRAIN * (c - d) / c)) - (0.85 * s.fc if d < a else 0.0)
            N, M = N + f * Ab, M + f * Ab * (y - m.mid)
        return N, M
    c = _bisect(lambda c: NM(c)[0] - P, 1e-9 * m.depth, 10 * m.depth, 1e-10 * m.scale)
    return NM(c)[1]


def transformed_ei(m):
    """Closed-form EI of the uncracked transformed section, concrete at its initial tangent 2 fc/eps0."""
    s, Et = m.s, 2 * m.fc / m.eps0
    Ebar = s.Es
    comps = component_shapes(s)
    I = {n: sum(sign * shape_area_inertia(sh)[1] for sign, sh in lst) for n, lst in comps.items()}
    Ib = sum(a * (y - m.mid) ** 2 for _, a, _, y in s.bars)
    return (Et * (I.get('concrete', 0.0) - Ib) + Ebar * Ib + s.steel_E * I.get('casing', 0.0)
            + s.core_E * I.get('core_wall', 0.0) + Et * I.get('core_concrete', 0.0))


# ---------------------------------------------------------------- named cases
def _rc(kind, **kw):
    return Section(kind=kind, fy=60.0, Es=29000.0, **kw)


def _bar9_circle(D, n=12, cover=3.0):
    return tuple((1.128, 1.0, x, y) for x, y in circle_layout(D, cover, 1.128, n))


def _ps(kind, D, fc, grade, size, n, cover, pattern, jack, loss, **kw):
    base = Section(kind=kind, D=D, fc=fc, **kw)
    d, A = STRAND_SIZES[grade][size]
    pos = circle_layout(D, cover, d, n) if pattern == 0 else square_layout(D, cover, d, n, pattern)
    Pi = jack * STRAND_GRADES[grade][2] * A * n
    return strand_section(base, grade, size, pos, Pi, loss)


SHAFT36 = _rc('DrilledShaft', D=36.0, fc=4.0, bars=_bar9_circle(36.0))
CASES = {
    'shaft36_us': (SHAFT36, (0.0, 0.3)),
    'shaft36_si': (to_si(SHAFT36), (0.0, 0.3)),
    'cased36_us': (_rc('DrilledShaftWithCasing', D=36.0, t=0.5, fc=4.0, steel_fy=36.0, steel_E=29000.0,
                       bars=_bar9_circle(36.0)), (0.0, 0.3)),
    'pipe24_us': (Section(kind='SteelPipePile', D=24.0, t=0.5, steel_fy=36.0, steel_E=29000.0), (0.0, 0.3)),
    'rect24x36_us': (_rc('SquarePile', D=36.0, W=24.0, fc=4.0, bars=tuple(
        (1.128, 1.0, x, y) for x, y in [(-9, 15), (-3, 15), (3, 15), (9, 15), (-9, 0), (9, 0),
                                        (-9, -15), (-3, -15), (3, -15), (9, -15)])), (0.0, 0.3)),
    'ps18_square_us': (_ps('SquarePile', 18.0, 6.0, 1, 3, 12, 3.0, 1, 0.75, 0.20), (0.0,)),
    'ps18_chamfer_us': (_ps('NoncircularPileShaft', 18.0, 6.0, 1, 3, 12, 3.0, 1, 0.75, 0.20,
                            outline='chamfer', chamfer=0.75), (0.0,)),
    'ps36_hollow_us': (_ps('DrilledShaftWithPipeInsert', 36.0, 6.0, 1, 3, 24, 2.25, 0, 0.75, 0.10, Dc=26.0),
                       (0.0, 0.1)),
    'ps24_octagon_hollow_us': (_ps('CompositeShaft', 24.0, 6.0, 1, 3, 16, 2.5, 0, 0.70, 0.20,
                                   outline='octagon', Dc=12.0), (0.0,)),
    'casing_core_filled_us': (_rc('DrilledShaftWithCasingAndCore', D=36.0, t=0.5, Dc=16.0, tc=0.5,
                                  core_filled=True, fc=4.0, steel_fy=36.0, steel_E=29000.0, core_fy=36.0,
                                  core_E=29000.0, bars=_bar9_circle(36.0)), (0.0, 0.3)),
}
CASES['casing_core_void_us'] = (replace(CASES['casing_core_filled_us'][0], core_filled=False), (0.0, 0.3))


def case_thrusts(m, fractions):
    """Thrusts as fractions of the nominal axial capacity (the squash load used here)."""
    P0 = m.axial_capacity()
    return [f * P0 for f in fractions]


def print_case(name, strips=2000, out=sys.stdout):
    s, fracs = CASES[name]
    m = FibreModel(s, strips)
    w = out.write
    w('case %s  kind %s  units %s  strips %d\n' % (name, s.kind, s.units, strips))
    w('depth %r  top %r\n' % (m.depth, m.top))
    cf = closed_form_areas(s)
    for n in sorted(m.areas):
        w('area %-14s fibre %r  closed form %r\n' % (n, m.areas[n], cf.get(n)))
    if not m.pipe:
        w('fc %r Ec %r fr %r eps0 %r epsT %r\n' % (m.fc, m.Ec, m.fr, m.eps0, m.epsT))
    if m.prestressed:
        w('strand law %s fpu %r Es(table) %r As %r Pi %r Pe %r prestrain %r\n'
          % (m.law, s.fy, s.Es, m.As, s.Pi, m.Pe, m.eps_ps))
        et, cr = solve_plane(m, 0.0, 0.0)
        w('zero thrust, zero curvature: uniform strain %r  moment %r\n' % (et, m.forces(et, 0.0, cr)[1]))
    w('axial capacity (squash load) %r  cracking load %r\n' % (m.axial_capacity(), m.cracking_load()))
    if not m.pipe and not m.prestressed:
        w('transformed-section EI %r\n' % transformed_ei(m))
    for P in case_thrusts(m, fracs):
        pts = moment_curvature(m, P)
        w('\nthrust P %r\n' % P)
        w('uncracked EI %r\n' % uncracked_ei(m, P))
        mcr = cracking_moment(m, P)
        w('cracking moment %r at phi %r\n' % ((mcr[1], mcr[0]) if mcr else (None, None)))
        w('Mn interpolated %r\n' % mn_interpolated(m, pts))
        if m.pipe:
            ph, M = pipe_moment_at_limit(m, P)
            w('M at strain limit %r (phi %r)  Fy*Z %r\n' % (M, ph, s.steel_fy * (s.D ** 3 - (s.D - 2 * s.t) ** 3) / 6))
        else:
            r = moment_at_top_strain(m, P, MN_STRAIN)
            w('Mn at top strain 0.003 %r (phi %r)\n' % ((r[1], r[0]) if r else (None, None)))
            if not m.prestressed and s.kind in ('DrilledShaft', 'SquarePile'):
                w('Whitney Mn %r\n' % whitney_mn(m, P))
        w('points %d\n   k  phi  M_raw  M  EI  c  eps_top  flags\n' % len(pts))
        for p in pts:
            w('%4d %r %r %r %r %r %r [%s]\n' % (p.k, p.phi, p.M_raw, p.M, p.EI, p.c, p.eps_top, p.flags))
    w('\n')


# ---------------------------------------------------------------- self-checks
def _close(a, b, rel, what):
    ok = abs(a - b) <= rel * max(abs(a), abs(b))
    print('%-60s %s  %r vs %r' % (what, 'ok' if ok else 'FAIL', a, b))
    return ok


def self_checks(strips=2000):
    ok = True
    geo = [CASES[n][0] for n in CASES] + [
        Section(kind='SquarePileWithCore', D=20.0, Dc=10.0, fc=5.0),
        Section(kind='CompositeShaft', D=20.0, outline='chamfer', chamfer=1.5, Dc=9.0, fc=5.0),
        Section(kind='NoncircularPileShaft', D=24.0, outline='octagon', fc=5.0)]
    for s in geo:                                  # areas: strip sums equal the closed forms
        m, cf = FibreModel(s, strips), closed_form_areas(s)
        for n, a in m.areas.items():
            ok &= _close(a, cf[n], 1e-12, 'area %s %s %s' % (s.kind, s.outline, n))
    pipe = FibreModel(CASES['pipe24_us'][0], strips)
    s = pipe.s
    I = math.pi / 64 * (s.D ** 4 - (s.D - 2 * s.t) ** 4)
    phi = curvature_steps(pipe)[0]
    et, _ = solve_plane(pipe, phi, 0.0)
    ok &= _close(pipe.forces(et, phi, None)[1] / phi, s.steel_E * I, 2e-6, 'pipe elastic EI = E I')
    ok &= _close(et / phi, s.D / 2, 1e-6, 'pipe neutral axis at D/2')
    Mp = s.steel_fy * (s.D ** 3 - (s.D - 2 * s.t) ** 3) / 6
    r = pipe_moment_at_limit(pipe, 0.0)[1] / Mp
    print('%-60s %s  %r' % ('pipe M at strain limit / (Fy Z) in [0.98, 1]', 'ok' if 0.98 <= r <= 1.0 else 'FAIL', r))
    ok &= 0.98 <= r <= 1.0
    for n in ('shaft36_us', 'shaft36_si', 'rect24x36_us', 'cased36_us', 'casing_core_filled_us',
              'casing_core_void_us'):
        m = FibreModel(CASES[n][0], strips)
        ok &= _close(uncracked_ei(m, 0.0), transformed_ei(m), 5e-6, 'uncracked EI = transformed EI, ' + n)
    for n in ('ps18_square_us', 'ps18_chamfer_us', 'ps36_hollow_us', 'ps24_octagon_hollow_us'):
        m = FibreModel(CASES[n][0], strips)
        et, cr = solve_plane(m, 0.0, 0.0)
        Mz = m.forces(et, 0.0, cr)[1]
        good = abs(Mz) <= 1e-9 * m.scale * m.depth and et > 0
        print('%-60s %s  %r (uniform strain %r)' % ('prestressed, phi = 0, P = 0: M = 0, ' + n,
                                                   'ok' if good else 'FAIL', Mz, et))
        ok &= good
    for n in ('shaft36_us', 'rect24x36_us'):
        m = FibreModel(CASES[n][0], strips)
        for P in case_thrusts(m, CASES[n][1]):
            mn, mw = moment_at_top_strain(m, P, MN_STRAIN)[1], whitney_mn(m, P)
            good = mw <= mn <= 1.2 * mw
            print('%-60s %s  %r / %r = %r' % ('Whitney Mn <= Mn <= 1.2 Whitney, %s P=%.6g' % (n, P),
                                               'ok' if good else 'FAIL', mn, mw, mn / mw))
            ok &= good
    for us_name in ('shaft36_us', 'ps18_square_us'):  # same physical section in both unit systems
        mu = FibreModel(CASES[us_name][0], strips)
        ms = FibreModel(to_si(CASES[us_name][0]), strips)
        for P in case_thrusts(mu, CASES[us_name][1]):
            pu = moment_curvature(mu, P)
            ps = moment_curvature(ms, P * KIP_KN, [p.phi / IN_M for p in pu], stop=False)
            worst = max(abs(b.M_raw - a.M_raw * KIP_KN * IN_M) / abs(a.M_raw * KIP_KN * IN_M)
                        for a, b in zip(pu, ps))
            good = len(ps) == len(pu) and worst < 1e-7
            print('%-60s %s  worst rel %r over %d points' % ('SI = USCS x factor, %s P=%.6g' % (us_name, P),
                                                           'ok' if good else 'FAIL', worst, len(pu)))
            ok &= good
    return ok


def main(argv=None):
    ap = argparse.ArgumentParser(description='Fibre-model oracle for pile-section moment-curvature.')
    ap.add_argument('case', nargs='*', help='named case(s), or "all"')
    ap.add_argument('--list', action='store_true', help='list the named cases')
    ap.add_argument('--check', action='store_true', help='run and assert the closed-form self-checks')
    ap.add_argument('--strips', type=int, default=2000, help='strips across the depth (default 2000)')
    a = ap.parse_args(argv)
    if a.list or not (a.case or a.check):
        print('\n'.join(CASES))
        return 0
    for name in (list(CASES) if a.case == ['all'] else a.case):
        if name not in CASES:
            ap.error('unknown case %r' % name)
        print_case(name, a.strips)
    if a.check:
        ok = self_checks(a.strips)
        print('self-checks', 'passed' if ok else 'FAILED')
        return 0 if ok else 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
