#!/usr/bin/env python3
"""rowsplit-check's formats for tools, from the built program: the JSON document parses and says
what the report says, the SARIF log holds to the SARIF 2.1.0 schema's parts in
sarif_subset.schema.json (a log of more findings than are shown, and one whose check memory
stopped partway, made under a limited address space), and Vim's default errorformat reads every --format=gcc line. Exits 77 (skipped)
when the validator or Vim is not there, or the checker cannot start with its memory limited."""
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile

checker, source_dir = sys.argv[1], sys.argv[2]
skipped = []


def run(*arguments, cwd, address_space=0):
    def limit():
        if address_space:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
    result = subprocess.run([checker, "--lang=en", *arguments], cwd=cwd, capture_output=True,
                            preexec_fn=limit)
    return result.stdout.decode(errors="replace"), result.returncode


def memory_stopped(cwd, *arguments):
    """The output of a check that memory stopped partway (RC103 on the line it was reading), at
    the smallest address-space limit that gives one; None when the checker starts at no limit
    below 32 MiB, as a sanitized build does not."""
    started = False
    for limit in range(1 << 20, 32 << 20, 32 << 10):
        text, status = run(*arguments, cwd=cwd, address_space=limit)
        if status == 2 and '"RC103"' in text and "while line" in text:
            return text
        # Below the limit at which the C library can start it, it writes nothing.
        started = started or text != ""
    assert not started, "memory never ran out while a line was read"
    return None


with tempfile.TemporaryDirectory() as directory:
    with open(os.path.join(directory, "a.cfg"), "wb") as f:
        f.write(b"186 SAMPLE 8 0 4\n1 CODE CHAR 0 4 0 /c\n2 QTY INT16 010 2 0\n"
                b"3 \x8c\xa9 INT8 6 1 0\n")
    with open(os.path.join(directory, "b.cfg"), "wb") as f:
        f.write(b"1 T 0x10 0 1\n1 A INT16 0 2 0\n")
    with open(os.path.join(directory, "again.cfg"), "w") as f:
        f.write("1 T 8 0 1\n1 A CHAR 0 4 0\n" + "1 B CHAR 0 4 0\n" * 300)
    with open(os.path.join(directory, "many.cfg"), "w") as f:
        f.write("1 T 8 0 2620\n")
        for n in range(1, 2621):
            f.write(f"{n} F{n} INT8 {n % 8} 1 0 /x\n")
    names = ["a.cfg", "b.cfg"]

    text, status = run("--format=json", *names, cwd=directory)
    document = json.loads(text)
    assert status == 1 and document["exitStatus"] == 1, (status, text)
    files = document["files"]
    assert [f["definition"] for f in files] == names
    assert files[0]["header"]["title"] == "SAMPLE" and files[0]["rowsplit"]["lists"]
    assert files[0]["fields"][2]["name"] == "\u898b", files[0]["fields"][2]
    codes = [(x["code"], x["line"], x["column"], x["endColumn"]) for x in files[0]["findings"]]
    assert ("RC601", 2, 19, 21) in codes and ("RC301", 3, 13, 16) in codes, codes
    assert files[1]["findings"][0]["severity"] == "note", files[1]

    text, status = run("--format=sarif", *names, cwd=directory)
    log = json.loads(text)
    try:
        import jsonschema
    except ImportError:
        skipped.append("python3-jsonschema is not installed")
    else:
        with open(os.path.join(source_dir, "tests/check/sarif_subset.schema.json")) as f:
            schema = json.load(f)
        jsonschema.validate(log, schema)
    results = log["runs"][0]["results"]
    assert len(results) == len(files[0]["findings"]) + len(files[1]["findings"]), results

    # Past the 200 findings kept, the log's invocation says how many it left out.
    text, status = run("--format=sarif", "again.cfg", cwd=directory)
    log = json.loads(text)
    if "jsonschema" in sys.modules:
        jsonschema.validate(log, schema)
    assert len(log["runs"][0]["results"]) == 200, len(log["runs"][0]["results"])
    (invocation,) = log["runs"][0]["invocations"]
    (notification,) = invocation["toolExecutionNotifications"]
    assert notification["properties"] == {"notShown": 100, "notShownErrors": 0,
                                          "notShownWarnings": 100, "notShownNotes": 0,
                                          "shown": 200}, notification
    text, status = run("--format=gcc", "again.cfg", cwd=directory)
    last = text.splitlines()[-1]
    assert last.startswith("again.cfg: note: 100 more are not shown"), last

    # A finding of a whole line (memory ran out while it was read) stands at its first column.
    stopped = memory_stopped(directory, "--format=sarif", "many.cfg")
    if stopped is None:
        skipped.append("the checker does not start under a limited address space")
    else:
        log = json.loads(stopped)
        if "jsonschema" in sys.modules:
            jsonschema.validate(log, schema)
        memory = [r for r in log["runs"][0]["results"] if r["ruleId"] == "RC103"]
        assert len(memory) == 1, memory
        region = memory[0]["locations"][0]["physicalLocation"]["region"]
        assert region["startColumn"] == 1 and region["startLine"] >= 1, region

    text, status = run("--format=gcc", *names, cwd=directory)
    lines = text.splitlines()
    assert status == 1 and lines, text
    vim = shutil.which("vim")
    if vim is None:
        skipped.append("vim is not installed")
    else:
        with open(os.path.join(directory, "gcc.txt"), "w") as f:
            f.write(text)
        listed = subprocess.run(
            [vim, "-u", "NONE", "-i", "NONE", "-N", "-es", "-c", "cgetfile gcc.txt",
             "-c", "redir! > list.txt", "-c", "silent clist", "-c", "redir END", "-c", "qa!"],
            cwd=directory, capture_output=True, timeout=60)
        with open(os.path.join(directory, "list.txt")) as f:
            entries = [l for l in f.read().splitlines() if l.strip()]
        assert len(entries) == len(lines), (entries, lines)
        for entry, line in zip(entries, lines):
            name, number, column, rest = line.split(":", 3)
            severity = rest.split(":", 1)[0].strip()
            # ":clist" shows " 1 a.cfg:2 col 19: warning: message": the file, line and column
            # are read as such, and the rest is the message.
            expected = f" {name}:{number} col {column}"
            assert expected in entry and severity in entry, (expected, entry)

if skipped:
    print("skipped in part: " + "; ".join(skipped))
    sys.exit(77)
print("the JSON parses, the SARIF holds to the schema, Vim reads the gcc lines")
