#!/usr/bin/python3
"""Holds every #include "..." of src/ to the layers of HACKING.md.

The table under "## The layers" in HACKING.md lists the layers' folders, the highest first, each
with the program it belongs to, or none for a folder both programs share. A file may include a
file of its own folder, or of a folder below it that is shared or of the same program. Any other
include, a file in no folder of the table, and an include that names no folder of it, are
reported as FILE:LINE: and the check fails.

Usage: tools/check_layers.py [SOURCE_DIR]   (the repository's root; by default this script's)
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class Layer:
    def __init__(self, rank, folder, program):
        self.rank = rank  # 0 for the highest
        self.folder = folder  # "src/check/reading"
        self.program = program  # "" for a layer both programs share

    def name(self):
        return self.folder[len("src/"):]


def read_layers(hacking):
    """The layers of HACKING.md's table, the highest first; exits when there is no table."""
    lines = hacking.read_text(encoding="utf-8").splitlines()
    try:
        start = lines.index("## The layers")
    except ValueError:
        sys.exit(f"{hacking}: no section '## The layers'")
    layers = []
    columns = None
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            if layers:
                break
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if columns is None:
            columns = cells
            continue
        if set("".join(cells)) <= set("-: "):
            continue
        row = dict(zip(columns, cells))
        folder = row.get("folder", "").strip("`").rstrip("/")
        if not folder.startswith("src/"):
            sys.exit(f"{hacking}: a layer's folder is not under src/: {line}")
        layers.append(Layer(len(layers), folder, row.get("program", "")))
    if not layers or columns is None or "folder" not in columns or "program" not in columns:
        sys.exit(f"{hacking}: no table of folder and program under '## The layers'")
    return layers


def layer_of(path, layers):
    """The layer whose folder holds `path` (a path from the root), the deepest such folder."""
    found = None
    for layer in layers:
        if path == layer.folder or path.startswith(layer.folder + "/"):
            if found is None or len(layer.folder) > len(found.folder):
                found = layer
    return found


def allowed(source, target):
    if target is source:
        return True
    shared = target.program == "" or target.program == source.program
    return target.rank > source.rank and shared


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    layers = read_layers(root / "HACKING.md")
    faults = []
    files = sorted(p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp"))
    for file in files:
        path = file.relative_to(root).as_posix()
        source = layer_of(path, layers)
        if source is None:
            faults.append(f"{path}: in no layer of HACKING.md")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = layer_of("src/" + included, layers)
            if target is None:
                faults.append(f"{path}:{number}: includes {included}, in no layer of HACKING.md")
            elif not allowed(source, target):
                where = "above it" if target.rank < source.rank else "beside it"
                faults.append(f"{path}:{number}: {source.name()} includes {included}, "
                              f"from {target.name()}, which stands {where}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults against the layers of HACKING.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
