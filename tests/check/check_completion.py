#!/usr/bin/env python3
"""The bash completion of rowsplit-check, sourced into `bash --norc` and asked what it offers
for the words of a command line, as bash asks it (COMP_WORDS, COMP_CWORD, then COMPREPLY).
It is held to the program too: every option that `--help` lists is offered, and each option's
values are those that the program takes among the words its help and its refusal give.

    check_completion.py CHECKER SOURCE_DIR

Exits 77 (skipped) when bash is not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

checker, source_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
script = os.path.join(source_dir, "packaging", "completion", "rowsplit-check")
definition = os.path.join(source_dir, "examples", "bits.cfg")  # checks with exit status 0
bash = shutil.which("bash")
if bash is None:
    print("bash is not installed, so the completion is not tried")
    sys.exit(77)

# Sources the script, finds the function that `complete` registered for rowsplit-check, and
# calls it as bash does, with the command, the current word and the word before it.
ASK = r'''
source "$1" || exit 3
registered=$(complete -p rowsplit-check) || exit 4
[[ $registered =~ -F\ ([^ ]+) ]] || exit 5
COMP_CWORD=$2
shift 2
COMP_WORDS=("$@")
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
"${BASH_REMATCH[1]}" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" \
  "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
'''

failures = []


def offered(words, cwd, program=checker):
    """What the completion offers for the last of `words` (after the program's name)."""
    words = [program] + words
    result = subprocess.run([bash, "--norc", "--noprofile", "-c", ASK, "bash", script,
                             str(len(words) - 1)] + words,
                            cwd=cwd, capture_output=True, text=True, timeout=60,
                            env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C"})
    if result.returncode != 0 or result.stderr:
        failures.append(f"{words}: exit {result.returncode}: {result.stderr}")
        return []
    return sorted(line for line in result.stdout.split("\n") if line)


def run_checker(*arguments, cwd):
    return subprocess.run([checker, "--lang=en"] + list(arguments), cwd=cwd, capture_output=True,
                          encoding="utf-8", errors="replace", timeout=60, env={"LC_ALL": "C"})


def expect(what, got, wanted):
    if got != sorted(wanted):
        failures.append(f"{what}: offered {got}, not {sorted(wanted)}")


def help_entries(cwd):
    """Each option of --help with the text of its entry: {"--format": "--format=FORMAT gcc ..."}."""
    entries = {}
    current = None
    for line in run_checker("--help", cwd=cwd).stdout.split("\n"):
        stripped = line.strip()
        if line.startswith("  -"):
            head = re.split(r"\s{2,}", stripped)[0]
            names = re.findall(r"(?<![\w-])(--?[A-Za-z0-9][\w-]*|--(?![\w-]))", head)
            current = names
            for name in names:
                entries[name] = stripped
        elif current and line.startswith("    ") and stripped:
            for name in current:
                entries[name] += " " + stripped
        else:
            current = None
    return entries


def takes_value(entry, name):
    return re.match(re.escape(name) + r"(=| [A-Z])", entry) is not None


def accepted(name, word, cwd):
    return run_checker(f"{name}={word}", definition, cwd=cwd).returncode == 0


with tempfile.TemporaryDirectory() as scratch:
    empty = os.path.join(scratch, "empty")
    os.mkdir(empty)
    files = os.path.join(scratch, "files")
    os.makedirs(os.path.join(files, "defs"))
    for name in ["a.cfg", "a.dat", "b.dat", "-x.cfg", "with space.cfg"]:
        open(os.path.join(files, "defs", name), "w").close()

    # A program whose --list-codes lists two codes, in place of the real one.
    lister = os.path.join(scratch, "lister")
    with open(lister, "w") as out:
        out.write("#!/bin/sh\n[ \"$1\" = --list-codes ] || exit 2\n"
                  "printf 'RC101  error    The file cannot be opened.\\n"
                  "RC302: note     A hexadecimal number (RC301 is octal).\\n'\n")
    os.chmod(lister, 0o755)

    # (words after the program, the directory, what is offered, the program)
    cases = [
        (["--fo"], empty, ["--format="], checker),
        (["--str"], empty, ["--strict"], checker),
        (["-q", "--col"], empty, ["--column-unit="], checker),
        (["defs/a.cfg", "--qu"], files, ["--quiet"], checker),
        (["--format", "=", "s"], empty, ["sarif"], checker),
        (["--format", "j"], empty, ["json"], checker),
        (["--column-unit=b"], empty, ["--column-unit=byte"], checker),
        (["--lang", "=", ""], empty, ["ja", "en"], checker),
        (["--encoding", "cp"], empty, ["cp932"], checker),
        (["--data", "=", "defs/a"], files, ["defs/a.cfg", "defs/a.dat"], checker),
        (["--data", "defs/b"], files, ["defs/b.dat"], checker),
        (["--data=defs/b"], files, ["--data=defs/b.dat"], checker),
        (["defs/w"], files, ["defs/with space.cfg"], checker),
        (["--strict", "defs/"], files,
         ["defs/a.cfg", "defs/a.dat", "defs/b.dat", "defs/-x.cfg", "defs/with space.cfg"],
         checker),
        # After "--" a word that begins with "-" is a file; before it, an option.
        (["--", "-"], os.path.join(files, "defs"), ["-x.cfg"], checker),
        (["-x"], os.path.join(files, "defs"), [], checker),
        (["--data", "--", "-"], os.path.join(files, "defs"), sorted(
            o for o in offered(["-"], empty) if o.startswith("-")), checker),
        # The codes are the program's.
        (["--explain", "RC3"], empty, ["RC302"], lister),
        (["--ignore", "=", ""], empty, ["RC101", "RC302"], lister),
        (["--ignore=RC101,RC"], empty, ["--ignore=RC101,RC101", "--ignore=RC101,RC302"], lister),
        (["--ignore", "=", "RC302,RC1"], empty, ["RC302,RC101"], lister),
    ]
    for words, cwd, wanted, program in cases:
        expect(" ".join(words), offered(words, cwd, program), wanted)

    # Held to the program: every option of --help is offered, and its values are the words of
    # its help (and of the refusal of a value that is none) that the program takes.
    entries = help_entries(empty)
    if "--format" not in entries or "--help" not in entries:
        failures.append(f"--help lists no options that this test can read: {entries}")
    options = [o.rstrip("=") for o in offered(["-"], empty)]
    codes = [code for code in re.findall(r"^(RC[0-9]+)", run_checker(
        "--list-codes", cwd=empty).stdout, re.M)] if run_checker(
        "--list-codes", cwd=empty).returncode == 0 else []
    for name, entry in sorted(entries.items()):
        if name not in options:
            failures.append(f"{name} is in --help but not offered by the completion")
        if not takes_value(entry, name):
            continue
        got = offered([name, "=", ""], empty)
        if name == "--data":
            continue  # a file, as the cases above show
        if name in ("--ignore", "--explain"):
            expect(f"{name}'s codes", got, codes)
            continue
        refusal = run_checker(f"{name}=no-such-value", definition, cwd=empty).stderr
        words = set(re.findall(r"[A-Za-z0-9][\w.-]*", entry + " " + refusal))
        values = sorted(w for w in words if w != name.lstrip("-") and accepted(name, w, empty))
        if not values:
            failures.append(f"{name} takes a value, but its help names none that the program "
                            "takes: teach this test what it takes")
        expect(f"{name}'s values", got, values)

for failure in failures:
    print(failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
