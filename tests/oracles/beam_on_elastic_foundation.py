#!/usr/bin/env python3
"""Beam on a Winkler foundation (Hetenyi 1946), exact in double precision.

A pile of length L, bending stiffness EI and axial thrust P (compression
positive) rests on springs of modulus k (force/length per unit length, the
Es = kES * b of an elastic-subgrade layer) and may carry a uniform lateral
load q.  x runs down the pile from the head; the tip is free (M = 0, V = 0).

    EI y'''' + P y'' + k y = q
    slope S = y',  moment M = EI y'',  shear V = EI y''' + P y',  p = -k y

A positive head shear V pushes the head to +y; a positive head moment M
does the same (y0 = V/(2 EI b^3) + M/(2 EI b^2) for the long pile).  The
work partner of M is -theta, so the head stiffness matrix is written for
[V, -M] = K [y0, theta0] and is symmetric and positive definite:

    K22 = V/y (theta = 0)      K23 = V/theta (y = 0)
    K32 = -M/y (theta = 0)     K33 = -M/theta (y = 0)

Long pile (P = 0): K22 = 4 EI b^3, K23 = K32 = 2 EI b^2, K33 = 2 EI b, all
positive, with b = beta = (k / 4EI)^(1/4).

The finite pile is solved from the four constants of the homogeneous
solution in the scaled coordinate s = beta x, using exp(r s) for roots with
Re r <= 0 and exp(r (s - beta L)) for the others, so that no term grows and
the 4 x 4 system stays well conditioned at any length.  For P = 0 Hetenyi's
closed forms for the head are given as well; the self-test checks one
against the other.

Run without arguments to print the named cases; --selftest runs the checks.
"""
import cmath
import math
import struct
import sys

# Exact unit factors: 1 lbf = 4.4482216152605 N, 1 in = 0.0254 m.
KN_PER_LB = 4.4482216152605e-3
M_PER_IN = 0.0254
KPA_PER_PSI = KN_PER_LB / M_PER_IN ** 2


def beta(EI, k):
    return (k / (4.0 * EI)) ** 0.25


# ---- Hetenyi's closed forms, P = 0 --------------------------------------

def long_head(EI, k, V, M):
    """Head deflection and rotation of the semi-infinite pile."""
    b = beta(EI, k)
    y0 = 2.0 * V * b / k + 2.0 * M * b * b / k
    t0 = -2.0 * V * b * b / k - 4.0 * M * b ** 3 / k
    return y0, t0


def finite_head(EI, k, L, V, M):
    """Head deflection and rotation of the free-tipped pile of length L."""
    b = beta(EI, k)
    a_yy, a_yt, a_tt = _hetenyi_coefficients(b * L)
    y0 = 2.0 * V * b / k * a_yy + 2.0 * M * b * b / k * a_yt
    t0 = -2.0 * V * b * b / k * a_yt - 4.0 * M * b ** 3 / k * a_tt
    return y0, t0


def _hetenyi_coefficients(u):
    sh, ch, sn, cs = math.sinh(u), math.cosh(u), math.sin(u), math.cos(u)
    den = sh * sh - sn * sn
    return (sh * ch - sn * cs) / den, (sh * sh + sn * sn) / den, (sh * ch + sn * cs) / den


def long_profile(EI, k, V, M, x):
    """y, M(x), V(x) along the semi-infinite pile."""
    b = beta(EI, k)
    e, c, s = math.exp(-b * x), math.cos(b * x), math.sin(b * x)
    return (2.0 * V * b / k * e * c + 2.0 * M * b * b / k * e * (c - s),
            V / b * e * s + M * e * (c + s),
            V * e * (c - s) - 2.0 * M * b * e * s)


def finite_stiffness(EI, k, L):
    """Inverse of the flexibility [y, theta] = F [V, -M] of finite_head, closed form."""
    b = beta(EI, k)
    a_yy, a_yt, a_tt = _hetenyi_coefficients(b * L)
    d = 2.0 * a_yy * a_tt - a_yt * a_yt
    return {'K22': k / b * a_tt / d, 'K23': k / (2.0 * b * b) * a_yt / d,
            'K32': k / (2.0 * b * b) * a_yt / d, 'K33': k / (2.0 * b ** 3) * a_yy / d}


