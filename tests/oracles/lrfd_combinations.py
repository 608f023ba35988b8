#!/usr/bin/env python3
"""Expected responses of the LRFD whole-run tests (tests/study/lrfd_run_test.cpp).

An elastic 24 in pipe pile (E = 29e6 psi, I = 2549.35 in^4), 600 in long, in
an elastic subgrade of 50 pci (k = 50 * 24 = 1200 lb/in^2), loaded by a dead
load of V = 10000 lb at the head and a uniform distributed load of 10 lb/in
over the whole pile. A combination factors both by gamma; the response of
the linear problem is the closed form of beam_on_elastic_foundation.py for
V = gamma * 10000, M = 0, q = gamma * 10.

Run: python3 lrfd_combinations.py
"""
from beam_on_elastic_foundation import Pile

EI = 29e6 * 2549.35
k = 50.0 * 24.0
L = 600.0
for gamma in (1.0, 1.6):
    p = Pile(EI, k, L, 1, gamma * 10000.0, 0.0, P=0.0, q=gamma * 10.0)
    m, xm = p.max_moment()
    print("gamma %.1f: y0 %r  theta0 %r  Mmax %r at %r" % (gamma, p.y(0.0), p.slope(0.0), m, xm))
