"""The frame out to where users take it: to_hex's text beside the numbers, a CSV file by RFC 4180
read back by Python's csv module, an SQLite table read back by sqlite3, an .xlsx workbook read
back by openpyxl, and the manual's DOS dates, each value and type checked."""

import csv
import importlib.util
import math
import sqlite3
import struct

import numpy
import pandas
import pytest

import rowsplit
from conftest import EXAMPLES

# Every kind of column a writer meets: text with a comma, a double quote and a line feed, a
# number of each width and sign, numbers in hex (one that a spreadsheet would take for 18E1 =
# 180), a bit field in hex, a CHAR field's bytes, a FLOAT and a field that shows no value.
DEFINITION = b"""5 OUT 24 0 9
1 NOTE CHAR  0  8 0 /C
2 QTY  INT16 8  2 0
3 BIG  INT32 10 4 0 /U
4 MASK INT16 14 2 0 /X
5 FLG  INT8  16 1 0 /X
6 BITS BIT   17 4 7 /X
7 RAW  CHAR  18 2 0
8 RATE FLOAT 20 4 0
9 NONE DOUBLE 0 8 0
"""


def record(note, qty, big, mask, flag, bits_byte, raw, rate):
    return (note.ljust(8, b"\0") + struct.pack("<hIHBB", qty, big, mask, flag, bits_byte) + raw +
            struct.pack("<f", rate))


DATA = (record(b'a,b"c\nd', 1234, 4294967295, 0x18E1, 0x0A, 0xF0, b"A\n", 1.5) +
        record("日本語".encode("cp932"), -32768, 0, 0x0001, 0xFF, 0x10, b"\x00\xff", -0.25) +
        record(b"", 7, 65536, 0xFFFF, 0x00, 0x00, b"zz", 3.0))

HEX_COLUMNS = {"MASK": ["18E1", "0001", "FFFF"], "FLG": ["0A", "FF", "00"],
               "BITS": ["0F", "01", "00"], "RAW": ["41 A", " 0FF", "7A7A"]}
NUMBER_COLUMNS = ["QTY", "BIG", "RATE"]


@pytest.fixture()
def definition(tmp_path):
    path = tmp_path / "out.cfg"
    path.write_bytes(DEFINITION)
    return path


@pytest.fixture()
def frame(definition):
    return rowsplit.read(DATA, definition)


# ---- to_hex ---------------------------------------------------------------------------------

def test_to_hex_gives_the_hex_columns_text_and_keeps_the_rest(frame, definition):
    before = frame.copy()
    shown = rowsplit.to_hex(frame, rowsplit.Definition(definition))
    for name, texts in HEX_COLUMNS.items():
        assert shown[name].tolist() == texts, name
    for name in ["NOTE", "QTY", "BIG", "RATE", "NONE"]:
        assert shown[name].dtype == frame[name].dtype
        assert shown[name].equals(frame[name])
    assert shown.index.equals(frame.index)
    assert frame.equals(before), "the frame given is changed"
    assert frame["MASK"].dtype == numpy.uint16


@pytest.mark.parametrize("case", [
    # (what is given, what to_hex gives)
    ("a hex column alone", lambda f: f["MASK"], ["18E1", "0001", "FFFF"]),
    ("a bytes column alone", lambda f: f["RAW"], ["41 A", " 0FF", "7A7A"]),
    ("a number column alone", lambda f: f["QTY"], [1234, -32768, 7]),
    ("rows picked out", lambda f: f.loc[[3, 1], "MASK"], ["FFFF", "18E1"]),
    ("a missing number", lambda f: f["MASK"].astype("float64").where(f.index != 2),
     ["18E1", None, "FFFF"]),
    ("a missing value among bytes", lambda f: f["RAW"].where(f.index != 1),
     [None, " 0FF", "7A7A"]),
    ("bytes of other lengths", lambda f: pandas.Series([b"\x01", b"", b"\xab\xcd"], name="RAW"),
     [" 1", "", "ABCD"]),
    ("a column no field names", lambda f: f["MASK"].rename("OTHER"), [6369, 1, 65535]),
], ids=lambda case: case[0])
def test_to_hex_of_a_column(frame, definition, case):
    _, pick, expected = case
    shown = rowsplit.to_hex(pick(frame), definition)
    assert [None if not isinstance(v, str) and pandas.isna(v) else v
            for v in shown.tolist()] == expected


