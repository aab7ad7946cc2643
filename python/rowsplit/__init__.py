"""Records of fixed size as typed columns in pandas, read as rowsplit lists them.

    frame = rowsplit.read("sales.dat", "sales.cfg")

A definition file names each field of a record; `read` gives a DataFrame with one column per
listed field, in the listing's order, indexed by the listing's record number (`record`, from
1). The values are those the listing shows: the same definition reader and the same decoding
of each field, in C++ (rowsplit._core). `to_hex` gives a frame's hex-display and bytes columns
the listing's text, for writers of CSV, SQL and spreadsheets.
"""

import codecs
import dataclasses
import io
import os
import stat
import warnings

import numpy
import pandas

from rowsplit import _core
from rowsplit._errors import DefinitionError, ShortRecordWarning
from rowsplit._hex_text import to_hex

__all__ = ["Definition", "DefinitionError", "Field", "ShortRecordWarning", "read", "to_hex"]


def __getattr__(name):
    # rowsplit.dask needs Dask, which a user of rowsplit.read alone need not have: it is
    # imported when it is first named.
    if name == "dask":
        import importlib
        return importlib.import_module("rowsplit.dask")
    raise AttributeError(f"module 'rowsplit' has no attribute {name!r}")

# The name that stands for standard input as it stands, read from where it is, as rowsplit
# reads it.
_STANDARD_INPUT = "/dev/stdin"

# Rows read at a time where the data's size is not known beforehand (a pipe).
_GROWTH_ROWS = 65536


@dataclasses.dataclass(frozen=True)
class Field:
    """One listed field of a definition, as the listing uses it.

    `kind` and `display` are rowsplit's names ("CHAR", "INT16", ...; "none", "unsigned",
    "hex", "chars", "signed"); `length` is a CHAR field's width where one is given; `column`
    is its column's name in a frame and `dtype` that column's numpy dtype.
    """

    number: int
    name: str
    kind: str
    display: str
    width: int
    offset: int
    length: int
    bit_position: int
    column: str
    dtype: numpy.dtype


def _open_binary(source):
    """A binary file object for `source`, a path; None when it is not a path."""
    if isinstance(source, (str, os.PathLike)):
        path = os.fspath(source)
        if isinstance(path, str) and path == _STANDARD_INPUT:
            return open(0, "rb", buffering=0, closefd=False)
        return open(path, "rb", buffering=0)
    return None


def _check_binary_file(file, what):
    if isinstance(file, io.TextIOBase):
        raise TypeError(f"{what} must be opened in binary mode ('rb')")
    if not (hasattr(file, "readinto") or hasattr(file, "read")):
        raise TypeError(f"{what} must be a path, or a binary file object"
                        + (" or a bytes-like object" if what == "data" else ""))


class Definition:
    """A definition file as rowsplit reads it: `source` is a path or a binary file object.

    Raises OSError (FileNotFoundError, ...) when the file cannot be read, DefinitionError when
    rowsplit refuses its header line, MemoryError when memory cannot be had for it.
    """

    def __init__(self, source):
        file = _open_binary(source)
        if file is None:
            _check_binary_file(source, "definition")
            self._core = _core.Definition.load(source)
        else:
            with file:
                self._core = _core.Definition.load(file)
        self._fields = None

    @classmethod
    def _restored(cls, state):
        definition = cls.__new__(cls)
        definition._core = _core.Definition.restore(state)
        definition._fields = None
        return definition

    def __reduce__(self):
        return (Definition._restored, (self._core.state(),))

    @property
    def id(self):
        return self._core.id

    @property
    def title(self):
        """The title, decoded from code page 932."""
        return self._core.title

    @property
    def record_size(self):
        return self._core.record_size

    @property
    def field_count(self):
        """The header line's field count; `fields` holds those of them that are listed."""
        return self._core.field_count

    @property
    def fields(self):
        """The listed fields, in the listing's order."""
        if self._fields is None:
            self._fields = tuple(
                Field(number, name, kind, display, width, offset, length, bit_position, column,
                      numpy.dtype(dtype))
                for (number, name, kind, display, width, offset, length, bit_position, column,
                     dtype, *_) in self._core.fields())
        return self._fields

    @property
    def columns(self):
        """The columns' names, in order."""
        return [field.column for field in self.fields]

    @property
    def dtypes(self):
        """The columns' dtypes, as a Series by column name (an empty frame's dtypes)."""
        return pandas.Series([field.dtype for field in self.fields], index=self.columns,
                             dtype=object)

    def __repr__(self):
        return (f"rowsplit.Definition(id={self.id}, title={self.title!r}, "
                f"record_size={self.record_size}, fields={len(self.fields)})")


def _count(value, name, least, none_allowed):
    if value is None and none_allowed:
        return None
    if isinstance(value, bool) or not isinstance(value, (int, numpy.integer)):
        raise TypeError(f"{name} must be an integer" + (" or None" if none_allowed else ""))
    value = int(value)
    if value < least:
        raise ValueError(f"{name} must be {least} or more")
    return value


def _known_size(data):
    """The bytes left to read of `data`, where that is known without reading; else None."""
    if not hasattr(data, "read") and not hasattr(data, "readinto"):
        return memoryview(data).nbytes
    try:
        status = os.fstat(data.fileno())
        if stat.S_ISREG(status.st_mode):
            return max(status.st_size - data.tell(), 0)
    except (AttributeError, OSError, ValueError, io.UnsupportedOperation):
        pass
    return None