def long_stiffness(EI, k):
    b = beta(EI, k)
    return {'K22': 4.0 * EI * b ** 3, 'K23': 2.0 * EI * b * b,
            'K32': 2.0 * EI * b * b, 'K33': 2.0 * EI * b}


# ---- General solution from the four constants ----------------------------

def _solve(A, rhs):
    """Gaussian elimination with partial pivoting (complex)."""
    n = len(rhs)
    A = [row[:] for row in A]
    x = rhs[:]
    for j in range(n):
        p = max(range(j, n), key=lambda i: abs(A[i][j]))
        A[j], A[p], x[j], x[p] = A[p], A[j], x[p], x[j]
        for i in range(j + 1, n):
            f = A[i][j] / A[j][j]
            for c in range(j, n):
                A[i][c] -= f * A[j][c]
            x[i] -= f * x[j]
    for i in range(n - 1, -1, -1):
        x[i] = (x[i] - sum(A[i][c] * x[c] for c in range(i + 1, n))) / A[i][i]
    return x


class Pile:
    """Solution for one head condition.

    kind and the two conditions follow the engine's loading types:
    1 (V, M), 2 (V, S), 3 (V, Ktheta with M = Ktheta * S), 4 (yt, M), 5 (yt, S).
    """

    def __init__(self, EI, k, L, kind, c1, c2, P=0.0, q=0.0):
        self.EI, self.k, self.L, self.P, self.q = EI, k, L, P, q
        b = self.b = beta(EI, k)
        a = self.a = P / (EI * b * b)   # rho^4 + a rho^2 + 4 = 0, rho = r / beta
        disc = cmath.sqrt(a * a - 16.0)
        if abs(disc) < 1e-9:
            raise ValueError('axial thrust at the double root P = 2 sqrt(k EI)')
        roots = []
        for r2 in ((-a + disc) / 2.0, (-a - disc) / 2.0):
            r = cmath.sqrt(r2)
            roots += [r, -r]
        sL = b * L
        self.roots = roots
        self.shift = [0.0 if r.real <= 0.0 else sL for r in roots]
        yp = q / k                      # particular solution of the uniform load
        rows, rhs = [], []
        # Tip: M = 0 and V = 0.
        rows.append(self._row(sL, 2)); rhs.append(0.0)
        rows.append(self._vrow(sL)); rhs.append(0.0)
        if kind in (1, 2, 3):
            rows.append(self._vrow(0.0)); rhs.append(c1 / (EI * b ** 3))
        else:
            rows.append(self._row(0.0, 0)); rhs.append(c1 - yp)
        if kind in (1, 4):
            rows.append(self._row(0.0, 2)); rhs.append(c2 / (EI * b * b))
        elif kind in (2, 5):
            rows.append(self._row(0.0, 1)); rhs.append(c2 / b)
        elif kind == 3:
            g = c2 / (EI * b)
            rows.append([m - g * s for m, s in zip(self._row(0.0, 2), self._row(0.0, 1))])
            rhs.append(0.0)
        else:
            raise ValueError('loading type must be 1 to 5')
        self.c = _solve(rows, [complex(v) for v in rhs])

    def _row(self, s, n):
        return [r ** n * cmath.exp(r * (s - s0)) for r, s0 in zip(self.roots, self.shift)]

    def _vrow(self, s):
        return [d3 + self.a * d1 for d3, d1 in zip(self._row(s, 3), self._row(s, 1))]

    def _d(self, x, n):
        return sum(c * f for c, f in zip(self.c, self._row(self.b * x, n))).real

    def y(self, x):
        return self._d(x, 0) + self.q / self.k

    def slope(self, x):
        return self.b * self._d(x, 1)

    def moment(self, x):
        return self.EI * self.b ** 2 * self._d(x, 2)

    def shear(self, x):
        return self.EI * self.b ** 3 * self._d(x, 3) + self.P * self.slope(x)

    def reaction(self, x):
        return -self.k * self.y(x)

    def soil_force(self):
        """Integral of (k y - q) over the pile, exact."""
        b = self.b
        s = sum(c * (cmath.exp(r * (b * self.L - s0)) - cmath.exp(-r * s0)) / r
                for c, r, s0 in zip(self.c, self.roots, self.shift)).real
        return self.k * s / b

    def largest(self, f, df, samples=2000):
        """Largest |f| over the pile and its depth; df is f's derivative."""
        xs = [self.L * i / samples for i in range(samples + 1)]
        cand = [0.0, self.L]
        for x0, x1 in zip(xs, xs[1:]):
            d0, d1 = df(x0), df(x1)
            if d0 == 0.0:
                cand.append(x0)
            elif d0 * d1 < 0.0:
                for _ in range(200):
                    xm = 0.5 * (x0 + x1)
                    dm = df(xm)
                    if xm in (x0, x1) or dm == 0.0:
                        break
                    if (dm < 0.0) == (d0 < 0.0):
                        x0, d0 = xm, dm
                    else:
                        x1 = xm
                cand.append(0.5 * (x0 + x1))
        x = max(cand, key=lambda t: abs(f(t)))
        return f(x), x

    def max_moment(self):   # M' = V - P y'
        return self.largest(self.moment, lambda x: self.shear(x) - self.P * self.slope(x))

    def max_shear(self):    # V' = q - k y  (+ P y'' - P y'', the thrust terms cancel)
        return self.largest(self.shear, lambda x: self.q - self.k * self.y(x))


