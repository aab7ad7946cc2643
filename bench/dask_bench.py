#!/usr/bin/python3
"""Measures rowsplit.dask.read on a LocalCluster against rowsplit.read in one process.

A data file of W2's layout (bench/generate.py: 64-byte records of twelve fields of every kind)
of 1 GiB is read with ddf.map_partitions(len).compute() on LocalClusters of 1, 2 and 4 worker
processes of one thread each, and with rowsplit.read in a process of its own. It prints, per
run, the median wall time of the runs, the throughput, the speed-up over one worker, each
worker's throughput against rowsplit.read's, and each worker's peak RSS against the memory a
partition's frame takes; with the core count and the load average before and after each
measurement. Claims of speed come from here, never from a timed test.

Usage: PYTHONPATH=BUILD/python /usr/bin/python3 bench/dask_bench.py WORK_DIRECTORY
       [--size-mib 1024] [--runs 5] [--workers 1,2,4] [--blocksizes "16 MiB,64 MiB,256 MiB"]
"""

import argparse
import json
import os
import random
import resource
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402

# One process's rowsplit.read of the whole file: its seconds and its peak RSS in KiB.
WHOLE_READ = """
import json, resource, sys, time
import rowsplit
started = time.perf_counter()
frame = rowsplit.read(sys.argv[1], sys.argv[2])
seconds = time.perf_counter() - started
print(json.dumps({"seconds": seconds, "records": len(frame),
                  "bytes_per_record": frame.memory_usage(deep=True).sum() / max(len(frame), 1),
                  "peak_kib": resource.getrusage(resource.RUSAGE_SELF).ru_maxrss}))
"""


def write_data(directory, size):
    """W2's definition, and its data made up to `size` bytes: generate.py's records, repeated."""
    definition = os.path.join(directory, "W2.cfg")
    with open(definition, "w", newline="\r\n") as file:
        file.write(generate.W2_DEFINITION)
    data = os.path.join(directory, "W2-large.dat")
    if os.path.exists(data) and os.path.getsize(data) == size:
        return data, definition
    rng = random.Random("W2")
    block = b"".join(generate.w2_record(rng, i) for i in range(200_000))
    with open(data, "wb") as file:
        left = size
        while left > 0:
            file.write(block[:left])
            left -= min(left, len(block))
    return data, definition


def warm(path):
    with open(path, "rb", buffering=0) as file:
        while file.read(1 << 24):
            pass


def load():
    return "%.2f" % os.getloadavg()[0]


def whole_read(data, definition, runs):
    results = []
    for _ in range(runs):
        done = subprocess.run([sys.executable, "-c", WHOLE_READ, data, definition],
                              capture_output=True, text=True, check=True, timeout=600)
        results.append(json.loads(done.stdout))
    return results


def peak_kib():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss


def current_kib():
    with open("/proc/self/status") as status:
        return int(next(line for line in status if line.startswith("VmRSS:")).split()[1])


def held_tasks(dask_scheduler):
    return len(dask_scheduler.tasks)


def on_cluster(data, definition, workers, blocksize, runs):
    """Seconds of each run, and each worker's RSS when idle and at its peak, in KiB."""
    import rowsplit.dask
    from distributed import Client, LocalCluster
    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                      host="127.0.0.1", dashboard_address="127.0.0.1:0",
                      worker_dashboard_address="127.0.0.1:0") as cluster, \
            Client(cluster, timeout=60) as client:
        client.wait_for_workers(workers, timeout=60)
        idle = client.run(current_kib)
        # The first run imports rowsplit in each worker; it is not counted.
        rowsplit.dask.read(data, definition, blocksize=blocksize).map_partitions(len).compute()
        seconds = []
        for _ in range(runs):
            # The graph's names are the same from run to run: a run would take what the one
            # before left in the workers' memory if it had not yet been let go.
            deadline = time.monotonic() + 60
            while client.run_on_scheduler(held_tasks) and time.monotonic() < deadline:
                time.sleep(0.05)
            started = time.perf_counter()
            ddf = rowsplit.dask.read(data, definition, blocksize=blocksize)
            records = ddf.map_partitions(len).compute().sum()
            seconds.append(time.perf_counter() - started)
        peaks = client.run(peak_kib)
        partitions = ddf.npartitions
    return seconds, records, partitions, sorted(idle.values()), sorted(peaks.values())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory")
    parser.add_argument("--size-mib", type=int, default=1024)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--workers", default="1,2,4")
    parser.add_argument("--blocksizes", default="16 MiB,64 MiB,256 MiB")
    options = parser.parse_args()
    os.makedirs(options.directory, exist_ok=True)
    size = options.size_mib << 20
    data, definition = write_data(options.directory, size)
    warm(data)
    mib = size / (1 << 20)
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    print(f"cores (nproc): {cores}, data: {mib:.0f} MiB of 64-byte records")

    before = load()
    whole = whole_read(data, definition, options.runs)
    whole_seconds = statistics.median(run["seconds"] for run in whole)
    print(f"\nrowsplit.read in one process, {options.runs} runs (load {before} -> {load()}): "
          f"median {whole_seconds:.3f} s, {mib / whole_seconds:.0f} MiB/s, "
          f"all {', '.join('%.3f' % run['seconds'] for run in whole)}; "
          f"peak RSS {max(run['peak_kib'] for run in whole) / 1024:.0f} MiB, "
          f"{whole[0]['bytes_per_record']:.0f} bytes of frame per record")

    print("\n| workers | blocksize | partitions | load before | load after | runs s | median s "
          "| MiB/s | speed-up | per-worker MiB/s | rowsplit.read / per-worker | idle RSS MiB "
          "| peak RSS MiB | partition's frame MiB |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    one_worker = {}
    counts = [int(count) for count in options.workers.split(",")]
    blocksizes = [blocksize.strip() for blocksize in options.blocksizes.split(",")]
    plan = [(count, "64 MiB") for count in counts]
    plan += [(counts[-1], blocksize) for blocksize in blocksizes if blocksize != "64 MiB"]
    for workers, blocksize in plan:
        before = load()
        seconds, records, partitions, idle, peaks = on_cluster(data, definition, workers,
                                                               blocksize, options.runs)
        after = load()
        assert records == size // 64
        median = statistics.median(seconds)
        one_worker.setdefault(blocksize, median if workers == 1 else None)
        base = one_worker.get("64 MiB")
        speedup = base / median if base and blocksize == "64 MiB" else float("nan")
        per_worker = mib / median / workers
        partition_frame = records / partitions * whole[0]["bytes_per_record"] / (1 << 20)
        print(f"| {workers} | {blocksize} | {partitions} | {before} | {after} | "
              f"{' '.join('%.3f' % s for s in seconds)} | {median:.3f} | {mib / median:.0f} | "
              f"{speedup:.2f} | {per_worker:.0f} | {(mib / whole_seconds) / per_worker:.2f} | "
              f"{' '.join('%.0f' % (k / 1024) for k in idle)} | "
              f"{' '.join('%.0f' % (k / 1024) for k in peaks)} | {partition_frame:.0f} |")


if __name__ == "__main__":
    main()
