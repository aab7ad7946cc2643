#!/usr/bin/env python3
"""Reads a listing that rowsplit wrote with /CSV: the field names and, for
each record, its number and its values, without the blanks that pad them.

    python3 read_csv.py LISTING

prints the names, then one record a line, its number first.
"""
import csv
import sys


def read_listing(path):
    # Shift-JIS as Windows has it; csv takes the CR LF line ends itself.
    with open(path, encoding="cp932", newline="") as listing:
        lines = list(csv.reader(listing))
    # Line 1 is the record set, line 2 the names after "field:".
    names = lines[1][1:]
    records = []
    for line in lines[2:]:
        # A record line starts with its number; the warning after a short
        # last record, or a message, does not.
        if not line or not line[0].strip().isdigit():
            continue
        values = [value.strip() for value in line[1:]]
        records.append((int(line[0]), values))
    return names, records


if __name__ == "__main__":
    names, records = read_listing(sys.argv[1])
    print(names)
    for number, values in records:
        print([number] + values)
