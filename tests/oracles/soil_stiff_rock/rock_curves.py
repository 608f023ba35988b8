#!/usr/bin/env python3
"""Rock p-y criteria written out from the published equations:

- Reese (1997), weak rock;
- the trilinear curve for strong vuggy limestone (Reese & Nyman 1978),
  with the residual resistance 0.5*gamma'*b*z after brittle failure;
- Liang, Yang & Nusairat (2009), massive rock: hyperbola, Hoek-Brown
  strength, wedge and flow-around ultimate resistance (see massive_rock).

Units are consistent (in, lb, psi, lb/in3 or m, kN, kPa, kN/m3); only the
massive rock's reference width (1 ft) and its replacement of z = 0 depend on
the unit system. Run it to print the named cases (python3 rock_curves.py).
"""
import math
import sys

from oracle_common import (Curve, KNM2_PER_LBIN2, KNM2_PER_LBIN2_EI, KNM3_PER_PCI, KNM_PER_LBIN, KPA_PER_PSI,
                           M_PER_IN, SI, USCS, rel, single, stepped_boundary)

S = single

# --- Reese (1997): weak rock -------------------------------------------------------

WEAK_ROCK_FRACTIONS = [0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9]


def weak_rock(b, qu, rqd, eir, krm, depth_in_rock, ya_exponent=S(1.333)):
    """b width, qu uniaxial compressive strength, rqd percent, eir initial
    rock mass modulus, krm, depth_in_rock the depth below the top of the rock
    (x - top of the uppermost rock layer); xr adds 1e-8 (single) to it.
    ya_exponent: 1.333 (single) as the criterion has it; 4/3 only for the
    diagnostic that shows where the unit dependence comes from."""
    xr = depth_in_rock + S(1.0e-8)
    alpha = 1 - S(0.0066666668) * rqd          # 1 - RQD/150
    if xr > 3 * b:
        pu = S(5.2) * alpha * qu * b
        kir = 500 * eir
    else:
        pu = alpha * qu * b * (1 + S(1.4) * xr / b)
        kir = eir * (100 + 400 * xr / (3 * b))
    yrm = krm * b
    ya = (pu / (2 * yrm ** 0.25 * kir)) ** ya_exponent   # 4/3 would meet the quarter power exactly
    params = dict(b=b, qu=qu, rqd=rqd, Eir=eir, krm=krm, xr=xr, alpha_r=alpha, pu=pu, Kir=kir, yrm=yrm, yA=ya)
    br = [(ya, False, 'initial line', lambda y: kir * y),
          (16 * yrm, True, 'quarter power', lambda y: 0.5 * pu * (y / yrm) ** 0.25),
          (math.inf, True, 'pu', lambda y: pu)]
    curve = Curve('weak rock', br, params=params)
    curve.points = [0.0, ya] + [ya + S(f) * (16 * yrm - ya) for f in WEAK_ROCK_FRACTIONS] + [16 * yrm, 20 * yrm]
    curve.secant_rule = lambda yr: curve.p(yr) / yr if yr >= ya else kir
    curve.secant_jumps = [('Kir | secant', ya, kir, curve.p(ya) / ya)]
    return curve


# --- vuggy limestone ---------------------------------------------------------------

def vuggy_limestone(b, qu, gamma, z):
    """b width, qu uniaxial compressive strength (c = qu/2), gamma average
    effective unit weight, z depth below the ground."""
    c = qu / 2
    y1 = S(0.0004) * b
    pa = S(0.8) * b * c
    y2 = (b * c - pa) / (100 * c) + y1         # 0.0024 b, where p = b c
    ei = 2000 * c
    pres = 0.5 * gamma * b * z
    params = dict(b=b, qu=qu, c=c, gamma=gamma, z=z, y1=y1, pA=pa, y2=y2, Ei=ei, p_residual=pres)
    br = [(y1, False, 'initial line', lambda y: ei * y),
          (y2, True, 'second line', lambda y: pa + 100 * c * (y - y1)),
          (math.inf, True, 'residual after brittle failure', lambda y: pres)]
    curve = Curve('vuggy limestone', br, params=params)
    curve.points = [0.0, y1] + [y1 + j * (y2 - y1) / 15 for j in range(1, 15)] + [y2]
    curve.secant_rule = lambda yr: ei if yr < 1e-14 else curve.p(yr) / yr
    curve.secant_jumps = []
    return curve


# --- Liang, Yang & Nusairat (2009): massive rock -------------------------------------

