"""Results against the plot file (read here) and the host's printed answer table."""

import os
import re
import shutil
import subprocess
import tempfile

import pytest

import drovi
from conftest import EXAMPLES, plot_records

EXAMPLE_INPUTS = sorted(p.name for p in EXAMPLES.glob("*.inp"))

# Answer-table unit = file unit x scale, per unit system of the plot file.
SCALES = {"in": {"depth": 1 / 12, "deflection": 1, "force": 1e-3, "moment": 1 / 12000},
          "m": {"depth": 1, "deflection": 1000, "force": 1, "moment": 1}}


def answer_table(text):
    """The host's printed load-case table: one list of cells per load case."""
    lines = text.splitlines()
    if not any(l.startswith("Load case results") for l in lines):
        return []
    start = next(i for i, l in enumerate(lines) if l.startswith("Load case results")) + 3
    rows = []
    for line in lines[start:]:
        if not line.strip():
            break
        rows.append(re.split(r"\s{2,}", line.strip()))
    return rows


def agrees(printed, value):
    """`value` rounds to the printed number: within half a unit of its last
    digit, or of its fourth significant digit for a whole number (416700)."""
    number, exponent = re.search(r"(-?[0-9.]+)(?:E([-+]\d+))?", printed).groups()
    if "." in number:
        unit = 10.0 ** (int(exponent or 0) - len(number.split(".")[1]))
    else:
        unit = 10.0 ** max(0, len(number.lstrip("-")) - 4)
    number = float(number) * 10.0 ** int(exponent or 0)
    return abs(number - value) <= 0.5 * unit * (1 + 1e-9)


@pytest.mark.parametrize("name", EXAMPLE_INPUTS)
def test_results_equal_the_plot_file_and_the_answer_table(name, tmp_path, host):
    results = drovi.run(EXAMPLES / name, workdir=tmp_path)
    plot = plot_records(results.plot_file)
    stem = tmp_path / name.removesuffix(".inp")
    # Every node of every load case, every column, as the plot file holds it.
    nodes = results.nodes
    assert len(nodes) == sum(len(c) for c in plot["nodes"])
    for (case, node), row in nodes.set_index(["load_case", "node"]).iterrows():
        depth, y, moment, shear, p, ei = plot["nodes"][case - 1][node - 1]
        assert (row.depth, row.deflection, row.moment, row.shear, row.soil_reaction, row.bending_stiffness) == \
            (depth, y, moment, shear, p, ei), (case, node)
    # The slope: central differences of the deflections inside the pile.
    for case, rows in nodes.groupby("load_case"):
        y, z, s = rows.deflection.to_numpy(), rows.depth.to_numpy(), rows.slope.to_numpy()
        for k in range(1, len(y) - 1):
            assert s[k] == pytest.approx((y[k + 1] - y[k - 1]) / (z[k + 1] - z[k - 1]), rel=1e-6, abs=1e-12)
    # One row per load case, the head and largest values of Line 13.
    cases = results.cases
    assert (0 if cases is None else len(cases)) == len(plot["summary"])
    for (_, c), (shear, y, m, v, rotation) in zip(cases.iterrows() if cases is not None else [], plot["summary"]):
        assert (c.head_deflection, c.max_moment, c.max_shear, c.head_rotation) == (y, m, v, rotation)
        if c.load_type <= 3:
            assert c.head_shear == pytest.approx(shear, rel=1e-5)  # the report's loads, six digits
    # The host's printed answer, four significant digits in the units people read.
    printed = subprocess.run([host, "--work-dir", str(tmp_path), str(EXAMPLES / name)], capture_output=True,
                             text=True, check=True).stdout
    table = answer_table(printed)
    assert len(table) == (0 if cases is None else len(cases))
    if table:
        k = SCALES[results.units["depth"]]
        for row, (_, c) in zip(table, cases.iterrows()):
            assert int(row[0]) == c.load_case
            load = {"V": c.head_shear * k["force"], "y": c.imposed_deflection * k["deflection"]}[row[1][0]]
            second = {"M": c.head_moment * k["moment"], "S": c.imposed_slope,
                      "R": c.rotational_stiffness * k["moment"]}[row[2][0]]
            expected = [load, second, c.axial_thrust * k["force"], c.head_deflection * k["deflection"],
                        c.head_rotation, c.max_moment * k["moment"], c.max_moment_depth * k["depth"],
                        c.max_shear * k["force"], c.max_shear_depth * k["depth"]]
            for cell, value in zip(row[1:], expected):
                assert agrees(cell.split("=")[-1], value), (name, row, cell, value)
    # The studies: the pile-length trials and the head stiffness.
    trials = [t for case in sorted(plot["trials"]) for t in plot["trials"][case]]
    assert (0 if results.embedment is None else len(results.embedment)) == len(trials)
    if trials:
        got = results.embedment[["pile_length", "head_deflection", "max_moment", "max_shear"]].to_numpy().tolist()
        assert got == trials
        assert list(results.embedment.load_case.unique()) == sorted(plot["trials"])
    assert (0 if results.stiffness is None else len(results.stiffness)) == len(plot["stiffness"])
    if plot["stiffness"]:
        columns = ["shear", "moment", "k22", "k23", "k32", "k33", "head_deflection", "head_rotation"]
        assert results.stiffness[columns].to_numpy().tolist() == plot["stiffness"]
    assert results.status <= 0 and stem.with_suffix(".out").exists()


