"""What the module's tests share: the built rowsplit, the bundled examples, and a way to run a
piece of Python in a fresh interpreter with the module (or its allocation seam) importable."""

import os
import pathlib
import subprocess
import sys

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
    PYTHONPATH; returns the finished process."""

    def run(code, *, package_path=None, timeout=60, **options):
        environment = dict(os.environ)
        environment["PYTHONPATH"] = package_path or _required("ROWSPLIT_PYTHON_PATH")
        return subprocess.run([sys.executable, "-c", code], env=environment, timeout=timeout,
                              capture_output=True, **options)

    return run


@pytest.fixture(scope="session")
def seam_path():
    return _required("ROWSPLIT_PYTHON_SEAM_PATH")
