# Builds the packages of a build tree in a scratch directory and checks each one as a user would
# meet it: its exact file list (with modes and owners where the archive keeps them), a control
# file that names the package, its version, section and priority (Debian), and the sources of a
# static runtime in Built-Using, every document the build's own and naming the project's
# version, the third-party notices naming the runtime libraries linked in, every program linked as the build says on Linux (static-pie or static in a release
# build; on Windows free of MinGW's DLLs, and with a version resource that names the product,
# its version and its copyright), and every program, run from the unpacked package on the
# bundled examples (through the build's emulator when it is cross-built), writing exactly the
# expected output; the zip's README.txt has each of its commands run by cmd, under Wine, as it
# is written. lintian --pedantic finds no error and no warning in a Debian package. Where
# the Python module is built, its Debian package is checked the same way, and imported from it,
# and its wheel is made, installed into a venv and imported there. Packing
# must leave the build tree's install_manifest.txt as it was. What cannot be checked for lack
# of a tool that is not needed to make the packages (Wine, lintian, python3-pefile) is reported
# as SKIPPED at the end, everything else being checked.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCONTENTS=.../contents-CONFIG.cmake
#         [-DCONFIG=Release] -P check_packages.cmake
#
# CONTENTS is written by packaging/CMakeLists.txt: what each package holds, and how the build
# runs and reads its programs (a cross-built Windows program runs under Wine through
# cmake/wine-run.sh, as the build's tests do).
cmake_minimum_required(VERSION 3.20)
foreach(variable BUILD_DIR SOURCE_DIR WORK_DIR CONTENTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_packages.cmake needs -D${variable}=...")
  endif()
endforeach()
include("${CONTENTS}")

# The tools each kind of package is read with.
set(tools_tgz tar)
set(tools_deb dpkg-deb gzip)
set(tools_pydeb dpkg-deb gzip)
set(tools_zip unzip)
foreach(package IN LISTS ROWSPLIT_PACKAGES)
  foreach(tool IN LISTS tools_${package})
    find_program(tool_${tool} ${tool})
    if(NOT tool_${tool})
      message(STATUS "SKIPPED: ${tool} is not installed, so the packages are not checked")
      return()
    endif()
  endforeach()
endforeach()
if(NOT ROWSPLIT_WINDOWS)
  find_program(tool_readelf readelf)
  if(NOT tool_readelf)
    message(STATUS "SKIPPED: readelf is not installed, so the packages are not checked")
    return()
  endif()
endif()
# The checks that one tool more makes are left out without it, each saying so at the end.
set_property(GLOBAL PROPERTY skipped "")
function(skip)
  string(CONCAT text ${ARGN})
  set_property(GLOBAL APPEND PROPERTY skipped "${text}")
endfunction()
if(ROWSPLIT_PYTHON_EXECUTABLE)
  # The wheel is made with Debian's python3-build, python3-setuptools and python3-pybind11,
  # installed into a venv (python3-venv) and imported there.
  execute_process(COMMAND "${ROWSPLIT_PYTHON_EXECUTABLE}" -c
      "import build, setuptools, pybind11.setup_helpers, venv, ensurepip"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(wheel TRUE)
  if(NOT status EQUAL 0)
    set(wheel FALSE)
    skip("python3-build, python3-setuptools, python3-pybind11 or python3-venv is not installed "
      "for ${ROWSPLIT_PYTHON_EXECUTABLE}, so the wheel was not made (everything else was "
      "checked)")
  endif()
endif()
if("deb" IN_LIST ROWSPLIT_PACKAGES)
  find_program(tool_lintian lintian)
  if(NOT tool_lintian)
    skip("lintian (Debian: lintian) is not installed, so the Debian package was not linted "
      "(everything else was checked)")
  endif()
  find_program(tool_dpkg_query dpkg-query)
endif()
if(ROWSPLIT_WINDOWS)
  # Debian's python3-pefile is a module of Debian's own Python.
  find_program(tool_python3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
  set(status 1)
  if(tool_python3)
    execute_process(COMMAND "${tool_python3}" -c "import pefile" RESULT_VARIABLE status
      OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT status EQUAL 0)
    set(tool_python3 "")
    skip("python3-pefile is not installed, so the programs' version resources were not read "
      "(everything else was checked)")
  endif()
endif()

# Every check that fails adds a line, which names the package being checked; all of them are
# reported at the end.
set_property(GLOBAL PROPERTY failures "")
set_property(GLOBAL PROPERTY checking "packing")
function(fail text)
  get_property(checking GLOBAL PROPERTY checking)
  set_property(GLOBAL APPEND PROPERTY failures "${checking}: ${text}")
endfunction()

# Runs a command; `status`, `output` and `errors` in the caller.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  set(status "${result}" PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
  set(errors "${err}" PARENT_SCOPE)
endfunction()

# ---- Build the packages ---------------------------------------------------------------------
set(package_dir "${WORK_DIR}/packages")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${package_dir}")
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(manifest_hash "none")
if(EXISTS "${manifest}")
  file(SHA256 "${manifest}" manifest_hash)
endif()
set(cpack_command "${CMAKE_CPACK_COMMAND}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${package_dir}")
if(CONFIG)
  list(APPEND cpack_command -C "${CONFIG}")
endif()
execute_process(COMMAND ${cpack_command} WORKING_DIRECTORY "${BUILD_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${output}")
endif()
set(manifest_hash_after "none")
if(EXISTS "${manifest}")
  file(SHA256 "${manifest}" manifest_hash_after)
endif()
if(NOT manifest_hash STREQUAL manifest_hash_after)
  fail("it changed ${manifest}, with which a user uninstalls")
endif()

# The man pages and the manual name the version that the packages carry, on their first line.
set_property(GLOBAL PROPERTY checking "documents")
string(REPLACE "." "\\." version_pattern "${ROWSPLIT_VERSION}")
foreach(original IN LISTS ROWSPLIT_ORIGINALS)
  if(original MATCHES "\\.(1|doc)$")
    file(STRINGS "${original}" first_line LIMIT_COUNT 1)
    if(NOT first_line MATCHES "Rowsplit ${version_pattern}([^.0-9]|$)")
      fail("the first line of ${original} names no Rowsplit ${ROWSPLIT_VERSION}")
    endif()
  endif()
endforeach()

# The packages' examples are every file of examples/, no more and no fewer.
file(GLOB source_examples RELATIVE "${SOURCE_DIR}/examples" "${SOURCE_DIR}/examples/*")
set(packaged_examples ${ROWSPLIT_EXAMPLES})
list(SORT source_examples)
list(SORT packaged_examples)
if(NOT packaged_examples STREQUAL source_examples)
  set_property(GLOBAL PROPERTY checking "examples")
  string(JOIN " " packaged_text ${packaged_examples})
  string(JOIN " " source_text ${source_examples})
  fail("the packages hold ${packaged_text}, not the files of examples/: ${source_text}")
endif()

# ---- Read a package -------------------------------------------------------------------------
# The entries of package `kind`: `files` and `directories` (without their trailing "/"), and for
# each file its mode and owner as "path mode owner" in `modes`, where the archive keeps them.
function(list_package kind archive)
  if(kind STREQUAL "zip")
    run(unzip -Z1 "${archive}")
  elseif(kind MATCHES "deb$")
    run(dpkg-deb -c "${archive}")
  else()
    run(tar -tvzf "${archive}")
  endif()
  if(NOT status EQUAL 0)
    fail("cannot be listed: ${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  set(found_files "")
  set(found_directories "")
  set(found_modes "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    set(mode "")
    if(kind STREQUAL "zip")
      set(path "${line}")
    elseif(line MATCHES "^([-dlrwxsStT]+) +([^ ]+) +[0-9]+ +[-0-9]+ +[:0-9]+ +(.*)$")
      set(mode "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      set(path "${CMAKE_MATCH_3}")
    else()
      fail("cannot read the entry '${line}'")
      continue()
    endif()
    string(REGEX REPLACE "^\\./" "" path "${path}")
    if(path MATCHES "^(.*)/$")
      list(APPEND found_directories "${CMAKE_MATCH_1}")
      if(mode AND NOT mode STREQUAL "drwxr-xr-x root/root")
        fail("the directory ${path} is ${mode}, not drwxr-xr-x root/root")
      endif()
    elseif(NOT path STREQUAL "")
      list(APPEND found_files "${path}")
      list(APPEND found_modes "${path} ${mode}")
    endif()
  endforeach()
  set(files "${found_files}" PARENT_SCOPE)
  set(directories "${found_directories}" PARENT_SCOPE)
  set(modes "${found_modes}" PARENT_SCOPE)
endfunction()

function(unpack kind archive root)
  file(MAKE_DIRECTORY "${root}")
  if(kind STREQUAL "zip")
    run(unzip -q "${archive}" -d "${root}")
  elseif(kind MATCHES "deb$")
    run(dpkg-deb -x "${archive}" "${root}")
  else()
    run(tar -xzf "${archive}" -C "${root}")
  endif()
  if(NOT status EQUAL 0)
    fail("cannot be unpacked: ${errors}")
  endif()
endfunction()

# ---- Check what a package holds -------------------------------------------------------------
# The files exactly, and no directory but their parents.
function(check_entries kind archive)
  list_package(${kind} "${archive}")
  set(expected ${ROWSPLIT_PACKAGE_PATHS_${kind}})
  set(extra ${files})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${files})
  foreach(file IN LISTS extra)
    fail("holds ${file}, which it should not")
  endforeach()
  foreach(file IN LISTS missing)
    fail("lacks ${file}")
  endforeach()
  list(LENGTH files count)
  list(REMOVE_DUPLICATES files)
  list(LENGTH files distinct)
  if(NOT count EQUAL distinct)
    fail("holds a file twice")
  endif()
  set(parents "")
  foreach(file IN LISTS expected)
    get_filename_component(parent "${file}" DIRECTORY)
    while(parent)
      list(APPEND parents "${parent}")
      get_filename_component(parent "${parent}" DIRECTORY)
    endwhile()
  endforeach()
  foreach(directory IN LISTS directories)
    if(NOT directory IN_LIST parents)
      fail("holds the directory ${directory}, which holds none of its files")
    endif()
  endforeach()
  # Programs can be run by anyone and written by root alone; every other file read by anyone.
  foreach(entry IN LISTS modes)
    if(NOT entry MATCHES "^(.*) (.+ .+)$")
      continue()  # no mode in this kind of archive
    endif()
    set(path "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
    set(wanted "-rw-r--r-- root/root")
    if(path IN_LIST ROWSPLIT_PACKAGE_PROGRAMS_${kind})
      set(wanted "-rwxr-xr-x root/root")
    endif()
    if(NOT mode STREQUAL wanted)
      fail("${path} is ${mode}, not ${wanted}")
    endif()
  endforeach()
endfunction()

# The documents are the build's own (a Debian package's copyright file, changelog and lintian
# overrides among them); a gzipped one is compared as it reads.
function(check_documents kind root)
  foreach(path original IN ZIP_LISTS ROWSPLIT_PACKAGE_PATHS_${kind}
      ROWSPLIT_PACKAGE_ORIGINALS_${kind})
    if(original STREQUAL "-" OR NOT EXISTS "${root}/${path}")
      continue()
    endif()
    set(packaged "${root}/${path}")
    if(path MATCHES "\\.gz$")
      set(packaged "${root}/${path}.read")
      execute_process(COMMAND gzip -dc "${root}/${path}" OUTPUT_FILE "${packaged}"
        RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        fail("${path} is not gzipped")
        continue()
      endif()
    endif()
    file(SHA256 "${packaged}" packaged_hash)
    file(SHA256 "${original}" original_hash)
    if(NOT packaged_hash STREQUAL original_hash)
      fail("${path} is not ${original}")
    endif()
  endforeach()
endfunction()

# The third-party notices, where the package holds them, name each library that the programs
# hold and its licence, and point to no Debian system's licence files, which a system the package
# is unpacked on may lack; on Windows every line ends with CR LF.
function(check_notices kind root)
  set(path "${ROWSPLIT_PACKAGE_NOTICES_${kind}}")
  if(path STREQUAL "" OR NOT EXISTS "${root}/${path}")
    return()  # a missing one is reported with the file list
  endif()
  file(READ "${root}/${path}" text)
  foreach(name IN LISTS ROWSPLIT_NOTICES_NAMES)
    string(FIND "${text}" "${name}" at)
    if(at EQUAL -1)
      fail("${path} does not name ${name}")
    endif()
  endforeach()
  foreach(debian_only "On Debian systems" "/usr/share/common-licenses")
    string(FIND "${text}" "${debian_only}" at)
    if(NOT at EQUAL -1)
      fail("${path} says '${debian_only}'")
    endif()
  endforeach()
  # (file(READ) reads CR LF as LF: the bytes are read as hexadecimal, one " XX" a byte.)
  file(READ "${root}/${path}" bytes HEX)
  string(REGEX REPLACE "(..)" " \\1" bytes "${bytes}")
  string(REPLACE " 0d 0a" "" without_crlf "${bytes}")
  if(ROWSPLIT_NOTICES_CRLF AND without_crlf MATCHES " 0[ad]")
    fail("${path} has a line that does not end with CR LF")
  elseif(NOT ROWSPLIT_NOTICES_CRLF AND bytes MATCHES " 0d")
    fail("${path} has a carriage return")
  endif()
endfunction()

# A Linux program is linked as the build says (ROWSPLIT_LINKING): static-pie, position-
# independent with no interpreter and no shared library to load; static, at a fixed address
# with neither; or dynamic, with an interpreter.
function(check_linking root program)
  run("${tool_readelf}" --wide --file-header --program-headers --dynamic "${root}/${program}")
  if(output MATCHES "INTERP" OR output MATCHES "\\(NEEDED\\)")
    set(linking dynamic)
  elseif(output MATCHES "Type: +DYN " AND output MATCHES "Flags: PIE")
    set(linking static-pie)
  elseif(output MATCHES "Type: +EXEC ")
    set(linking static)
  else()
    set(linking "of no known form")
  endif()
  if(NOT linking STREQUAL ROWSPLIT_LINKING)
    fail("${program} is ${linking}, not ${ROWSPLIT_LINKING}:\n${output}")
  endif()
endfunction()

# A Windows program is a 64-bit one that loads DLLs of Windows itself alone, none of MinGW's own
# (libstdc++, libgcc, libwinpthread), which a user's Windows does not have: the build's own
# check of its programs.
function(check_windows_linking root program)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DOBJDUMP=${ROWSPLIT_OBJDUMP}
      -DPROGRAM=${root}/${program} -P "${SOURCE_DIR}/tests/windows/system_dlls.cmake"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    fail("${program} does not load Windows' own DLLs alone:\n${output}")
  endif()
endfunction()

# A Windows program's version resource names the product, the project's version (in four
# numbers, as its fixed part holds them, and as text), its own file name and the copyright of
# LICENSE.
function(check_version_resource root program)
  if(NOT tool_python3)
    return()
  endif()
  run("${tool_python3}" "${SOURCE_DIR}/tests/windows/version_resource.py" "${root}/${program}")
  if(NOT status EQUAL 0)
    fail("${program}'s version resource cannot be read (${status}): ${errors}")
    return()
  endif()
  string(REPLACE "." ";" numbers "${ROWSPLIT_VERSION}.0.0.0")
  list(SUBLIST numbers 0 4 numbers)
  string(JOIN "." four_numbers ${numbers})
  get_filename_component(file_name "${program}" NAME)
  foreach(entry "FixedFileVersion=${four_numbers}" "FixedProductVersion=${four_numbers}"
      "ProductName=Rowsplit" "ProductVersion=${ROWSPLIT_VERSION}"
      "FileVersion=${ROWSPLIT_VERSION}" "OriginalFilename=${file_name}"
      "LegalCopyright=Copyright (C) ${ROWSPLIT_COPYRIGHT}")
    string(FIND "\n${output}" "\n${entry}\n" at)
    if(at EQUAL -1)
      fail("${program}'s version resource has no ${entry}:\n${output}")
    endif()
  endforeach()
endfunction()

# The program lists the packaged example exactly as the packaged expected output holds it, run
# in the directory where the package put examples/.
function(check_run kind root name program)
  set(examples_parent "${root}/${ROWSPLIT_PACKAGE_EXAMPLES_PARENT_${kind}}")
  set(launcher ${ROWSPLIT_LAUNCHER})
  set(listing "${WORK_DIR}/${name}.out")
  execute_process(COMMAND ${launcher} "${root}/${program}" ${ROWSPLIT_EXAMPLE_${name}}
    WORKING_DIRECTORY "${examples_parent}" RESULT_VARIABLE status OUTPUT_FILE "${listing}"
    ERROR_VARIABLE errors)
  file(READ "${listing}" listed HEX)
  file(READ "${examples_parent}/${ROWSPLIT_EXAMPLE_OUTPUT_${name}}" expected HEX)
  # Wine may talk on standard error; the program itself writes nothing there.
  if(ROWSPLIT_WINDOWS)
    set(errors "")
  endif()
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT listed STREQUAL expected)
    # The first byte in which the two differ.
    set(at 0)
    string(LENGTH "${listed}" length)
    while(at LESS length)
      string(SUBSTRING "${listed}" ${at} 2 listed_byte)
      string(SUBSTRING "${expected}" ${at} 2 expected_byte)
      if(NOT listed_byte STREQUAL expected_byte)
        break()
      endif()
      math(EXPR at "${at} + 2")
    endwhile()
    math(EXPR at "${at} / 2")
    string(JOIN " " arguments ${ROWSPLIT_EXAMPLE_${name}})
    string(CONCAT text "${program} ${arguments} (exit ${status}, errors '${errors}') wrote, "
      "from byte ${at} on not as ${ROWSPLIT_EXAMPLE_OUTPUT_${name}}:\n    ${listed}\n  not\n"
      "    ${expected}")
    fail("${text}")
  endif()
endfunction()

# Every command that the zip's README.txt gives (a line indented by four blanks) runs as
# written, by cmd in a copy of the unpacked folder, one after the other as a reader types them,
# and ends with status 0. Where one is `fc /b A B`, A and B must hold the same bytes, which the
# check compares itself: Wine's fc is a stub that tells no difference.
function(check_readme_commands root)
  set(copy "${WORK_DIR}/readme")
  file(REMOVE_RECURSE "${copy}")
  file(COPY "${root}/${ROWSPLIT_PACKAGE_EXAMPLES_PARENT_zip}/" DESTINATION "${copy}")
  file(READ "${copy}/README.txt" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REGEX MATCHALL "\n    [^ \n][^\n]*" commands "${text}")
  list(TRANSFORM commands REPLACE "^\n    " "")
  if(NOT commands)
    fail("README.txt gives no command")
    return()
  endif()
  set(batch "@echo off\r\n")
  set(compared_first "")
  set(compared_second "")
  set(number 0)
  foreach(command IN LISTS commands)
    math(EXPR number "${number} + 1")
    string(APPEND batch "${command}\r\nif errorlevel 1 exit /b ${number}\r\n")
    if(command MATCHES "^fc /b ([^ ]+) ([^ ]+)$")
      list(APPEND compared_first "${CMAKE_MATCH_1}")
      list(APPEND compared_second "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  file(WRITE "${copy}/readme-commands.bat" "${batch}")
  execute_process(COMMAND ${ROWSPLIT_LAUNCHER} cmd.exe /c readme-commands.bat
    WORKING_DIRECTORY "${copy}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    if(status GREATER 0 AND status LESS_EQUAL number)
      math(EXPR index "${status} - 1")
      list(GET commands ${index} command)
      fail("README.txt's command '${command}' fails under cmd")
    else()
      fail("README.txt's commands, run by cmd, end with ${status}")
    endif()
    return()
  endif()
  foreach(first second IN ZIP_LISTS compared_first compared_second)
    string(REPLACE "\\" "/" first "${first}")
    string(REPLACE "\\" "/" second "${second}")
    file(READ "${copy}/${first}" first_bytes HEX)
    file(READ "${copy}/${second}" second_bytes HEX)
    if(NOT first_bytes STREQUAL second_bytes)
      fail("README.txt's fc /b finds ${first} and ${second} different")
    endif()
  endforeach()
endfunction()

# Each FIELD=VALUE after the archive: the control file's FIELD holds VALUE.
function(check_control_fields archive)
  foreach(field_value ${ARGN})
    string(REPLACE "=" ";" field_value "${field_value}")
    list(GET field_value 0 field)
    list(GET field_value 1 value)
    run(dpkg-deb --field "${archive}" ${field})
    string(STRIP "${output}" output)
    if(NOT output STREQUAL value)
      fail("${field} is '${output}', not '${value}'")
    endif()
  endforeach()
endfunction()

# The control file names the package, its version, architecture, section and priority; a static
# program depends on no other package, one linked against shared libraries on theirs.
function(check_control archive)
  check_control_fields("${archive}" "Package=rowsplit" "Version=${ROWSPLIT_VERSION}"
    "Architecture=${ROWSPLIT_DEB_ARCHITECTURE}" "Section=utils" "Priority=optional")
  foreach(field Maintainer Description)
    run(dpkg-deb --field "${archive}" ${field})
    string(STRIP "${output}" output)
    if(output STREQUAL "")
      fail("no ${field}")
    endif()
  endforeach()
  run(dpkg-deb --field "${archive}" Depends)
  string(STRIP "${output}" output)
  if(NOT ROWSPLIT_LINKING STREQUAL "dynamic" AND NOT output STREQUAL "")
    fail("a static program depends on ${output}")
  elseif(ROWSPLIT_DEB_DEPENDS AND output STREQUAL "")
    fail("a program linked against shared libraries depends on no package")
  endif()
  check_built_using("${archive}")
endfunction()

# Static programs hold the C and C++ runtime: Built-Using names two source packages or more (the
# C library's and the compiler's), each at a version that an installed package of that source
# has now, as Debian asks of a static link; a package of programs linked against shared
# libraries has no such field.
function(check_built_using archive)
  run(dpkg-deb --field "${archive}" Built-Using)
  string(STRIP "${output}" built_using)
  if(NOT ROWSPLIT_DEB_STATIC_RUNTIME)
    if(NOT built_using STREQUAL "")
      fail("programs linked against shared libraries are built using ${built_using}")
    endif()
    return()
  elseif(NOT tool_dpkg_query)
    return()  # the packing had no dpkg-query to ask either, and said so
  endif()
  string(REPLACE ", " ";" sources "${built_using}")
  list(LENGTH sources count)
  if(count LESS 2)
    fail("Built-Using is '${built_using}', not the sources of the C library and the compiler")
    return()
  endif()
  run("${tool_dpkg_query}" --show "--showformat=\${source:Package} (= \${source:Version})\n")
  string(REPLACE "\n" ";" installed "${output}")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "^[a-z0-9][a-z0-9+.-]+ \\(= [^ )]+\\)$")
      fail("Built-Using names '${source}', not 'SOURCE (= VERSION)'")
    elseif(NOT source IN_LIST installed)
      fail("Built-Using names ${source}, which no installed package was built from")
    endif()
  endforeach()
endfunction()

# The Python module's package is for the Python it was built for and numpy's ABI, and depends
# on pandas; on the C and C++ libraries where dpkg-shlibdeps was there to name them. It
# suggests Dask, which rowsplit.dask alone needs.
function(check_python_control archive)
  check_control_fields("${archive}" "Package=${ROWSPLIT_PYTHON_PACKAGE}" "Source=rowsplit"
    "Version=${ROWSPLIT_VERSION}" "Architecture=${ROWSPLIT_DEB_ARCHITECTURE}" "Section=python"
    "Priority=optional")
  run(dpkg-deb --field "${archive}" Depends)
  string(STRIP "${output}" depends)
  string(FIND "${depends}" "${ROWSPLIT_PYTHON_DEPENDS}" at)
  if(NOT at EQUAL 0)
    fail("Depends is '${depends}', which does not begin with '${ROWSPLIT_PYTHON_DEPENDS}'")
  endif()
  run(dpkg-deb --field "${archive}" Suggests)
  string(STRIP "${output}" suggests)
  if(NOT suggests STREQUAL ROWSPLIT_PYTHON_SUGGESTS)
    fail("Suggests is '${suggests}', not '${ROWSPLIT_PYTHON_SUGGESTS}'")
  endif()
  if(ROWSPLIT_PYTHON_DEB_SHLIBDEPS AND NOT depends MATCHES ", libc6 \\(>= [^)]+\\)")
    fail("Depends is '${depends}', which names no C library")
  endif()
  run(dpkg-deb --field "${archive}" Description)
  if(NOT output MATCHES "^read [^\n]*pandas")
    fail("the description's synopsis is not the module's: ${output}")
  endif()
endfunction()

# `python` imports the module from `package_dir` (an unpacked package's dist-packages, as from
# /usr/lib/python3/dist-packages, or a venv's), and it reads the bundled example as rowsplit
# lists it.
function(check_python_import python package_dir)
  run("${python}" "${SOURCE_DIR}/packaging/check_python_package.py"
    "${package_dir}" "${SOURCE_DIR}/examples")
  if(NOT status EQUAL 0)
    fail("the module does not read as it should (${status}): ${output}${errors}")
  endif()
endfunction()

# The changelog's newest entry is the package's version, of the source of the same name.
function(check_changelog root package)
  set(changelog "${root}/usr/share/doc/${package}/changelog.gz")
  if(NOT EXISTS "${changelog}")
    return()  # reported with the file list
  endif()
  execute_process(COMMAND gzip -dc "${changelog}" OUTPUT_VARIABLE text RESULT_VARIABLE status)
  string(REPLACE "." "\\." version_pattern "${ROWSPLIT_VERSION}")
  if(NOT status EQUAL 0 OR NOT text MATCHES "^rowsplit \\(${version_pattern}\\) ")
    string(REGEX REPLACE "\n.*" "" first_line "${text}")
    fail("the changelog begins '${first_line}', not with version ${ROWSPLIT_VERSION}")
  endif()
endfunction()

# lintian --pedantic finds no error and no warning, and every override of the package is used;
# its other tags (information, pedantic, experimental, overridden) are shown.
function(check_lintian archive)
  if(NOT tool_lintian)
    return()
  endif()
  run("${tool_lintian}" --pedantic --display-info --display-experimental --show-overrides
    --no-tag-display-limit "${archive}")
  string(REPLACE "\n" ";" lines "${output}")
  set(tags "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[EW]: " OR line MATCHES "^[A-Z]: [^ ]+ unused-override ")
      fail("lintian: ${line}")
    elseif(line MATCHES "^[A-Z]: ")
      list(APPEND tags "${line}")
    endif()
  endforeach()
  # lintian's own failure, as distinct from the tags it finds (2 with an error tag).
  if(NOT status EQUAL 0 AND NOT status EQUAL 2)
    fail("lintian failed (${status}): ${errors}")
  endif()
  foreach(tag IN LISTS tags)
    message(STATUS "lintian: ${tag}")
  endforeach()
endfunction()

# A cross-built Windows program runs under cmake/wine-run.sh, which needs Wine: without it
# everything else is checked, and the check says that the runs were left out.
set(runs TRUE)
if(ROWSPLIT_LAUNCHER MATCHES "^[^;]*wine-run\\.sh(;|$)")
  execute_process(COMMAND ${ROWSPLIT_LAUNCHER} --available RESULT_VARIABLE status
    OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(runs FALSE)
  endif()
endif()

foreach(kind IN LISTS ROWSPLIT_PACKAGES)
  set(archive_name ${ROWSPLIT_PACKAGE_FILE_${kind}})
  set(archive "${package_dir}/${archive_name}")
  set_property(GLOBAL PROPERTY checking ${archive_name})
  if(NOT EXISTS "${archive}")
    file(GLOB made RELATIVE "${package_dir}" "${package_dir}/*.*")
    fail("cpack made no ${archive_name} (it made ${made})")
    continue()
  endif()
  check_entries(${kind} "${archive}")
  set(root "${WORK_DIR}/${kind}")
  unpack(${kind} "${archive}" "${root}")
  check_documents(${kind} "${root}")
  check_notices(${kind} "${root}")
  if(kind STREQUAL "deb")
    check_control("${archive}")
    check_changelog("${root}" rowsplit)
    check_lintian("${archive}")
  elseif(kind STREQUAL "pydeb")
    check_python_control("${archive}")
    check_changelog("${root}" ${ROWSPLIT_PYTHON_PACKAGE})
    check_lintian("${archive}")
    set(ENV{PYTHONPATH} "${root}/usr/lib/python3/dist-packages")
    set(ENV{PYTHONDONTWRITEBYTECODE} 1)
    check_python_import("${ROWSPLIT_PYTHON_EXECUTABLE}" "${root}/usr/lib/python3/dist-packages")
    unset(ENV{PYTHONPATH})
  endif()
  foreach(name path IN ZIP_LISTS ROWSPLIT_PROGRAMS ROWSPLIT_PACKAGE_PROGRAMS_${kind})
    if("${path}" STREQUAL "")
      continue()  # a package without the programs
    elseif(NOT EXISTS "${root}/${path}")
      continue()  # reported with the file list
    endif()
    if(ROWSPLIT_WINDOWS)
      check_windows_linking("${root}" ${path})
      check_version_resource("${root}" ${path})
    else()
      check_linking("${root}" ${path})
    endif()
    if(runs)
      check_run(${kind} "${root}" ${name} ${path})
    endif()
  endforeach()
  if(kind STREQUAL "zip" AND runs)
    check_readme_commands("${root}")
  endif()
  message(STATUS "checked ${archive_name}")
endforeach()

# ---- The wheel -----------------------------------------------------------------------------
# Built from the source tree as the manual says, with its intermediate files in the scratch
# directory, installed into a fresh venv that sees Debian's numpy and pandas, and imported
# there.
if(ROWSPLIT_PYTHON_EXECUTABLE AND wheel)
  set_property(GLOBAL PROPERTY checking "the wheel")
  set(wheel_dir "${WORK_DIR}/wheel")
  cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
  if(jobs GREATER 6)
    set(jobs 6)
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "ROWSPLIT_WHEEL_BUILD_DIR=${wheel_dir}/build"
      "ROWSPLIT_BUILD_JOBS=${jobs}" "${ROWSPLIT_PYTHON_EXECUTABLE}" -m build --wheel
      --no-isolation --outdir "${wheel_dir}/dist" "${SOURCE_DIR}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(GLOB wheels "${wheel_dir}/dist/rowsplit-${ROWSPLIT_VERSION}-*.whl")
  list(LENGTH wheels count)
  if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    fail("python3 -m build --wheel --no-isolation made ${wheels} (${status}):\n${output}")
  else()
    set(venv "${wheel_dir}/venv")
    run("${ROWSPLIT_PYTHON_EXECUTABLE}" -m venv --system-site-packages "${venv}")
    if(NOT status EQUAL 0)
      fail("python3 -m venv failed (${status}): ${errors}")
    else()
      run("${venv}/bin/python" -m pip install --no-index --no-cache-dir --quiet ${wheels})
      if(NOT status EQUAL 0)
        fail("pip cannot install ${wheels} into a venv (${status}): ${output}${errors}")
      else()
        execute_process(COMMAND "${venv}/bin/python" -c
            "import sysconfig; print(sysconfig.get_path('platlib'))"
          OUTPUT_VARIABLE site OUTPUT_STRIP_TRAILING_WHITESPACE)
        check_python_import("${venv}/bin/python" "${site}")
        message(STATUS "checked ${wheels}")
      endif()
    endif()
  endif()
endif()

get_property(failures GLOBAL PROPERTY failures)
if(failures)
  string(JOIN "\n" report ${failures})
  message(FATAL_ERROR "${report}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT runs)
  skip("no Wine (cmake/wine-run.sh found no loader), so the packaged programs were not run on "
    "the packaged examples (everything else was checked)")
endif()
get_property(skipped GLOBAL PROPERTY skipped)
foreach(text IN LISTS skipped)
  message(STATUS "SKIPPED: ${text}")
endforeach()
