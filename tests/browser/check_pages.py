#!/usr/bin/env python3
"""The results pages of the bundled examples, opened in headless Chromium.

For each example: drovi runs it with --html; Chromium opens the page from
disk; the page must log nothing to the console, reference nothing outside
itself, hold the expected charts with as many series and points as the plot
file has records (counted here from the file's labels and columns,
independently of the host's reader), show every load case's point inside the
first view of each p-y curve, and look like something in a screenshot. A page with a console
error and a blank page are checked first, so that the checks are known to bite.

Exit status 77 (skipped) when no Chromium is installed.
"""

import argparse
import collections
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import read_png  # noqa: E402

SKIPPED = 77
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--hide-scrollbars", "--enable-logging=stderr", "--v=0"]
CURVE_COLOURS = ((0x00, 0x72, 0xB2), (0xD5, 0x5E, 0x00))  # the first two series colours: load cases 1 and 2


class Failure(Exception):
    pass


def browser(chromium, url, out_flag, workdir, timeout=120):
    """Runs Chromium once with a fresh profile; returns (stdout, console lines)."""
    profile = tempfile.mkdtemp(prefix="profile-", dir=workdir)
    try:
        run = subprocess.run([chromium, *FLAGS, f"--user-data-dir={profile}", "--window-size=1200,2400",
                              *out_flag, url], capture_output=True, text=True, timeout=timeout)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    console = [line for line in run.stderr.splitlines() if ":CONSOLE" in line]
    return run.stdout, console


class Dom(html.parser.HTMLParser):
    """Charts of a page: chart id -> list of (series name, point count)."""

    def __init__(self):
        super().__init__()
        self.charts = collections.OrderedDict()
        self.chart = None
        self.series = None
        self.external = []
        self.scripts = 0
        self.areas = {}    # chart id -> (x, y, width, height) of its plot area
        self.circles = {}  # chart id -> [(cx, cy)] of its markers

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        for key in ("src", "href", "xlink:href"):
            if key in a:
                self.external.append(f"<{tag} {key}={a[key]}>")
        if tag == "script":
            self.scripts += 1
        if tag == "svg" and "chart" in a.get("class", "").split():
            self.chart = a["data-chart"]
            self.charts[self.chart] = []
        elif tag == "g" and self.chart and "series" in a.get("class", "").split():
            self.series = [a["data-name"], 0]
            self.charts[self.chart].append(self.series)
        elif tag == "rect" and self.chart and "plot-area" in a.get("class", "").split():
            self.areas[self.chart] = tuple(float(a[k]) for k in ("x", "y", "width", "height"))
        elif tag == "polyline" and self.series is not None:
            self.series[1] += len(a["points"].split())
        elif tag == "circle" and self.series is not None:
            self.series[1] += 1
            self.circles.setdefault(self.chart, []).append((float(a["cx"]), float(a["cy"])))

    def handle_endtag(self, tag):
        if tag == "g" and self.series is not None:
            self.series = None
        elif tag == "svg" and self.chart:
            self.chart = None


FIRST_VIEW_ROOM = 1.25  # the first view of a p-y curve reaches this far past the largest deflection


def deflection_at(nodes, depth):
    """Deflection at a depth, linear between the nodes (depth, y)."""
    for (d0, y0), (d1, y1) in zip(nodes, nodes[1:]):
        if depth <= d1:
            return y0 + (y1 - y0) * (depth - d0) / (d1 - d0)
    return nodes[-1][1]


def first_view_points(ys, reach):
    """Points of a p-y curve in its first view: those short of the view's end and the curve at the end."""
    end = FIRST_VIEW_ROOM * reach
    if not reach > 0 or end >= ys[-1]:
        return len(ys)
    return sum(1 for y in ys if y < end) + 1


