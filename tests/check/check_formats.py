#!/usr/bin/env python3
"""rowsplit-check's formats for tools, read back from the built program: every JSON document of
the runs of format_cases.py (a finding of every code between them), in each column unit, holds
to doc/rowsplit-check.schema.json, and every SARIF log to the parts of the SARIF 2.1.0 schema in
sarif_subset.schema.json; and the values they hold are compared with what the files hold: names
with a backslash, a control character and bytes that are not UTF-8, a title with a backslash,
columns after Japanese and a tab, related places, a data file, files that cannot be opened, a
16-bit BIT field, URIs that give the names' bytes back, the invocation's exit code, a log of
more findings than are shown, and a check that memory stopped partway (under a limited address
space). Exits 77 (skipped) when python3-jsonschema is not there or the checker cannot start with
its memory limited."""
import json
import os
import resource
import subprocess
import sys
import tempfile
import urllib.parse

checker, source_dir = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import format_cases  # noqa: E402

skipped = []
try:
    import jsonschema
except ImportError:
    jsonschema = None
    skipped.append("python3-jsonschema is not installed")

with open(os.path.join(source_dir, "doc/rowsplit-check.schema.json")) as f:
    JSON_SCHEMA = json.load(f)
with open(os.path.join(source_dir, "tests/check/sarif_subset.schema.json")) as f:
    SARIF_SCHEMA = json.load(f)


def run(arguments, cwd, stdin=None, address_space=0):
    def limit():
        if address_space:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
    result = subprocess.run([checker, "--lang=en", *arguments], cwd=cwd, capture_output=True,
                            input=stdin or b"", preexec_fn=limit)
    return result.stdout, result.returncode


def json_run(arguments, cwd, stdin=None):
    text, status = run(["--format=json", *arguments], cwd, stdin)
    document = json.loads(text)
    if jsonschema:
        jsonschema.Draft202012Validator(JSON_SCHEMA).validate(document)
    assert document["exitStatus"] == status, (document["exitStatus"], status)
    return document, status


def sarif_run(arguments, cwd, stdin=None):
    text, status = run(["--format=sarif", *arguments], cwd, stdin)
    log = json.loads(text)
    if jsonschema:
        jsonschema.validate(log, SARIF_SCHEMA)
    (invocation,) = log["runs"][0]["invocations"]
    assert invocation["executionSuccessful"] is True, invocation
    assert invocation["exitCode"] == status, (invocation, status)
    return log, status


def memory_stopped(cwd, *arguments):
    """The output of a check that memory stopped partway (RC103 on the line it was reading), at
    the smallest address-space limit that gives one; None when the checker starts at no limit
    below 32 MiB, as a sanitized build does not."""
    started = False
    for limit in range(1 << 20, 32 << 20, 32 << 10):
        text, status = run(arguments, cwd, address_space=limit)
        if status == 2 and b'"RC103"' in text and b"while line" in text:
            return text
        # Below the limit at which the C library can start it, it writes nothing.
        started = started or text != b""
    assert not started, "memory never ran out while a line was read"
    return None


def full_width_ascii(removed):
    """The ASCII digit or sign for a full-width one of code page 932, or None."""
    if len(removed) == 2 and removed[0] == 0x82 and 0x4F <= removed[1] <= 0x58:
        return bytes([removed[1] - 0x4F + 0x30])
    return {b"\x81\x7b": b"+", b"\x81\x7c": b"-"}.get(removed)


def finding(document, code, file_index=0):
    found = [x for x in document["files"][file_index]["findings"] if x["code"] == code]
    assert len(found) == 1, (code, document["files"][file_index]["findings"])
    return found[0]


def result(log, code):
    found = [r for r in log["runs"][0]["results"] if r["ruleId"] == code]
    assert len(found) == 1, (code, [r["ruleId"] for r in log["runs"][0]["results"]])
    return found[0]


def location_bytes(location, cwd):
    """The bytes of the name a SARIF location gives: a reference under SRCROOT as the
    checker's directory would resolve it, relative to that directory; a file: URI as its path."""
    artifact = location["physicalLocation"]["artifactLocation"]
    if artifact.get("uriBaseId") == "SRCROOT":
        assert not artifact["uri"].startswith("/") and ":" not in artifact["uri"], artifact
        return urllib.parse.unquote_to_bytes(artifact["uri"])
    parsed = urllib.parse.urlsplit(artifact["uri"])
    assert parsed.scheme == "file" and parsed.netloc == "", artifact
    return urllib.parse.unquote_to_bytes(parsed.path)


