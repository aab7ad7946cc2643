#!/usr/bin/env python3
"""Times rowsplit against the floor and its peers on the benchmark workloads.

Every command writes to a regular file. The runs are interleaved (one run of each command in
turn, over and over), and the table gives the median wall time of each, the ratios of rowsplit
to the floor and to each peer, and rowsplit's peak resident memory. Its last row is start-up:
an empty data file with a four-field definition, against the floor on an empty listing. With
--dynamic-build the same start-up is measured for a build linked against shared libraries, in
the same interleaved runs.

Usage: timing.py --build BUILD_DIR --work WORKLOAD_DIR [--runs N] [--dynamic-build BUILD_DIR]
                 [--baseline BUILD_DIR] [--startup-only]

With --baseline, the start-up lines with a wide and a one-field definition are measured for that
build's rowsplit too, in the same interleaved runs, so that a change can be shown before and
after side by side; --startup-only measures those lines alone.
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
PEERS = ["hexdump", "hexdump -oL", "python", "perl"]

# The start-up definition: W1's record with a fourth field, a bit field.
START_DEFINITION = """5 START 8 0 4
1 CODE CHAR  0 4 0 /C
2 QTY  INT16 4 2 0
3 FLG  INT8  6 1 0 /X
4 BITS BIT   7 3 7
"""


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
        commands.update(peer_commands(name, data))
    return commands


def peer_commands(name, data):
    """hexdump, line-buffered hexdump, and the Python and Perl peers, on workload `name`'s
    layout."""
    hexdump = ["hexdump", "-v", "-e", HEXDUMP_FORMATS[name], data]
    return {
        "hexdump": hexdump,
        "hexdump -oL": ["stdbuf", "-oL"] + hexdump,
        "python": ["python3", os.path.join(HERE, "peers", "struct_peer.py"), name, data],
        "perl": ["perl", os.path.join(HERE, "peers", "unpack_peer.pl"), name, data],
    }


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


def table_row(name, medians, memory, digits):
    """A row of the table: rowsplit's median, the floor's and each peer's, with the ratios."""
    rowsplit = medians["rowsplit"]
    cells = [name, "%.*f" % (digits, rowsplit), "%.*f" % (digits, medians["floor"]),
             "%.2f" % (rowsplit / medians["floor"])]
    for peer in PEERS:
        cells += ["%.*f" % (digits, medians[peer]), "%.2f" % (rowsplit / medians[peer])]
    cells.append(str(memory["rowsplit"]))
    return "| " + " | ".join(cells) + " |"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--dynamic-build")
    parser.add_argument("--baseline")
    parser.add_argument("--startup-only", action="store_true")
    args = parser.parse_args()
    output_path = os.path.join(args.work, "output.tmp")
    if not args.startup_only:
        print_workloads(args, output_path)
    print_definition_startup(args, output_path)
    os.remove(output_path)


def print_workloads(args, output_path):
    print("| workload | rowsplit s | floor s | rowsplit/floor | "
          + " | ".join("%s s | rowsplit/%s" % (p, p) for p in PEERS) + " | peak RSS KiB |")
    print("|---" * (5 + 2 * len(PEERS)) + "|")
    for name in WORKLOADS:
        medians, memory = measure(commands_for(name, args.work, args.build), args.runs,
                                  output_path, args.build)
        print(table_row(name, medians, memory, 3), flush=True)

    # Start-up: an empty data file, so that nothing but starting, reading the definition and
    # writing the two header blocks is timed; the floor and the peers on empty input too.
    empty = os.path.join(args.work, "empty.dat")
    open(empty, "wb").close()
    start_definition = os.path.join(args.work, "start.cfg")
    with open(start_definition, "w", newline="\r\n") as f:
        f.write(START_DEFINITION)
    startup = {
        "rowsplit": [os.path.join(args.build, "rowsplit"), empty, start_definition],
        "floor": [os.path.join(args.build, "bench", "bench_floor"), empty],
    }
    startup.update(peer_commands("W1", empty))
    if args.dynamic_build:
        startup["dynamic"] = [os.path.join(args.dynamic_build, "rowsplit"), empty,
                              start_definition]
    startup_runs = max(args.runs * 40, 200)
    medians, memory = measure(startup, startup_runs, output_path, args.build)
    print(table_row("start-up", medians, memory, 4), flush=True)
    line = "\nstart-up, empty data file, four fields, median of %d: rowsplit %.2f ms" % (
        startup_runs, medians["rowsplit"] * 1000)
    if args.dynamic_build:
        line += ", dynamically linked %.2f ms (rowsplit/dynamic %.2f)" % (
            medians["dynamic"] * 1000, medians["rowsplit"] / medians["dynamic"])
    line += ", floor %.2f ms (rowsplit/floor %.2f)" % (
        medians["floor"] * 1000, medians["rowsplit"] / medians["floor"])
    print(line)

    # Memory with ten times W1's records.
    wide = {"rowsplit": commands_for("W1x10", args.work, args.build)["rowsplit"]}
    _, memory = measure(wide, 1, output_path, args.build)
    print("W1x10 peak RSS KiB: %d" % memory["rowsplit"])


def print_definition_startup(args, output_path):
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
