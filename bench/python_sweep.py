#!/usr/bin/env python3
"""Analyses per second of drovi.sweep against `drovi -j N` on the same inputs,
and what the Python layer costs.

    PYTHONPATH=python /usr/bin/python3 bench/python_sweep.py [--drovi build-rel/drovi] [--copies 200] [--jobs N]

Both run COPIES analyses of one model (default: the soft-clay example): the
host in batch mode over COPIES copies of the model as JSON (which the batch
converts before its runs, one after another) and as .inp, the sweep over as
many runs of the same values. BENCH_DIR (a tmpfs such as /dev/shm) holds the
copies and the sweep's run folders. Each is timed best of three, wall clock and
CPU; the Python process's own CPU (the threads that write inputs, start the
host and read its tables) is the layer's cost.
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "python"))
import drovi  # noqa: E402

if os.environ.get("BENCH_DIR"):
    tempfile.tempdir = os.environ["TMPDIR"] = os.environ["BENCH_DIR"]


def children_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def timed(work):
    """Best of three: (wall s, CPU s of this process, CPU s of its children)."""
    best = None
    for _ in range(3):
        wall, own, kids = time.perf_counter(), time.process_time(), children_cpu()
        work()
        t = (time.perf_counter() - wall, time.process_time() - own, children_cpu() - kids)
        best = t if best is None or t[0] < best[0] else best
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drovi", default=os.environ.get("DROVI_HOST") or os.path.join(here, "..", "build-rel",
                                                                                           "drovi"))
    parser.add_argument("--copies", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--input", default=os.path.join(here, "..", "examples", "elastic_pile_in_soft_clay.yaml"))
    args = parser.parse_args()
    host = os.path.abspath(args.drovi)
    model = drovi.load(args.input, host=host)
    n = args.copies
    shear = model.get("loads[0].shear")
    print(f"{n} analyses of {os.path.basename(args.input)} with {host} "
          f"(load average {' '.join(open('/proc/loadavg').read().split()[:3])})")
    with tempfile.TemporaryDirectory(prefix="drovi-bench-") as folder:
        json_dir, inp_dir = os.path.join(folder, "json"), os.path.join(folder, "inp")
        os.mkdir(json_dir)
        os.mkdir(inp_dir)
        model.save(os.path.join(inp_dir, "case.inp"))
        for i in range(n):
            with open(os.path.join(json_dir, f"case{i:04d}.json"), "w") as f:
                f.write(model.to_json())
            if i:
                shutil.copy(os.path.join(inp_dir, "case.inp"), os.path.join(inp_dir, f"case{i:04d}.inp"))
        rates = {}
        for jobs in sorted({1, args.jobs}):
            def batch(where=json_dir):
                subprocess.run([host, "-j", str(jobs), where], check=True, stdout=subprocess.DEVNULL)

            def batch_inp():
                batch(inp_dir)

            def sweep():
                table = drovi.sweep(model, {"loads[0].shear": [shear] * n}, mode="paired", jobs=jobs, host=host,
                                    progress=False)
                assert (table.status == 0).all()

            for name, work in [("drovi -j", batch), ("drovi .inp -j", batch_inp), ("sweep jobs=", sweep)]:
                wall, own, kids = timed(work)
                rates[name, jobs] = n / wall
                print(f"  {name + str(jobs):16s} {n / wall:7.1f} analyses/s  {60 * n / wall:7.0f} a minute   "
                      f"CPU per analysis: {1000 * own / n:5.2f} ms in Python, {1000 * kids / n:5.2f} ms in the "
                      f"host processes")
        for jobs in sorted({1, args.jobs}):
            ratio = rates["sweep jobs=", jobs] / rates["drovi -j", jobs]
            inp = rates["sweep jobs=", jobs] / rates["drovi .inp -j", jobs]
            print(f"  jobs {jobs}: the sweep gives {ratio:.2f} times the rate of drovi -j {jobs} on the JSON copies, "
                  f"{inp:.2f} times on the .inp copies")


if __name__ == "__main__":
    main()
