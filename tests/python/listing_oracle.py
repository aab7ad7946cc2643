"""The listing's record lines rebuilt from a frame, by printf's rules, as an oracle that knows
nothing of rowsplit's code: each value formatted in its field's display and width as the C
library's printf would format it, the lines ended and every line feed turned into CR LF."""

import math

import numpy

KINDS_WITHOUT_TEXT = {"none", "DOUBLE", "LDOUBLE", "BCD"}
WARNING_PIECES = ["警告:レコード ", " は、", "バイトのはずが", "バイトしかありませんでした。"]


def shows_no_text(field):
    """True for the combinations of kind and display whose value text is empty."""
    if field.kind in KINDS_WITHOUT_TEXT:
        return True
    if field.display == "chars" and field.kind in ("INT8", "INT16", "INT32", "FLOAT"):
        return True
    if field.kind == "FLOAT" and field.display == "unsigned":
        return True
    if field.kind == "CHAR" and field.length == 0 and field.display != "chars":
        return True
    return field.kind == "BIT" and (field.bit_position > 7 or field.length > 24)


def c_integer(value, width, precision, conversion):
    """printf's "%*.*d", "%*.*u" or "%*.*X" of `value`; a precision of 0 gives 0 no digits."""
    digits = "" if precision == 0 and value == 0 else format(abs(value), conversion)
    digits = digits.rjust(precision, "0")
    return (("-" if value < 0 else "") + digits).rjust(width)


def c_fixed(value, width, precision):
    """printf's "%*.*f" of `value`, with glibc's texts of infinities and NaNs."""
    if math.isnan(value):
        text = ("-" if math.copysign(1.0, value) < 0 else "") + "nan"
    elif math.isinf(value):
        text = "-inf" if value < 0 else "inf"
    else:
        text = "%.*f" % (precision, value)
    return text.rjust(width)


# Per kind: (conversion, default width) for the signed displays, hex and unsigned.
INTEGER_FORMATS = {
    "INT8": {"signed": ("d", 4), "hex": ("X", 2), "unsigned": ("u", 3)},
    "INT16": {"signed": ("d", 6), "hex": ("X", 4), "unsigned": ("u", 5)},
    "INT32": {"signed": ("d", 11), "hex": ("X", 8), "unsigned": ("u", 10)},
}


def bit_digits(length):
    for most, digits in ((3, 1), (6, 2), (9, 3), (13, 4)):
        if length <= most:
            return digits
    return 5


def value_text(field, value, to_bytes):
    """The listing's text of `value`, a field's value as the frame holds it, as bytes."""
    if shows_no_text(field):
        return b""
    n = field.width
    if field.kind == "CHAR":
        if field.display == "chars":
            return to_bytes(value).ljust(field.length, b" ")
        return b"".join(b"%2X" % byte for byte in value)
    if field.kind == "FLOAT":
        if field.display == "hex":
            w = 2 * n if n else 8
            return c_integer(int(value), w, w, "X").encode()
        w = n if n else 4
        return c_fixed(float(value), w, w - 1).encode()
    if field.kind == "BIT":
        if field.display == "hex":
            w = 2 * n if n else (2 if field.length <= 8 else 4)
            return c_integer(int(value), w, w, "X").encode()
        w = n if n else bit_digits(field.length)
        return c_integer(int(value), w, w, "d").encode()
    display = "signed" if field.display in ("none", "signed") else field.display
    conversion, default = INTEGER_FORMATS[field.kind][display]
    if conversion == "X":
        w = 2 * n if n else default
        return c_integer(int(value), w, w, "X").encode()
    w = n if n else default
    precision = w - 1 if conversion == "d" else w
    return c_integer(int(value), w, precision, "d").encode()


def is_quoted(field):
    return field.kind == "CHAR" or field.display == "hex"


def record_lines(frame, definition, csv, to_bytes, short=None, shown=None):
    """The record lines (and the warning line) of `frame` as rowsplit writes them. The texts of
    the columns that `shown` (a frame like `frame`) holds as str are taken from it as they are,
    in ASCII, instead of being formatted."""
    separator = b"," if csv else b" "
    fields = definition.fields
    columns = [frame[field.column].to_numpy() for field in fields]
    given = [None] * len(fields)
    if shown is not None:
        given = [shown[field.column].to_numpy() if shown[field.column].dtype == object and
                 frame[field.column].dtype != object or
                 field.kind == "CHAR" and field.display != "chars" and
                 not shows_no_text(field) else None for field in fields]
    out = []
    for row, number in enumerate(frame.index):
        line = b"%4d" % number
        for field, column, texts in zip(fields, columns, given):
            if texts is not None:
                text = texts[row].encode("ascii")
            else:
                text = value_text(field, column[row], to_bytes)
            if csv and is_quoted(field):
                text = b'"' + text + b'"'
            line += separator + text
        out.append(line.replace(b"\n", b"\r\n") + b"\r\n")
    if short is not None:
        record, size, got = short
        pieces = [piece.encode("cp932") for piece in WARNING_PIECES]
        out.append(pieces[0] + b"%d" % record + pieces[1] + b"%d" % size + pieces[2] +
                   b"%d" % got + pieces[3] + b"\r\n")
    return b"".join(out)


def listing_records(listing, csv):
    """The listing's bytes after its header blocks: 2 lines in CSV mode, 4 in text mode."""
    rest = listing
    for _ in range(2 if csv else 4):
        end = rest.index(b"\r\n")
        rest = rest[end + 2:]
    return rest


def missing_column(series):
    return series.dtype == numpy.float64 and bool(series.isna().all())
