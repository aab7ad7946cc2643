"""rowsplit.dask.read: the frame of rowsplit.read on the threaded scheduler and on a
LocalCluster of worker processes, for every blocksize, with and without a short last record;
the partitions and their divisions, the reads each task makes, and what raises in the client."""

import doctest
import errno
import os
import pickle
import signal
import sys
import textwrap
import warnings

import dask
import numpy
import pandas
import pytest
from distributed import Client, LocalCluster

import rowsplit
import rowsplit.dask
from conftest import EXAMPLES, SOURCE_DIR
from dask_cases import (RECORD_SIZE, RECORDS, assert_same_frame, cases,
                        expected_frame, quietly, record_bytes, write_files)

SAMPLE_CFG = EXAMPLES / "sample.cfg"
# Every wait on the cluster ends within this many seconds.
WAIT = 60


@pytest.fixture(scope="module")
def files(tmp_path_factory):
    return write_files(tmp_path_factory.mktemp("data"))


@pytest.fixture(scope="module")
def local_client(tmp_path_factory):
    """A LocalCluster of two worker processes, one thread each, on the loopback address alone
    (its dashboards too), closed when the module's tests are done, or have failed."""
    cluster = LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                           dashboard_address="127.0.0.1:0",
                           worker_dashboard_address="127.0.0.1:0",
                           local_directory=str(tmp_path_factory.mktemp("workers")))
    try:
        client = Client(cluster, timeout=WAIT, set_as_default=False)
        try:
            client.wait_for_workers(2, timeout=WAIT)
            yield client
        finally:
            client.close(timeout=WAIT)
    finally:
        cluster.close(timeout=WAIT)


def read(path, definition, blocksize):
    return quietly(rowsplit.dask.read, path, definition, blocksize=blocksize)


CASES, CASE_IDS = cases()


@pytest.mark.parametrize("name,blocksize", CASES, ids=CASE_IDS)
def test_the_threaded_scheduler_gives_rowsplit_reads_frame(files, name, blocksize):
    definition, paths = files
    ddf = read(paths[name], definition, blocksize)
    expected = expected_frame(paths[name], definition)
    parts = dask.compute(*ddf.to_delayed(), scheduler="threads")
    assert len(parts) == ddf.npartitions
    if len(expected):
        # Each partition holds the records its divisions give it, whole.
        assert ddf.known_divisions
        for number, part in enumerate(parts):
            last = ddf.divisions[number + 1] - (number + 1 < len(parts))
            assert list(part.index) == list(range(ddf.divisions[number], last + 1))
    else:
        assert ddf.npartitions == 1 and not ddf.known_divisions
    assert_same_frame(ddf.compute(scheduler="threads"), expected)


@pytest.mark.parametrize("name,blocksize", CASES, ids=CASE_IDS)
def test_a_local_cluster_gives_rowsplit_reads_frame(files, local_client, name, blocksize):
    definition, paths = files
    ddf = read(paths[name], definition, blocksize)
    got = local_client.compute(ddf).result(timeout=WAIT)
    assert_same_frame(got, expected_frame(paths[name], definition))


@pytest.mark.parametrize("size,blocksize,divisions", [
    (1000 * 16, 300 * 16, (1, 301, 601, 901, 1000)),
    (1000 * 16, 300 * 16 + 15, (1, 301, 601, 901, 1000)),
    (1000 * 16, 1, tuple(range(1, 1001)) + (1000,)),
    (1000 * 16, 1000 * 16, (1, 1000)),
    (1000 * 16, None, (1, 1000)),
    (1000 * 16, "64 MiB", (1, 1000)),
    (1000 * 16, numpy.int64(250 * 16), (1, 251, 501, 751, 1000)),
    (1000 * 16 + 5, 500 * 16, (1, 501, 1001)),
    (1000 * 16 + 5, 1000 * 16, (1, 1001)),
    (1000 * 16 + 5, 333 * 16, (1, 334, 667, 1000, 1001)),
    (1000 * 16 + 5, 16, tuple(range(1, 1001)) + (1001,)),
    (5, 1, (1, 1)),
    (16 + 3, 1, (1, 2)),
    (16 * 2 + 3, 16, (1, 2, 3)),
], ids=lambda value: str(value)[:20])
def test_partitions_fall_at_records_about_blocksize_apart(files, tmp_path, size, blocksize,
                                                          divisions):
    # A short last record is never a partition of its own: it needs the record before it.
    definition, _ = files
    path = tmp_path / "data.dat"
    path.write_bytes(record_bytes(1001)[:size])
    ddf = read(path, definition, blocksize)
    assert ddf.divisions == divisions
    assert ddf.npartitions == len(divisions) - 1


