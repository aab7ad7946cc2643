"""Runs the Python module's tests with pytest, as ctest does; where numpy, pandas or pytest is
missing, or a module that --needs names, it says SKIPPED and exits with 77, which ctest counts
as a skip.

Usage: run_pytest.py [--needs=MODULE,...] TEST_FILE... (with the environment that
python/CMakeLists.txt sets)
"""

import importlib.util
import sys

# The Debian package of each module that a test may need.
PACKAGES = {"numpy": "python3-numpy", "pandas": "python3-pandas", "pytest": "python3-pytest",
            "dask": "python3-dask", "distributed": "python3-distributed",
            "sqlalchemy": "python3-sqlalchemy"}


def main():
    arguments = sys.argv[1:]
    needed = ["numpy", "pandas", "pytest"]
    if arguments and arguments[0].startswith("--needs="):
        needed += arguments.pop(0)[len("--needs="):].split(",")
    missing = [name for name in needed if importlib.util.find_spec(name) is None]
    if missing:
        print(f"SKIPPED: these tests need {', '.join(missing)} for {sys.executable} "
              f"(Debian: {', '.join(PACKAGES.get(name, name) for name in missing)})")
        return 77
    import pytest
    return pytest.main(["-q", "-p", "no:cacheprovider", *arguments])


# A worker process that multiprocessing spawns imports this file again, as __mp_main__: it
# must not run the tests once more.
if __name__ == "__main__":
    sys.exit(main())
