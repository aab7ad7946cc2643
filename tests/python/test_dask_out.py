"""The frame out of Dask: CSV in UTF-8 by RFC 4180, as one file and as one file per
partition, and a table in SQLite, whose rows give back rowsplit's listing."""

import csv
import io
import sqlite3
import subprocess

import pandas
import pytest

import rowsplit
import rowsplit.dask
from dask_cases import RECORD_SIZE, RECORDS, expected_frame, quietly, write_files
import listing_oracle

# What RFC 4180 asks of a CSV file: lines ended by CR LF, and pandas' quoting, which doubles a
# quote inside a quoted value.
CSV_OPTIONS = {"encoding": "utf-8", "lineterminator": "\r\n"}


@pytest.fixture(scope="module")
def files(tmp_path_factory):
    definition, paths = write_files(tmp_path_factory.mktemp("data"))
    return definition, paths["short"]


def frame(files, blocksize):
    definition, data = files
    return quietly(rowsplit.dask.read, data, definition, blocksize=blocksize)


def rows_of(text):
    """The header and the rows of a CSV text, read by Python's csv module as RFC 4180 has it."""
    return list(csv.reader(io.StringIO(text, newline=""), strict=True))


def expected_rows(expected):
    """The rows a CSV file of `expected` must hold: each value as str() makes it of the
    column's own type, as pandas writes it."""
    columns = [expected[name].to_numpy() for name in expected.columns]
    return [["record", *expected.columns]] + [
        [str(number)] + [str(column[row]) for column in columns]
        for row, number in enumerate(expected.index)]


def test_to_csv_as_one_file_is_pandas_csv_of_the_whole_frame(files, tmp_path):
    expected = expected_frame(files[1], files[0])
    path = tmp_path / "records.csv"
    frame(files, 37 * RECORD_SIZE).to_csv(str(path), single_file=True, index=True,
                                          scheduler="threads", **CSV_OPTIONS)
    written = path.read_bytes()
    assert written == expected.to_csv(**CSV_OPTIONS).encode("utf-8")
    text = written.decode("utf-8")
    assert '"a""b,c"' in text and '"x\ny"' in text and "テスト" in text
    assert text.startswith("record,NAME,RAW,QTY,TOTAL,MODE,LEVEL,F\r\n1,ABC,")
    assert rows_of(text) == expected_rows(expected)


def test_to_csv_writes_one_file_per_partition_of_its_records(files, tmp_path):
    expected = expected_frame(files[1], files[0])
    ddf = frame(files, 50 * RECORD_SIZE)
    written = ddf.to_csv(str(tmp_path / "part-*.csv"), index=True, scheduler="threads",
                         **CSV_OPTIONS)
    assert len(written) == ddf.npartitions == 4
    rows = []
    for number, name in enumerate(sorted(written)):
        with open(name, encoding="utf-8", newline="") as file:
            header, *records = rows_of(file.read())
        assert header == ["record", *expected.columns]
        assert int(records[0][0]) == ddf.divisions[number]
        rows += records
    assert rows == expected_rows(expected)[1:]


def test_to_hex_on_each_partition_writes_the_listings_hex_text(files, tmp_path):
    definition = rowsplit.Definition(files[0])
    expected = rowsplit.to_hex(expected_frame(files[1], definition), definition)
    shown = frame(files, 37 * RECORD_SIZE).map_partitions(rowsplit.to_hex, definition)
    path = tmp_path / "shown.csv"
    shown.to_csv(str(path), single_file=True, index=True, scheduler="threads", **CSV_OPTIONS)
    assert path.read_bytes() == expected.to_csv(**CSV_OPTIONS).encode("utf-8")
    assert rows_of(path.read_text(encoding="utf-8"))[1][2] == expected["RAW"].iloc[0]


def listing(program, data, definition):
    done = subprocess.run([program, str(data), str(definition)], capture_output=True,
                          timeout=60)
    assert done.returncode == 0, done
    return listing_oracle.listing_records(done.stdout, False)


def test_to_sql_into_sqlite_holds_the_listings_records(files, tmp_path, rowsplit_program):
    definition_path, data = files
    definition = rowsplit.Definition(definition_path)
    database = tmp_path / "records.db"
    # SQLite takes one writer at a time: the partitions go in one after another.
    frame(files, 30 * RECORD_SIZE).to_sql("records", f"sqlite:///{database}", parallel=False,
                                          index=True, compute=True)
    with sqlite3.connect(database) as connection:
        [[count]] = connection.execute("SELECT count(*) FROM records").fetchall()
        stored = pandas.read_sql_query("SELECT * FROM records ORDER BY record", connection,
                                       index_col="record")
    assert count == RECORDS + 1
    stored = stored.astype({field.column: field.dtype for field in definition.fields})
    listed = listing(rowsplit_program, data, definition_path)
    short = (RECORDS + 1, RECORD_SIZE, 5)
    rebuilt = listing_oracle.record_lines(stored, definition, False,
                                          lambda text: text.encode("cp932"), short)
    assert rebuilt == listed
    # A sample, seen as values: the Japanese name and the record numbers of the listing.
    assert stored.loc[4, "NAME"] == "テスト" and stored.index[-1] == RECORDS + 1