def test_an_empty_file_is_one_empty_partition_of_the_definitions_columns(files):
    definition, paths = files
    ddf = rowsplit.dask.read(paths["empty"], definition)
    assert ddf.npartitions == 1
    got = ddf.compute(scheduler="sync")
    assert len(got) == 0
    assert got.dtypes.equals(rowsplit.Definition(definition).dtypes)


def test_the_meta_is_the_definitions_columns_before_any_data_is_read(files):
    definition, paths = files
    ddf = read(paths["short"], definition, 64)
    expected = expected_frame(paths["short"], definition)
    assert list(ddf.columns) == list(expected.columns)
    assert ddf.dtypes.equals(expected.dtypes)
    assert ddf.index.name == "record"
    assert len(ddf._meta) == 0


def bytes_read_by_this_process():
    with open("/proc/self/io") as io:
        return int(next(line for line in io if line.startswith("rchar:")).split()[1])


@pytest.mark.skipif(not os.path.exists("/proc/self/io"), reason="needs Linux's /proc/self/io")
def test_each_task_reads_its_own_byte_range_and_loc_only_its_partitions(tmp_path):
    # A sparse file of 16 GiB: a read from its start, or a pass over it, would show in the
    # bytes this process reads.
    path = tmp_path / "sparse.dat"
    size = 16 << 30
    records = size // 8
    with open(path, "wb") as file:
        file.truncate(size)
        file.seek(size - 16)
        file.write(b"Y001\x07\x00\x01\x00Z002\x08\x00\x02\x00")
    before = bytes_read_by_this_process()
    ddf = rowsplit.dask.read(path, SAMPLE_CFG, blocksize="1 MiB")
    assert bytes_read_by_this_process() - before < 64 << 10
    assert ddf.npartitions == 16 << 10 and ddf.divisions[-1] == records
    before = bytes_read_by_this_process()
    last = ddf.loc[records - 1:].compute(scheduler="threads")
    assert bytes_read_by_this_process() - before < 2 << 20
    assert last["CODE"].tolist() == ["Y001", "Z002"]
    assert last.index.tolist() == [records - 1, records]
    assert last["QTY"].tolist() == [7, 8]


def test_a_file_cut_after_read_raises_in_the_task_that_misses_its_bytes(files, tmp_path):
    definition, _ = files
    path = tmp_path / "cut.dat"
    path.write_bytes(record_bytes(RECORDS))
    ddf = read(path, definition, 100 * RECORD_SIZE)
    os.truncate(path, 150 * RECORD_SIZE)
    # The first partition's bytes are all there, and only it is read.
    assert len(ddf.loc[1:100].compute(scheduler="threads")) == 100
    with pytest.raises(OSError, match="ends 800 bytes before the end of the part at byte 1600"):
        ddf.compute(scheduler="threads")


def test_a_short_last_record_warns_once_in_the_client_and_never_in_a_task(files):
    definition, paths = files
    with pytest.warns(rowsplit.ShortRecordWarning) as caught:
        ddf = rowsplit.dask.read(paths["short"], definition, blocksize=RECORD_SIZE * 10)
    [warning] = caught
    assert (warning.message.record, warning.message.record_size,
            warning.message.bytes_read) == (RECORDS + 1, RECORD_SIZE, 5)
    assert warning.filename == __file__
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        got = ddf.compute(scheduler="threads")
    assert_same_frame(got, expected_frame(paths["short"], definition))


