#!/usr/bin/python3
"""Holds the names and paths that HACKING.md gives in backticks to the tree.

A name in camelCase or CamelCase (`DosOutput`, `readNumber`, `ByteSource::isStandardOutput`)
must stand as a word in the tree's code. A path, a name with a slash or a file extension
(`base/allocation.h`, `check/findings/*_findings.cpp`, `posix/`, `.clang-format`), must be a file
or folder of the tree, given from the root, from src/, or as the end of a longer path; `*`
stands for any characters of a name and `<...>` for any folder. A file that the tree does not
hold but its build files name (`rcrt1.o`) counts too. Commands and code with blanks in them,
options (`--strict`), test names (`FieldWriter.OneMadeAfterAnotherWritesAsOneMadeAnew`,
`DefinitionPass.*`), absolute paths and words in lower case, snake_case or capitals alone are
left alone. Each one missing is reported as HACKING.md:LINE: and the check fails.

Usage: tools/check_hacking.py [SOURCE_DIR]   (the repository's root; by default this script's)
"""

import fnmatch
import os
import pathlib
import re
import sys

# Where the code is, whose words the names must be.
CODE_FOLDERS = ("src", "tests", "fuzz", "bench", "tools", "cmake", "packaging", ".ci")
CODE_FILES = ("CMakeLists.txt",)
CODE_SUFFIXES = (".h", ".cpp", ".py", ".cmake", ".txt", ".sh", ".json", "")
# The build's own files, whose words may name a file outside the tree.
BUILD_FILES = ("CMakeLists.txt", "cmake", "packaging", ".ci")

SPAN = re.compile(r"`([^`]+)`")
CAMEL = re.compile(r"^(?:[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*|[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*)$")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
EXTENSION = re.compile(r"\.(?:[a-z][a-z0-9]*|\*)$")
TEST_NAME = re.compile(r"^[A-Z][A-Za-z0-9]*\.(?:\*|[A-Z][A-Za-z0-9]*)$")


def tree_paths(root):
    """Every file and folder of the tree, from the root, folders ending with "/"."""
    paths = []
    for folder, folders, files in os.walk(root):
        relative = pathlib.Path(folder).relative_to(root).as_posix()
        # Build trees stand beside the sources at the top (.gitignore's /build*/).
        folders[:] = [f for f in folders
                      if f != ".git" and not (relative == "." and f.startswith("build"))]
        prefix = "" if relative == "." else relative + "/"
        paths.extend(prefix + f + "/" for f in folders)
        paths.extend(prefix + f for f in files)
    return paths


def read_text(root, places):
    texts = []
    for place in places:
        path = root / place
        files = [path] if path.is_file() else sorted(p for p in path.rglob("*") if p.is_file())
        for file in files:
            if file.suffix in CODE_SUFFIXES:
                texts.append(file.read_text(encoding="utf-8", errors="replace"))
    return "\n".join(texts)


def is_path(span):
    return "/" in span or EXTENSION.search(span) is not None


def path_found(span, paths, build_text):
    pattern = re.sub(r"<[^>]*>", "*", span)
    folder = pattern.endswith("/")
    pattern = pattern.rstrip("/")
    for path in paths:
        if folder and not path.endswith("/"):
            continue
        for candidate in (pattern, "src/" + pattern, "*/" + pattern):
            if fnmatch.fnmatchcase(path.rstrip("/"), candidate):
                return True
    if "/" in span:
        return False
    if span.startswith("."):
        # A file extension alone: some file has it.
        if any(path.endswith(span) for path in paths):
            return True
    return "*" not in span and re.search(r"(?<![\w./-])" + re.escape(span) + r"(?![\w])",
                                         build_text) is not None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    hacking = (root / "HACKING.md").read_text(encoding="utf-8")
    paths = tree_paths(root)
    code = read_text(root, CODE_FOLDERS + CODE_FILES)
    build_text = read_text(root, BUILD_FILES)
    words = set(WORD.findall(code))
    faults = []
    for match in SPAN.finditer(hacking):
        span = match.group(1)
        line = hacking.count("\n", 0, match.start()) + 1
        if re.search(r"\s", span) or span[0] in "-#{[$/" or TEST_NAME.match(span):
            continue
        if is_path(span) and not re.search(r"[():]", span):
            if not path_found(span, paths, build_text):
                faults.append(f"HACKING.md:{line}: `{span}` is no file or folder of the tree")
            continue
        for word in WORD.findall(span):
            if CAMEL.match(word) and word not in words:
                faults.append(f"HACKING.md:{line}: `{span}` names {word}, which the code does not")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} names and paths of HACKING.md not in the tree")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
