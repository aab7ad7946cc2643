"""Runs the Python module's tests with pytest, as ctest does; where numpy, pandas or pytest is
missing it says SKIPPED and exits with 77, which ctest counts as a skip.

Usage: run_pytest.py TEST_FILE... (with the environment that python/CMakeLists.txt sets)
"""

import importlib.util
import sys

missing = [name for name in ("numpy", "pandas", "pytest") if importlib.util.find_spec(name) is None]
if missing:
    print(f"SKIPPED: the Python module's tests need {', '.join(missing)} for {sys.executable} "
          "(Debian: python3-numpy, python3-pandas, python3-pytest)")
    sys.exit(77)

import pytest  # noqa: E402

sys.exit(pytest.main(["-q", "-p", "no:cacheprovider", *sys.argv[1:]]))