def test_units_and_tables_of_a_si_run():
    r = drovi.run(EXAMPLES / "api_sand_user_ei_si.yaml")
    assert {c: r.units[c] for c in ["depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness",
                                     "head_rotation", "thrust", "curvature"]} == {
        "depth": "m", "deflection": "m", "moment": "kN-m", "shear": "kN", "soil_reaction": "kN/m",
        "bending_stiffness": "kN-m^2", "head_rotation": "rad", "thrust": "kN", "curvature": "rad/m"}
    assert list(r.nodes.columns) == ["load_case", "node", "depth", "deflection", "slope", "moment", "shear",
                                     "soil_reaction", "bending_stiffness"]
    assert set(r.py_curves.columns) >= {"curve", "depth", "soil", "point", "y", "p"}
    assert r.sections.nominal_capacity.gt(0).all() and r.embedment is None and r.stiffness is None
    # The files are gone with the temporary folder.
    assert r.report is None and r.plot_file is None
    with pytest.raises(FileNotFoundError):
        r.page()


def test_a_failed_run_raises_with_the_reports_message(clay, tmp_path):
    clay.set("loads[0].shear", 1.0e5)
    with pytest.raises(drovi.AnalysisError) as e:
        drovi.run(clay, keep=True)
    assert (e.value.status, e.value.meaning) == (209, "The analysis ended due to runtime error 9.")
    assert e.value.message.startswith("**** Runtime Error No. 9 ****")
    assert open(e.value.report).read().count("Runtime Error No. 9")
    shutil.rmtree(os.path.dirname(e.value.report))
    # Refused before the engine: the host's own located message.
    clay.data["soil"]["layers"][0]["cohesio"] = 1
    with pytest.raises(drovi.AnalysisError) as e:
        drovi.run(clay)
    assert e.value.status is None  # without the temporary file's location:
    assert e.value.message.startswith("soil.layers[0].cohesio: unknown field"), e.value.message
    # An input error of the engine's preparation: no soil below 30 ft of a 60-ft pile.
    del clay.data["soil"]["layers"][0]["cohesio"]
    clay.data["soil"]["layers"][0]["bottom"] = 30.0
    with pytest.raises(drovi.AnalysisError) as e:
        drovi.run(clay, workdir=tmp_path)
    assert e.value.status == 118 and "Input Data Error No. 18" in e.value.message


def test_warnings_are_kept_on_the_result(clay):
    clay.set("soil.layers[0].unit_weight", 5.0)
    r = drovi.run(clay)
    assert r.status == -351 and r.meaning.endswith("with warning 351.")
    assert len(r.warnings) == 1 and "effective unit weights" in r.warnings[0]
    # A study's rows carry them too.
    table = drovi.sweep(clay, {"loads[0].shear": [10000.0]})
    assert (table.status == -351).all() and (table.warnings == r.warnings[0]).all()


