"""What read() and Definition give a pandas user: the data in every form, the index, nrows,
skiprows and chunks, the columns' names and dtypes, the field attributes, pickling, and the
text of CHAR fields in each encoding and error handler."""

import io
import pickle
import warnings

import numpy
import pandas
import pytest

import rowsplit
from conftest import EXAMPLES

SAMPLE_DAT = EXAMPLES / "sample.dat"
SAMPLE_CFG = EXAMPLES / "sample.cfg"
WHOLE = SAMPLE_DAT.read_bytes()[:16]  # the two whole records of the sample


@pytest.fixture(autouse=True)
def no_short_record_warnings():
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", rowsplit.ShortRecordWarning)
        yield


def wide_data(records):
    """`records` whole records of the sample's layout, numbered in their QTY."""
    return b"".join(b"R%03d" % (i % 1000) + (i % 30000).to_bytes(2, "little") + b"\x07\x00"
                    for i in range(records))


class NonSeekable(io.RawIOBase):
    def __init__(self, data):
        self._stream = io.BytesIO(data)

    def readable(self):
        return True

    def seekable(self):
        return False

    def readinto(self, buffer):
        return self._stream.readinto(buffer)


class ReadOnly:
    """A file object with read() alone."""

    def __init__(self, data):
        self._stream = io.BytesIO(data)

    def read(self, size=-1):
        return self._stream.read(min(size, 5))


@pytest.mark.parametrize("make", [
    lambda: str(SAMPLE_DAT),
    lambda: SAMPLE_DAT,
    lambda: SAMPLE_DAT.read_bytes(),
    lambda: bytearray(SAMPLE_DAT.read_bytes()),
    lambda: memoryview(SAMPLE_DAT.read_bytes()),
    lambda: numpy.frombuffer(SAMPLE_DAT.read_bytes(), numpy.uint8),
    lambda: open(SAMPLE_DAT, "rb"),
    lambda: open(SAMPLE_DAT, "rb", buffering=0),
    lambda: io.BytesIO(SAMPLE_DAT.read_bytes()),
    lambda: NonSeekable(SAMPLE_DAT.read_bytes()),
    lambda: ReadOnly(SAMPLE_DAT.read_bytes()),
], ids=["str path", "Path", "bytes", "bytearray", "memoryview", "numpy array", "buffered file",
        "raw file", "BytesIO", "non-seekable", "read() only"])
def test_every_form_of_data_gives_the_same_frame(make):
    expected = pandas.DataFrame(
        {"CODE": numpy.array(["A001", "B002", "C003"], dtype=object),
         "QTY": numpy.array([1234, -1234, 7], dtype=numpy.int16),
         "FLG": numpy.array([0x0A, 0xFF, 0x01], dtype=numpy.uint8)},
        index=pandas.RangeIndex(1, 4, name="record"))
    pandas.testing.assert_frame_equal(rowsplit.read(make(), SAMPLE_CFG), expected,
                                      check_index_type=True)


def test_a_definition_from_a_path_a_file_or_itself_reads_alike():
    definition = rowsplit.Definition(SAMPLE_CFG)
    with open(SAMPLE_CFG, "rb") as file:
        from_file = rowsplit.Definition(file)
    for given in (str(SAMPLE_CFG), SAMPLE_CFG, definition, from_file):
        assert rowsplit.read(WHOLE, given).equals(rowsplit.read(WHOLE, definition))


def test_definition_attributes_and_pickle():
    definition = rowsplit.Definition(EXAMPLES / "chars.cfg")
    assert (definition.id, definition.title, definition.record_size) == (8, "CHARS", 10)
    first = definition.fields[0]
    assert first == rowsplit.Field(number=1, name="S", kind="CHAR", display="chars", width=0,
                                   offset=0, length=5, bit_position=0, column="S",
                                   dtype=numpy.dtype(object))
    copy = pickle.loads(pickle.dumps(definition))
    assert copy.fields == definition.fields
    assert (copy.id, copy.title, copy.record_size, copy.field_count) == (
        definition.id, definition.title, definition.record_size, definition.field_count)
    data = (EXAMPLES / "chars.dat").read_bytes()
    assert rowsplit.read(data, copy).equals(rowsplit.read(data, definition))


def fields_of(text):
    return rowsplit.Definition(io.BytesIO(text.encode("cp932"))).fields


