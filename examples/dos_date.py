"""Turns the DOS date words of a data file into dates (chapter 13 of the manual).

Usage: python3 dos_date.py DATA DEFINITION   (examples/dates.dat and examples/dates.cfg)
"""
import sys

import pandas

import rowsplit


def dos_dates(frame):
    """The dates of DAY, MLO, MHI and YEAR (NaT for no date)."""
    # The month's bits lie in both bytes of the little-endian word: its
    # high bit in the second byte (MHI), its low bits in the first (MLO).
    parts = pandas.DataFrame({
        "year": frame["YEAR"].astype("int64") + 1980,
        "month": frame["MHI"].astype("int64") * 8 + frame["MLO"],
        "day": frame["DAY"].astype("int64"),
    })
    return pandas.to_datetime(parts, errors="coerce")


if __name__ == "__main__":
    frame = rowsplit.read(sys.argv[1], sys.argv[2])
    frame["DATE"] = dos_dates(frame)
    print(frame[["NAME", "DATE"]])
