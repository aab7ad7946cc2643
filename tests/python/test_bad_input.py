"""Every failure of a read is a Python exception, never a crash and never a silent loss: one
table of the inputs that go wrong and what each raises, and the cases that need a process of
their own (another user, the allocation seam, a signal)."""

import errno
import io
import os
import signal
import subprocess
import sys
import textwrap
import time
import warnings

import pytest

import rowsplit
from conftest import EXAMPLES

SAMPLE_DAT = EXAMPLES / "sample.dat"
SAMPLE_CFG = EXAMPLES / "sample.cfg"


class FailingFile(io.RawIOBase):
    """A binary file that gives `good` bytes, then fails with EIO."""

    def __init__(self, data, good):
        self._data = data
        self._good = good
        self._at = 0

    def readable(self):
        return True

    def readinto(self, buffer):
        if self._at >= self._good:
            raise OSError(errno.EIO, "the disk went away")
        count = min(len(buffer), self._good - self._at, len(self._data) - self._at)
        buffer[:count] = self._data[self._at:self._at + count]
        self._at += count
        return count


def write(path, data):
    path.write_bytes(data)
    return path


def definition(tmp_path, text):
    return write(tmp_path / "bad.cfg", text.encode("cp932"))


# Each row: the name of the case, a function of tmp_path that does the read, the exception it
# raises, and the attributes that exception has (a callable of tmp_path gives the value).
CASES = [
    ("no such data file", lambda p: rowsplit.read(p / "nosuch.dat", SAMPLE_CFG),
     FileNotFoundError, {"errno": errno.ENOENT, "filename": lambda p: str(p / "nosuch.dat")}),
    ("no such definition file", lambda p: rowsplit.read(SAMPLE_DAT, p / "nosuch.cfg"),
     FileNotFoundError, {"errno": errno.ENOENT, "filename": lambda p: str(p / "nosuch.cfg")}),
    ("data file a directory", lambda p: rowsplit.read(p, SAMPLE_CFG),
     IsADirectoryError, {"errno": errno.EISDIR, "filename": lambda p: str(p)}),
    ("definition a directory", lambda p: rowsplit.Definition(p),
     IsADirectoryError, {"errno": errno.EISDIR, "filename": lambda p: str(p)}),
    ("a name no file system takes", lambda p: rowsplit.read(p / ("x" * 300), SAMPLE_CFG),
     OSError, {"errno": errno.ENAMETOOLONG, "filename": lambda p: str(p / ("x" * 300))}),
    ("a data file under a file", lambda p: rowsplit.read(SAMPLE_DAT / "x", SAMPLE_CFG),
     NotADirectoryError, {"errno": errno.ENOTDIR, "filename": str(SAMPLE_DAT / "x")}),
    ("record size below 1",
     lambda p: rowsplit.read(SAMPLE_DAT, definition(p, "1 T 0 0 1\n1 A INT8 0 1 0\n")),
     rowsplit.DefinitionError,
     {"args": ("The record size 0 is a value rowsplit cannot use (1 to 21844).",),
      "message_ja": "レコードサイズが正しくありません。コンフィグレーションファイルの内容を確認して"
                    "ください。",
      "exit_code": 100}),
    ("record size too large", lambda p: rowsplit.Definition(definition(p, "1 T 21845 0 1\n")),
     rowsplit.DefinitionError,
     {"args": ("The record size 21845 is a value rowsplit cannot use (1 to 21844).",),
      "message_ja": "レコードサイズが異常に大きいため、メモリ不足が発生し動作できません。"
                    "コンフィグレーションファイルの内容を確認してください。",
      "exit_code": 100}),
    ("too many fields", lambda p: rowsplit.Definition(definition(p, "1 T 8 0 2621\n")),
     rowsplit.DefinitionError,
     {"args": ("The field count 2621 is a value rowsplit cannot use (-1 to 2620).",),
      "message_ja": "フィールド定義数が多すぎるために、メモリ不足が発生し動作できません。空きメモリを"
                    "増やすか、不要なフィールド定義をコンフィグレーションファイルから削除して下さい。",
      "exit_code": 100}),
    ("data that fails to read",
     lambda p: rowsplit.read(FailingFile(bytes(100), 20), SAMPLE_CFG),
     OSError, {"errno": errno.EIO}),
    # (The pass reads no further than rowsplit does: field 2's line is still to be found.)
    ("a definition that fails to read",
     lambda p: rowsplit.Definition(FailingFile(b"1 T 8 0 2\n" + b"// -\n" * 5000, 100)),
     OSError, {"errno": errno.EIO}),
    ("strict decoding in C++",
     lambda p: rowsplit.read(b"A001\x01\x00\x00\x00B\x81\x20\x32\x01\x00\x00\x00", SAMPLE_CFG,
                             errors="strict"),
     UnicodeDecodeError,
     {"encoding": "cp932", "object": b"B\x81 2", "start": 1, "end": 2,
      "reason": "illegal multibyte sequence in record 2, field 1 (CODE)"}),
    ("strict decoding with a lead byte cut off",
     lambda p: rowsplit.read(b"AB0\x81\x01\x00\x00\x00", SAMPLE_CFG, errors="strict"),
     UnicodeDecodeError,
     {"object": b"AB0\x81", "start": 3, "reason":
      "incomplete multibyte sequence in record 1, field 1 (CODE)"}),
    ("strict decoding by Python's codec",
     lambda p: rowsplit.read(b"A001\x01\x00\x00\x00\xe9002\x01\x00\x00\x00", SAMPLE_CFG,
                             encoding="ascii", errors="strict"),
     UnicodeDecodeError,
     {"encoding": "ascii", "start": 0,
      "reason": "ordinal not in range(128) in record 2, field 1 (CODE)"}),
    ("a file opened as text", lambda p: rowsplit.read(open(SAMPLE_DAT), SAMPLE_CFG),
     TypeError, {}),
    ("data of no kind that reads", lambda p: rowsplit.read(12, SAMPLE_CFG), TypeError, {}),
    ("nrows below 0", lambda p: rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, nrows=-1), ValueError, {}),
    ("nrows a list", lambda p: rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, nrows=[1]), TypeError, {}),
    ("skiprows a callable", lambda p: rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, skiprows=len),
     TypeError, {}),
    ("chunksize 0", lambda p: rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, chunksize=0), ValueError, {}),
    ("an encoding Python does not know",
     lambda p: rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, encoding="no-such-codec"), LookupError, {}),
    ("an error handler Python does not know",
     lambda p: rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, errors="no-such-handler"), LookupError, {}),
    ("a state that is no definition's", lambda p: rowsplit.Definition._restored((1, 2)),
     ValueError, {}),
]


