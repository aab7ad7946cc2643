#!/usr/bin/python3
"""The checks that CI makes of the tree, on small trees of their own: tools/check_layers.py
finds each include that goes up, goes beside, or leaves the layers, in the order of the table it
reads; tools/check_hacking.py finds each name and path of HACKING.md that the tree lacks, and
leaves commands, options and test names alone.

Usage: check_tools_test.py SOURCE_DIR
"""

import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

SOURCE_DIR = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()


def make_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text), encoding="utf-8")


def run(tool, root):
    result = subprocess.run([sys.executable, str(SOURCE_DIR / "tools" / tool), str(root)],
                            capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines()


LAYERS = """\
    # Hacking

    ## The layers

    | folder | program | holds |
    | --- | --- | --- |
    | `src/driver` | one | the first program |
    | `src/check/top` | two | the second program's upper stage |
    | `src/check/low` | two | its lower stage |
    | `src/core` | | what both share |
    | `src/base` | | below everything |

    ## Next section
    """


class CheckLayers(unittest.TestCase):
    def test_an_include_may_go_down_to_its_own_program_or_a_shared_layer(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(pathlib.Path(root), {
                "HACKING.md": LAYERS,
                "src/driver/run.cpp": '#include "driver/run.h"\n#include "core/a.h"\n',
                "src/check/top/t.cpp": '#include "check/low/l.h"\n#include "base/b.h"\n',
                "src/check/low/l.h": '#include <vector>\n#include "core/a.h"\n',
                "src/core/a.h": '  #  include "base/b.h"\n',
                "src/base/b.h": "",
            })
            self.assertEqual(run("check_layers.py", root), (0, []))

    def test_each_include_against_the_order_is_told(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(pathlib.Path(root), {
                "HACKING.md": LAYERS,
                "src/driver/run.cpp": '#include "check/top/t.h"\n',
                "src/check/low/l.h": '#include "core/a.h"\n#include "check/top/t.h"\n',
                "src/core/a.h": '#include "base/b.h"\n\n#include "driver/run.h"\n',
                "src/base/b.h": '#include "core/a.h"\n',
                "src/stray/s.h": "",
                "src/check/top/t.h": '#include "nowhere/n.h"\n',
            })
            self.assertEqual(run("check_layers.py", root), (1, [
                "src/base/b.h:1: base includes core/a.h, from core, which stands above it",
                "src/check/low/l.h:2: check/low includes check/top/t.h, from check/top, "
                "which stands above it",
                "src/check/top/t.h:1: includes nowhere/n.h, in no layer of HACKING.md",
                "src/core/a.h:3: core includes driver/run.h, from driver, which stands above it",
                "src/driver/run.cpp:1: driver includes check/top/t.h, from check/top, "
                "which stands beside it",
                "src/stray/s.h: in no layer of HACKING.md",
                "6 faults against the layers of HACKING.md",
            ]))

    def test_a_hacking_without_the_table_fails(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(pathlib.Path(root), {"HACKING.md": "# Hacking\n\n## The layers\n\nNone.\n"})
            code, _ = run("check_layers.py", root)
            self.assertNotEqual(code, 0)


class CheckHacking(unittest.TestCase):
    TREE = {
        "src/listing/record_line.cpp": "void RecordLine::write() {}\n",
        "src/base/dos_output.h": "class DosOutput { bool memoryRanOut(); };\n",
        "src/check/findings/header_findings.cpp": "",
        "src/platform/posix/x.cpp": "",
        "tests/driver/d_test.cpp": "",
        "CMakeLists.txt": "# finds rcrt1.o\n",
        ".clang-format": "",
    }

    def check(self, text):
        with tempfile.TemporaryDirectory() as root:
            make_tree(pathlib.Path(root), dict(self.TREE, **{"HACKING.md": text}))
            return run("check_hacking.py", root)

    def test_names_and_paths_the_tree_holds_pass(self):
        text = ("`RecordLine::write` (`listing/record_line.cpp`, `src/listing`), `DosOutput`, "
                "`memoryRanOut()`, `check/findings/*_findings.cpp`, `tests/<layer>/`, `posix/`, "
                "`.clang-format`, `.cpp`, `rcrt1.o`, `record_line.cpp`\n")
        self.assertEqual(self.check(text), (0, []))

    def test_commands_options_and_test_names_are_left_alone(self):
        text = ("`ctest -R NoSuchTest`, `--no-such-option`, `FieldWriter.NoSuchCase`, "
                "`NoSuchSuite.*`, `/no/such/system/file`, `lower`, `snake_case`, `CAPITALS`, "
                "`#include \"gone/gone.h\"`, `{placeholders}`\n")
        self.assertEqual(self.check(text), (0, []))

    def test_each_name_and_path_the_tree_lacks_is_told(self):
        text = ("A `DosOutput::goneMember` and `GoneClass`,\nthen `listing/gone.cpp`, `gone/`, "
                "`nope.o`, `src/listing/record_line.h`.\n")
        self.assertEqual(self.check(text), (1, [
            "HACKING.md:1: `DosOutput::goneMember` names goneMember, which the code does not",
            "HACKING.md:1: `GoneClass` names GoneClass, which the code does not",
            "HACKING.md:2: `listing/gone.cpp` is no file or folder of the tree",
            "HACKING.md:2: `gone/` is no file or folder of the tree",
            "HACKING.md:2: `nope.o` is no file or folder of the tree",
            "HACKING.md:2: `src/listing/record_line.h` is no file or folder of the tree",
            "6 names and paths of HACKING.md not in the tree",
        ]))


if __name__ == "__main__":
    unittest.main()
