"""Writes a data file's records into an SQLite database, as the table "records", then prints
its columns' types and its rows as Python's sqlite3 reads them back (chapter 13 of the manual).

Usage: python3 to_sqlite.py DATA DEFINITION DATABASE
"""
import sqlite3
import sys

import rowsplit

data, definition, database = sys.argv[1:4]
frame = rowsplit.to_hex(rowsplit.read(data, definition), definition)
connection = sqlite3.connect(database)
frame.to_sql("records", connection, if_exists="replace")
connection.commit()

for _, name, declared, *_ in connection.execute("PRAGMA table_info(records)"):
    print(name, declared)
for row in connection.execute("SELECT * FROM records ORDER BY record"):
    print(row)
connection.close()