@pytest.mark.parametrize("name,read,raised,attributes", CASES, ids=[c[0] for c in CASES])
def test_bad_input_raises(tmp_path, name, read, raised, attributes):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", rowsplit.ShortRecordWarning)
        with pytest.raises(raised) as caught:
            read(tmp_path)
    assert type(caught.value) is raised or raised is OSError
    for attribute, expected in attributes.items():
        value = expected(tmp_path) if callable(expected) else expected
        assert getattr(caught.value, attribute) == value, attribute
    if raised is rowsplit.DefinitionError:
        assert isinstance(caught.value, ValueError)
        assert isinstance(caught.value.message_ja, str)


def test_a_short_record_of_a_chunk_warns_where_the_chunk_is_taken():
    with pytest.warns(rowsplit.ShortRecordWarning) as caught:
        chunks = list(rowsplit.read(SAMPLE_DAT, SAMPLE_CFG, chunksize=2))
    assert [len(chunk) for chunk in chunks] == [2, 1]
    assert [warning.filename for warning in caught] == [__file__]


def test_short_last_record_warns_and_stays_in_the_frame():
    data = SAMPLE_DAT.read_bytes()
    with pytest.warns(rowsplit.ShortRecordWarning) as caught:
        frame = rowsplit.read(data, SAMPLE_CFG)
    [warning] = caught
    assert (warning.message.record, warning.message.record_size,
            warning.message.bytes_read) == (3, 8, 7)
    assert warning.filename == __file__
    assert list(frame.index) == [1, 2, 3]
    # Its eighth byte is the record before's, as the listing shows it.
    assert frame.loc[3, "QTY"] == 7 and frame.loc[3, "CODE"] == "C003"


def test_a_short_first_record_reads_zeros_past_its_bytes():
    with pytest.warns(rowsplit.ShortRecordWarning):
        frame = rowsplit.read(b"AB", SAMPLE_CFG)
    assert frame.loc[1].tolist() == ["AB", 0, 0]