MI, GSI = 6.0, 42.0
POISSON = S(0.4)
MB = 6 * math.exp(-2.0714285714285716)             # mi e^((GSI-100)/28)
S_HB = math.exp(-6.444444444444445)                # e^((GSI-100)/9)
A_HB = 0.5 + (math.exp(-2.8) - 0.0012726338) / 6   # 0.5 + (e^(-GSI/15) - e^(-20/3))/6
K0_ROCK = 1 - math.sin(math.radians(45.0))         # "1 - sin 45", 45 degrees
KI_FACTOR = math.exp(-0.8)                         # e^(-2 nu), nu = 0.4
KI_EXPONENT = 0.284
Z_AT_SURFACE = {USCS: S(0.0001), SI: S(0.00000254)}
FOOT = {USCS: 12.0, SI: 0.3048}


def hoek_brown_tangent(sigma3, qu):
    """Instantaneous Mohr-Coulomb parameters of the generalised Hoek-Brown
    envelope sigma1 = sigma3 + qu (mb sigma3/qu + s)^a, tangent at sigma3:
    slope k = dsigma1/dsigma3, sin phi = (k-1)/(k+1), c = (sigma1 - k sigma3)/(2 sqrt k)."""
    u = MB * sigma3 / qu + S_HB
    sigma1 = sigma3 + qu * u ** A_HB
    k = 1 + A_HB * MB * u ** (A_HB - 1)
    phi = math.asin((k - 1) / (k + 1))
    c = (sigma1 - k * sigma3) / (2 * math.sqrt(k))
    return phi, c, k, sigma1


def massive_wedge(b, h, gamma, phi, c):
    """Ultimate resistance per unit length of the passive wedge (Reese et al.
    1974 geometry: base plane at beta = 45 + phi/2 from the vertical, sides
    fanned at alpha = phi/2) with cohesion c and friction phi on the base and
    on the sides (side normal stress K0 gamma z), dF/dH at depth h, less the
    active pressure behind the pile (none while it is tension)."""
    beta, alpha = math.pi / 4 + phi / 2, phi / 2
    tb, ta = math.tan(beta), math.tan(alpha)
    cb, sb, ca, sa = math.cos(beta), math.sin(beta), math.cos(alpha), math.sin(alpha)
    t = math.tan(beta - phi)
    ka = math.tan(math.pi / 4 - phi / 2) ** 2
    dw = gamma * h * tb * (b + h * tb * ta)              # weight
    dab = (b + 2 * h * tb * ta) / cb                     # area of the base plane
    das = h * tb / ca                                    # area of one side
    dns = K0_ROCK * gamma * h * h * tb / (2 * ca)        # normal force on one side
    dts = dns * math.tan(phi) + c * das                  # shear force on one side
    dq = c * dab + 2 * dts
    active = b * max(0.0, ka * gamma * h - 2 * c * math.sqrt(ka))
    return (dw + dq * cb) / t + dq * sb - 2 * dns * sa - active


def massive_flow(b, h, gamma, phi, c):
    """Flow-around resistance per unit length (Reese et al. 1974 blocks) in a
    c-phi material by corresponding states (stresses shifted by c cot phi):
    b [Ka (gamma h + c cot phi)(tan^8 beta - 1) + (K0 gamma h tan phi + c) tan^4 beta]."""
    beta = math.pi / 4 + phi / 2
    ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tb = math.tan(beta)
    return b * (ka * (gamma * h + c / math.tan(phi)) * (tb ** 8 - 1)
                + (K0_ROCK * gamma * h * math.tan(phi) + c) * tb ** 4)


def massive_rock(b, qu, gamma, em, z, ei, units=USCS):
    """b width, qu uniaxial compressive strength of the intact rock, gamma
    average effective unit weight, em rock mass modulus, z depth below the
    ground (0 replaced by 0.0001 in or 0.00000254 m), ei the pile's E*I."""
    if z == 0:
        z = Z_AT_SURFACE[units]
    sv = gamma * z
    phi, c, kslope, s1 = hoek_brown_tangent(sv, qu)
    pw = massive_wedge(b, z, gamma, phi, c)
    pf = massive_flow(b, z, gamma, phi, c)
    pu = min(pw, pf)
    dref = FOOT[units]
    ki = em * (b / dref) * KI_FACTOR * (ei / (em * b ** 4)) ** KI_EXPONENT
    params = dict(b=b, qu=qu, gamma=gamma, Em=em, EI=ei, z=z, sigma_v=sv, phi_deg=math.degrees(phi), c_inst=c,
                  pu_wedge=pw, pu_flow=pf, pu=pu, Ki=ki)
    br = [(math.inf, True, 'hyperbola', lambda y: y / (1 / ki + y / pu))]
    curve = Curve('massive rock', br, params=params)
    yref = pu / ki
    # The engine's printed deflections: 0, then multiples of pu/Ki (where p = pu/2) up to 20 pu/Ki (0.95 pu).
    curve.points = [0.0] + [f * yref for f in (0.1, 0.2, 0.3, 0.4, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 7.5, 10.0,
                                               15.0, 20.0)]
    curve.secant_rule = lambda yr: ki if yr < 1e-14 else curve.p(yr) / yr
    curve.secant_jumps = []
    return curve