def expected_charts(plot_path):
    """Chart id -> list of point counts per series, from the plot file's labels and columns."""
    cases, nodes, py, sections, summary, studies, stiffness = [], 0, [], {}, 0, {}, 0
    with open(plot_path) as f:
        for line in f:
            m = re.search(r"Line (\d+)", line)
            record = int(m.group(1))
            if record == 9:
                nodes = int(line[5:10])
            elif record == 10:
                if line[line.index("Line 10(") + 8:].split(")")[0].strip() == "1":
                    cases.append([])
                cases[-1].append((float(line[0:15]), float(line[15:30])))
            elif record == 7:
                py.append((float(line[0:15]), int(line[15:20]), []))
            elif record == 8:
                py[-1][2].append(float(line[0:15]))
            elif record == 5:
                s, t = re.search(r"Sect#=(\d+), AxLd#=(\d+)", line).groups()
                sections.setdefault(s, collections.OrderedDict()).setdefault(t, 0)
                sections[s][t] += 1
            elif record == 11:
                studies[len(cases)] = int(line[0:5])
            elif record == 13:
                summary += 1
            elif record == 14:
                stiffness += 1
    if any(len(c) != nodes for c in cases):
        raise Failure(f"{plot_path}: load cases of {[len(c) for c in cases]} nodes, Line 9 says {nodes}")
    charts = {}
    if cases:
        for chart in ("deflection", "slope", "moment", "shear", "soil-reaction", "bending-stiffness"):
            charts[chart] = [len(c) for c in cases]
    for i, (depth, points, ys) in enumerate(py, 1):
        if points:
            reach = max((abs(deflection_at(c, depth)) for c in cases), default=0.0)
            charts[f"py-curve-{i}"] = [first_view_points(ys, reach)] + [1] * len(cases)
            charts[f"py-curve-{i}-whole"] = [points] + [1] * len(cases)
    for s, tables in sections.items():
        charts[f"moment-curvature-{s}"] = list(tables.values())
        charts[f"stiffness-moment-{s}"] = list(tables.values())
    if any(studies.values()):
        charts["pile-length"] = [n for n in studies.values() if n]
    if summary:
        charts["head-load-deflection"] = [summary]
        charts["head-load-moment"] = [summary]
    if stiffness:
        charts["stiffness-deflection"] = [stiffness]
        charts["stiffness-rotation"] = [stiffness]
    return charts


def check_dom(dom_text, plot_path):
    dom = Dom()
    dom.feed(dom_text)
    if dom.external:
        raise Failure(f"the page refers to other files: {dom.external[:3]}")
    if dom.scripts:
        raise Failure("the page holds a script")
    expected = expected_charts(plot_path)
    found = {chart: [n for _, n in series] for chart, series in dom.charts.items()}
    if set(found) != set(expected):
        raise Failure(f"charts {sorted(found)}, expected {sorted(expected)}")
    for chart, counts in expected.items():
        if found[chart] != counts:
            raise Failure(f"chart {chart}: series of {found[chart]} points, the plot file has {counts}")
    # The first view of every p-y curve shows the point of every load case.
    for chart in expected:
        if not re.fullmatch(r"py-curve-\d+", chart):
            continue
        x, y, w, h = dom.areas[chart]
        for cx, cy in dom.circles.get(chart, []):
            if not (x - 0.5 <= cx <= x + w + 0.5 and y - 0.5 <= cy <= y + h + 0.5):
                raise Failure(f"chart {chart}: a load case's point ({cx}, {cy}) lies outside the view")
    return len(found), sum(len(c) for c in found.values()), sum(sum(c) for c in found.values())