def test_permission_denied_as_a_user_who_cannot_read(unreadable_file, run_python):
    code = textwrap.dedent(f"""
        import rowsplit
        try:
            rowsplit.read({unreadable_file!r}, {str(SAMPLE_CFG)!r})
        except PermissionError as error:
            print(error.errno, error.filename)
        """)
    done = run_python(code, as_user=True, timeout=60, cwd=os.path.dirname(unreadable_file))
    assert done.stdout.decode().split() == [str(errno.EACCES), unreadable_file], done


def test_memory_that_cannot_be_had_raises_memory_error(run_python, seam_path):
    # Every allocation of the core fails in turn, through the seam of the test build, until a
    # read needs no more: each failure is a MemoryError, and nothing else.
    code = textwrap.dedent(f"""
        import warnings
        import rowsplit
        from rowsplit import _core
        warnings.simplefilter("ignore")
        n = 0
        while True:
            n += 1
            _core.fail_allocation(n)
            try:
                frame = rowsplit.read({str(SAMPLE_DAT)!r}, {str(SAMPLE_CFG)!r})
            except MemoryError:
                assert _core.allocation_failed()
                continue
            _core.fail_allocation(0)
            assert not _core.allocation_failed() or n > 1
            print(n - 1, len(frame))
            break
        """)
    done = run_python(code, package_path=seam_path)
    assert done.returncode == 0, done.stderr.decode()
    failures, rows = map(int, done.stdout.split())
    assert failures >= 5 and rows == 3


def test_a_pipe_fills_each_record_across_short_reads():
    import threading
    data = SAMPLE_DAT.read_bytes()[:16] * 50
    read_end, write_end = os.pipe()
    # Pieces of 3 bytes never make a whole record in one read.
    pieces = [data[i:i + 3] for i in range(0, len(data), 3)]

    def write_all():
        for piece in pieces:
            os.write(write_end, piece)
            time.sleep(0.0005)
        os.close(write_end)

    writer = threading.Thread(target=write_all)
    writer.start()
    with open(read_end, "rb", buffering=0) as pipe:
        frame = rowsplit.read(pipe, SAMPLE_CFG)
    writer.join()
    assert frame.equals(rowsplit.read(data, SAMPLE_CFG))
    assert len(frame) == 100


@pytest.mark.parametrize("stdin_kind", ["pipe", "file read up to its second record"])
def test_dev_stdin_reads_standard_input_from_where_it_stands(run_python, stdin_kind):
    data = SAMPLE_DAT.read_bytes()
    code = textwrap.dedent(f"""
        import sys, warnings
        import rowsplit
        warnings.simplefilter("ignore")
        frame = rowsplit.read("/dev/stdin", {str(SAMPLE_CFG)!r})
        print(list(frame["CODE"]), list(frame.index))
        """)
    if stdin_kind == "pipe":
        done = run_python(code, input=data)
        expected = "['A001', 'B002', 'C003'] [1, 2, 3]"
    else:
        with open(SAMPLE_DAT, "rb") as file:
            file.seek(8)
            done = run_python(code, stdin=file)
        expected = "['B002', 'C003'] [1, 2]"
    assert done.stdout.decode().strip() == expected, done.stderr.decode()


def test_ctrl_c_stops_a_long_read_within_a_block(run_python):
    # A pipe that gives 8192 records every 50 ms and never ends: SIGINT stops the read, which
    # would otherwise wait for its end for ever.
    code = textwrap.dedent(f"""
        import os, sys, threading, time
        import rowsplit
        read_end, write_end = os.pipe()
        def feed():
            chunk = bytes(8) * 8192
            try:
                while True:
                    os.write(write_end, chunk)
                    time.sleep(0.05)
            except OSError:
                pass
        threading.Thread(target=feed, daemon=True).start()
        print("reading", flush=True)
        started = time.monotonic()
        try:
            with open(read_end, "rb", buffering=0) as pipe:
                rowsplit.read(pipe, {str(SAMPLE_CFG)!r})
        except KeyboardInterrupt:
            print("interrupted after", round(time.monotonic() - started, 1), flush=True)
        """)
    environment = dict(os.environ, PYTHONPATH=os.environ["ROWSPLIT_PYTHON_PATH"])
    process = subprocess.Popen([sys.executable, "-c", code], env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        assert process.stdout.readline() == b"reading\n"
        time.sleep(1.0)
        sent = time.monotonic()
        process.send_signal(signal.SIGINT)
        out, err = process.communicate(timeout=20)
        waited = time.monotonic() - sent
    finally:
        process.kill()
    assert out.startswith(b"interrupted after"), err.decode()
    assert waited < 5
