"""Records of fixed size as a Dask DataFrame, read in parallel by parts of whole records.

    import rowsplit.dask
    frame = rowsplit.dask.read("/shared/sales.dat", "sales.cfg", blocksize="64 MiB")

A file of fixed-size records can be cut at any multiple of the record size, and each part read
on its own, anywhere: no pass over the data is needed to find where records begin. `read`
measures the file and reads the definition once, in the client; each task then opens the file
itself and reads its own byte range with rowsplit's reader, numbering its records as a read of
the whole file does. The frame equals rowsplit.read(data, definition) on every scheduler.
"""

import errno
import os
import stat
import warnings

import dask.dataframe
import numpy
from dask.base import tokenize
from dask.utils import parse_bytes

from rowsplit import Definition, ShortRecordWarning, _decoding, _Frames
from rowsplit import read as _read_whole

__all__ = ["read"]


def _blocksize(blocksize):
    """The bytes a part should hold, as an int; None for one part."""
    if blocksize is None:
        return None
    if isinstance(blocksize, str):
        value = parse_bytes(blocksize)
    elif isinstance(blocksize, bool) or not isinstance(blocksize, (int, numpy.integer)):
        raise TypeError("blocksize must be a number of bytes, a str such as \"64 MiB\", or None")
    else:
        value = int(blocksize)
    if value < 1:
        raise ValueError("blocksize must be 1 byte or more")
    return value


def _measure(data):
    """The absolute path of `data` and its size in bytes. Raises as rowsplit.read does for a
    file that cannot be opened; ValueError for a file that is not a regular file, such as a
    pipe, which cannot be cut into parts that each task reads for itself."""
    if isinstance(data, (list, tuple)):
        raise TypeError("data must be one path: a list of paths is not read yet")
    if not isinstance(data, (str, os.PathLike)):
        raise TypeError("data must be a path (str or os.PathLike); data in memory and file "
                        "objects are read by rowsplit.read")
    given = os.fspath(data)
    # A pipe's open would wait for a writer: its kind is known first, without opening it.
    status = os.stat(given)
    if stat.S_ISDIR(status.st_mode):
        raise IsADirectoryError(errno.EISDIR, os.strerror(errno.EISDIR), given)
    if not stat.S_ISREG(status.st_mode):
        raise ValueError(f"{given!r} is not a regular file: rowsplit.dask.read reads a file "
                         "in parts; read a pipe or a device with rowsplit.read")
    with open(given, "rb", buffering=0) as file:
        status = os.fstat(file.fileno())
    # Every worker opens the file by this name, wherever it runs.
    return os.path.abspath(given), status


def _parts(size, record_size, blocksize):
    """The parts of a file of `size` bytes as (offset, length, records before) byte ranges,
    and the records they hold. Each part holds whole records, about `blocksize` bytes of
    them; a short last record shows the bytes of the record before it past its own, so it
    never stands alone in a part."""
    records = -(-size // record_size)
    if records == 0:
        return [(0, 0, 0)], 0
    per_part = records if blocksize is None else max(1, blocksize // record_size)
    starts = list(range(0, records, per_part))
    if size % record_size and len(starts) > 1 and starts[-1] == records - 1:
        starts.pop()
    ends = starts[1:] + [records]
    parts = [(start * record_size, min(end * record_size, size) - start * record_size, start)
             for start, end in zip(starts, ends)]
    return parts, records


class _ByteRange:
    """`length` bytes of a binary file from where it stands, and no more; `left` counts what
    is still to come."""

    def __init__(self, file, length):
        self._file = file
        self.left = length

    def readinto(self, buffer):
        count = min(len(buffer), self.left)
        if count == 0:
            return 0
        with memoryview(buffer)[:count] as part:
            got = self._file.readinto(part)
        self.left -= got
        return got


class _PartReader:
    """The task that reads one part: its byte range of the file, numbered from the records
    before it. A selection of columns made on the frame reaches it (dask's column
    projection), so a part's frame holds only the columns asked for."""

    def __init__(self, path, definition, encoding, errors, core_decodes, columns):
        self._path = path
        self._definition = definition
        self._encoding = encoding
        self._errors = errors
        self._core_decodes = core_decodes
        self._columns = columns

    @property
    def columns(self):
        return self._columns

    def project_columns(self, columns):
        if list(columns) == self._columns:
            return self
        return _PartReader(self._path, self._definition, self._encoding, self._errors,
                           self._core_decodes, list(columns))

    def __call__(self, part):
        offset, length, records_before = part
        with open(self._path, "rb", buffering=0) as file:
            file.seek(offset)
            source = _ByteRange(file, length)
            # The client warned of a short last record: the workers do not.
            frames = _Frames(source, self._definition, None, 0, self._encoding, self._errors,
                             self._core_decodes, records_before=records_before, size=length,
                             warn=False)
            try:
                frame = frames.whole()
            finally:
                frames.close()
        if source.left:
            # Fewer records than the divisions promise would make .loc give wrong answers.
            raise OSError(f"{self._path} ends {source.left} bytes before the end of the part "
                          f"at byte {offset}: it has been cut since rowsplit.dask.read "
                          "measured it")
        if self._columns != list(frame.columns):
            frame = frame[self._columns]
        return frame


def read(data, definition, *, blocksize="64 MiB", encoding="cp932", errors="replace"):
    """The records of the file `data` as a dask DataFrame, one column per listed field of
    `definition`, indexed by the record number (`record`, from 1), as rowsplit.read gives them.

    data: the path of a regular file, which every worker must see under the same path (a
        shared file system); a relative path is made absolute here.
    definition: a path, a binary file object, or a Definition; read here, once, and sent to
        the workers with the tasks.
    blocksize: the bytes of records each partition holds, about (a number, or a str such as
        "64 MiB"); each partition holds one record at least. None reads the file as one.
    encoding, errors: as for rowsplit.read.

    The divisions are known: partition i holds the records from divisions[i] on. An empty file
    gives one empty partition, with unknown divisions. A short last record is in the last
    partition, with the record before it, and is told here by a ShortRecordWarning. Raises here,
    not in a worker, what rowsplit.read would raise for the files (OSError, DefinitionError),
    ValueError for a file that is not a regular file, TypeError for data that is not one path.
    A task raises OSError when the file is shorter than it was here.
    """
    blocksize = _blocksize(blocksize)
    encoding, core_decodes = _decoding(encoding, errors)
    if not isinstance(definition, Definition):
        definition = Definition(definition)
    path, status = _measure(data)
    size = status.st_size
    record_size = definition.record_size
    parts, records = _parts(size, record_size, blocksize)
    if size % record_size:
        warnings.warn(ShortRecordWarning(records, record_size, size % record_size), stacklevel=2)
    meta = _read_whole(b"", definition)
    divisions = None
    if records:
        divisions = tuple(part[2] + 1 for part in parts) + (records,)
    reader = _PartReader(path, definition, encoding, errors, core_decodes, list(meta.columns))
    token = tokenize(path, status.st_mtime_ns, size, definition._core.state(), blocksize,
                     encoding, errors)
    return dask.dataframe.from_map(reader, parts, meta=meta, divisions=divisions,
                                   label="read-rowsplit", token=token)
