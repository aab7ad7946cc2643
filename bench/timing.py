#!/usr/bin/env python3
"""Times rowsplit against the floor and its peers on the benchmark workloads.

Every command writes to a regular file. The runs are interleaved (one run of each command in
turn, over and over), and the table gives the median wall time of each, the ratios of rowsplit
to the floor and to each peer, and rowsplit's peak resident memory.

Usage: timing.py --build BUILD_DIR --work WORKLOAD_DIR [--runs N] [--baseline BUILD_DIR]
                 [--startup-only]

With --baseline, the start-up lines are measured for that build's rowsplit too, in the same
interleaved runs, so that a change can be shown before and after side by side.
"""
import argparse
import os
import statistics
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))

# hexdump's closest formats: the same fields where hexdump can show them.
HEXDUMP_FORMATS = {
    "W1": '4/1 "%_p" 1/2 " %6d" 1/1 " %02X" 1/1 "" "\\n"',
    "W2": '12/1 "%_p" " " 6/1 "%02X" 1/1 " %3u" 1/1 " %02X" 1/2 " %6d" 1/2 " %5u" '
          '1/4 " %11d" 1/4 " %08X" 1/4 " %10u" 3/1 " %02X" 25/1 "" "\\n"',
    "W3": '256/1 "%02X" "\\n"',
    "W4": '2620/1 " %4u" "\\n"',
    "W4b": '1/1 " %4u" 9/1 "" ' * 262 + '"\\n"',
}

WORKLOADS = ["W1", "W2", "W3", "W4", "W4b"]


def run_once(measure, command, output_path):
    """Wall seconds and peak resident KiB of one run with standard output to a fresh file."""
    fields = subprocess.run([measure, output_path] + command, check=True,
                            capture_output=True, text=True).stdout.split()
    if fields[4] != "0":
        raise RuntimeError("%s ended with status %s" % (command, fields[4]))
    return float(fields[0]), int(fields[3])


def commands_for(name, work, build):
    data = os.path.join(work, name + ".dat")
    definition = os.path.join(work, name + ".cfg")
    listing = os.path.join(work, name + ".lst")
    rowsplit = [os.path.join(build, "rowsplit"), data, definition]
    with open(listing, "wb") as out:
        subprocess.run(rowsplit, stdout=out, check=True)
    commands = {
        "rowsplit": rowsplit,
        "floor": [os.path.join(build, "bench", "bench_floor"), listing],
    }
    if name in HEXDUMP_FORMATS:
        hexdump = ["hexdump", "-v", "-e", HEXDUMP_FORMATS[name], data]
        commands["hexdump"] = hexdump
        commands["hexdump -oL"] = ["stdbuf", "-oL"] + hexdump
        commands["python"] = ["python3", os.path.join(HERE, "peers", "struct_peer.py"), name, data]
        commands["perl"] = ["perl", os.path.join(HERE, "peers", "unpack_peer.pl"), name, data]
    return commands


def measure(commands, runs, output_path, build):
    launcher = os.path.join(build, "bench", "bench_measure")
    times = {label: [] for label in commands}
    memory = {label: 0 for label in commands}
    for _ in range(runs):
        for label, command in commands.items():
            elapsed, peak = run_once(launcher, command, output_path)
            times[label].append(elapsed)
            memory[label] = max(memory[label], peak)
    return {label: statistics.median(t) for label, t in times.items()}, memory


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--baseline")
    parser.add_argument("--startup-only", action="store_true")
    args = parser.parse_args()
    output_path = os.path.join(args.work, "output.tmp")
    if not args.startup_only:
        print_workloads(args, output_path)
    print_startup(args, output_path)
    os.remove(output_path)


def print_workloads(args, output_path):

    peers = ["hexdump", "hexdump -oL", "python", "perl"]
    print("| workload | rowsplit s | floor s | rowsplit/floor | "
          + " | ".join("%s s | rowsplit/%s" % (p, p) for p in peers) + " | peak RSS KiB |")
    print("|---" * (5 + 2 * len(peers)) + "|")
    for name in WORKLOADS:
        medians, memory = measure(commands_for(name, args.work, args.build), args.runs,
                                  output_path, args.build)
        rowsplit = medians["rowsplit"]
        cells = [name, "%.3f" % rowsplit, "%.3f" % medians["floor"],
                 "%.2f" % (rowsplit / medians["floor"])]
        for peer in peers:
            cells += ["%.3f" % medians[peer], "%.2f" % (rowsplit / medians[peer])]
        cells.append(str(memory["rowsplit"]))
        print("| " + " | ".join(cells) + " |", flush=True)

    # Memory with ten times W1's records.
    wide = {"rowsplit": commands_for("W1x10", args.work, args.build)["rowsplit"]}
    _, memory = measure(wide, 1, output_path, args.build)
    print("\nW1x10 peak RSS KiB: %d" % memory["rowsplit"])


def print_startup(args, output_path):
    """Start-up with a wide and a one-field definition, and an empty data file."""
    empty = os.path.join(args.work, "empty.dat")
    open(empty, "wb").close()
    with open(os.path.join(args.work, "one.cfg"), "w") as f:
        f.write("1 ONE 1 0 1\n1 F INT8 0 1 0\n")
    builds = [("", args.build)] + ([(" (baseline)", args.baseline)] if args.baseline else [])
    startup = {}
    for suffix, build in builds:
        rowsplit = os.path.join(build, "rowsplit")
        startup["2620 fields" + suffix] = [rowsplit, empty, os.path.join(args.work, "W4.cfg")]
        startup["1 field" + suffix] = [rowsplit, empty, os.path.join(args.work, "one.cfg")]
    medians, _ = measure(startup, max(args.runs * 4, 20), output_path, args.build)
    for suffix, _ in builds:
        print("start-up%s, 2620 fields: %.2f ms; 1 field: %.2f ms; ratio %.2f" % (
            suffix, medians["2620 fields" + suffix] * 1000, medians["1 field" + suffix] * 1000,
            medians["2620 fields" + suffix] / medians["1 field" + suffix]))


if __name__ == "__main__":
    main()
