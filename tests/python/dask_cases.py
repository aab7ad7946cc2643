"""What the tests of rowsplit.dask share: a definition of every kind of column, data files of
it with and without a short last record, the blocksizes from one record to past the whole
file, and the frame each case must give, which is rowsplit.read's."""

import random
import warnings

import pandas

import rowsplit

RECORD_SIZE = 16
DEFINITION = (
    "5 MIXED 16 0 7\n"
    "1 NAME  CHAR  0  6 0 /C\n"
    "2 RAW   CHAR  6  2 0 /X\n"
    "3 QTY   INT16 8  2 0\n"
    "4 TOTAL INT32 10 4 0 /U\n"
    "5 MODE  BIT   14 3 7\n"
    "6 LEVEL BIT   14 9 4 /X\n"
    "7 F     FLOAT 12 4 0\n")

# CHAR text that a CSV writer must quote, Japanese in code page 932, and a line end.
NAMES = [b"ABC\0\0\0", b'a"b,c\0', b"x\ny\0\0\0", "テスト".encode("cp932"),
         "\u3000Z".encode("cp932") + b"\0\0\0", b"line\r\n"]

RECORDS = 200
# name: the bytes of the data file
FILES = {
    "whole": RECORDS * RECORD_SIZE,
    "short": RECORDS * RECORD_SIZE + 5,
    "empty": 0,
    "one short record": 5,
    "one record": RECORD_SIZE,
    "two, the last short": RECORD_SIZE + 3,
}

BLOCKSIZES = [1, RECORD_SIZE - 1, RECORD_SIZE, RECORD_SIZE + 1, 2 * RECORD_SIZE,
              7 * RECORD_SIZE + 3, "1 kB", RECORDS * RECORD_SIZE // 3, RECORDS * RECORD_SIZE - 1,
              RECORDS * RECORD_SIZE, RECORDS * RECORD_SIZE + 1, 10 ** 9, None]


def record_bytes(count, seed=27):
    rng = random.Random(seed)
    return b"".join(NAMES[i % len(NAMES)] + rng.randbytes(RECORD_SIZE - 6) for i in range(count))


def write_files(directory):
    """The definition and every data file of FILES in `directory`: (definition path, {name:
    path})."""
    definition = directory / "mixed.cfg"
    definition.write_bytes(DEFINITION.encode("cp932"))
    whole = record_bytes(RECORDS + 1)
    paths = {}
    for number, (name, size) in enumerate(FILES.items()):
        path = directory / f"data{number}.dat"
        path.write_bytes(whole[:size])
        paths[name] = path
    return definition, paths


def quietly(read, *arguments, **options):
    """`read` called with a short record's warning ignored."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", rowsplit.ShortRecordWarning)
        return read(*arguments, **options)


def expected_frame(path, definition):
    return quietly(rowsplit.read, path, definition)


def cases():
    """(file name, blocksize) of every case, with its test id."""
    pairs = [(name, blocksize) for name in FILES for blocksize in BLOCKSIZES]
    return pairs, [f"{name}-{blocksize}" for name, blocksize in pairs]


def assert_same_frame(got, expected):
    pandas.testing.assert_frame_equal(got, expected)
