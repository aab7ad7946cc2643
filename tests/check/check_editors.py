#!/usr/bin/env python3
"""Real editors take rowsplit-check's gcc lines for a Shift-JIS definition with kanji and tabs
before the tokens at fault, with the settings the README, the manual and the man page give,
and put the cursor on the first character of each token: `vim -es` reading the lines with
:cgetfile, or `emacs --batch` running the checker with M-x compile and going through next-error.
Also checks that the three documents give those settings word for word.

    check_editors.py CHECKER SOURCE_DIR vim|emacs

Exits 77 (skipped) when the editor is not installed."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

checker, source_dir, editor = sys.argv[1], sys.argv[2], sys.argv[3]

# The settings the documents give, as they give them.
SETTINGS = {
    "vim": [
        "set encoding=utf-8 fileencodings=cp932 tabstop=8",
        "set errorformat=%f:%l:%v:\\ %t%*[a-z]:\\ %m,%f:\\ %t%*[a-z]:\\ %m",
    ],
    "emacs": [
        "(add-to-list 'file-coding-system-alist '(\"\\\\.cfg\\\\'\" . cp932))",
        "(setq-default tab-width 8)",
    ],
}

# Kanji and tabs before each token at fault; 表 has a backslash as its second byte.
DEFINITION = (b"1 T 8 0 4\n"
              b"1 \x8c\xa9\x8f\x6f\tCHAR 0 4 0 /c\n"
              b"2 \x8a\xbf\x8e\x9a\tINT8\t010 1 0\n"
              b"3\t\x95\x5c\tInt8 4 1 0\n"
              b"4 \xb6\xc5\x81\x98\tINT8 5 1 0 /X300\n")


def documents_give_settings():
    def unescaped_roff(text):
        return text.replace("\\e", "\\").replace("\\-", "-").replace("\\(aq", "'")
    documents = {
        "README.md": lambda text: text,
        "doc/rowsplit.doc.txt": lambda text: text,
        "doc/rowsplit-check.1": unescaped_roff,
    }
    for path, read in documents.items():
        with open(os.path.join(source_dir, path), encoding="utf-8") as f:
            lines = [line.strip() for line in read(f.read()).splitlines()]
        for setting in SETTINGS[editor]:
            assert setting in lines, f"{path} does not give {setting!r}"


def expected_places(directory):
    """Each place the gcc lines give, in order: its line and the first character of the token
    there, found from the byte columns."""
    result = subprocess.run([checker, "--format=json", "--column-unit=byte", "k.cfg"],
                            cwd=directory, capture_output=True, check=False)
    document = json.loads(result.stdout)
    lines = DEFINITION.split(b"\n")
    places = []
    for finding in document["files"][0]["findings"]:
        if finding["line"] is None:
            continue
        line = lines[finding["line"] - 1]
        at = finding["column"] - 1
        width = 2 if 0x81 <= line[at] <= 0x9F or 0xE0 <= line[at] <= 0xFC else 1
        place = (finding["line"], line[at:at + width].decode("cp932"))
        if not places or places[-1] != place:
            places.append(place)
    return places


def landed_with_vim(directory):
    with open(os.path.join(directory, "gcc.txt"), "wb") as f:
        f.write(subprocess.run([checker, "--format=gcc", "k.cfg"], cwd=directory,
                               capture_output=True).stdout)
    with open(os.path.join(directory, "settings.vim"), "w") as f:
        f.write("\n".join(SETTINGS["vim"]) + "\n")
    visit = ("for i in range(1, len(getqflist())) | exe 'silent cc ' . i | "
             "call add(g:out, line('.') . ' ' . matchstr(getline('.'), '\\%' . col('.') . 'c.')) "
             "| endfor")
    subprocess.run(["vim", "-u", "NONE", "-i", "NONE", "-N", "-es", "-c", "source settings.vim",
                    "-c", "cgetfile gcc.txt", "-c", "let g:out = []", "-c", visit,
                    "-c", "call writefile(g:out, 'landed.txt')", "-c", "qa!"],
                   cwd=directory, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return os.path.join(directory, "landed.txt")


def landed_with_emacs(directory):
    with open(os.path.join(directory, "settings.el"), "w") as f:
        f.write("\n".join(SETTINGS["emacs"]) + "\n")
    with open(os.path.join(directory, "landed.el"), "w") as f:
        f.write("""
(let ((out nil) (compilation (compile (getenv "CHECK_COMMAND"))))
  (while (get-buffer-process compilation) (accept-process-output nil 0.1))
  (setq next-error-last-buffer compilation)
  (while (condition-case nil (progn (next-error (if out 1 nil) (null out)) t) (user-error nil))
    (with-current-buffer (window-buffer (selected-window))
      (push (format "%d %c" (line-number-at-pos) (char-after)) out)))
  (with-temp-file "landed.txt"
    (set-buffer-file-coding-system 'utf-8-unix)
    (insert (mapconcat #'identity (nreverse out) "\\n") "\\n")))
""")
    environment = dict(os.environ, CHECK_COMMAND=f"{checker} --format=gcc k.cfg")
    subprocess.run(["emacs", "--batch", "-Q", "-l", "settings.el", "-l", "landed.el"],
                   cwd=directory, env=environment, stdin=subprocess.DEVNULL,
                   capture_output=True, timeout=120)
    return os.path.join(directory, "landed.txt")


documents_give_settings()
if shutil.which(editor) is None:
    print(f"skipped: {editor} is not installed")
    sys.exit(77)
with tempfile.TemporaryDirectory() as directory:
    with open(os.path.join(directory, "k.cfg"), "wb") as f:
        f.write(DEFINITION)
    expected = expected_places(directory)
    assert len(expected) >= 4, expected
    landed_file = (landed_with_vim if editor == "vim" else landed_with_emacs)(directory)
    with open(landed_file, encoding="utf-8") as f:
        landed = []
        for entry in f.read().splitlines():
            number, character = entry.split(" ", 1)
            place = (int(number), character)
            if not landed or landed[-1] != place:
                landed.append(place)
    assert landed == expected, f"{editor} landed on {landed}, the tokens begin {expected}"
print(f"{editor} lands on the first character of each token at fault")