with tempfile.TemporaryDirectory() as directory:
    runs = format_cases.make_cases(directory)
    codes = set()
    for arguments, stdin in runs:
        for unit in ("display", "byte", "char"):
            document, _ = json_run([f"--column-unit={unit}", *arguments], directory, stdin)
            assert document["columnUnit"] == unit and document["version"] == 1, document
            for file in document["files"]:
                codes.update(x["code"] for x in file["findings"])
        log, _ = sarif_run(arguments, directory, stdin)
        # Every location gives back the name it stands for.
        names = [a.encode() if isinstance(a, str) else a for a in arguments
                 if not a.startswith("--")]
        for r in log["runs"][0]["results"]:
            for place in r["locations"] + r["relatedLocations"]:
                name = location_bytes(place, directory)
                assert name in names + [b"short.dat", b"good.cfg", b"", b"/dev/stdin"] or (
                    b"-" in names and name == b"/dev/stdin"), (name, names)
    rules = log["runs"][0]["tool"]["driver"]["rules"]
    every = {rule["id"] for rule in rules}
    assert every - codes == {"RC103"}, sorted(every - codes)
    for rule in rules:
        assert rule["name"] and rule["name"][0].isupper(), rule
        for part in ("shortDescription", "fullDescription"):
            assert rule[part]["text"].endswith("."), rule
        assert rule["help"]["text"] and rule["help"]["markdown"].startswith("**"), rule

    # Names as JSON strings: a backslash and a control as JSON escapes them, bytes that are not
    # UTF-8 as lone surrogates that give the bytes back, and no two names alike.
    odd = [b"a\\b.cfg", b"tab\t.cfg", b"c\\x09.cfg", b"\x8c\xa9.cfg", b"c\\udc8c\\udca9.cfg"]
    for name in odd[2:]:
        with open(os.path.join(directory.encode(), name), "wb") as f:
            f.write(format_cases.FILES["good.cfg"])
    document, _ = json_run(odd, directory)
    shown = [file["definition"] for file in document["files"]]
    assert shown == ["a\\b.cfg", "tab\t.cfg", "c\\x09.cfg", "\udc8c\udca9.cfg",
                     "c\\udc8c\\udca9.cfg"], shown
    assert [os.fsencode(name) for name in shown] == odd, shown
    assert finding(document, "RC113")["file"] == "a\\b.cfg"

    # A title with a backslash, shown doubled as in the report.
    with open(os.path.join(directory, "title.cfg"), "wb") as f:
        f.write(b"1 C:\\DATA 8 0 1\n1 A CHAR 0 4 0\n")
    document, _ = json_run(["title.cfg"], directory)
    assert document["files"][0]["header"]["title"] == "C:\\\\DATA", document["files"][0]["header"]

    # Columns after Japanese and a tab: "/c" at byte 19, after 見出 and a tab; 見 and 見出 read
    # as names, and the 16-bit BIT field shows all its bits, so that RC706 is not given.
    for unit, column, end in (("display", 20, 22), ("byte", 19, 21), ("char", 17, 19)):
        document, _ = json_run([f"--column-unit={unit}", "kanji.cfg"], directory)
        lower = finding(document, "RC601")
        assert (lower["line"], lower["column"], lower["endColumn"]) == (2, column, end), lower
    fields = document["files"][0]["fields"]
    assert [f["name"] for f in fields] == ["\u898b\u51fa", "\u898b"], fields
    assert fields[1]["kind"] == "BIT" and fields[1]["length"] == 16, fields[1]
    assert all(x["code"] != "RC706" for x in document["files"][0]["findings"]), document
    log, _ = sarif_run(["kanji.cfg"], directory)
    region = result(log, "RC601")["locations"][0]["physicalLocation"]["region"]
    assert region == {"startLine": 2, "startColumn": 17, "endColumn": 19}, region
    assert log["runs"][0]["columnKind"] == "unicodeCodePoints"
    assert all(r["ruleId"] != "RC706" for r in log["runs"][0]["results"])
    document, _ = json_run(["kinds.cfg"], directory)
    assert finding(document, "RC706")["line"] == 8

    # Fixes: each replacement removes the bytes the finding is about, found by byte offsets in
    # the file as it is (carriage returns and Shift-JIS pairs counted as bytes), and puts in what
    # was meant; made, they leave no such finding.
    meant = {
        "RC111": lambda removed, inserted: removed == b"\xef\xbb\xbf" and inserted == b"",
        "RC113": lambda removed, inserted: removed == b"\r" and inserted == b"\r\n",
        "RC115": lambda removed, inserted: removed == b"\x1a" and inserted == b"",
        "RC408": lambda removed, inserted: (removed, inserted) == (b"\x81\x40", b"") or (
            removed[:1] == b"\x82" and inserted == bytes([removed[1] - 0x4F + 0x30])),
        "RC201": lambda removed, inserted: full_width_ascii(removed) == inserted,
        "RC503": lambda removed, inserted: full_width_ascii(removed) == inserted,
        "RC611": lambda removed, inserted: full_width_ascii(removed) == inserted,
        "RC506": lambda removed, inserted: removed.upper() == inserted != removed,
        "RC601": lambda removed, inserted: removed.upper() == inserted != removed,
        "RC607": lambda removed, inserted: inserted in (b"/U", b"/S", b"/X", b"/C"),
    }
    copies = {"crs.cfg": b"1 T 8 0 1\r1 \x8c\xa9 CHAR 0 4 0 /C\r\r",
              "bom.cfg": b"\xef\xbb\xbf" + format_cases.FILES["fixes.cfg"],
              "space.cfg": b"1 T 8 0 2\n1 A INT8 0 1 0\n\x81\x40\x82\x51 B INT8 1 1 0\n"}
    for name in ("fixes.cfg", "kanji.cfg", "options.cfg", "mistakes.cfg", "digits.cfg",
                 "width.cfg"):
        copies["copy of " + name] = format_cases.FILES[name]
    for name, data in copies.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)
    fixed_codes = set()
    for name, rounds in (("copy of fixes.cfg", 1), ("bom.cfg", 2), ("crs.cfg", 1),
                         ("copy of kanji.cfg", 1), ("copy of options.cfg", 1),
                         ("copy of mistakes.cfg", 1), ("space.cfg", 1),
                         # the header first, then the field lines it hid
                         ("copy of digits.cfg", 2), ("copy of width.cfg", 1)):
        data = copies[name]
        for _ in range(rounds):
            log, _ = sarif_run([name], directory)
            edits = []
            for r in log["runs"][0]["results"]:
                for fix in r.get("fixes", []):
                    (change,) = fix["artifactChanges"]
                    assert change["artifactLocation"] == \
                        r["locations"][0]["physicalLocation"]["artifactLocation"], change
                    assert fix["description"]["text"], fix
                    for replacement in change["replacements"]:
                        region = replacement["deletedRegion"]
                        start, length = region["byteOffset"], region["byteLength"]
                        removed = data[start:start + length]
                        inserted = replacement.get("insertedContent", {"text": ""})["text"].encode()
                        assert meant[r["ruleId"]](removed, inserted), (name, r, removed)
                        edits.append((start, length, inserted))
                    fixed_codes.add(r["ruleId"])
            for start, length, inserted in sorted(edits, reverse=True):
                data = data[:start] + inserted + data[start + length:]
            with open(os.path.join(directory, name), "wb") as f:
                f.write(data)
        log, _ = sarif_run([name], directory)
        left = [r["ruleId"] for r in log["runs"][0]["results"] if r["ruleId"] in meant]
        assert left == [], (name, left)
    assert fixed_codes == set(meant), sorted(fixed_codes)

    # Related places: a number defined again names the line that defined it first.
    document, _ = json_run(["lines.cfg"], directory)
    again = finding(document, "RC403")
    assert again["line"] == 3 and [r["line"] for r in again["related"]] == [2], again
    log, _ = sarif_run(["lines.cfg"], directory)
    (related,) = result(log, "RC403")["relatedLocations"]
    assert related["physicalLocation"]["region"] == {"startLine": 2}, related
    assert related["message"]["text"] == again["related"][0]["message"]

    # A data file, a file that cannot be opened, and an empty data file name.
    absolute = os.path.join(directory, "sample.cfg")
    document, status = json_run(["--data=short.dat", "sample.cfg", "nosuch.cfg", absolute],
                                directory)
    sample, nosuch, whole = document["files"]
    assert status == 2 and sample["exitStatus"] == 1 and nosuch["exitStatus"] == 2
    assert sample["data"] == {"name": "short.dat", "reading": "ok", "size": 23}, sample["data"]
    short = finding(document, "RC105")
    assert (short["file"], short["line"], short["column"]) == ("short.dat", None, None), short
    assert sample["header"]["title"] == "SAMPLE" and sample["rowsplit"]["lists"] is True
    assert nosuch["reading"] == "cannotOpen" and nosuch["header"] is None, nosuch
    assert nosuch["fields"] == [] and nosuch["rowsplit"]["lists"] is False, nosuch
    assert "nosuch.cfg" in nosuch["rowsplit"]["message"], nosuch
    assert finding(document, "RC101", 1)["file"] == "nosuch.cfg"
    assert whole["definition"] == absolute
    document, _ = json_run(["--data=", "good.cfg"], directory)
    assert document["files"][0]["data"] == {"name": "", "reading": "cannotOpen", "size": None}
    log, _ = sarif_run(["--data=short.dat", "with blank.cfg", absolute, "-"], directory,
                       format_cases.FILES["good.cfg"])
    uris = {r["ruleId"]: r["locations"][0]["physicalLocation"]["artifactLocation"]
            for r in log["runs"][0]["results"]}
    assert uris["RC111"] == {"uri": "with%20blank.cfg", "uriBaseId": "SRCROOT"}, uris
    assert uris["RC105"] == {"uri": "short.dat", "uriBaseId": "SRCROOT"}, uris
    assert {"uri": "file://" + urllib.parse.quote(absolute)} in [
        r["locations"][0]["physicalLocation"]["artifactLocation"]
        for r in log["runs"][0]["results"] if r["ruleId"] == "RC407"], log
    standard_input = [r for r in log["runs"][0]["results"] if r["ruleId"] == "RC105"][-1]
    assert location_bytes(standard_input["locations"][0], directory) == b"short.dat"

    # Past the 200 findings kept, the log's invocation says how many it left out.
    with open(os.path.join(directory, "again.cfg"), "w") as f:
        f.write("1 T 8 0 1\n1 A CHAR 0 4 0\n" + "1 B CHAR 0 4 0\n" * 300)
    log, _ = sarif_run(["again.cfg"], directory)
    assert len(log["runs"][0]["results"]) == 200, len(log["runs"][0]["results"])
    (invocation,) = log["runs"][0]["invocations"]
    (notification,) = invocation["toolExecutionNotifications"]
    assert notification["properties"] == {"notShown": 100, "notShownErrors": 0,
                                          "notShownWarnings": 100, "notShownNotes": 0,
                                          "shown": 200}, notification
    document, _ = json_run(["again.cfg"], directory)
    assert document["files"][0]["counts"]["notShown"] == 100
    text, _ = run(["--format=gcc", "again.cfg"], directory)
    last = text.decode().splitlines()[-1]
    assert last.startswith("again.cfg: note: 100 more are not shown"), last

    # A finding of a whole line (memory ran out while it was read) stands at its first column.
    for form in ("sarif", "json"):
        stopped = memory_stopped(directory, f"--format={form}", "many.cfg")
        if stopped is None:
            skipped.append("the checker does not start under a limited address space")
            break
        document = json.loads(stopped)
        if form == "sarif":
            if jsonschema:
                jsonschema.validate(document, SARIF_SCHEMA)
            region = result(document, "RC103")["locations"][0]["physicalLocation"]["region"]
            assert region["startColumn"] == 1 and region["startLine"] >= 1, region
        else:
            if jsonschema:
                jsonschema.Draft202012Validator(JSON_SCHEMA).validate(document)
            memory = finding(document, "RC103")
            assert memory["column"] == 1 and memory["line"] >= 1, memory

if skipped:
    print("skipped in part: " + "; ".join(skipped))
    sys.exit(77)
print("the JSON holds to its schema and the SARIF to its parts, and both say what the files hold")
