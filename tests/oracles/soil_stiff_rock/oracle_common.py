"""Helpers shared by the stiff clay and rock p-y oracles: single-precision
constants, exact unit factors, a piecewise curve with its branch checks."""
import math
import struct


def single(x):
    """The single-precision value of a constant, widened to double."""
    return struct.unpack('f', struct.pack('f', x))[0]


USCS, SI = 'USCS', 'SI'

# Exact factors from the internal US customary units (in, lb) to SI (m, kN).
M_PER_IN = 0.0254
KN_PER_LB = 0.45359237 * 9.80665 / 1000.0          # 0.0044482216152605
KPA_PER_PSI = KN_PER_LB / M_PER_IN ** 2           # stress
KNM3_PER_PCI = KN_PER_LB / M_PER_IN ** 3          # unit weight, subgrade modulus
KNM_PER_LBIN = KN_PER_LB / M_PER_IN               # p (force per length)
KNM2_PER_LBIN2 = KN_PER_LB / M_PER_IN ** 2        # secant modulus (force per length squared)
KNM2_PER_LBIN2_EI = KN_PER_LB * M_PER_IN ** 2     # bending stiffness lb-in2 -> kN-m2


class Curve:
    """A p-y curve given as branches [(upper, name, f)]: branch i serves
    lower_i < y <= upper_i (or < when the criterion says so, flag 'open'),
    an optional cap applied to every branch (min with kx*y), the printed
    deflections and the analysis-pass secant rule."""

    def __init__(self, name, branches, cap=None, params=None):
        self.name = name
        self.branches = branches            # list of (upper, closed_upper, label, f)
        self.cap = cap
        self.params = params or {}
        self.points = []
        self.secant_rule = None             # callable(y) -> Es

    def _raw(self, y):
        for upper, closed, label, f in self.branches:
            if y < upper or (closed and y == upper):
                return f(y)
        return self.branches[-1][3](y)

    def p(self, y):
        v = self._raw(y)
        if self.cap is not None:
            v = min(v, self.cap(y))
        return v

    def es(self, y):
        return self.secant_rule(y)

    def printed(self):
        return [(y, self.p(y)) for y in self.points]

    def jumps(self):
        """For each branch boundary: (label_left, label_right, y, p_left, p_right),
        both branch formulas evaluated at the boundary with the cap applied."""
        out = []
        for (u, _, l1, f1), (_, _, l2, f2) in zip(self.branches, self.branches[1:]):
            a, b = f1(u), f2(u)
            if self.cap is not None:
                a, b = min(a, self.cap(u)), min(b, self.cap(u))
            out.append((l1, l2, u, a, b))
        return out


def stepped_boundary(curve, y, tol=1e-12):
    """The jump (l1, l2, yb, p_left, p_right) when y lies on a boundary with a
    step (within tol relative), else None: rounding decides which branch a
    printed point there takes."""
    for j in curve.jumps():
        if abs(j[2] - y) <= tol * max(abs(y), 1e-300) and rel(j[3], j[4]) > 1e-9:
            return j
    return None


def rel(a, b):
    d = max(abs(a), abs(b))
    return 0.0 if d == 0 else abs(a - b) / d
