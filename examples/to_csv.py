"""Writes a data file's records as a CSV file by RFC 4180 (CR LF line ends, fields quoted where
they hold a comma, a double quote or a line break), in UTF-8, then prints the rows that
Python's csv module reads back (chapter 13 of the manual).

Usage: python3 to_csv.py DATA DEFINITION OUTPUT [ENCODING]
ENCODING is utf-8 unless given; utf-8-sig begins the file with the byte-order mark that Excel
looks for.
"""
import csv
import sys

import rowsplit

data, definition, output = sys.argv[1:4]
encoding = sys.argv[4] if len(sys.argv) > 4 else "utf-8"
frame = rowsplit.to_hex(rowsplit.read(data, definition), definition)
frame.to_csv(output, lineterminator="\r\n", encoding=encoding)

with open(output, encoding=encoding, newline="") as written:
    for row in csv.reader(written):
        print(row)