def test_to_hex_of_a_frame_with_columns_left_out_and_added(frame, definition):
    given = frame[["MASK", "QTY"]].assign(EXTRA=[1, 2, 3])
    shown = rowsplit.to_hex(given, definition)
    assert shown["MASK"].tolist() == HEX_COLUMNS["MASK"]
    assert shown["EXTRA"].tolist() == [1, 2, 3]
    assert list(shown.columns) == ["MASK", "QTY", "EXTRA"]


def test_to_hex_of_an_empty_frame(definition):
    empty = rowsplit.read(b"", definition)
    shown = rowsplit.to_hex(empty, definition)
    assert len(shown) == 0 and list(shown.columns) == list(empty.columns)


def test_to_hex_refuses_what_is_no_frame(definition):
    with pytest.raises(TypeError):
        rowsplit.to_hex([1, 2], definition)


def test_to_hex_of_chunks_is_that_of_the_whole(frame, definition):
    whole = rowsplit.to_hex(frame, definition)
    chunks = [rowsplit.to_hex(chunk, definition)
              for chunk in rowsplit.read(DATA, definition, chunksize=2)]
    assert pandas.concat(chunks).equals(whole)


# ---- CSV ------------------------------------------------------------------------------------

def cell_text(value):
    """How to_csv writes a value: a number as Python writes it, a missing value as nothing."""
    if isinstance(value, str):
        return value
    if isinstance(value, float) and math.isnan(value):
        return ""
    return str(value)


@pytest.mark.parametrize("encoding,begins", [("utf-8", b"record,"),
                                             ("utf-8-sig", b"\xef\xbb\xbfrecord,")])
def test_csv_by_rfc_4180_reads_back_every_value(frame, definition, tmp_path, encoding, begins):
    path = tmp_path / "out.csv"
    shown = rowsplit.to_hex(frame, definition)
    shown.to_csv(path, lineterminator="\r\n", encoding=encoding)
    written = path.read_bytes()
    assert written.startswith(begins)
    # Records end in CR LF; the line feed inside the quoted field stays as it is, and the double
    # quote is doubled.
    assert b'"a,b""c\nd"' in written
    assert written.count(b"\r\n") == 1 + len(frame)
    assert written.endswith(b"\r\n")
    with open(path, encoding=encoding, newline="") as f:
        rows = list(csv.reader(f, strict=True))
    assert rows[0] == ["record"] + list(frame.columns)
    for row, (number, values) in zip(rows[1:], shown.iterrows()):
        assert row[0] == str(number)
        for name, text in zip(frame.columns, row[1:]):
            value = values[name]
            if name == "RATE":
                assert numpy.float32(text) == value
            else:
                assert text == cell_text(value), name
    assert rows[1][1] == 'a,b"c\nd' and rows[2][1] == "日本語" and rows[3][1] == ""
    assert [row[4] for row in rows[1:]] == HEX_COLUMNS["MASK"]
    assert len(rows) == 1 + len(frame)


def test_csv_read_back_by_pandas_keeps_the_hex_text(frame, definition, tmp_path):
    path = tmp_path / "out.csv"
    rowsplit.to_hex(frame, definition).to_csv(path, lineterminator="\r\n")
    back = pandas.read_csv(path, index_col="record", dtype={"MASK": str, "RAW": str})
    assert back["MASK"].tolist() == HEX_COLUMNS["MASK"]
    assert back["QTY"].tolist() == frame["QTY"].tolist()
    assert back["NOTE"].tolist()[:2] == ['a,b"c\nd', "日本語"]


# ---- SQLite ---------------------------------------------------------------------------------

