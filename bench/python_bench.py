#!/usr/bin/env python3
"""Times the Python module against the floor for fixed records in Python and against the listing
read back by pandas, and measures its memory, all in one run, side by side.

  P1  W2's layout with its seven INT8/16/32 fields alone, 1,000,000 records of 64 bytes
  P2  W2 whole (every kind and display), 1,000,000 records

Each figure is the median of RUNS interleaved runs, each in a fresh interpreter that imports
numpy, pandas and rowsplit first (not timed):
  read      rowsplit.read(data, definition)
  floor     numpy.fromfile with the equivalent structured dtype, and a DataFrame made of its
            fields (P1 only: numpy has no BIT field and no Shift-JIS)
  csv       rowsplit DATA DEFINITION /CSV piped into pandas.read_csv(encoding="cp932")
Memory: the rise of the peak resident set over the resident set after those imports, against
the frame's memory_usage(deep=True); and, reading with chunksize, that rise at 10 MB and at 1 GB
of P2's data.

Usage: python_bench.py --build BUILD_DIR --work WORK_DIR [--runs N] [--chunk-rows N]
(BUILD_DIR holds rowsplit and python/, the module as the build makes it; the data go to WORK_DIR)
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import generate  # noqa: E402

RECORDS = 1_000_000
P1_FIELDS = ["CNT", "MASK", "TEMP", "PORT", "ID", "ADDR", "TOTAL"]
# The numpy type of each of P1's fields, by its kind and display (none and /S signed, /U and /X
# unsigned; INT8 unsigned in every display).
P1_TYPES = {"CNT": "u1", "MASK": "u1", "TEMP": "<i2", "PORT": "<u2", "ID": "<i4", "ADDR": "<u4",
            "TOTAL": "<u4"}


def p1_definition():
    lines = generate.W2_DEFINITION.splitlines()
    fields = [line for line in lines[1:] if line.split()[1] in P1_FIELDS]
    renumbered = [" ".join([str(n)] + line.split()[1:]) for n, line in enumerate(fields, 1)]
    return "\n".join(["2 INTS 64 0 %d" % len(fields)] + renumbered) + "\n"


def p1_dtype():
    offsets = {}
    for line in generate.W2_DEFINITION.splitlines()[1:]:
        words = line.split()
        offsets[words[1]] = int(words[3])
    return {"names": P1_FIELDS, "formats": [P1_TYPES[name] for name in P1_FIELDS],
            "offsets": [offsets[name] for name in P1_FIELDS], "itemsize": 64}


def write_workloads(work):
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "P.dat")
    if not os.path.exists(data) or os.path.getsize(data) != RECORDS * 64:
        generate.write(work, "P", generate.W2_DEFINITION, 64, RECORDS, generate.w2_record)
    with open(os.path.join(work, "P1.cfg"), "w", newline="\r\n") as f:
        f.write(p1_definition())
    with open(os.path.join(work, "P2.cfg"), "w", newline="\r\n") as f:
        f.write(generate.W2_DEFINITION)
    # About 10 MB and 1 GB of P2's records, for the reads in chunks.
    small = os.path.join(work, "P10MB.dat")
    with open(data, "rb") as f:
        head = f.read(163_840 * 64)
    with open(small, "wb") as f:
        f.write(head)
    large = os.path.join(work, "P1GB.dat")
    if not os.path.exists(large) or os.path.getsize(large) != 16 * RECORDS * 64:
        with open(data, "rb") as f:
            whole = f.read()
        with open(large, "wb") as f:
            for _ in range(16):
                f.write(whole)
    return data, small, large


# ---- What one fresh interpreter measures ----------------------------------------------------

def resident_kib(field):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(field + " not in /proc/self/status")


def child(arguments):
    import time
    import warnings

    import numpy
    import pandas

    import rowsplit

    warnings.simplefilter("ignore")
    mode, data, definition = arguments.mode, arguments.data, arguments.definition
    # The peak from here on: the kernel sets VmHWM back to the current resident set.
    with open("/proc/self/clear_refs", "w") as f:
        f.write("5")
    base = resident_kib("VmRSS")
    start = time.perf_counter()
    usage = 0
    rows = 0
    if mode == "read":
        frame = rowsplit.read(data, definition)
    elif mode == "floor":
        records = numpy.fromfile(data, dtype=numpy.dtype(p1_dtype()))
        frame = pandas.DataFrame({name: records[name] for name in P1_FIELDS})
        del records
    elif mode == "csv":
        listing = subprocess.Popen([arguments.rowsplit, data, definition, "/CSV"],
                                   stdout=subprocess.PIPE)
        frame = pandas.read_csv(listing.stdout, encoding="cp932", skiprows=1)
        if listing.wait() != 0:
            raise RuntimeError("rowsplit failed")
    elif mode == "chunks":
        for chunk in rowsplit.read(data, definition, chunksize=arguments.chunk_rows):
            rows += len(chunk)
            usage = max(usage, int(chunk.memory_usage(deep=True).sum()))
        frame = None
    seconds = time.perf_counter() - start
    if frame is not None:
        rows = len(frame)
        usage = int(frame.memory_usage(deep=True).sum())
    peak = resident_kib("VmHWM")
    print(json.dumps({"seconds": seconds, "rise_kib": peak - base, "usage": usage,
                      "rows": rows}))


# ---- The comparison -------------------------------------------------------------------------

def measure(arguments, mode, data, definition):
    environment = dict(os.environ, PYTHONPATH=os.path.join(arguments.build, "python"))
    # OpenBLAS' settings for old processors slow numpy here, and numpy's BLAS has no part in
    # any of these reads.
    for name in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE"):
        environment.pop(name, None)
    out = subprocess.run([sys.executable, __file__, "--child", mode, "--data", data,
                          "--definition", definition, "--rowsplit",
                          os.path.join(arguments.build, "rowsplit"), "--chunk-rows",
                          str(arguments.chunk_rows)],
                         env=environment, check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build")
    parser.add_argument("--work")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--chunk-rows", type=int, default=65536)
    parser.add_argument("--child")
    parser.add_argument("--data")
    parser.add_argument("--definition")
    parser.add_argument("--rowsplit")
    arguments = parser.parse_args()
    if arguments.child:
        arguments.mode = arguments.child
        child(arguments)
        return

    data, small, large = write_workloads(arguments.work)
    p1 = os.path.join(arguments.work, "P1.cfg")
    p2 = os.path.join(arguments.work, "P2.cfg")
    plan = [("P1", "read", data, p1), ("P1", "floor", data, p1), ("P1", "csv", data, p1),
            ("P2", "read", data, p2), ("P2", "csv", data, p2),
            ("10 MB", "chunks", small, p2), ("1 GB", "chunks", large, p2)]
    results = {(name, mode): [] for name, mode, _, _ in plan}
    for _ in range(arguments.runs):
        for name, mode, path, definition in plan:
            results[(name, mode)].append(measure(arguments, mode, path, definition))

    def median(name, mode, key):
        return statistics.median(run[key] for run in results[(name, mode)])

    # The floor's time is the median, and its fastest run beside it: the 64 MB that fromfile
    # takes anew in each run is sometimes much slower to fault in, and the fastest run is the
    # floor at its best.
    print("| workload | read s | floor s | read/floor | fastest floor s | read/fastest floor | "
          "CSV + read_csv s | CSV/read | frame MiB | peak rise MiB | "
          "rise / (1.3 x frame + 20 MiB) |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for name in ("P1", "P2"):
        read = median(name, "read", "seconds")
        csv = median(name, "csv", "seconds")
        usage = median(name, "read", "usage") / 2**20
        rise = median(name, "read", "rise_kib") / 1024
        floors = ["-"] * 4
        if name == "P1":
            floor = median(name, "floor", "seconds")
            fastest = min(run["seconds"] for run in results[(name, "floor")])
            floors = ["%.3f" % floor, "%.2f" % (read / floor), "%.3f" % fastest,
                      "%.2f" % (read / fastest)]
        print("| %s | %.3f | %s | %.3f | %.1f | %.1f | %.1f | %.2f |" % (
            name, read, " | ".join(floors), csv, csv / read, usage, rise,
            rise / (1.3 * usage + 20)))
    print()
    print("| chunks of %d rows | records | largest chunk MiB | peak rise MiB |" %
          arguments.chunk_rows)
    print("|---|---|---|---|")
    for name in ("10 MB", "1 GB"):
        print("| %s | %d | %.1f | %.1f |" % (
            name, median(name, "chunks", "rows"), median(name, "chunks", "usage") / 2**20,
            median(name, "chunks", "rise_kib") / 1024))
    small_rise = median("10 MB", "chunks", "rise_kib")
    large_rise = median("1 GB", "chunks", "rise_kib")
    print()
    print("1 GB's rise over 10 MB's: %.3f" % (large_rise / small_rise))


if __name__ == "__main__":
    main()
