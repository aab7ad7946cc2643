#!/usr/bin/env python3
"""rowsplit-check's SARIF through Microsoft's validator (`sarif validate` of the npm package
@microsoft/sarif-multitool), with its default rules and with GitHub's (--rule-kind Gh): the logs
of the runs of format_cases.py (a finding of every code between them, names with blanks,
Japanese and absolute paths, standard input, many files) and of a check that memory stopped
partway, each with no error, warning or note of either rule set.

The validator is the program ROWSPLIT_SARIF_MULTITOOL names, or sarif-multitool on the PATH;
without one the test is skipped (77), unless ROWSPLIT_REQUIRE_SARIF_VALIDATOR is set, as CI
sets it, where it fails. Install it with
    npm install --no-save --prefix build-tools/sarif-multitool @microsoft/sarif-multitool@5.7.0
and name build-tools/sarif-multitool/node_modules/@microsoft/sarif-multitool-linux/Sarif.Multitool.
"""
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile

checker = sys.argv[1]
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import format_cases  # noqa: E402

validator = os.environ.get("ROWSPLIT_SARIF_MULTITOOL") or shutil.which("sarif-multitool")
if not validator or not os.access(validator, os.X_OK):
    message = ("no SARIF validator: set ROWSPLIT_SARIF_MULTITOOL to the Sarif.Multitool program "
               "of npm's @microsoft/sarif-multitool (see this test's comment), as .ci/run does")
    if os.environ.get("ROWSPLIT_REQUIRE_SARIF_VALIDATOR"):
        print(message)
        sys.exit(1)
    print("skipped: " + message)
    sys.exit(77)


def sarif(arguments, cwd, stdin=None, address_space=0):
    def limit():
        if address_space:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
    result = subprocess.run([checker, "--format=sarif", *arguments], cwd=cwd,
                            capture_output=True, input=stdin or b"", preexec_fn=limit)
    return result.stdout, result.returncode


def problems(log_path, rule_kind):
    """What the validator finds in the log at `log_path`, one line each."""
    out = log_path + "." + (rule_kind or "default") + ".out.sarif"
    command = [validator, "validate", log_path, "--output", out, "--log", "ForceOverwrite"]
    if rule_kind:
        command += ["--rule-kind", rule_kind]
    ran = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if ran.returncode != 0 or not os.path.exists(out):
        return [f"the validator failed ({ran.returncode}): {ran.stdout}{ran.stderr}"]
    with open(out) as f:
        found = json.load(f)
    lines = []
    for run in found["runs"]:
        for notification in run.get("invocations", [{}])[0].get("toolExecutionNotifications", []):
            if notification.get("level", "warning") == "error":
                lines.append("validator: " + notification["message"].get("text", ""))
        for result in run.get("results", []):
            message = result["message"]
            lines.append(f"{result['ruleId']} {result.get('level', 'warning')}: "
                         f"{message.get('id', '')} {message.get('arguments', message.get('text'))}")
    return lines


with tempfile.TemporaryDirectory() as directory:
    runs = format_cases.make_cases(directory)
    logs = []
    for arguments, stdin in runs:
        text, _ = sarif(arguments, directory, stdin)
        logs.append((arguments, text))
    # Memory that ran out while a line was read (RC103), at the smallest limit that gives it.
    for limit in range(1 << 20, 32 << 20, 32 << 10):
        text, status = sarif(["many.cfg"], directory, address_space=limit)
        if status == 2 and b'"RC103"' in text:
            logs.append((["many.cfg", f"(address space {limit})"], text))
            break
    codes = set()
    failures = []
    for index, (arguments, text) in enumerate(logs):
        path = os.path.join(directory, f"log{index}.sarif")
        with open(path, "wb") as f:
            f.write(text)
        codes.update(r["ruleId"] for r in json.loads(text)["runs"][0]["results"])
        for rule_kind in (None, "Gh"):
            for line in problems(path, rule_kind):
                failures.append(f"{arguments} ({rule_kind or 'default rules'}): {line}")
    every = {rule["id"] for rule in json.loads(logs[0][1])["runs"][0]["tool"]["driver"]["rules"]}
    missing = every - codes
    if missing - {"RC103"}:
        failures.append(f"no run gives {sorted(missing)}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
if missing:
    print(f"skipped in part: no log of {sorted(missing)} (the checker does not start under a "
          "limited address space); every other code passes both rule sets")
    sys.exit(77)
print(f"{len(logs)} logs, {len(codes)} codes: no error, warning or note under the default rules "
      "or GitHub's")