def massive_transition(b, qu, gamma, units=USCS):
    """Depth where the wedge and the flow-around resistance are equal."""
    def diff(z):
        phi, c, _, _ = hoek_brown_tangent(gamma * z, qu)
        return massive_wedge(b, z, gamma, phi, c) - massive_flow(b, z, gamma, phi, c)
    lo, hi = Z_AT_SURFACE[units], 1.0
    while diff(hi) < 0:
        hi *= 2
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        lo, hi = (mid, hi) if diff(mid) < 0 else (lo, mid)
    return 0.5 * (lo + hi)


# --- command line --------------------------------------------------------------------

KNOWN_STEPS = {('initial line', 'quarter power'): 'exponent 1.333 for 4/3 in yA'}
WEAK = dict(b=36.0, qu=500.0, rqd=50.0, eir=30000.0, krm=0.0005)
VUGGY = dict(b=36.0, qu=3000.0, gamma=80.0 / 1728)
MASSIVE = dict(b=36.0, qu=5000.0, gamma=150.0 / 1728, em=1.0e6, ei=3.6e6 * math.pi * 36.0 ** 4 / 64)


UNEXPECTED = []


def show_curve(label, curve, es_ys, out=sys.stdout):
    w = out.write
    w(f'\n== {label}: {curve.name}\n')
    for key, v in curve.params.items():
        w(f'   {key} = {v!r}\n')
    w('   printed points (y, p):\n')
    for i, (y, p) in enumerate(curve.printed(), 1):
        j = stepped_boundary(curve, y)
        note = f'   (on the boundary {j[0]} | {j[1]}: {j[3]!r} | {j[4]!r})' if j else ''
        w(f'   {i:2d} {y!r} {p!r}{note}\n')
    w('   secant moduli (y, Es):\n')
    for y in es_ys:
        w(f'      {y!r} {curve.es(y)!r}\n')
    for l1, l2, yb, a, b in curve.jumps():
        r = rel(a, b)
        tag = KNOWN_STEPS.get((l1, l2))
        if r < 1e-6:
            kind = 'continuous'
        elif tag:
            kind = 'known step: ' + tag
        elif l2.startswith('residual after brittle'):
            kind = 'drop of the criterion (brittle failure)'
        else:
            kind = 'UNEXPECTED STEP'
            UNEXPECTED.append((curve.name, l1, l2))
        w(f'   boundary {l1} | {l2} at y={yb!r}: {a!r} | {b!r}  jump={b - a!r} rel={r:.3e}  {kind}\n')
    for lab, yb, a, b in curve.secant_jumps:
        r = rel(a, b)
        w(f'   Es boundary {lab} at y={yb!r}: {a!r} | {b!r}  rel={r:.3e}  '
          f'{"continuous" if r < 1e-6 else "follows the step at yA"}\n')


def cases():
    out = []
    w = WEAK
    for lab, d in (('shallow', 12.0), ('at 3b (transition)', 3 * w['b']), ('deep', 240.0)):
        out.append((f'weak rock {lab} depth in rock={d!r}',
                    weak_rock(w['b'], w['qu'], w['rqd'], w['eir'], w['krm'], d), [0.0, 1e-4, 1e-3, 0.01, 0.1, 1.0]))
    out.append(('weak rock RQD=0 deep', weak_rock(w['b'], w['qu'], 0.0, w['eir'], w['krm'], 240.0), [0.01]))
    out.append(('weak rock RQD=100 deep', weak_rock(w['b'], w['qu'], 100.0, w['eir'], w['krm'], 240.0), [0.01]))
    v = VUGGY
    for lab, z in (('at the ground', 0.0), ('shallow', 60.0), ('deep', 240.0)):
        out.append((f'vuggy limestone {lab} z={z!r}', vuggy_limestone(v['b'], v['qu'], v['gamma'], z),
                    [0.0, 0.005, 0.0144, 0.05, 0.0864, 0.1]))
    m = MASSIVE
    zt = massive_transition(m['b'], m['qu'], m['gamma'])
    for lab, z in (('at the ground (z=0)', 0.0), ('shallow', 24.0), ('wedge = flow', zt), ('deep', 2 * zt)):
        out.append((f'massive rock {lab} z={z!r}', massive_rock(m['b'], m['qu'], m['gamma'], m['em'], z, m['ei']),
                    [0.0, 1e-4, 1e-3, 0.01, 0.1, 1.0]))
    return out