def test_a_strict_decoding_error_in_a_task_names_the_record_in_the_whole_file(tmp_path):
    path = tmp_path / "bad.dat"
    good = b"A001\x01\x00\x00\x00"
    path.write_bytes(good * 699 + b"B\x81\x20\x32\x01\x00\x00\x00" + good * 300)
    ddf = rowsplit.dask.read(path, SAMPLE_CFG, blocksize=8 * 100, errors="strict")
    assert len(ddf.loc[1:600].compute(scheduler="threads")) == 600
    with pytest.raises(UnicodeDecodeError) as caught:
        ddf.compute(scheduler="threads")
    assert caught.value.reason == "illegal multibyte sequence in record 700, field 1 (CODE)"


def test_each_encoding_and_error_handler_reaches_the_tasks(files):
    definition, paths = files
    for options in ({"encoding": "latin-1"}, {"errors": "surrogateescape"},
                    {"encoding": "cp932", "errors": "ignore"}):
        ddf = quietly(rowsplit.dask.read, paths["short"], definition, blocksize=160, **options)
        expected = quietly(rowsplit.read, paths["short"], definition, **options)
        assert_same_frame(ddf.compute(scheduler="threads"), expected)


def test_a_selection_of_columns_is_read_into_each_partition(files):
    definition, paths = files
    ddf = read(paths["short"], definition, 160)
    expected = expected_frame(paths["short"], definition)
    assert_same_frame(ddf[["QTY", "NAME"]].compute(scheduler="threads"),
                      expected[["QTY", "NAME"]])
    pandas.testing.assert_series_equal(ddf["TOTAL"].compute(scheduler="threads"),
                                       expected["TOTAL"])
    assert ddf["QTY"].sum().compute(scheduler="threads") == expected["QTY"].sum()


def test_a_relative_path_is_the_one_of_the_clients_directory(files, tmp_path, monkeypatch):
    definition, paths = files
    monkeypatch.chdir(paths["whole"].parent)
    ddf = read(paths["whole"].name, definition, 1000)
    monkeypatch.chdir(tmp_path)
    assert_same_frame(ddf.compute(scheduler="threads"), expected_frame(paths["whole"], definition))


def test_the_same_file_gives_the_same_names_and_a_changed_one_new_names(files, tmp_path):
    definition, _ = files
    path = tmp_path / "data.dat"
    path.write_bytes(record_bytes(10))
    first = read(path, definition, 64)
    assert read(path, definition, 64)._name == first._name
    assert read(path, definition, 32)._name != first._name
    path.write_bytes(record_bytes(11))
    assert read(path, definition, 64)._name != first._name


def test_the_definition_is_read_in_the_client_and_sent_to_the_workers(files, local_client,
                                                                      tmp_path):
    _, paths = files
    copy = tmp_path / "gone.cfg"
    copy.write_bytes(files[0].read_bytes())
    ddf = read(paths["short"], copy, 160)
    copy.unlink()
    got = local_client.compute(ddf).result(timeout=WAIT)
    assert_same_frame(got, expected_frame(paths["short"], files[0]))
    # And a Definition given as such is sent as it is, pickled.
    given = rowsplit.Definition(files[0])
    assert pickle.loads(pickle.dumps(given)).fields == given.fields
    ddf = read(paths["short"], given, 160)
    assert_same_frame(local_client.compute(ddf).result(timeout=WAIT),
                      expected_frame(paths["short"], given))


def test_rowsplit_dask_is_reached_from_rowsplit_itself():
    assert rowsplit.dask.read is sys.modules["rowsplit.dask"].read
    with pytest.raises(AttributeError):
        rowsplit.no_such_thing


def fifo(tmp_path):
    path = tmp_path / "pipe"
    os.mkfifo(path)
    return path


def definition_file(tmp_path, text):
    path = tmp_path / "bad.cfg"
    path.write_bytes(text.encode("cp932"))
    return path


