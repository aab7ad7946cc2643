"""The frame's values are the listing's: every record line that rowsplit writes is rebuilt from
the frame by printf's rules (listing_oracle.py) and compared with rowsplit's bytes, in text and
CSV mode, on every bundled example and on random definitions and data."""

import os
import random
import subprocess
import warnings

import pytest

import rowsplit
from conftest import EXAMPLES
import listing_oracle


def run_rowsplit(program, data, definition, csv):
    arguments = [program, str(data), str(definition)] + (["/CSV"] if csv else [])
    return subprocess.run(arguments, capture_output=True, timeout=60)


def read_all(data, definition, **options):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        frame = rowsplit.read(data, definition, **options)
    shorts = [w.message for w in caught if issubclass(w.category, rowsplit.ShortRecordWarning)]
    assert len(shorts) <= 1
    short = (shorts[0].record, shorts[0].record_size, shorts[0].bytes_read) if shorts else None
    return frame, short


def check_against_listing(program, data, definition_path):
    """Compares the frame of `data` with rowsplit's listing of it, in both modes."""
    definition = rowsplit.Definition(definition_path)
    frame, short = read_all(data, definition, encoding="latin-1")
    for field in definition.fields:
        column = frame[field.column]
        if listing_oracle.shows_no_text(field):
            assert listing_oracle.missing_column(column), field
        else:
            assert column.dtype == field.dtype, field
    hex_frame = rowsplit.to_hex(frame, definition)
    check_hex_columns(definition, frame, hex_frame)
    for csv in (False, True):
        listed = run_rowsplit(program, data, definition_path, csv)
        assert listed.returncode == 0, listed
        expected = listing_oracle.listing_records(listed.stdout, csv)
        rebuilt = listing_oracle.record_lines(frame, definition, csv,
                                              lambda text: text.encode("latin-1"), short)
        assert rebuilt == expected, (csv, definition.fields)
        # The hex columns' texts as to_hex makes them, in place of the oracle's.
        as_hex = listing_oracle.record_lines(frame, definition, csv,
                                             lambda text: text.encode("latin-1"), short,
                                             shown=hex_frame)
        assert as_hex == expected, (csv, definition.fields)
    return definition, frame


def check_hex_columns(definition, frame, hex_frame):
    """to_hex gives every hex-display number and every bytes column as str, and leaves the
    other columns as they were, in type and value."""
    assert list(hex_frame.columns) == list(frame.columns)
    assert hex_frame.index.equals(frame.index)
    for field in definition.fields:
        before, after = frame[field.column], hex_frame[field.column]
        is_hex = not listing_oracle.shows_no_text(field) and (
            field.kind == "CHAR" and field.display != "chars" or
            field.kind != "CHAR" and field.display == "hex")
        if is_hex:
            assert after.dtype == object, field
            assert all(isinstance(text, str) for text in after), field
        else:
            assert after.dtype == before.dtype, field
            assert after.equals(before), field


def example_pairs():
    definitions = sorted(EXAMPLES.glob("*.cfg"))
    data = sorted(EXAMPLES.glob("*.dat"))
    return [(d.name, f.name) for d in definitions for f in data]


@pytest.mark.parametrize("definition_name,data_name", example_pairs())
def test_every_example_reads_as_it_is_listed(rowsplit_program, definition_name, data_name):
    definition_path = EXAMPLES / definition_name
    listed = run_rowsplit(rowsplit_program, EXAMPLES / data_name, definition_path, False)
    if listed.returncode == 100:
        # rowsplit refuses the header: the module says so with rowsplit's own message.
        with pytest.raises(rowsplit.DefinitionError) as refused:
            rowsplit.Definition(definition_path)
        assert refused.value.message_ja.encode("cp932") + b"\r\n" == listed.stdout
        return
    check_against_listing(rowsplit_program, EXAMPLES / data_name, definition_path)


# ---- Random definitions and data -----------------------------------------------------------

# The kinds that show values come more often than those that show none, and than words that are
# no kind keyword.
KIND_WORDS = (["CHAR", "BIT"] * 3 + ["INT8", "INT16", "INT32", "FLOAT"] * 2 +
              ["DOUBLE", "LDOUBLE", "BCD", "CHARS", "int8"])
OPTIONS = ["", "", "/U", "/S", "/X", "/C"]
# Bytes a name or a CHAR field's text is made of: ASCII, the zero byte, a line feed, code page
# 932's lead bytes and half-width katakana, and the bytes it has no character for.
NAME_PIECES = [b"A", b"QTY", b"\x83\x65", b"\x88\x9f", b"\xb1", b"\x81", b"\xa0", b"_", b"9"]


def random_name(rng, pool):
    choice = rng.random()
    if choice < 0.15 and pool:
        return rng.choice(pool)
    if choice < 0.2:
        return b"\x00" + b"X"  # a zero byte first: the name is empty
    name = b"".join(rng.choice(NAME_PIECES) for _ in range(rng.randrange(1, 5)))
    pool.append(name[:7])
    return name[:7]


