#!/usr/bin/env python3
"""User-input p-y curves: one curve at the top and one at the bottom of the
layer, each a list of points (y, p) joined by straight lines; the curve at a
node is interpolated linearly in depth between the two.

Rules assumed here (the engine makes the same choices):
- a curve needs at least two points, deflections strictly increasing, the
  first deflection >= 0 and every resistance >= 0; a curve whose first point
  is at y = 0 must have p = 0 there (else the secant modulus is unbounded);
  any other curve raises InvalidCurve;
- below the first point (first deflection above 0): the straight line from
  the origin to the first point;
- beyond the last point: the last resistance, constant;
- a node outside the two curve depths gets p = 0; a layer of no thickness
  (|D2 - D1| <= 1e-6) uses the top curve;
- zero deflection (yr < 1e-14): the initial slope of the interpolated curve,
  pm (dp/dy at 0)/ym.

Also builds the user curve that copies the printed Matlock soft-clay curve
(static), for the comparison with a soft-clay run.

Run: python3 user_curves.py
"""
import math
import struct
import sys

ZERO_DEFLECTION = 1e-14


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


PRINT_FACTORS = [0.00625, 0.0125, 0.01875, 0.025, 0.03125, 0.0375, 0.04375, 0.05, 0.05625,
                 0.0625, 0.06875, 0.075, 0.2, 0.375]


class InvalidCurve(ValueError):
    pass


def validate(points):
    if len(points) < 2:
        raise InvalidCurve('a user p-y curve needs at least two points')
    if any(b[0] <= a[0] for a, b in zip(points, points[1:])):
        raise InvalidCurve('deflections of a user p-y curve must increase')
    if points[0][0] < 0 or any(pt[1] < 0 for pt in points):
        raise InvalidCurve('deflections and resistances of a user p-y curve must not be negative')
    if points[0][0] == 0 and points[0][1] != 0:
        raise InvalidCurve('a user p-y curve that starts at y = 0 must start at p = 0')
    return points


def resistance(points, y):
    """p of one curve at y >= 0."""
    y1, p1 = points[0]
    if y <= y1:
        return p1 if y == y1 else p1 * y / y1
    if y > points[-1][0]:
        return points[-1][1]
    for (ya, pa), (yb, pb) in zip(points, points[1:]):
        if ya < y <= yb:
            return pa + (pb - pa) * (y - ya) / (yb - ya)


def initial_slope(points):
    y1, p1 = points[0]
    if y1 > 0:
        return p1 / y1
    y2, p2 = points[1]
    return (p2 - p1) / (y2 - y1)


def layer(top_points, top_depth, bottom_points, bottom_depth):
    return dict(top=validate(top_points), bottom=validate(bottom_points), D1=top_depth, D2=bottom_depth)


def weight(lay, x):
    """Interpolation weight of the bottom curve at vertical depth x, or None
    when x lies outside the two curve depths."""
    D1, D2 = lay['D1'], lay['D2']
    if not D1 <= x <= D2:
        return None
    if abs(D2 - D1) <= 1e-6:
        return 0.0
    return (x - D1) / (D2 - D1)


def p(lay, x, y):
    w = weight(lay, x)
    if w is None:
        return 0.0
    pt, pb = resistance(lay['top'], y), resistance(lay['bottom'], y)
    return pt + (pb - pt) * w


def secant_modulus(lay, x, y, ysoil=0.0, pm=1.0, ym=1.0):
    yr = abs(y - ysoil) / ym
    w = weight(lay, x)
    if w is None:
        return 0.0
    if yr < ZERO_DEFLECTION:
        st, sb = initial_slope(lay['top']), initial_slope(lay['bottom'])
        return pm * (st + (sb - st) * w) / ym
    return pm * p(lay, x, yr) / (ym * yr)


def ultimate(lay, x):
    """The resistance beyond the last points of both curves."""
    w = weight(lay, x)
    if w is None:
        return 0.0
    pt, pb = lay['top'][-1][1], lay['bottom'][-1][1]
    return pt + (pb - pt) * w


def printed_deflections(b):
    return [0.0, single(0.001)] + [b * single(f) for f in PRINT_FACTORS] + [0.5 * b]