def test_a_reused_workdir_gives_this_runs_answer_only(clay, tmp_path):
    drovi.run(drovi.load(EXAMPLES / "pile_head_stiffness_and_embedment.yaml"), workdir=tmp_path)
    r = drovi.run(clay, workdir=tmp_path)  # the same file names, no stiffness or embedment this time
    assert r.stiffness is None and r.embedment is None and len(r.cases) == 5
    # A refused input leaves the earlier outcome in place for the host; not for us.
    clay.data["loads"][0]["shear"] = "x"
    with pytest.raises(drovi.AnalysisError) as e:
        drovi.run(clay, workdir=tmp_path)
    assert e.value.status is None and e.value.message.startswith("loads[0].shear: expected a number"), e.value.message


def test_a_host_that_cannot_answer_and_no_folder_is_left(clay, tmp_path, monkeypatch):
    monkeypatch.setattr(tempfile, "tempdir", str(tmp_path))  # to see the temporary folders go
    slow = tmp_path / "slow"
    slow.write_text("#!/bin/sh\nexec sleep 30\n")
    slow.chmod(0o755)
    for host, meaning, message in [
        ("/nonexistent/drovi", "drovi host not found", "/nonexistent/drovi is not an executable file"),
        ("/bin/true", "the host could not run the analysis", "/bin/true ended with exit status 0 and wrote no outcome"),
        (str(slow), "stopped", "the host did not end within 0.5 s"),
    ]:
        with pytest.raises(drovi.AnalysisError) as e:
            drovi.run(clay, host=host, timeout=0.5, keep=True)  # nothing to keep: no report
        assert (e.value.status, e.value.meaning, e.value.message) == (None, meaning, message)
        table = drovi.sweep(clay, {"loads[0].shear": [1.0, 2.0]}, host=host, timeout=0.5, jobs=2) \
            if host != "/nonexistent/drovi" else None
        if table is not None:
            assert table.status.isna().all() and table.error.str.endswith(message).all()
    with pytest.raises(drovi.ModelError, match="/bin/false convert ended with exit status 1 and wrote no model"):
        drovi.load(EXAMPLES / "elastic_pile_in_soft_clay.yaml", host="/bin/false")
    # The runs that answer or fail in the engine leave no folder either.
    drovi.run(clay)
    assert list(drovi.sweep(clay, {"loads[0].shear": [1.0e4, 1.0e5]}, jobs=2).status.unique()) == [0, 209]
    assert [p.name for p in tmp_path.iterdir()] == ["slow"]


def test_kept_files_page_and_plot(clay, tmp_path):
    r = drovi.run(clay, workdir=tmp_path / "new")
    assert r.status == 0 and r.warnings == []
    assert open(r.report).read().count("The analysis ended normally")
    page = r.page()
    assert page.endswith("pile.html") and "<svg" in open(page).read()
    figure = r.plot()
    lines = figure.axes[0].get_lines()
    assert len(figure.axes) == 5 and len([l for l in lines if l.get_label().startswith("Load case")]) == 5
    assert figure.axes[0].get_ylim()[0] > figure.axes[0].get_ylim()[1]  # depth grows downwards
    figure.savefig(tmp_path / "response.png")
    assert (tmp_path / "response.png").stat().st_size > 1000
    r = drovi.run(clay, keep=True, html=True)
    assert r.page() == r.page_file and os.path.dirname(r.page_file) == r.workdir
    shutil.rmtree(r.workdir)


def test_a_refused_input_file_keeps_its_location(tmp_path):
    bad = tmp_path / "bad.yaml"
    bad.write_text((EXAMPLES / "elastic_pile_in_soft_clay.yaml").read_text().replace("e50:", "e5O:"))
    with pytest.raises(drovi.AnalysisError, match=r"bad.yaml:\d+:\d+: soil.layers\[0\].e5O: unknown field") as e:
        drovi.run(bad)
    assert e.value.status is None and e.value.meaning == "the input was refused"
    assert not list(tmp_path.glob("bad.*.inp"))  # nothing written beside it
    # A field name in Latin-1, not UTF-8: the host's message all the same.
    bad.write_bytes(bad.read_bytes().replace(b"e5O:", b"e5\xb0:"))
    for call in [drovi.run, drovi.load]:
        with pytest.raises((drovi.AnalysisError, drovi.ModelError), match=r"soil.layers\[0\].e5\ufffd: unknown field"):
            call(bad)