def random_text_byte(rng):
    choice = rng.random()
    if choice < 0.15:
        return 0
    if choice < 0.2:
        return 0x0A
    if choice < 0.45:
        return rng.choice([0x81, 0x83, 0x88, 0x9F, 0xE0, 0xEA, 0xFC, 0x80, 0xA0, 0xFD, 0xFF])
    if choice < 0.6:
        return rng.randrange(0x40, 0xFD)
    return rng.randrange(256)


def random_case(rng):
    """A definition file's bytes and a data file's bytes."""
    record_size = rng.choice([1, 2, 3, 4, 5, 7, 8, 12, 16, 33])
    field_count = rng.randrange(0, 10)
    title = b"".join(rng.choice(NAME_PIECES) for _ in range(rng.randrange(1, 4)))
    lines = [b"%d %s %d 0 %d" % (rng.randrange(-300, 300), title.replace(b"\x00", b""),
                                 record_size, field_count)]
    pool = []
    for number in range(1, field_count + 1):
        if rng.random() < 0.1:
            continue  # no line: the field is not listed
        kind = rng.choice(KIND_WORDS)
        offset = rng.randrange(0, record_size + 3)
        length = rng.randrange(0, 26) if kind == "BIT" else rng.randrange(0, 9)
        bit_position = rng.randrange(0, 10) if rng.random() < 0.2 else rng.randrange(0, 8)
        option = rng.choice(OPTIONS)
        if option and rng.random() < 0.4:
            option += str(rng.randrange(1, 12))
        lines.append(b"%d %s %s %d %d %d %s" % (number, random_name(rng, pool), kind.encode(),
                                                offset, length, bit_position, option.encode()))
        if rng.random() < 0.05:
            lines.append(b"// a comment line")
    header, fields = lines[0], lines[1:]
    rng.shuffle(fields)
    definition = b"\r\n".join([header] + fields) + b"\r\n"
    records = rng.randrange(0, 6)
    size = records * record_size + (rng.randrange(1, record_size) if rng.random() < 0.4 and
                                    record_size > 1 else 0)
    if rng.random() < 0.1:
        size = rng.randrange(0, record_size)  # a short first record, or none at all
    data = bytes(random_text_byte(rng) for _ in range(size))
    return definition, data


CASES = int(os.environ.get("ROWSPLIT_RANDOM_CASES", "1500"))
SEED = int(os.environ.get("ROWSPLIT_RANDOM_SEED", "26"))


@pytest.mark.parametrize("block", range(10))
def test_random_definitions_and_data_read_as_listed(rowsplit_program, tmp_path, block):
    rng = random.Random(SEED * 1000 + block)
    definition_path = tmp_path / "random.cfg"
    data_path = tmp_path / "random.dat"
    for case in range(CASES // 10):
        definition, data = random_case(rng)
        definition_path.write_bytes(definition)
        data_path.write_bytes(data)
        context = f"seed {SEED}, block {block}, case {case}: {definition!r} {data!r}"
        try:
            parsed, frame = check_against_listing(rowsplit_program, data_path, definition_path)
            # The same values from the data in memory, and its characters decoded by the core.
            in_memory, _ = read_all(data, parsed, encoding="latin-1")
            assert in_memory.equals(frame)
            check_core_decoding(parsed, data, frame)
        except AssertionError as failure:
            raise AssertionError(context) from failure


# ---- The core's code page 932 against Python's codec --------------------------------------

def lead(byte):
    return 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC


def reference_cp932(data, errors):
    """Python's cp932 codec, read by the rule of rowsplit's table: a pair the codec gives a
    character, a single byte the codec gives one (but 0x80, 0xA0 and 0xFD to 0xFF, which the
    table leaves without), and every other byte an error of its own."""
    out = []
    at = 0
    while at < len(data):
        byte = data[at]
        if lead(byte) and at + 1 < len(data) and 0x40 <= data[at + 1] <= 0xFC:
            try:
                out.append(data[at:at + 2].decode("cp932"))
                at += 2
                continue
            except UnicodeDecodeError:
                pass
        elif not lead(byte) and byte not in (0x80, 0xA0, 0xFD, 0xFE, 0xFF):
            out.append(data[at:at + 1].decode("cp932"))
            at += 1
            continue
        if errors == "strict":
            return None
        out.append("\ufffd" if errors == "replace" else chr(0xDC00 + byte))
        at += 1
    return "".join(out)


def check_core_decoding(definition, data, raw_frame):
    chars = [f for f in definition.fields if f.kind == "CHAR" and f.display == "chars"]
    if not chars:
        return
    for errors in ("replace", "surrogateescape"):
        decoded, _ = read_all(data, definition, errors=errors)
        for field in chars:
            expected = [reference_cp932(text.encode("latin-1"), errors)
                        for text in raw_frame[field.column]]
            assert list(decoded[field.column]) == expected, (errors, field)