def test_sqlite_table_reads_back_with_its_types(frame, definition, tmp_path):
    connection = sqlite3.connect(tmp_path / "out.db")
    rowsplit.to_hex(frame, definition).to_sql("records", connection)
    declared = {name: kind for _, name, kind, *_ in
                connection.execute("PRAGMA table_info(records)")}
    assert declared == {"record": "INTEGER", "NOTE": "TEXT", "QTY": "INTEGER", "BIG": "INTEGER",
                        "MASK": "TEXT", "FLG": "TEXT", "BITS": "TEXT", "RAW": "TEXT",
                        "RATE": "REAL", "NONE": "REAL"}
    names = ", ".join(["record"] + list(frame.columns))
    typed = ", ".join(f"typeof({name})" for name in ["record"] + list(frame.columns))
    rows = connection.execute(f"SELECT {names}, {typed} FROM records ORDER BY record").fetchall()
    width = 1 + len(frame.columns)
    assert [row[width:] for row in rows] == [
        ("integer", "text", "integer", "integer", "text", "text", "text", "text", "real",
         "null")] * 3
    assert [row[:width] for row in rows] == [
        (1, 'a,b"c\nd', 1234, 4294967295, "18E1", "0A", "0F", "41 A", 1.5, None),
        (2, "日本語", -32768, 0, "0001", "FF", "01", " 0FF", -0.25, None),
        (3, "", 7, 65536, "FFFF", "00", "00", "7A7A", 3.0, None)]
    connection.close()


def test_sqlite_keeps_bytes_as_blobs_without_to_hex(frame, tmp_path):
    connection = sqlite3.connect(tmp_path / "raw.db")
    frame.to_sql("records", connection)
    assert connection.execute("SELECT typeof(RAW), RAW, typeof(MASK), MASK FROM records "
                              "ORDER BY record").fetchall() == [
        ("blob", b"A\n", "integer", 0x18E1), ("blob", b"\x00\xff", "integer", 1),
        ("blob", b"zz", "integer", 0xFFFF)]
    connection.close()


# ---- .xlsx ----------------------------------------------------------------------------------

def test_xlsx_holds_hex_as_text_and_numbers_as_numbers(frame, definition, tmp_path):
    openpyxl = pytest.importorskip("openpyxl", reason="Debian's python3-openpyxl")
    path = tmp_path / "out.xlsx"
    rowsplit.to_hex(frame, definition).to_excel(path, sheet_name="records")
    rows = list(openpyxl.load_workbook(path)["records"].iter_rows())
    assert [cell.value for cell in rows[0]] == ["record"] + list(frame.columns)
    expected_types = {"record": "n", "NOTE": "s", "QTY": "n", "BIG": "n", "MASK": "s",
                      "FLG": "s", "BITS": "s", "RAW": "s", "RATE": "n"}
    for row, (number, values) in zip(rows[1:], rowsplit.to_hex(frame, definition).iterrows()):
        cells = {name: cell for name, cell in zip(["record"] + list(frame.columns), row)}
        assert cells["record"].value == number
        for name, kind in expected_types.items():
            # An empty text is an empty cell, which has no type of its own.
            if name == "record" or values[name] != "":
                assert cells[name].data_type == kind, (number, name)
        for name in HEX_COLUMNS:
            assert cells[name].value == values[name]
        for name in NUMBER_COLUMNS:
            assert cells[name].value == values[name]
        # No value: an empty cell, as read_csv's empty column gives NaN.
        assert cells["NONE"].value is None
    assert [row[1].value for row in rows[1:]] == ['a,b"c\nd', "日本語", None]
    assert len(rows) == 1 + len(frame)


# ---- The manual's DOS dates -----------------------------------------------------------------

def dos_dates_function():
    location = importlib.util.spec_from_file_location("dos_date", EXAMPLES / "dos_date.py")
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module.dos_dates


@pytest.mark.parametrize("word,date", [
    ((2024 - 1980) << 9 | 2 << 5 | 29, "2024-02-29"),
    (1 << 5 | 1, "1980-01-01"),
    (127 << 9 | 12 << 5 | 31, "2107-12-31"),
    # The month's high bit alone, and its low bits alone: the two bytes put together.
    (10 << 9 | 8 << 5 | 15, "1990-08-15"),
    (10 << 9 | 7 << 5 | 15, "1990-07-15"),
    (0, None),  # no date: month 0
    (2 << 5 | 30, None),  # 30 February
    (13 << 5 | 1, None),  # month 13
])
def test_dos_date_words_become_dates(word, date):
    data = b"NAME  " + struct.pack("<H", word)
    frame = rowsplit.read(data, EXAMPLES / "dates.cfg")
    got = dos_dates_function()(frame)
    if date is None:
        assert pandas.isna(got.iloc[0])
    else:
        assert got.iloc[0] == pandas.Timestamp(date)
