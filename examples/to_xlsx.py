"""Writes a data file's records into an Excel workbook (.xlsx), then prints each cell as
openpyxl reads it back, with its type: n for a number, s for text (chapter 13 of the manual).

Usage: python3 to_xlsx.py DATA DEFINITION OUTPUT.xlsx
"""
import sys

import openpyxl

import rowsplit

data, definition, output = sys.argv[1:4]
frame = rowsplit.to_hex(rowsplit.read(data, definition), definition)
frame.to_excel(output, sheet_name="records")

for row in openpyxl.load_workbook(output)["records"].iter_rows():
    print(" ".join(f"{cell.value!r}:{cell.data_type}" for cell in row))