@pytest.mark.parametrize("line,kind,display,width,length,bit_position,dtype", [
    ("CHAR 0 10 0 /C4", "CHAR", "chars", 4, 4, 0, "object"),
    ("CHAR 0 10 0 /X3", "CHAR", "hex", 3, 3, 0, "object"),
    ("CHAR 0 0 0", "CHAR", "none", 0, 0, 0, "float64"),
    ("INT8 0 1 0 /S", "INT8", "signed", 0, 1, 0, "uint8"),
    ("INT8 0 1 0 /C", "INT8", "chars", 0, 1, 0, "float64"),
    ("INT16 0 2 0", "INT16", "none", 0, 2, 0, "int16"),
    ("INT16 0 2 0 /X", "INT16", "hex", 0, 2, 0, "uint16"),
    ("INT32 0 4 0 /U9", "INT32", "unsigned", 9, 4, 0, "uint32"),
    ("INT32 0 4 0 /S", "INT32", "signed", 0, 4, 0, "int32"),
    ("BIT 0 8 7", "BIT", "none", 0, 8, 7, "uint8"),
    ("BIT 0 9 7 /X", "BIT", "hex", 0, 9, 7, "uint16"),
    ("BIT 0 25 7", "BIT", "none", 0, 25, 7, "float64"),
    ("BIT 0 4 8", "BIT", "none", 0, 4, 8, "float64"),
    ("FLOAT 0 4 0", "FLOAT", "none", 0, 4, 0, "float32"),
    ("FLOAT 0 4 0 /X", "FLOAT", "hex", 0, 4, 0, "uint8"),
    ("FLOAT 0 4 0 /U", "FLOAT", "unsigned", 0, 4, 0, "float64"),
    ("DOUBLE 0 8 0", "DOUBLE", "none", 0, 8, 0, "float64"),
    ("WORD 0 2 0", "none", "none", 0, 2, 0, "float64"),
])
def test_each_kind_and_display_gives_its_column_type(line, kind, display, width, length,
                                                     bit_position, dtype):
    [field] = fields_of(f"1 T 16 0 1\n1 F {line}\n")
    assert (field.kind, field.display, field.width, field.length, field.bit_position) == (
        kind, display, width, length, bit_position)
    assert field.dtype == numpy.dtype(dtype)
    frame = rowsplit.read(bytes(range(16)) * 2, rowsplit.Definition(
        io.BytesIO(f"1 T 16 0 1\n1 F {line}\n".encode())))
    assert frame["F"].dtype == numpy.dtype(dtype)
    if dtype == "float64":
        assert frame["F"].isna().all()


@pytest.mark.parametrize("names", [
    ["A", "B"],
    ["A", "A", "A"],
    ["A", "A.1", "A"],
    ["A.1", "A", "A"],
    ["A", "A", "A.1"],
    ["\0", "B", "\0"],
    ["\0", "\0", "B"],
    ["ﾃｽﾄ", "ﾃｽﾄ"],
])
def test_column_names_are_made_unique_as_read_csv_does(names):
    lines = "".join(f"{i + 1} {name} INT8 0 1 0\n" for i, name in enumerate(names))
    definition = rowsplit.Definition(io.BytesIO(
        f"1 T 1 0 {len(names)}\n{lines}".encode("cp932")))
    header = ",".join(name.replace("\0", "") for name in names)
    expected = list(pandas.read_csv(io.StringIO(header + "\n" + ",".join("1" * len(names))))
                    .columns)
    assert definition.columns == expected
    assert list(rowsplit.read(b"\x01", definition).columns) == expected


def test_a_name_keeps_five_bytes_never_half_a_character():
    definition = rowsplit.Definition(io.BytesIO("1 T 1 0 1\n1 テスト INT8 0 1 0\n".encode("cp932")))
    assert definition.columns == ["テス"]


def test_a_double_byte_character_cut_at_the_end_of_a_name_is_dropped():
    # The name's bytes as the area keeps them: "ABCD" and the lead byte of テ (0x83 0x65).
    definition = rowsplit.Definition(io.BytesIO(b"1 T 1 0 1\n1 ABCD\x83 INT8 0 1 0\n"))
    assert definition.fields[0].name == "ABCD" and definition.columns == ["ABCD"]


@pytest.mark.parametrize("options,index", [
    ({}, list(range(1, 101))),
    ({"nrows": 5}, [1, 2, 3, 4, 5]),
    ({"nrows": 0}, []),
    ({"skiprows": 97}, [98, 99, 100]),
    ({"skiprows": 98, "nrows": 1}, [99]),
    ({"skiprows": 100}, []),
    ({"skiprows": 500}, []),
    ({"nrows": 1000}, list(range(1, 101))),
])
def test_nrows_and_skiprows_count_records(options, index):
    data = wide_data(100)
    frame = rowsplit.read(data, SAMPLE_CFG, **options)
    assert list(frame.index) == index and frame.index.name == "record"
    assert list(frame["QTY"]) == [i - 1 for i in index]
    assert list(frame.columns) == ["CODE", "QTY", "FLG"]


@pytest.mark.parametrize("chunksize,nrows,skiprows,sizes", [
    (30, None, 0, [30, 30, 30, 10]),
    (100, None, 0, [100]),
    (1, 3, 0, [1, 1, 1]),
    (40, 50, 5, [40, 10]),
    (7, None, 100, []),
])
def test_chunks_of_at_most_chunksize_records(chunksize, nrows, skiprows, sizes):
    data = wide_data(100)
    with rowsplit.read(data, SAMPLE_CFG, chunksize=chunksize, nrows=nrows,
                       skiprows=skiprows) as chunks:
        frames = list(chunks)
    assert [len(frame) for frame in frames] == sizes
    if frames:
        whole = rowsplit.read(data, SAMPLE_CFG, nrows=nrows, skiprows=skiprows)
        assert pandas.concat(frames).equals(whole)


