#!/usr/bin/python3
"""Prints the version resource of a Windows program, one NAME=VALUE line each: FileVersion and
ProductVersion of its fixed part as four numbers (FixedFileVersion=1.4.0.0), then every text of
its string tables. Exits with 77 where Debian's python3-pefile is not installed, with 1 when the
program has no version resource.

    version_resource.py PROGRAM.exe
"""
import sys

try:
    import pefile
except ImportError:
    sys.exit(77)


def four_numbers(most, least):
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def main(path):
    program = pefile.PE(path, fast_load=True)
    program.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not getattr(program, "VS_FIXEDFILEINFO", None):
        print(f"{path} has no version resource", file=sys.stderr)
        return 1
    fixed = program.VS_FIXEDFILEINFO[0]
    print("FixedFileVersion=" + four_numbers(fixed.FileVersionMS, fixed.FileVersionLS))
    print("FixedProductVersion=" + four_numbers(fixed.ProductVersionMS, fixed.ProductVersionLS))
    for information in getattr(program, "FileInfo", []):
        for entry in information:
            if entry.Key != b"StringFileInfo":
                continue
            for table in entry.StringTable:
                for name, value in table.entries.items():
                    print(f"{name.decode()}={value.decode()}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