def head_stiffness(EI, k, L, P=0.0):
    """K22, K23, K32, K33 of the finite pile from the inverse of its flexibility."""
    v, m = Pile(EI, k, L, 1, 1.0, 0.0, P), Pile(EI, k, L, 1, 0.0, 1.0, P)
    y_v, t_v, y_m, t_m = v.y(0.0), v.slope(0.0), m.y(0.0), m.slope(0.0)
    # [y, theta] = F [V, -M]
    f11, f12, f21, f22 = y_v, -y_m, t_v, -t_m
    det = f11 * f22 - f12 * f21
    return {'K22': f22 / det, 'K23': -f12 / det, 'K32': -f21 / det, 'K33': f11 / det}


def stiffness_by_trials(EI, k, L, P=0.0, V=10.0, M=100.0):
    """The engine's two trial analyses: type 2 (V, S = 0) and type 4 (yt = 0, M)."""
    a = Pile(EI, k, L, 2, V, 0.0, P)
    b = Pile(EI, k, L, 4, 0.0, M, P)
    return {'K22': V / a.y(0.0), 'K32': -a.moment(0.0) / a.y(0.0),
            'K23': b.shear(0.0) / b.slope(0.0), 'K33': -M / b.slope(0.0)}


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def trial_factor(i):
    """1 - 0.05 i formed in single precision, as the embedment study does."""
    return single(1.0 - single(single(0.05) * i))


# ---- Named cases --------------------------------------------------------

# 24 in x 0.5 in steel pipe: I = pi/64 (24^4 - 23^4) = 2549.35 in^4.
E_PSI, I_IN4, B_IN = 29.0e6, 2549.35, 24.0
KES_PCI = 1000.0


def uscs_case():
    EI = E_PSI * I_IN4
    return EI, KES_PCI * B_IN


def si_case():
    E = E_PSI * KPA_PER_PSI            # kPa
    I = I_IN4 * M_PER_IN ** 4          # m^4
    kES = KES_PCI * KN_PER_LB / M_PER_IN ** 3   # kN/m^3
    b = B_IN * M_PER_IN                # m
    return E, I, kES, b


def show(name, pairs):
    for key, val in pairs:
        print(f'{name}.{key} = {val!r}')
    print()


def stiffness_block(name, EI, k, L, P=0.0):
    b = beta(EI, k)
    rows = [('EI', EI), ('k', k), ('L', L), ('P', P), ('beta', b), ('beta_L', b * L)]
    if P == 0.0:
        rows += [('long.' + t, v) for t, v in long_stiffness(EI, k).items()]
        rows += [('long.y_fixed_per_V', b / k), ('long.M_fixed_per_V', -0.5 / b)]
    K = head_stiffness(EI, k, L, P)
    rows += [('finite.' + t, v) for t, v in K.items()]
    rows += [('finite.y_fixed_per_V', 1.0 / K['K22']),
             ('finite.M_fixed_per_V', -K['K32'] / K['K22'])]
    show(name, rows)


