#!/usr/bin/env python3
"""Buckling loads of a long elastic pile on an elastic (Winkler) foundation.

    EI y'''' + P y'' + k y = 0      (P compression, k spring per length)

Below 2 sqrt(k EI) the characteristic equation EI r^4 + P r^2 + k = 0 has
two roots with a negative real part, r1 and r2 = conj(r1), and a long pile
deflects as y = A exp(r1 x) + B exp(r2 x) from its head. The pile buckles at
the least thrust for which its two head conditions g1, g2 admit A, B not
both zero, g1(r1) g2(r2) - g1(r2) g2(r1) = 0, or else at 2 sqrt(k EI), where
the roots meet and beyond which no solution decays. The determinant divided
by r1 - r2 is real; the script scans it for a change of sign.

Head conditions (the loading types of the engine):
    1 shear and moment (free head):   y'' = 0, EI y''' + P y' = 0
    2 shear and slope 0 (guided):     y' = 0,  EI y''' + P y' = 0
    4 deflection 0 and moment 0:      y = 0,   y'' = 0
    5 deflection 0 and slope 0:       y = 0,   y' = 0
The engine's thrust is the same at every node down to the tip, whose
conditions are those of a free end (zero moment, zero shear without tip
shear points): a long pile buckles at the lesser of the loads of its head
and of its tip, each end seen as the head of a long pile.

Prints the buckling load of each end and of the pile for the pile of
tests/pile/beam_on_elastic_foundation_test.cpp (EI = 29E6 x 2549.35 lb-in^2,
k = 50 lb/in^3 x 24 in); the closed forms are sqrt(k EI) for a free end and
2 sqrt(k EI) for a held one, so the pile buckles at sqrt(k EI) whatever its
head condition.
"""
import cmath
import math

EI = 29.0e6 * 2549.35
K = 50.0 * 24.0


def decaying_roots(P):
    disc = cmath.sqrt(P * P - 4.0 * EI * K)
    roots = []
    for s in ((-P + disc) / (2.0 * EI), (-P - disc) / (2.0 * EI)):
        r = cmath.sqrt(s)
        roots.append(r if r.real < 0 else -r)
    return roots


CONDITIONS = {
    'y': lambda r, P: 1.0,
    'slope': lambda r, P: r,
    'moment': lambda r, P: r * r,
    'shear': lambda r, P: EI * r ** 3 + P * r,
}
HEADS = {1: ('moment', 'shear'), 2: ('slope', 'shear'), 4: ('y', 'moment'), 5: ('y', 'slope')}


def head_determinant(head, P):
    r1, r2 = decaying_roots(P)
    g1, g2 = (CONDITIONS[c] for c in HEADS[head])
    return ((g1(r1, P) * g2(r2, P) - g1(r2, P) * g2(r1, P)) / (r1 - r2)).real


def buckling_load(head):
    limit = 2.0 * math.sqrt(K * EI)
    steps = 4000
    previous = head_determinant(head, limit * 1e-6)
    for i in range(1, steps):
        P = limit * i / steps
        value = head_determinant(head, P)
        if (value > 0) != (previous > 0):
            lo, hi = limit * (i - 1) / steps, P
            for _ in range(100):
                mid = 0.5 * (lo + hi)
                if (head_determinant(head, mid) > 0) == (previous > 0):
                    lo = mid
                else:
                    hi = mid
            return 0.5 * (lo + hi)
        previous = value
    return limit


def main():
    tip = buckling_load(1)
    print(f"free tip: P_cr = {tip:.6e} lb")
    for head in HEADS:
        end = buckling_load(head)
        print(f"head of loading type {head}: P_cr = {end:.6e} lb; pile: {min(end, tip):.6e} lb")
    print(f"sqrt(k EI) = {math.sqrt(K * EI):.6e} lb, 2 sqrt(k EI) = {2 * math.sqrt(K * EI):.6e} lb")
    print(f"lambda L = {(K / (4.0 * EI)) ** 0.25 * 1800.0:.2f} for L = 1800 in: the pile is long")


if __name__ == "__main__":
    main()