def printed_points(lay, x, b, pm=1.0, ym=1.0):
    return [(ym * y, pm * p(lay, x, y)) for y in printed_deflections(b)]


# Matlock soft clay, static, as the engine prints it: the 17 deflections
# 0, 0.008 y50, 0.25 y50 ... 3 y50, 8 y50, 15 y50, 20 y50.
def soft_clay_static(c, gamma, e50, b, z):
    y50 = 2.5 * e50 * b
    Np = 3 + gamma * z / c + 0.5 * z / b
    pu = Np * c * b if Np < 9 else 9 * c * b
    third = single(1.0 / 3.0)
    small = single(0.00001) * y50
    eslim = pu * 0.0107721724 / (single(0.00003) * y50)

    def pc(y):
        if y < small:
            return eslim * y
        if y <= 8 * y50:
            return 0.5 * pu * (y / y50) ** third
        return pu
    return dict(y50=y50, pu=pu, Np=Np, eslim=eslim, p=pc)


def soft_clay_printed(c, gamma, e50, b, z):
    sc = soft_clay_static(c, gamma, e50, b, z)
    y50 = sc['y50']
    ys = [0.0, single(0.008) * y50] + [k * 0.25 * y50 for k in range(1, 13)] + [8 * y50, 15 * y50, 20 * y50]
    return [(y, sc['p'](y)) for y in ys]


def main():
    out = sys.stdout.write
    top = [(0.0, 0.0), (0.1, 100.0), (0.2, 150.0), (0.5, 180.0), (1.0, 200.0)]
    bottom = [(0.0, 0.0), (0.5, 300.0), (2.0, 400.0)]
    lay = layer(top, 168.0, bottom, 240.0)
    b = 24.0
    out('# layer from 168 in to 240 in: top curve 5 points, bottom curve 3 points; b = 24 in\n')
    for x in (168.0, 192.0, 240.0, 250.0):
        out(f'x={x!r}: points={printed_points(lay, x, b)!r}\n')
        out(f'  Es(0)={secant_modulus(lay, x, 0.0)!r} Es(0.3)={secant_modulus(lay, x, 0.3)!r} '
            f'Es(5)={secant_modulus(lay, x, 5.0)!r} ultimate={ultimate(lay, x)!r}\n')
    out('# a curve whose first point lies above y = 0: straight line from the origin\n')
    lay2 = layer([(0.2, 100.0), (1.0, 300.0)], 0.0, [(0.4, 200.0), (2.0, 500.0)], 10.0)
    for y in (0.0, 0.1, 0.2, 0.3, 0.4, 1.5, 3.0):
        out(f'x=5 y={y!r}: p={p(lay2, 5.0, y)!r} Es={secant_modulus(lay2, 5.0, y)!r}\n')
    out('# multipliers pm = 0.5, ym = 2 (layer 1, x = 192)\n')
    out(f'points={printed_points(lay, 192.0, b, 0.5, 2.0)!r}\n'
        f'Es(0)={secant_modulus(lay, 192.0, 0.0, pm=0.5, ym=2.0)!r} '
        f'Es(0.6)={secant_modulus(lay, 192.0, 0.6, pm=0.5, ym=2.0)!r}\n')
    out('# invalid curves\n')
    for bad in ([(0.0, 0.0)], [(0.0, 0.0), (0.5, 1.0), (0.5, 2.0)], [(0.0, 5.0), (1.0, 6.0)],
                [(-0.1, 0.0), (1.0, 6.0)], [(0.0, 0.0), (1.0, -6.0)]):
        try:
            validate(bad)
            out(f'{bad!r}: accepted\n')
        except InvalidCurve as e:
            out(f'{bad!r}: raises: {e}\n')
    out('# the printed soft-clay curve (c = 1000 psf, gamma = 60 pcf, e50 = 0.01, b = 48 in) at 0 and 360 in\n')
    for z in (0.0, 360.0):
        out(f'z={z!r}: {soft_clay_printed(1000 / 144, 60 / 1728, 0.01, 48.0, z)!r}\n')


if __name__ == '__main__':
    main()