class _Frames:
    """The frames of one read, chunk after chunk. For data that begins inside a file,
    `records_before` are the records before it, `size` its bytes, and `warn` False leaves a
    short record's warning to the caller."""

    def __init__(self, data, definition, nrows, skiprows, encoding, errors, core_decodes, *,
                 records_before=0, size=None, warn=True):
        if not isinstance(definition, Definition):
            definition = Definition(definition)
        self._definition = definition
        self._file = _open_binary(data)
        if self._file is None:
            if hasattr(data, "read") or hasattr(data, "readinto") or isinstance(data, io.IOBase):
                _check_binary_file(data, "data")
            else:
                memoryview(data)  # a TypeError for what is no bytes-like object
        source = self._file if self._file is not None else data
        self._left = nrows
        self._next_record = records_before + skiprows + 1
        self._size = _known_size(source) if size is None else size
        self._warn = warn
        try:
            self._reader = _core.Reader(definition._core, source, encoding, errors, core_decodes)
            if records_before:
                self._reader.count_from(records_before)
            if skiprows:
                self._reader.skip(skiprows)
                if self._size is not None:
                    self._size = max(self._size - skiprows * definition.record_size, 0)
        except BaseException:
            self.close()
            raise

    def close(self):
        self._reader = None
        if self._file is not None:
            self._file.close()
            self._file = None

    def finished(self):
        return self._reader is None or self._reader.ended or self._left == 0

    def next_chunk(self, rows, stacklevel):
        """The next frame of at most `rows` records, which may be empty; a short record's
        warning names the caller `stacklevel` frames up."""
        if self._left is not None:
            rows = min(rows, self._left)
        if rows == 0:
            empty = [numpy.empty(0, field.dtype) for field in self._definition.fields]
            return self._frame(empty, 0, self._next_record)
        columns, count, first, short = self._reader.read(rows)
        if self._left is not None:
            self._left -= count
        self._next_record = first + count
        if short is not None and self._warn:
            warnings.warn(ShortRecordWarning(*short), stacklevel=stacklevel)
        return self._frame(columns, count, first)

    def _frame(self, columns, count, first):
        index = pandas.RangeIndex(first, first + count, name="record")
        names = self._definition.columns
        frame = pandas.DataFrame(dict(zip(names, columns)), index=index, copy=False)
        if not names:
            frame = pandas.DataFrame(index=index)
        return frame

    def whole(self):
        """Every record left, as one frame."""
        record_size = self._definition.record_size
        rows = _GROWTH_ROWS
        if self._size is not None:
            rows = max(-(-self._size // record_size), 1)
        pieces = [self.next_chunk(rows, 4)]
        while not self.finished():
            rows = min(rows * 2, 1 << 24) if self._size is None else _GROWTH_ROWS
            pieces.append(self.next_chunk(rows, 4))
        pieces = [piece for piece in pieces if len(piece)] or pieces[:1]
        if len(pieces) == 1:
            return pieces[0]
        return pandas.concat(pieces, copy=False)


class RecordChunks:
    """The frames of a read with a chunk size, one chunk at a time; like read_csv's reader,
    an iterator and a context manager that closes the data file it opened."""

    def __init__(self, frames, chunksize):
        self._frames = frames
        self._chunksize = chunksize

    def __iter__(self):
        return self

    def __next__(self):
        if self._frames is None or self._frames.finished():
            self.close()
            raise StopIteration
        try:
            frame = self._frames.next_chunk(self._chunksize, 3)
        except BaseException:
            self.close()
            raise
        if len(frame) == 0:
            self.close()
            raise StopIteration
        return frame

    def close(self):
        if self._frames is not None:
            self._frames.close()
            self._frames = None

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


def _decoding(encoding, errors):
    """The codec's name for `encoding`, and whether the core decodes it with `errors`; raises
    TypeError or LookupError for what Python does not take."""
    if not isinstance(encoding, str) or not isinstance(errors, str):
        raise TypeError("encoding and errors must be str")
    encoding = codecs.lookup(encoding).name
    codecs.lookup_error(errors)
    # Python's own handlers beside these, such as "ignore", go through its cp932 codec.
    return encoding, encoding == "cp932" and errors in ("replace", "strict", "surrogateescape")


def read(data, definition, *, nrows=None, skiprows=0, chunksize=None, encoding="cp932",
         errors="replace"):
    """The records of `data` as a DataFrame, one column per listed field of `definition`.

    data: a path, a bytes-like object, or a binary file object (which need not seek); the path
        /dev/stdin reads standard input from where it stands.
    definition: a path, a binary file object, or a Definition.
    nrows, skiprows: how many records to read, and to pass over first; the index goes on
        counting from skiprows + 1.
    chunksize: with it, an iterator of frames of at most that many records each.
    encoding, errors: how a CHAR field's characters (the chars display) become str. cp932 with
        "replace", "strict" or "surrogateescape" is decoded by rowsplit's own table; any other
        encoding or handler that Python knows goes through Python's codec.

    A short last record is in the frame, and told by a ShortRecordWarning. Raises OSError for
    files that cannot be read, DefinitionError for a header line rowsplit refuses,
    MemoryError, UnicodeDecodeError with errors="strict" (naming the record and the field),
    and KeyboardInterrupt, within a block of records, on Ctrl-C.
    """
    nrows = _count(nrows, "nrows", 0, True)
    skiprows = _count(skiprows, "skiprows", 0, False)
    chunksize = _count(chunksize, "chunksize", 1, True)
    encoding, core_decodes = _decoding(encoding, errors)
    frames = _Frames(data, definition, nrows, skiprows, encoding, errors, core_decodes)
    if chunksize is not None:
        return RecordChunks(frames, chunksize)
    try:
        return frames.whole()
    finally:
        frames.close()
