"""The wheel of rowsplit's Python module, from the lists the CMake build reads: the core's
sources (ROWSPLIT_SHARED_SOURCES, CMakeLists.txt), the extension's and the package's files
(ROWSPLIT_PYTHON_MODULE_SOURCES and ROWSPLIT_PYTHON_PACKAGE_FILES, python/CMakeLists.txt) and
the version (project()), so that a file added to the build is in the wheel too.

    /usr/bin/python3 -m build --wheel --no-isolation

The intermediate files go to build-wheel/ (or to ROWSPLIT_WHEEL_BUILD_DIR), beside the CMake
build trees and never into them; ROWSPLIT_BUILD_JOBS compilers run at once (all the machine's
processors when it is 0 or unset).
"""
import os
import pathlib
import re

from pybind11.setup_helpers import ParallelCompile, Pybind11Extension
from setuptools import setup

TOP = pathlib.Path(__file__).resolve().parent


def cmake_list(cmake_file, name):
    """The items of `set(name item... [CACHE ...])` in `cmake_file`, with ${CMAKE_CURRENT_SOURCE_DIR}
    and ${PROJECT_SOURCE_DIR} made paths relative to the top of the source tree."""
    text = (TOP / cmake_file).read_text()
    found = re.search(r"^set\(" + name + r"\s(.*?)\)", text, re.MULTILINE | re.DOTALL)
    if found is None:
        raise SystemExit(f"{cmake_file} has no set({name} ...)")
    items = []
    for item in re.sub(r"#[^\n]*", "", found.group(1)).split():
        if item == "CACHE":
            break
        directory = pathlib.PurePosixPath(cmake_file).parent.as_posix()
        item = item.replace("${CMAKE_CURRENT_SOURCE_DIR}", directory)
        item = item.replace("${PROJECT_SOURCE_DIR}/", "")
        if "${" in item:
            raise SystemExit(f"{cmake_file}: {name} holds {item}, which this file cannot read")
        items.append(item.removeprefix("./"))
    if not items:
        raise SystemExit(f"{cmake_file}: {name} is empty")
    return items


def project_version():
    found = re.search(r"^project\(rowsplit VERSION ([0-9.]+)", (TOP / "CMakeLists.txt").read_text(),
                      re.MULTILINE)
    if found is None:
        raise SystemExit("CMakeLists.txt names no project version")
    return found.group(1)


build_dir = pathlib.Path(os.environ.get("ROWSPLIT_WHEEL_BUILD_DIR") or TOP / "build-wheel")
build_dir.mkdir(parents=True, exist_ok=True)
core_sources = cmake_list("CMakeLists.txt", "ROWSPLIT_SHARED_SOURCES")
module_sources = cmake_list("python/CMakeLists.txt", "ROWSPLIT_PYTHON_MODULE_SOURCES")
package_files = cmake_list("python/CMakeLists.txt", "ROWSPLIT_PYTHON_PACKAGE_FILES")
modules = [pathlib.PurePosixPath(path).stem for path in package_files]
if any(pathlib.PurePosixPath(path).parent.as_posix() != "python/rowsplit"
       for path in package_files):
    raise SystemExit("ROWSPLIT_PYTHON_PACKAGE_FILES holds a file outside python/rowsplit")

ParallelCompile("ROWSPLIT_BUILD_JOBS", default=0).install()

setup(
    name="rowsplit",
    version=project_version(),
    description="Records of fixed size as typed columns in pandas, read as rowsplit lists them",
    license="MIT",
    python_requires=">=3.9",
    install_requires=["numpy", "pandas"],
    package_dir={"rowsplit": "python/rowsplit"},
    py_modules=[],
    packages=["rowsplit"],
    # Only the files the CMake build packages, not whatever else stands in the folder.
    exclude_package_data={"rowsplit": ["*"]},
    ext_modules=[
        Pybind11Extension(
            "rowsplit._core",
            sorted(module_sources) + core_sources,
            include_dirs=["src"],
            define_macros=[("ROWSPLIT_PYTHON_MODULE", "_core"), ("_FILE_OFFSET_BITS", "64"),
                           ("NDEBUG", None)],
            cxx_std=20,
        )
    ],
    options={
        "build": {"build_base": str(build_dir / "build")},
        "egg_info": {"egg_base": str(build_dir)},
    },
    zip_safe=False,
)