def unit_check(out=sys.stdout):
    out.write('\n== US customary vs SI (same physical case; largest relative difference after conversion)\n')
    w, v, m = WEAK, VUGGY, MASSIVE
    L, F = M_PER_IN, KPA_PER_PSI
    pairs = [('weak rock depth 60', weak_rock(w['b'], w['qu'], w['rqd'], w['eir'], w['krm'], 60.0),
              weak_rock(w['b'] * L, w['qu'] * F, w['rqd'], w['eir'] * F, w['krm'], 60.0 * L)),
             ('weak rock depth 240', weak_rock(w['b'], w['qu'], w['rqd'], w['eir'], w['krm'], 240.0),
              weak_rock(w['b'] * L, w['qu'] * F, w['rqd'], w['eir'] * F, w['krm'], 240.0 * L)),
             ('vuggy z=60', vuggy_limestone(v['b'], v['qu'], v['gamma'], 60.0),
              vuggy_limestone(v['b'] * L, v['qu'] * F, v['gamma'] * KNM3_PER_PCI, 60.0 * L)),
             ('massive z=60', massive_rock(m['b'], m['qu'], m['gamma'], m['em'], 60.0, m['ei']),
              massive_rock(m['b'] * L, m['qu'] * F, m['gamma'] * KNM3_PER_PCI, m['em'] * F, 60.0 * L,
                           m['ei'] * KNM2_PER_LBIN2_EI, SI)),
             ('massive z=600', massive_rock(m['b'], m['qu'], m['gamma'], m['em'], 600.0, m['ei']),
              massive_rock(m['b'] * L, m['qu'] * F, m['gamma'] * KNM3_PER_PCI, m['em'] * F, 600.0 * L,
                           m['ei'] * KNM2_PER_LBIN2_EI, SI))]
    worst = 0.0
    for label, cu, cs in pairs:
        d = 0.0
        for (yu, pu_), (ys, ps) in zip(cu.printed(), cs.printed()):
            d = max(d, rel(yu * L, ys), rel(pu_ * KNM_PER_LBIN, ps))
        for y in (0.0, 0.001, 0.01, 0.1):
            d = max(d, rel(cu.es(y) * KNM2_PER_LBIN2, cs.es(y * L)))
        out.write(f'   {label}: {d:.3e}\n')
        if not label.startswith('weak rock'):
            worst = max(worst, d)
    # Weak rock: yA = (pu/(2 yrm^0.25 Kir))^1.333 has the unit length^(0.75*1.333), not length,
    # so yA of one physical case differs between the systems by 0.0254^(0.75*1.333 - 1).
    cu = weak_rock(w['b'], w['qu'], w['rqd'], w['eir'], w['krm'], 240.0)
    cs = weak_rock(w['b'] * L, w['qu'] * F, w['rqd'], w['eir'] * F, w['krm'], 240.0 * L)
    ratio, predicted = cs.params['yA'] / (cu.params['yA'] * L), L ** (0.75 * S(1.333) - 1)
    out.write(f"   weak rock yA(SI)/yA(USCS in m) = {ratio!r}; predicted 0.0254^(0.75*1.333-1) = {predicted!r}\n")
    worst = max(worst, rel(ratio, predicted))
    cu = weak_rock(w['b'], w['qu'], w['rqd'], w['eir'], w['krm'], 240.0, 4 / 3)
    cs = weak_rock(w['b'] * L, w['qu'] * F, w['rqd'], w['eir'] * F, w['krm'], 240.0 * L, 4 / 3)
    d = max(max(rel(yu * L, ys), rel(pu_ * KNM_PER_LBIN, ps)) for (yu, pu_), (ys, ps) in zip(cu.printed(), cs.printed()))
    out.write(f'   weak rock with 4/3 instead of 1.333 (diagnostic only): {d:.3e} '
              f'(xr adds 1e-8 in the length unit of each system)\n')
    worst = max(worst, d)
    return worst


def main():
    print('Rock criteria have no cyclic form: static and cyclic loading give the same curves.')
    print(f'Massive rock constants: mb={MB!r} s={S_HB!r} a={A_HB!r} K0={K0_ROCK!r} e^-0.8={KI_FACTOR!r}')
    for label, curve, ys in cases():
        show_curve(label, curve, ys)
    worst = unit_check()
    print(f'\nlargest US customary / SI difference, the weak rock\'s 1.333 effect set apart: {worst:.3e}')
    print(f'unexpected steps: {len(UNEXPECTED)} {UNEXPECTED}')
    return 0 if worst < 1e-12 and not UNEXPECTED else 1


if __name__ == '__main__':
    sys.exit(main())
