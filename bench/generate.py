#!/usr/bin/env python3
"""Writes the benchmark workloads: a definition file and a data file for each, deterministic.

  W1   the worked-example layout, 8-byte records, 600,000 records
  W2   64-byte records with a dozen fields of every kind and display, 200,000 records
  W3   256-byte records: one 256-byte CHAR in hex and a few INT32, 80,000 records
  W4   2620 INT8 fields over a 2620-byte record, 1,000 records
  W4b  the same record with 262 INT8 fields, 1,000 records
  W1x10  W1 with ten times the records

Usage: generate.py OUTPUT_DIRECTORY
"""
import os
import random
import sys


def write(directory, name, definition, record_size, records, make_record):
    with open(os.path.join(directory, name + ".cfg"), "w", newline="\r\n") as f:
        f.write(definition)
    rng = random.Random(name)
    with open(os.path.join(directory, name + ".dat"), "wb") as f:
        chunk = bytearray()
        for i in range(records):
            record = make_record(rng, i)
            assert len(record) == record_size
            chunk += record
            if len(chunk) >= 1 << 20:
                f.write(chunk)
                chunk.clear()
        f.write(chunk)


def w1_record(rng, i):
    code = b"%c%03d" % (65 + i % 26, i % 1000)
    qty = rng.randrange(-32768, 32768).to_bytes(2, "little", signed=True)
    return code + qty + bytes([rng.randrange(256), 0])


W1_DEFINITION = """186 SAMPLE 8 0 4
1 CODE CHAR  0 4 0 /C
2 QTY  INT16 4 2 0
4 FLG  INT8  6 1 0 /X
"""

W2_DEFINITION = """2 MIXED 64 0 12
1  NAME  CHAR  0  12 0 /C
2  RAW   CHAR  12 6  0
3  CNT   INT8  18 1  0
4  MASK  INT8  19 1  0 /X
5  TEMP  INT16 20 2  0 /S
6  PORT  INT16 22 2  0 /U
7  ID    INT32 24 4  0
8  ADDR  INT32 28 4  0 /X
9  TOTAL INT32 32 4  0 /U
10 MODE  BIT   36 3  7
11 LEVEL BIT   36 9  4 /X
12 FLAGS BIT   38 16 3 /U
"""


def w2_record(rng, i):
    name = b"ITEM-%07d" % i
    return name + rng.randbytes(64 - len(name))


W3_DEFINITION = """3 BLOCK 256 0 4
1 DATA CHAR  0   256 0 /X
2 A    INT32 0   4   0
3 B    INT32 100 4   0 /U
4 C    INT32 252 4   0 /X
"""


def w3_record(rng, i):
    return rng.randbytes(256)


def wide_definition(fields, record_size, step):
    lines = ["4 WIDE %d 0 %d" % (record_size, fields)]
    lines += ["%d F%d INT8 %d 1 0" % (n, n % 10000, (n - 1) * step) for n in range(1, fields + 1)]
    return "\n".join(lines) + "\n"


def wide_record(rng, i):
    return rng.randbytes(2620)


def main():
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    write(directory, "W1", W1_DEFINITION, 8, 600_000, w1_record)
    write(directory, "W2", W2_DEFINITION, 64, 200_000, w2_record)
    write(directory, "W3", W3_DEFINITION, 256, 80_000, w3_record)
    write(directory, "W4", wide_definition(2620, 2620, 1), 2620, 1_000, wide_record)
    write(directory, "W4b", wide_definition(262, 2620, 10), 2620, 1_000, wide_record)
    # Ten times W1's records: W1's data over again.
    with open(os.path.join(directory, "W1.dat"), "rb") as f:
        w1 = f.read()
    with open(os.path.join(directory, "W1x10.dat"), "wb") as f:
        f.write(w1 * 10)
    with open(os.path.join(directory, "W1x10.cfg"), "w", newline="\r\n") as f:
        f.write(W1_DEFINITION)


if __name__ == "__main__":
    main()
