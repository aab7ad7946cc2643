"""The checker's runs that the format tests read back: between them a finding of every code, and
file names with blanks, Japanese, a backslash, a control character, an absolute path, standard
input and many files in one run. make_cases writes the files into a directory and gives each run
as its arguments and its standard input."""
import os

LONG_TITLE = b"T" * 60
PAD = b"x" * 240

# Each file: its name and its bytes. The names vary, so that the formats meet every kind of name.
FILES = {
    "sample.cfg": b"186 SAMPLE 8 0 4\n1 CODE CHAR 0 4 0 /C\n2 QTY INT16 4 2 0\n"
                  b"//3 NOTE CHAR 0 8 0 /C\n4 FLG INT8 6 1 0 /X\n",
    "short.dat": b"x" * 23,
    "with blank.cfg": b"\xEF\xBB\xBF1 T 8 0 1\n1 A CHAR 0 4 0\n",
    "\u898b\u51fa\u3057.cfg": "1 T 8 0 1\n1 \u898b CHAR 0 4 0\n".encode("utf-8"),
    "a\\b.cfg": b"1 T 8 0 1\r1 A CHAR 0 4 0\n",
    "tab\t.cfg": b"1 T 8 0 1\n1 A\x00B CHAR 0 4 0\n",
    "ctrlz.cfg": b"1 T 8 0 1\n1 A CHAR 0 4 0\n\x1A2 B INT8 4 1 0\n",
    "utf16.cfg": b"\xFF\xFE1\x00 \x00T\x00",
    "binary.dat": b"\x00\x01\x02\xFF\xFE",
    "good.cfg": b"1 T 8 0 1\n1 A CHAR 0 4 0\n",
    "header.cfg": b"186 SAMPLE eight 0 4\n",
    "ends.cfg": b"186 SAMPLE 8",
    "title.cfg": b"1 " + LONG_TITLE + b" 8 0 1\n1 A CHAR 0 4 0\n",
    "runs on.cfg": b"186 SAMPLE 8 0\n4\n1 A CHAR 0 4 0\n",
    "count.cfg": b"1 T 8 0 3000\n",
    "size0.cfg": b"1 T 0 0 1\n1 A CHAR 0 4 0\n",
    "size30000.cfg": b"1 T 30000 0 1\n",
    "count0.cfg": b"1 T 8 0 0\n1 A CHAR 0 4 0\n",
    "numbers.cfg": b"1 T 0x10 0 2\n1 A INT8 010 1 0\n2 B INT8 70000 1 0\n",
    "zero led.cfg": b"1 T 0018 0 1\n",
    "lines.cfg": b"1 T 8 0 3\n1 A CHAR 0 4 0 " + PAD + b"2 B INT8 4 1 0\n"
                 b"1 C CHAR 0 4 0\n5 D INT8 4 1 0\n// rowsplit-check: ignore RC999\n"
                 b"//3 NOTE CHAR 0 8 0\n",
    "parts.cfg": b"1 T 8 0 4\n1 A CHAR 0\n/ 4 0\n2 QTY INT16 4 2 quantity\n"
                 b"3 STATUS INT8 6 1 0\n4 B Char 0 4 0\n",
    "missing.cfg": b"1 T 8 0 2\n1 A CHAR 0 4\n2 B INT8 4 1 0\n",
    "cut.cfg": b"1 T 8 0 1\n1 A CHAR 0",
    "kinds.cfg": b"1 T 8 0 9\n1 A INT16 0 4 0\n2 B DOUBLE 0 8 0\n3 C INT16 0 2 0 /C\n"
                 b"4 D CHAR 0 0 0\n5 E BIT 0 1 8\n6 F BIT 0 0 7\n7 G BIT 0 20 7\n"
                 b"8 H INT16 7 2 0\n9 I INT8 1 1 0\n",
    "options.cfg": b"1 T 8 0 8\n1 A CHAR 0 4 0 /c\n2 B INT8 4 1 0 " + b"y" * 50 + b" /X\n"
                   b"3 C INT8 4 1 0 " + b"z" * 44 + b"/X123\n4 D INT8 4 1 0 /X /U\n"
                   b"5 E INT8 4 1 0 /X4 /X8\n6 F INT8 4 1 0 /X300\n7 G INT8 4 1 0 \\X\n"
                   b"8 H CHAR 0 8 0 /C 3rd column\n",
    # Japanese before the token of a finding, and a 16-bit BIT field, which shows all its bits.
    "kanji.cfg": b"1 T 8 0 2\n1 \x8C\xA9\x8F\x6F\tCHAR 0 4 0 /c\n2 \x8C\xA9 BIT 0 16 7\n",
    # Fixes: a kind in lower case after a kanji name, a full-width option, a lower-case one, and
    # a Ctrl-Z before a field line, on CR LF lines (with blank.cfg has a BOM, a\b.cfg a CR).
    "fixes.cfg": b"1 T 8 0 4\r\n1 \x8c\xa9 int16 0 2 0\r\n"
                 b"2 \x8c\xa9\x8f\x6f INT8 2 1 0 \x81\x5e\x82\x77\r\n"
                 b"3 C INT8 3 1 0 /x\r\n\x1a4 D CHAR 4 4 0\r\n",
    # A line that begins with a full-width 1, a sum, a short length, a width in digits, a CHAR
    # width beyond its length, /S on a CHAR and a BIT field that runs on into the next byte.
    "mistakes.cfg": b"1 T 16 0 9\n\x82\x50 A INT8 0 1 0\n1 A INT8 12+2 1 0\n2 B INT32 0 2 0\n"
                    b"3 C INT8 4 1 0 /X2\n4 D CHAR 5 2 0 /C4\n5 E CHAR 9 2 0 /S\n"
                    b"6 HI BIT 11 4 0\n7 N INT8 12 1 0\n8 F INT8 13 1 0\n9 G INT8 14 1 0\n",
    # Numbers in full-width digits: the record size, a length, and a length with a full-width
    # plus; and a width, on CR LF lines.
    "digits.cfg": b"1 T \x82\x58 0 2\r\n1 A INT8 0 \x82\x50 0\r\n"
                  b"2 B CHAR 1 \x81\x7b\x82\x55 0\r\n",
    "width.cfg": b"1 T 8 0 1\r\n1 A CHAR 0 8 0 /C\x82\x57\r\n",
    "many.cfg": b"1 T 8 0 2620\n" + b"".join(
        b"%d F%d INT8 %d 1 0 /x\n" % (n, n, n % 8) for n in range(1, 2621)),
}


def make_cases(directory):
    """Writes the files, and gives the runs as (arguments, standard input)."""
    for name, data in FILES.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)
    absolute = os.path.join(directory, "sample.cfg")
    singles = [n for n in FILES if n.endswith(".cfg") and n not in ("many.cfg",)]
    return [
        (["--data=short.dat", "sample.cfg", absolute, "nosuch.cfg"], None),
        (singles, None),
        (["--data=good.cfg", "binary.dat"], None),
        # The form of earlier versions, a definition and then its data file.
        (["good.cfg", "binary.dat"], None),
        (["/proc/self/mem", "/dev/zero"], None),
        (["-", "-", "good.cfg"], FILES["good.cfg"]),
        (["many.cfg"], None),
        (["--data=", "good.cfg"], None),
        (["--ignore=RC206", "size0.cfg"], None),
    ]
