"""Writes the verification manual: runs the engine through the host on small
generated inputs, evaluates the oracles of tests/oracles and writes
docs/verification/*.md and figures/*.svg. With --check it writes into a
temporary folder and compares with the committed manual."""
import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

SKIPPED = 77            # CTest's skip code, when a package is missing
try:
    import matplotlib  # noqa: F401
    import yaml  # noqa: F401
except ImportError as exc:
    print(f'verification manual: {exc.name} is missing (Debian: python3-matplotlib, python3-yaml; '
          f'tools/install-deps --tests installs them)')
    sys.exit(SKIPPED)

from common import ROOT, Host, RunFailed, e, write_page  # noqa: E402

import departures  # noqa: E402
import py_curves  # noqa: E402
import sections  # noqa: E402
import solver  # noqa: E402
import studies  # noqa: E402

COMMAND = 'tools/make-verification build/drovi'
# Page, title, generator, and the largest deviation it may show: beyond it the
# engine (or an oracle) has moved, and the manual is not written as if it agreed.
# p-y curves agree to the printed digits; the solver and the studies carry the
# (beta h)^2 error of the increments they use; sections the slicing of the two models.
# A page may also return the checks of its own that failed, each against the
# bound its comparison expects (a multiple of (beta h)^2, a slope of 2, a ratio).
PAGES = [('py-criteria.md', 'p-y criteria', py_curves.page, 1e-6),
         ('solver.md', 'solver: elastic piles, convergence, buckling', solver.page, 5e-3),
         ('sections.md', 'sections: moment-curvature, capacities, units', sections.page, 5e-3),
         ('studies.md', 'LRFD, pile-head stiffness, embedment, layouts and units', studies.page, 2e-3)]


def generate(drovi, out):
    """Writes the manual into out; returns the families whose deviation exceeds its bound."""
    os.makedirs(os.path.join(out, 'figures'), exist_ok=True)
    beyond = []
    with tempfile.TemporaryDirectory(prefix='drovi-verification-') as work:
        host = Host(drovi, work)
        summary = []
        for name, title, make, bound in PAGES:
            text, (worst, where), *failed = make(host, out)
            write_page(out, name, text)
            summary.append([f'[{title}]({name})', e(worst), where])
            if not worst <= bound:
                beyond.append(f'{name}: largest deviation {e(worst)} ({where}) beyond {e(bound)}')
            beyond += [f'{name}: {f}' for f in (failed[0] if failed else [])]
    write_page(out, 'limits-and-departures.md', departures.page())
    write_page(out, 'index.md', index(summary, host.runs))
    return beyond


def index(summary, runs):
    return f"""# Verification manual

This manual shows, family by family, that the engine computes what the published methods say. Every number
in it comes from the engine's own printed output (the report and the CSV tables of the host `drovi`) for
small inputs that the generator writes, set against independent oracles in `tests/oracles/`: scripts written
from the published equations and closed forms, sharing no code with the engine (the cyclic soft-clay curve is
written out in the generator itself, over the static oracle). Nothing here is edited by hand.

Regenerate it from a build with

    {COMMAND}

(Debian's Python 3 with matplotlib and PyYAML; {runs} engine runs). The test `verification_manual` regenerates
it into a temporary folder and fails when it differs from the committed pages.

| family | largest deviation | where |
|---|---|---|
""" + '\n'.join(f'| {a} | {b} | {c} |' for a, b, c in summary) + """

Deviations are relative: to the largest value of the quantity along the curve or the pile (p-y curves,
moment-curvature curves, nodal results) or to the value itself (head deflection, capacities, stiffness
terms). The solver and the studies carry the discretization error of the central differences, of order
(β h)², which the convergence chart shows falling with slope 2.

What the checks leave out, and every place where the engine deliberately departs from the method as
published (with the reason and the size of the change):
[limits and departures](limits-and-departures.md).
"""


def compare(fresh, committed):
    """The first difference between two manuals, or None."""
    def files(d):
        return sorted(os.path.relpath(os.path.join(r, f), d) for r, _, fs in os.walk(d) for f in fs)
    a, b = files(fresh), files(committed)
    if a != b:
        return f'files differ: only fresh {sorted(set(a) - set(b))}, only committed {sorted(set(b) - set(a))}'
    for f in a:
        x = open(os.path.join(fresh, f)).read().splitlines()
        y = open(os.path.join(committed, f)).read().splitlines()
        if x != y:
            for i, (p, q) in enumerate(zip(x + [''] * len(y), y + [''] * len(x)), 1):
                if p != q:
                    return f'{f}, line {i}:\n  committed: {q[:200]}\n  fresh:     {p[:200]}'
    return None


def main(argv=None):
    try:
        return run(argv)
    except RunFailed as exc:
        print(f'verification manual: an engine run gave no answer: {exc}')
        return 1


def run(argv):
    ap = argparse.ArgumentParser(description='Writes the verification manual (docs/verification).')
    ap.add_argument('drovi', help='the host program, e.g. build/drovi')
    ap.add_argument('--out', default=os.path.join(ROOT, 'docs', 'verification'), help='folder of the manual')
    ap.add_argument('--check', action='store_true', help='regenerate into a temporary folder and compare')
    a = ap.parse_args(argv)
    if not os.access(a.drovi, os.X_OK):
        ap.error(f'{a.drovi}: not an executable host program')
    t = time.time()
    if a.check:
        with tempfile.TemporaryDirectory(prefix='drovi-manual-') as tmp:
            beyond = generate(a.drovi, tmp)
            diff = compare(tmp, a.out)
        if beyond:
            print('The engine no longer agrees with the oracles:\n  ' + '\n  '.join(beyond))
            return 1
        if diff:
            print(f'The committed manual differs from a fresh one: {diff}\nRegenerate it with: {COMMAND}')
            return 1
        print(f'verification manual up to date ({time.time() - t:.1f} s)')
        return 0
    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    beyond = generate(a.drovi, a.out)
    print(f'wrote {os.path.relpath(a.out)} ({time.time() - t:.1f} s)')
    if beyond:
        print('The engine no longer agrees with the oracles:\n  ' + '\n  '.join(beyond))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
