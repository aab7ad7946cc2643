"""The package check's run of an installed Python module: `import rowsplit` finds the package
under PACKAGE_DIR, not another one, and it reads the bundled example as the listing shows it.

Usage: python3 check_python_package.py PACKAGE_DIR EXAMPLES_DIR
Exits 0 when all holds; otherwise says what does not, and exits 1.
"""
import pathlib
import sys
import warnings

package_dir, examples = (pathlib.Path(argument).resolve() for argument in sys.argv[1:3])
import rowsplit  # noqa: E402

found = pathlib.Path(rowsplit.__file__).resolve().parent
if found != package_dir / "rowsplit":
    sys.exit(f"import rowsplit found {found}, not the package in {package_dir}")
with warnings.catch_warnings(record=True) as caught:
    warnings.simplefilter("always")
    frame = rowsplit.read(examples / "sample.dat", examples / "sample.cfg")
shown = rowsplit.to_hex(frame, examples / "sample.cfg")
read = shown.reset_index().to_dict("split")["data"]
expected = [[1, "A001", 1234, "0A"], [2, "B002", -1234, "FF"], [3, "C003", 7, "01"]]
if read != expected or [str(w.message.record) for w in caught] != ["3"]:
    sys.exit(f"rowsplit.read gave {read} with the warnings {[str(w.message) for w in caught]}")
print(f"rowsplit {found}: examples/sample.dat read as listed")
