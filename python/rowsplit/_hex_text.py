"""The listing's hexadecimal text of a frame's columns, for writers of CSV, SQL and spreadsheets.

A frame holds a hex-display field as a number and a CHAR field's other displays as bytes; a
writer then shows 10 or b'A\\n' where the listing shows "0A" or "41 A". to_hex gives those
columns the listing's text, and leaves every other column as it is.
"""

import numpy
import pandas

# "%2X" of each byte, as the listing writes a CHAR field's bytes: 0x0A is " A", not "0A".
_CELLS = numpy.array(["%2X" % byte for byte in range(256)], dtype="<U2")
_CELL_TEXTS = [str(cell) for cell in _CELLS]


_DIGITS = numpy.array(list("0123456789ABCDEF"), dtype="<U1")


def _number_texts(values, digits):
    """"%*.*X" of each number with `digits` digits at least, as the listing writes it; a
    missing value stays missing."""
    form = ("{:0%dX}" % digits).format
    missing = pandas.isna(values)
    unsigned = values.dtype.kind == "u" or values.dtype.kind == "i" and (values >= 0).all()
    if unsigned and len(values) and digits <= 16:
        numbers = values.astype(numpy.uint64)
        if digits == 16 or not (numbers >> numpy.uint64(4 * digits)).any():
            # Every value in `digits` digits, as read gives them without a width of their own:
            # each digit's nibble looked up for all rows at once.
            shifts = numpy.arange(4 * (digits - 1), -1, -4, dtype=numpy.uint64)
            nibbles = (numbers[:, None] >> shifts) & numpy.uint64(15)
            texts = numpy.ascontiguousarray(_DIGITS[nibbles])
            return texts.view("<U%d" % digits).reshape(len(values)).astype(object)
    return numpy.array([None if gone else form(int(value))
                        for value, gone in zip(values.tolist(), missing)], dtype=object)


def _cell_texts(values):
    """Each bytes value as the listing's cells; a value that is not bytes stays as it is."""
    lengths = {len(value) if isinstance(value, bytes) else -1 for value in values}
    if len(lengths) == 1 and min(lengths) > 0:
        # All of one length, as read gives them: every row's cells in one go.
        (length,) = lengths
        raw = numpy.frombuffer(b"".join(values), dtype=numpy.uint8).reshape(len(values), length)
        cells = numpy.ascontiguousarray(_CELLS[raw])
        return cells.view("<U%d" % (2 * length)).reshape(len(values)).astype(object)
    return numpy.array(["".join(_CELL_TEXTS[byte] for byte in value)
                        if isinstance(value, bytes) else value for value in values],
                       dtype=object)


def _texts(column, form, width):
    values = column.to_numpy()
    if form == "number" and column.dtype != object:
        return _number_texts(values, width)
    if form == "cells" and column.dtype == object:
        return _cell_texts(values)
    return None


def to_hex(data, definition):
    """`data`, a frame of `definition`'s records (or one column of it), with the listing's hex
    text in place of the values of the hex-display fields (numbers) and of the CHAR fields in
    any display but chars (bytes), each a str exactly as rowsplit lists it, without the quotes
    of a CSV listing. Every other column is left as it is, numbers as numbers.

    data: a DataFrame whose columns are named as read names them, or a Series so named; a
        column that no field of the definition names is left as it is, and so is a missing
        value.
    definition: a Definition, or a definition file's path.

    Returns a new DataFrame or Series; `data` is not changed.
    """
    from rowsplit import Definition  # the package's, which imports this module

    if not isinstance(definition, Definition):
        definition = Definition(definition)
    forms = {field.column: form
             for field, form in zip(definition.fields, definition._core.hex_forms())}
    if isinstance(data, pandas.Series):
        form, width = forms.get(data.name, ("", 0))
        texts = _texts(data, form, width) if form else None
        if texts is None:
            return data.copy()
        return pandas.Series(texts, index=data.index, name=data.name)
    if not isinstance(data, pandas.DataFrame):
        raise TypeError("data must be a pandas DataFrame or Series")
    shown = data.copy(deep=False)
    for name in data.columns:
        form, width = forms.get(name, ("", 0))
        if not form:
            continue
        texts = _texts(data[name], form, width)
        if texts is not None:
            shown[name] = texts
    return shown