def response_block(name, pile, depths):
    mm, xm = pile.max_moment()
    vm, xv = pile.max_shear()
    rows = [('y0', pile.y(0.0)), ('theta0', pile.slope(0.0)), ('M0', pile.moment(0.0)),
            ('V0', pile.shear(0.0)), ('max_moment', mm), ('max_moment_depth', xm),
            ('max_shear', vm), ('max_shear_depth', xv)]
    for x in depths:
        rows += [(f'x={x!r}.{q}', f(x)) for q, f in (
            ('y', pile.y), ('S', pile.slope), ('M', pile.moment), ('V', pile.shear),
            ('p', pile.reaction))]
    show(name, rows)


def length_table(name, EI, k, V, M, lengths):
    print(f'# {name}: EI = {EI!r}, k = {k!r}, V = {V!r}, M = {M!r}, beta = {beta(EI, k)!r}')
    y_long = long_head(EI, k, V, M)[0]
    print(f'# long-pile y0 = {y_long!r}')
    print('# L, beta_L, y0, y0/y0_long, max_moment, max_shear')
    for L in lengths:
        p = Pile(EI, k, L, 1, V, M)
        y0 = p.y(0.0)
        print(f'{name} {L!r} {beta(EI, k) * L!r} {y0!r} {y0 / y_long!r} '
              f'{p.max_moment()[0]!r} {p.max_shear()[0]!r}')
    print()


def main():
    EI, k = uscs_case()
    L = 720.0                                   # 60 ft
    print('# USCS: in, lbs; k = kES * b with kES = 1000 pci on a 24 in pipe.')
    stiffness_block('uscs_kES1000_b24', EI, k, L)
    print('# USCS: k read as 1000 lb/in^2 directly (kES * b = 1000).')
    stiffness_block('uscs_k1000', EI, 1000.0, L)
    print('# USCS with axial thrust 1e6 lbs (no long-pile closed form).')
    stiffness_block('uscs_kES1000_b24_P1e6', EI, k, L, 1.0e6)

    E, I, kES, b = si_case()
    print('# SI: m, kN; the USCS case converted with exact factors.')
    show('si_input', [('E_kPa', E), ('I_m4', I), ('I_mm4', I * 1e12), ('kES_kN_m3', kES),
                      ('b_m', b), ('L_m', L * M_PER_IN)])
    stiffness_block('si_kES_b', E * I, kES * b, L * M_PER_IN)

    print('# Free head, V = 10000 lbs, M = 0 and V with M = 500000 in-lbs; 40 ft pile.')
    L40 = 480.0
    depths = [0.0, 60.0, 120.0, 240.0, 480.0]
    response_block('uscs_head1_V', Pile(EI, k, L40, 1, 1.0e4, 0.0), depths)
    response_block('uscs_head1_VM', Pile(EI, k, L40, 1, 1.0e4, 5.0e5), depths)
    response_block('uscs_head2_V_S0', Pile(EI, k, L40, 2, 1.0e4, 0.0), [0.0])
    response_block('uscs_head3_V_Kt', Pile(EI, k, L40, 3, 1.0e4, 1.0e9), [0.0])
    response_block('uscs_head4_y_M', Pile(EI, k, L40, 4, 0.1, 5.0e5), [0.0])
    response_block('uscs_head5_y_S', Pile(EI, k, L40, 5, 0.1, -0.001), [0.0])
    response_block('uscs_head1_V_P1e6', Pile(EI, k, L40, 1, 1.0e4, 0.0, 1.0e6), [0.0])
    response_block('uscs_head1_V_q10', Pile(EI, k, L40, 1, 1.0e4, 0.0, 0.0, 10.0), [0.0])

    bL = [0.5, 0.75, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0]
    bt = beta(EI, k)
    for V, M, tag in ((1.0e4, 0.0, 'V'), (1.0e4, 5.0e5, 'VM')):
        length_table(f'beta_grid_{tag}', EI, k, V, M, [u / bt for u in bL])
        length_table(f'engine_trials_{tag}', EI, k, V, M,
                     [trial_factor(i) * L40 for i in range(20)])


# ---- Self-test ----------------------------------------------------------

