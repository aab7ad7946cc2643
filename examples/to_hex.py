"""Shows a data file's records as the module reads them, then with the listing's hexadecimal
text in the hex-display and bytes columns (chapter 13 of the manual).

Usage: python3 to_hex.py DATA DEFINITION
"""
import sys

import rowsplit

data, definition = sys.argv[1:3]
frame = rowsplit.read(data, definition)
print(frame[["CODE", "QTY", "MASK", "RAW"]])
shown = rowsplit.to_hex(frame, definition)
print(shown[["CODE", "QTY", "MASK", "RAW"]])