def check_screenshot(png_path):
    width, height, channels, rows = read_png(png_path)
    if channels < 3:
        raise Failure(f"{png_path}: not a colour image")
    painted, blue = 0, 0
    for row in rows[::4]:
        for x in range(0, width * channels, channels * 4):
            r, g, b = row[x], row[x + 1], row[x + 2]
            if (r, g, b) != (255, 255, 255):
                painted += 1
            if any(abs(r - c[0]) < 30 and abs(g - c[1]) < 30 and abs(b - c[2]) < 30 for c in CURVE_COLOURS):
                blue += 1
    sampled = (height // 4 + 1) * (width // 4 + 1)
    if painted < 0.01 * sampled:
        raise Failure(f"the screenshot is blank ({painted} of {sampled} sampled pixels painted)")
    if blue < 50:
        raise Failure(f"the screenshot shows no curve ({blue} sampled pixels of the first two series colours)")
    return painted / sampled


def check_print(chromium, page, pdf, workdir):
    """The page prints: a PDF of several pages."""
    browser(chromium, "file://" + page, [f"--print-to-pdf={pdf}", "--no-pdf-header-footer"], workdir)
    with open(pdf, "rb") as f:
        data = f.read()
    pages = len(re.findall(rb"/Type\s*/Page[^s]", data))
    if not data.startswith(b"%PDF") or pages < 2:
        raise Failure(f"printing gave {len(data)} bytes and {pages} pages")
    return f"printed on {pages} pages"


def self_check(chromium, workdir):
    """The checks catch a console error and a blank page."""
    noisy = os.path.join(workdir, "noisy.html")
    with open(noisy, "w") as f:
        f.write("<!DOCTYPE html><html><body><p>x</p><script>console.error('broken')</script></body></html>")
    _, console = browser(chromium, "file://" + noisy, ["--dump-dom"], workdir)
    if not console:
        raise Failure("self-check: a console error went unnoticed")
    blank = os.path.join(workdir, "blank.html")
    with open(blank, "w") as f:
        f.write("<!DOCTYPE html><html><body></body></html>")
    shot = os.path.join(workdir, "blank.png")
    browser(chromium, "file://" + blank, [f"--screenshot={shot}"], workdir)
    try:
        check_screenshot(shot)
    except Failure:
        return
    raise Failure("self-check: a blank page passed as drawn")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drovi", required=True)
    parser.add_argument("--examples", required=True, help="folder of the example inputs")
    parser.add_argument("--chromium", default=shutil.which("chromium") or shutil.which("chromium-browser"))
    parser.add_argument("--keep", help="folder to keep the pages and screenshots in")
    parser.add_argument("names", nargs="+", help="example inputs to check")
    args = parser.parse_args()
    if not args.chromium:
        print("SKIPPED: no chromium found; .ci/run installs Debian's chromium package")
        return SKIPPED

    workdir = tempfile.mkdtemp(prefix="drovi-pages-")
    out = args.keep or workdir
    os.makedirs(out, exist_ok=True)
    failures = 0
    try:
        self_check(args.chromium, workdir)
        print("self-check: a console error and a blank page are caught")
        for name in args.names:
            stem = os.path.splitext(name)[0]
            try:
                run = subprocess.run([args.drovi, "--html", "--work-dir", out, os.path.join(args.examples, name)],
                                     capture_output=True, text=True, timeout=120)
                if run.returncode != 0 or "Status 0: The analysis ended normally." not in run.stdout:
                    raise Failure(f"drovi exit {run.returncode}:\n{run.stdout}{run.stderr}")
                page = os.path.join(out, stem + ".html")
                dom, console = browser(args.chromium, "file://" + page, ["--dump-dom"], workdir)
                if console:
                    raise Failure("console messages:\n" + "\n".join(console))
                charts, series, points = check_dom(dom, os.path.join(out, stem + ".plt"))
                shot = os.path.join(out, stem + ".png")
                _, console = browser(args.chromium, "file://" + page, [f"--screenshot={shot}"], workdir)
                if console:
                    raise Failure("console messages:\n" + "\n".join(console))
                painted = check_screenshot(shot)
                printed = ""
                if name == args.names[0]:
                    printed = "; " + check_print(args.chromium, page, os.path.join(out, stem + ".pdf"), workdir)
                print(f"ok   {name}: {charts} charts, {series} series, {points} points; "
                      f"{painted:.0%} of the screenshot painted{printed}")
            except (Failure, subprocess.TimeoutExpired, OSError, ValueError) as e:
                failures += 1
                print(f"FAIL {name}: {e}")
    except Failure as e:
        print(f"FAIL {e}")
        failures += 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