# Each row: the case, a function of (tmp_path, a data file) that calls read, the exception and
# its attributes (a callable of tmp_path gives the value). Every one raises in the client.
BAD = [
    ("no such data file", lambda p, d: rowsplit.dask.read(p / "nosuch.dat", SAMPLE_CFG),
     FileNotFoundError, {"errno": errno.ENOENT, "filename": lambda p: str(p / "nosuch.dat")}),
    ("data file a directory", lambda p, d: rowsplit.dask.read(p, SAMPLE_CFG),
     IsADirectoryError, {"errno": errno.EISDIR, "filename": lambda p: str(p)}),
    ("a data file under a file", lambda p, d: rowsplit.dask.read(d / "x", SAMPLE_CFG),
     NotADirectoryError, {"errno": errno.ENOTDIR}),
    ("a pipe", lambda p, d: rowsplit.dask.read(fifo(p), SAMPLE_CFG), ValueError, {}),
    ("a device", lambda p, d: rowsplit.dask.read("/dev/null", SAMPLE_CFG), ValueError, {}),
    ("no such definition file", lambda p, d: rowsplit.dask.read(d, p / "nosuch.cfg"),
     FileNotFoundError, {"errno": errno.ENOENT, "filename": lambda p: str(p / "nosuch.cfg")}),
    ("a definition rowsplit refuses",
     lambda p, d: rowsplit.dask.read(d, definition_file(p, "1 T 0 0 1\n")),
     rowsplit.DefinitionError, {"exit_code": 100}),
    ("data in memory", lambda p, d: rowsplit.dask.read(d.read_bytes(), SAMPLE_CFG), TypeError,
     {}),
    ("a file object", lambda p, d: rowsplit.dask.read(open(d, "rb"), SAMPLE_CFG), TypeError, {}),
    ("a list of paths", lambda p, d: rowsplit.dask.read([d, d], SAMPLE_CFG), TypeError, {}),
    ("blocksize 0", lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, blocksize=0), ValueError, {}),
    ("blocksize below 0", lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, blocksize=-8),
     ValueError, {}),
    ("blocksize 0 B", lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, blocksize="0 B"),
     ValueError, {}),
    ("blocksize a word", lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, blocksize="lots"),
     ValueError, {}),
    ("blocksize True", lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, blocksize=True),
     TypeError, {}),
    ("blocksize a float", lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, blocksize=8.0),
     TypeError, {}),
    ("an encoding Python does not know",
     lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, encoding="no-such-codec"), LookupError, {}),
    ("an error handler Python does not know",
     lambda p, d: rowsplit.dask.read(d, SAMPLE_CFG, errors="no-such-handler"), LookupError, {}),
]


def alarm(signum, frame):
    raise TimeoutError("read() waited")


@pytest.mark.parametrize("name,call,raised,attributes", BAD, ids=[c[0] for c in BAD])
def test_bad_input_raises_in_the_client(tmp_path, files, name, call, raised, attributes):
    data = files[1]["whole"]
    previous = signal.signal(signal.SIGALRM, alarm)
    signal.alarm(20)  # a pipe opened would wait for a writer
    try:
        with pytest.raises(raised) as caught:
            call(tmp_path, data)
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGALRM, previous)
    assert type(caught.value) is raised or raised is OSError
    for attribute, expected in attributes.items():
        value = expected(tmp_path) if callable(expected) else expected
        assert getattr(caught.value, attribute) == value, attribute


def test_a_file_the_user_cannot_read_raises_in_the_client(unreadable_file, run_python):
    code = textwrap.dedent(f"""
        import rowsplit.dask
        try:
            rowsplit.dask.read({unreadable_file!r}, {str(SAMPLE_CFG)!r})
        except PermissionError as error:
            print(error.errno, error.filename)
        """)
    done = run_python(code, as_user=True, timeout=WAIT, cwd=os.path.dirname(unreadable_file))
    assert done.stdout.decode().split() == [str(errno.EACCES), unreadable_file], done



def test_the_manuals_python_session_runs_as_shown(monkeypatch):
    manual = (SOURCE_DIR / "doc" / "rowsplit.doc.txt").read_text(encoding="utf-8")
    start = manual.index("\n14. ")
    end = manual.find("\n15. ", start)
    chapter = manual[start:end if end > 0 else len(manual)]
    monkeypatch.chdir(SOURCE_DIR)
    test = doctest.DocTestParser().get_doctest(chapter, {}, "rowsplit.doc.txt chapter 14",
                                                "doc/rowsplit.doc.txt",
                                                manual[:start].count("\n") + 1)
    assert len(test.examples) >= 8
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", rowsplit.ShortRecordWarning)
        result = runner.run(test)
    assert result.failed == 0
