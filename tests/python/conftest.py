"""What the module's tests share: the built rowsplit, the bundled examples, and a way to run a
piece of Python in a fresh interpreter with the module (or its allocation seam) importable,
as this user or as an ordinary one, and a file that an ordinary user may not read."""

import os
import pathlib
import subprocess
import sys
import tempfile

import pytest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
EXAMPLES = SOURCE_DIR / "examples"


def _required(name):
    value = os.environ.get(name)
    if not value:
        pytest.exit(f"{name} is not set: run these tests through ctest", returncode=2)
    return value


@pytest.fixture(scope="session")
def rowsplit_program():
    return _required("ROWSPLIT_PROGRAM")


@pytest.fixture(scope="session")
def run_python():
    """Runs `code` in a new interpreter, with `package_path` (the module's, by default) on
    PYTHONPATH; returns the finished process. With `as_user`, root runs it as nobody, since
    root reads every file."""

    def run(code, *, package_path=None, timeout=60, as_user=False, **options):
        environment = dict(os.environ)
        environment["PYTHONPATH"] = package_path or _required("ROWSPLIT_PYTHON_PATH")
        prefix = []
        if as_user and os.geteuid() == 0:
            prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]
        return subprocess.run(prefix + [sys.executable, "-c", code], env=environment,
                              timeout=timeout, capture_output=True, **options)

    return run


@pytest.fixture
def unreadable_file():
    """An 8-byte file that no one but root may read, in a folder of its own that every user may
    enter (pytest's tmp_path is its owner's alone)."""
    folder = tempfile.mkdtemp()
    os.chmod(folder, 0o755)
    path = os.path.join(folder, "locked.dat")
    with open(path, "wb") as file:
        file.write(bytes(8))
    os.chmod(path, 0)
    yield path
    os.chmod(path, 0o600)
    os.unlink(path)
    os.rmdir(folder)


@pytest.fixture(scope="session")
def seam_path():
    return _required("ROWSPLIT_PYTHON_SEAM_PATH")
