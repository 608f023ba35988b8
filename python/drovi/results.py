"""A run's results: the host's CSV tables as pandas DataFrames."""

import csv
import json
import math
import os
import re

from . import _host

# The host's column names (without their units) -> the package's.
_NAMES = {
    "Load case": "load_case", "Node": "node", "Depth": "depth", "Deflection": "deflection", "Slope": "slope",
    "Moment": "moment", "Shear": "shear", "Soil reaction": "soil_reaction", "EI": "bending_stiffness",
    "Load type": "load_type", "Head shear V": "head_shear", "Imposed head deflection y": "imposed_deflection",
    "Head moment M": "head_moment", "Imposed head slope S": "imposed_slope",
    "Rotational stiffness R": "rotational_stiffness", "Axial thrust": "axial_thrust",
    "Head deflection": "head_deflection", "Head rotation": "head_rotation", "Largest moment": "max_moment",
    "Depth of largest moment": "max_moment_depth", "Largest shear": "max_shear",
    "Depth of largest shear": "max_shear_depth", "Capacity": "capacity", "Moment/capacity": "moment_ratio",
    "Depth of largest moment/capacity": "moment_ratio_depth", "Cracked": "cracked",
    "Cracked depths": "cracked_depths", "Steel yields": "steel_yields", "Yield depths": "yield_depths",
    "Curve": "curve", "Soil": "soil", "Point": "point", "y": "y", "p": "p", "Section": "section",
    "Thrust level": "thrust_level", "Curvature": "curvature", "Run message": "run_message",
    "Nominal moment capacity": "nominal_capacity", "Trial": "trial", "Pile length": "pile_length",
    "Level": "level", "Shear V": "shear", "Moment M": "moment", "K22": "k22", "K23": "k23", "K32": "k32",
    "K33": "k33",
}
# The same name in two tables must mean the same unit: the moment-curvature
# tables give their thrust in kip where the load cases give lb.
_RENAMED = {("_sections", "Axial thrust"): "thrust"}

TABLES = {"nodes": "", "cases": "_summary", "py_curves": "_py", "sections": "_sections",
          "embedment": "_length", "stiffness": "_stiffness"}

_HEAD = re.compile(r"^(.*?)(?: \(([^()]*)\))?$")


def _names(header, suffix):
    """The package's names of the host's columns, and their units."""
    names, units = [], {}
    for column in header:
        base, unit = _HEAD.match(column).groups()
        name = _RENAMED.get((suffix, base)) or _NAMES.get(base) or re.sub(r"\W+", "_", base).strip("_").lower()
        names.append(name)
        if unit and unit != "-":
            units[name] = unit
    return names, units


def read_table(path, suffix=""):
    """A CSV table of the host as a DataFrame with the package's column names
    (the unit of each column in its attrs["units"]), numbers as written."""
    import pandas as pd
    frame = pd.read_csv(path, keep_default_na=False, na_values=["", "NaN"], float_precision="round_trip")
    names, units = _names(frame.columns, suffix)
    frame.columns = names
    frame.attrs["units"] = units
    return frame


def _cell(text):
    if text == "" or text == "NaN":
        return math.nan
    if text in ("True", "False"):
        return text == "True"
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def read_records(path, suffix=""):
    """The rows of a CSV table of the host as dicts, read as read_table reads
    them, without pandas: the cheap reader of the studies' many runs."""
    with open(path, newline="") as f:
        rows = csv.reader(f)
        names, _ = _names(next(rows), suffix)
        return [dict(zip(names, map(_cell, row))) for row in rows]


def read_outcome(path):
    with open(path) as f:
        return json.load(f)


class Results:
    """What a run gives: tables as DataFrames in the plot file's units (inches
    and pounds in US customary units, metres and kN in SI; `units` names them),
    the status and warnings, and the paths of the run's files when kept."""

    def __init__(self, stem, outcome, kept, host=None):
        self.status = outcome["status"]
        self.meaning = outcome["meaning"]
        self.warnings = list(outcome["warnings"])
        files = outcome.get("files", {})
        self.report = files.get("report") if kept else None
        self.plot_file = files.get("plot") if kept else None
        self.messages_file = files.get("messages") if kept else None
        self.page_file = None
        self.workdir = os.path.dirname(stem) if kept else None  # the folder of a kept run's files
        self._host = host
        self.units = {}
        for name, suffix in TABLES.items():
            path = stem + suffix + ".csv"
            frame = read_table(path, suffix) if os.path.exists(path) else None
            setattr(self, name, frame)
            if frame is not None:
                for column, unit in frame.attrs["units"].items():
                    if self.units.setdefault(column, unit) != unit:
                        raise AssertionError(f"column {column} in {unit} and in {self.units[column]}")

    def __repr__(self):
        cases = 0 if self.cases is None else len(self.cases)
        return f"<drovi.Results status {self.status}: {cases} load case(s)>"

    def page(self):
        """The results page (STEM.html) of a kept run, written by `drovi view`
        when the run did not write it; returns its path."""
        if self.plot_file is None:
            raise FileNotFoundError("the run's files were removed; run with keep=True or a workdir for the page")
        page = os.path.splitext(self.plot_file)[0] + ".html"
        if self.page_file is None or not os.path.exists(page):
            r = _host.call(_host.host_path(self._host), ["view", self.plot_file])
            if r.returncode != 0:
                raise OSError((r.stdout + r.stderr).strip())
            self.page_file = page
        return self.page_file

    def plot(self, quantities=("deflection", "slope", "moment", "shear", "soil_reaction")):
        """The response against depth, one line per load case; a matplotlib
        Figure for the caller to show or save (no window is opened)."""
        from matplotlib.figure import Figure
        figure = Figure(figsize=(3.2 * len(quantities), 6), layout="constrained")
        axes = figure.subplots(1, len(quantities), sharey=True, squeeze=False)[0]
        nodes = self.nodes
        for ax, q in zip(axes, quantities):
            if nodes is not None:
                for case, rows in nodes.groupby("load_case"):
                    ax.plot(rows[q], rows["depth"], label=f"Load case {case}")
            ax.axvline(0, color="0.6", linewidth=0.6)
            ax.set_xlabel(f"{q.replace('_', ' ').capitalize()} ({self.units.get(q, '-')})")
            ax.grid(True, linewidth=0.3)
        axes[0].set_ylabel(f"Depth ({self.units.get('depth', '-')})")
        axes[0].invert_yaxis()
        if nodes is not None and len(nodes):
            axes[-1].legend(fontsize="small")
        return figure