def selftest():
    worst = 0.0

    def close(a, b, what, tol=1e-12):
        nonlocal worst
        err = abs(a - b) / max(abs(a), abs(b), 1e-300)
        worst = max(worst, err)
        assert err <= tol, f'{what}: {a!r} vs {b!r} ({err:.2e})'

    EI, k = uscs_case()
    b = beta(EI, k)
    # Below beta L = 0.5 both forms lose digits (sinh^2 - sin^2 ~ (beta L)^4).
    for u in (0.5, 1.0, 2.0, 3.0, 4.0, 8.0, 30.0, 200.0):
        L = u / b
        for V, M in ((1.0e4, 0.0), (0.0, 5.0e5), (1.0e4, 5.0e5)):
            p = Pile(EI, k, L, 1, V, M)
            y0, t0 = finite_head(EI, k, L, V, M)
            close(p.y(0.0), y0, f'y0 at beta L {u}', 1e-14)
            close(p.slope(0.0), t0, f'theta0 at beta L {u}', 1e-14)
            if V:
                close(p.soil_force(), V, f'force balance at beta L {u}', 1e-10)
            scale = abs(V) / b + abs(M)
            assert abs(p.moment(L)) <= 1e-12 * scale, 'tip moment'
            assert abs(p.shear(L)) <= 1e-12 * scale * b, 'tip shear'
        Kc = finite_stiffness(EI, k, L)
        for t, v in head_stiffness(EI, k, L).items():
            close(v, Kc[t], f'closed-form {t} at beta L {u}', 1e-14)
        for P in (0.0, 2.0e6, -2.0e6):
            K = head_stiffness(EI, k, L, P)
            T = stiffness_by_trials(EI, k, L, P)
            for t in K:
                close(K[t], T[t], f'{t} by trials at beta L {u}, P {P}', 1e-10)
            close(K['K23'], K['K32'], f'symmetry at beta L {u}, P {P}', 1e-10)
    p = Pile(EI, k, 200.0 / b, 1, 1.0e4, 5.0e5)
    for x in (0.0, 10.0, 46.5, 100.0, 300.0):
        for f, g in zip((p.y, p.moment, p.shear), long_profile(EI, k, 1.0e4, 5.0e5, x)):
            close(f(x) + 1e-9 * abs(f(0.0)), g + 1e-9 * abs(f(0.0)), f'long profile at {x}')
    Kl, Kf = long_stiffness(EI, k), head_stiffness(EI, k, 200.0 / b)
    for t in Kl:
        close(Kl[t], Kf[t], f'long {t}')
    # Rigid limit: y0 -> 4 V/(k L) as beta L -> 0.
    L = 1e-2 / b
    close(Pile(EI, k, L, 1, 1.0, 0.0).y(0.0), 4.0 / (k * L), 'rigid limit', 1e-6)
    # Types 3 and 1 agree for Ktheta = 0; type 3 gives M = Ktheta S.
    p3, p1 = Pile(EI, k, 480.0, 3, 1e4, 0.0), Pile(EI, k, 480.0, 1, 1e4, 0.0)
    close(p3.y(0.0), p1.y(0.0), 'Ktheta = 0')
    p3 = Pile(EI, k, 480.0, 3, 1e4, 1e9)
    close(p3.moment(0.0), 1e9 * p3.slope(0.0), 'M = Ktheta S', 1e-10)
    # Uniform load with zero head load: the pile just sinks by q/k.
    close(Pile(EI, k, 480.0, 1, 0.0, 0.0, 0.0, 10.0).y(100.0), 10.0 / k, 'q/k')
    # Same problem in SI.
    E, I, kES, bs = si_case()
    Ku, Ks = head_stiffness(EI, k, 720.0), head_stiffness(E * I, kES * bs, 720.0 * M_PER_IN)
    unit = {'K22': KN_PER_LB / M_PER_IN, 'K23': KN_PER_LB, 'K32': KN_PER_LB,
            'K33': KN_PER_LB * M_PER_IN}
    for t in Ku:
        close(Ku[t] * unit[t], Ks[t], f'SI {t}')
    print(f'selftest passed; largest relative difference {worst:.2e}')


if __name__ == '__main__':
    selftest() if '--selftest' in sys.argv[1:] else main()