def test_record_numbers_never_wrap_past_32767():
    data = wide_data(32770)
    frame = rowsplit.read(data, SAMPLE_CFG, skiprows=32765)
    assert list(frame.index) == [32766, 32767, 32768, 32769, 32770]
    assert frame.index.dtype == numpy.int64


def test_chunks_of_a_pipe_stay_within_their_size(tmp_path):
    # A chunk's columns hold its records alone, whatever the data's size.
    data = wide_data(50000)
    with rowsplit.read(io.BufferedReader(NonSeekable(data)), SAMPLE_CFG,
                       chunksize=1000) as chunks:
        sizes = set()
        for frame in chunks:
            sizes.add(len(frame))
            assert frame["QTY"].to_numpy().base.nbytes <= 1000 * 8 + 16
    assert sizes == {1000}


def test_number_columns_are_not_copied_into_the_frame():
    frame = rowsplit.read(wide_data(1000), SAMPLE_CFG)

    def owner(array):
        while isinstance(array, numpy.ndarray):
            array = array.base
        return array

    # Both columns are the memory the core filled, which one capsule owns.
    qty, flg = owner(frame["QTY"].to_numpy()), owner(frame["FLG"].to_numpy())
    assert type(qty).__name__ == "PyCapsule" and qty is flg


@pytest.mark.parametrize("encoding,errors,texts,cut", [
    ("cp932", "replace", ["テスト", "ABテ", "\ufffd\ufffdC", "ﾃ\ufffd"], "AB\ufffd"),
    ("cp932", "surrogateescape", ["テスト", "ABテ", "\udc80\udcfdC", "ﾃ\udca0"], "AB\udc83"),
    ("latin-1", "strict", ["\x83e\x83X\x83g", "AB\x83e", "\x80\xfdC", "\xc3\xa0"], "AB\x83"),
    ("cp932", "ignore", ["テスト", "ABテ", "\x80\uf8f1C", "ﾃ\uf8f0"], "AB"),
    ("utf-8", "replace", ["\ufffde\ufffdX\ufffdg", "AB\ufffde", "\ufffd\ufffdC", "à"],
     "AB\ufffd"),
])
def test_characters_in_each_encoding_and_error_handler(encoding, errors, texts, cut):
    # CHAR /C fields of 6 bytes, and of 3, which cut the second record's テ in two; bytes that
    # the core's table has no character for (0x80, 0xA0, 0xFD), which Python's cp932 maps.
    records = [b"\x83e\x83X\x83g", b"AB\x83e\x00\x00", b"\x80\xfdC\x00\x00\x00",
               b"\xc3\xa0\x00\x00\x00\x00"]
    whole = rowsplit.Definition(io.BytesIO(b"1 T 6 0 1\n1 S CHAR 0 6 0 /C\n"))
    short = rowsplit.Definition(io.BytesIO(b"1 T 6 0 1\n1 S CHAR 0 3 0 /C\n"))
    data = b"".join(records)
    assert list(rowsplit.read(data, whole, encoding=encoding, errors=errors)["S"]) == texts
    assert rowsplit.read(data, short, encoding=encoding, errors=errors)["S"].iloc[1] == cut


def test_surrogateescape_keeps_every_byte():
    # Every byte alone, and a lead byte that the field's end cuts from its trail byte.
    definition = rowsplit.Definition(io.BytesIO(b"1 T 2 0 1\n1 S CHAR 0 2 0 /C\n"))
    data = b"".join(bytes([byte, 0]) for byte in range(1, 256)) + b"A\x88"
    texts = rowsplit.read(data, definition, errors="surrogateescape")["S"]
    rebuilt = [text.encode("cp932", "surrogateescape") for text in texts]
    assert rebuilt == [bytes([byte]) for byte in range(1, 256)] + [b"A\x88"]


def test_bytes_columns_hold_every_byte_the_field_shows():
    definition = rowsplit.Definition(io.BytesIO(b"1 T 4 0 2\n1 X CHAR 2 4 0 /X\n2 Y CHAR 0 4 0\n"))
    frame = rowsplit.read(b"AB\x00D", definition)
    # Bytes past the record read as 0.
    assert list(frame["X"]) == [b"\x00D\x00\x00"] and list(frame["Y"]) == [b"AB\x00D"]


def test_no_listed_field_gives_the_records_alone():
    definition = rowsplit.Definition(io.BytesIO(b"1 T 2 0 0\n"))
    frame = rowsplit.read(b"abcdef", definition)
    assert list(frame.index) == [1, 2, 3] and list(frame.columns) == []
