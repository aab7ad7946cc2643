#!/usr/bin/env python3
"""Writes src/text/east_asian_width.cpp, the code points whose East Asian Width is W (wide) or
F (full-width), as ranges, from Python's unicodedata; with --check, says whether that file holds
what this Python's Unicode gives, and exits 1 when it does not.

    python3 tools/east_asian_width.py src/text/east_asian_width.cpp
    python3 tools/east_asian_width.py --check src/text/east_asian_width.cpp
"""
import re
import sys
import unicodedata


def wide_ranges():
    ranges = []
    for code in range(0x110000):
        width = unicodedata.east_asian_width(chr(code))
        # Python gives F to the code points no character has, outside the blocks that Unicode
        # reserves for wide ones (which it gives W): the default of its table, not Unicode's.
        unassigned = unicodedata.category(chr(code)) == "Cn"
        if width != "W" and (width != "F" or unassigned):
            continue
        if ranges and ranges[-1][1] == code - 1:
            ranges[-1][1] = code
        else:
            ranges.append([code, code])
    return ranges


def source(ranges):
    rows = "\n".join(f"    {{0x{first:05X}, 0x{last:05X}}}," for first, last in ranges)
    return f"""// Written by tools/east_asian_width.py from Unicode {unicodedata.unidata_version}; do not edit.
#include "text/east_asian_width.h"

#include <algorithm>

namespace rowsplit {{

// clang-format off
const std::array<CodePointRange, kWideRangeCount> kWideRanges = {{{{
{rows}
}}}};
// clang-format on

bool isWideCharacter(char32_t character) {{
  const CodePointRange* end = kWideRanges.data() + kWideRanges.size();
  const CodePointRange* range =
      std::upper_bound(kWideRanges.data(), end, character,
                       [](char32_t c, const CodePointRange& r) {{ return c < r.first; }});
  return range != kWideRanges.data() && character <= (range - 1)->last;
}}

}}  // namespace rowsplit
"""


def ranges_in(text):
    return [[int(a, 16), int(b, 16)] for a, b in
            re.findall(r"\{0x([0-9A-F]+), 0x([0-9A-F]+)\}", text)]


def main():
    check = sys.argv[1] == "--check"
    path = sys.argv[-1]
    ranges = wide_ranges()
    if not check:
        with open(path, "w", newline="\n") as f:
            f.write(source(ranges))
        print(f"{len(ranges)} ranges: set kWideRangeCount in src/text/east_asian_width.h to it")
        return 0
    with open(path) as f:
        kept = ranges_in(f.read())
    if kept == ranges:
        print(f"the {len(ranges)} ranges agree with Unicode {unicodedata.unidata_version}")
        return 0
    missing = [r for r in ranges if r not in kept]
    extra = [r for r in kept if r not in ranges]
    print(f"{path} differs from Unicode {unicodedata.unidata_version}: "
          f"missing {[(hex(a), hex(b)) for a, b in missing][:10]}, "
          f"not wide {[(hex(a), hex(b)) for a, b in extra][:10]}; "
          f"write it anew with tools/east_asian_width.py")
    return 1


sys.exit(main())
