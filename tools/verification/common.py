"""What every page of the verification manual shares: the oracles on the
import path, runs of the host, its CSV tables, deterministic SVG charts and
Markdown tables with fixed number formats."""
import csv
import io
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ORACLES = os.path.join(ROOT, 'tests', 'oracles')
for d in (ORACLES, os.path.join(ORACLES, 'soil_stiff_rock')):
    if d not in sys.path:
        sys.path.insert(0, d)

import matplotlib  # noqa: E402

matplotlib.use('svg')
import matplotlib.pyplot as plt  # noqa: E402

matplotlib.rcParams.update({
    'svg.hashsalt': 'drovi-verification',
    'svg.fonttype': 'none',
    'font.size': 9,
    'axes.grid': True,
    'grid.linewidth': 0.4,
    'lines.linewidth': 1.2,
    'figure.figsize': (6.4, 3.6),
    'path.simplify': False,
})

ENGINE_STYLE = dict(color='#1f5fa8', marker='o', markersize=3.5, linestyle='none', label='engine (printed)')
ORACLE_STYLE = dict(color='#c0392b', linewidth=1.0, label='oracle')


class RunFailed(RuntimeError):
    pass


class Host:
    """Runs inputs through the host `drovi` in a work folder and reads what
    the run printed (report, CSV tables)."""

    def __init__(self, drovi, work):
        self.drovi = os.path.abspath(drovi)
        self.work = work
        os.makedirs(work, exist_ok=True)
        self.runs = 0

    def run(self, stem, text, ext='.inp', expect_answer=True):
        path = os.path.join(self.work, stem + ext)
        with open(path, 'w') as f:
            f.write(text)
        # --csv writes the tables in the same process, and the outcome (status
        # and message) as JSON rather than as text to be parsed.
        r = subprocess.run([self.drovi, '--csv', '--work-dir', self.work, path], capture_output=True, text=True)
        self.runs += 1
        outcome = os.path.join(self.work, stem + '_outcome.json')
        status = None
        if os.path.exists(outcome):
            with open(outcome) as f:
                status = json.load(f)['status']
        answered = status is not None and status <= 0 and r.returncode == 0   # normal, or with a warning
        if expect_answer and not answered:
            raise RunFailed(f'{stem}{ext}: status {status}\n{r.stdout}\n{r.stderr}')
        return Run(self.work, stem, status)


class Run:
    def __init__(self, work, stem, status):
        self.work, self.stem, self.status = work, stem, status

    def path(self, suffix):
        return os.path.join(self.work, self.stem + suffix)

    def table(self, suffix=''):
        """The rows of STEM{suffix}.csv as dicts of floats (text where not a number)."""
        with open(self.path(suffix + '.csv'), newline='') as f:
            rows = list(csv.DictReader(f))
        return [{k: _num(v) for k, v in r.items()} for r in rows]

    def report(self):
        with open(self.path('.out')) as f:
            return f.read()


def _num(v):
    try:
        return float(v)
    except (TypeError, ValueError):
        return v


def rel(a, b, scale=None):
    s = abs(b) if scale is None else abs(scale)
    return abs(a - b) / s if s else abs(a - b)


def e(v):
    """A deviation or a small number: two significant digits."""
    return '0' if abs(v) < 1e-10 else f'{v:.1e}'


def bound(failures, what, value, limit):
    """Notes in failures a deviation beyond the limit its check expects (NaN included)."""
    if not value <= limit:
        failures.append(f'{what}: {e(value)} beyond {e(limit)}')


def g(v, digits=6):
    return f'{v:.{digits}g}'


def md_table(head, rows):
    out = ['| ' + ' | '.join(head) + ' |', '|' + '---|' * len(head)]
    out += ['| ' + ' | '.join(str(c) for c in r) + ' |' for r in rows]
    return '\n'.join(out) + '\n'


def save(fig, folder, name):
    """Writes figures/NAME.svg without dates or the library's version."""
    os.makedirs(os.path.join(folder, 'figures'), exist_ok=True)
    buf = io.StringIO()
    fig.savefig(buf, format='svg', metadata={'Date': None, 'Creator': None}, bbox_inches='tight')
    plt.close(fig)
    with open(os.path.join(folder, 'figures', name + '.svg'), 'w') as f:
        f.write(buf.getvalue())
    return f'figures/{name}.svg'


def write_page(folder, name, text):
    with open(os.path.join(folder, name), 'w') as f:
        f.write(text.rstrip('\n') + '\n')


def deck(title, loads, section, soil, units='USCS', increments=100, tol='1.0E-8', maxdef='100.0', kmatrix=False,
         eionly=False, thrusts=(), lrfd=None):
    """An input of the current format: loads are (type, c1, c2, thrust[, length study]);
    lrfd, the LRFD blocks as input lines, replaces the load cases."""
    lines = ['DROVIP6', 'TITLE'] + (list(title) + [''] * 5)[:5] + [
        'OPTIONS', f'Units {units}', f'UseLRFD {"YES" if lrfd else "NO"}',
        f'ComputeKmatrix {"YES" if kmatrix else "NO"}', 'UseTipShear NO',
        'UseSoilMovement NO', 'UsePYModifiers NO', f'ComputeEIOnly {"YES" if eionly else "NO"}',
        'Loading STATIC     0', 'MaxIterations 1000', f'MaxDeflection {maxdef}', f'Tolerance {tol}',
        f'Increments {increments}', 'PrintSummaryOnly NO', 'PrintIncrement 1', 'PrintPYCurves NO',
        'ComputeInteraction NO', 'SECTIONS', section]
    if soil:
        lines += ['SOIL LAYERS', soil]
    if lrfd:
        lines.append(lrfd.rstrip('\n'))
    else:
        lines += ['LOADING', str(len(loads))]
        for i, ld in enumerate(loads, 1):
            t, c1, c2, P = ld[:4]
            study = 2 if len(ld) > 4 and ld[4] else 1
            lines.append(f'{i} {t} {c1!r} {c2!r} {P!r} {study}')
        lines.append('0')
    if thrusts:
        lines += ['AXIAL THRUST LOADS', str(len(thrusts))] + [f'{i} {p!r}' for i, p in enumerate(thrusts, 1)]
    lines.append('END')
    return '\n'.join(lines) + '\n'


def elastic_section(length_ft, E, width, area, inertia):
    return '\n'.join(str(v) for v in [1, 1, 11, repr(length_ft), 2, repr(E), repr(width), repr(width), repr(area),
                                      repr(area), repr(inertia), repr(inertia)])


def subgrade(bottom_ft, kes, gamma=60.0):
    return f'1\n13 0.0 {bottom_ft!r}\n{gamma!r} {kes!r}\n{gamma!r} {kes!r}'


def load_case_rows(rows, case):
    return [r for r in rows if r['Load case'] == case]
