# Installs the build tree into an empty prefix, as `cmake --install` does for a user, and checks
# that the prefix holds exactly the files that packaging/CMakeLists.txt lists (the programs,
# their man pages, the manual, the README and the examples), that the man pages and the manual
# are the build's own, that the installed programs list and check the installed example as
# expected, run where the examples are installed, that every example of the manual, the man
# pages and the README runs there as the document shows it, as an ordinary user who cannot write
# there (DOC_TESTS, the documents' test program, run on the install, with the Python module
# installed beside where it is built), and that the README's way to uninstall
# (removing the files named in install_manifest.txt, then the two directories of the examples
# and the documents) leaves no file behind, and no directory but those a prefix shares with
# other programs. The build tree's install_manifest.txt from an earlier install is kept as it
# was.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPREFIX=... -DCONFIG=... -DBINDIR=bin
#         -DMANDIR=share/man -DDOCDIR=share/doc/rowsplit -DMANUAL=.../rowsplit.doc
#         -DCOMPLETIONDIR=share/bash-completion/completions
#         -DCONTENTS=.../packaging/contents-CONFIG.cmake [-DDOC_TESTS=.../doc_tests]
#         [-DPYTHON_MODULE=1] -P clean_install.cmake
#
# With PYTHON_MODULE, the build's Python module is installed too (the component python), into a
# prefix of its own, and the documents' examples of the module run with it.
foreach(variable BUILD_DIR SOURCE_DIR PREFIX BINDIR MANDIR DOCDIR COMPLETIONDIR MANUAL CONTENTS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "clean_install.cmake needs -D${variable}=...")
  endif()
endforeach()
foreach(directory BINDIR MANDIR DOCDIR)
  if(IS_ABSOLUTE "${${directory}}")
    message(STATUS "SKIPPED: CMAKE_INSTALL_${directory} is the absolute ${${directory}}, "
      "so an install cannot be kept inside a test prefix")
    return()
  endif()
endforeach()

# The listing of examples/sample.dat with examples/sample.cfg, as hexadecimal bytes: every line
# ends in CR LF, and the warning line is Shift-JIS.
set(rule "-----------------------------------------------------------------------")
set(expected_listing "")
foreach(line "SAMPLE(186)recordsize:8" "${rule}" "field:CODE QTY FLG " "${rule}"
    "   1 A001  01234 0A" "   2 B002 -01234 FF" "   3 C003  00007 01")
  string(HEX "${line}" hex)
  string(APPEND expected_listing "${hex}0d0a")
endforeach()
# 警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。
string(APPEND expected_listing
  "8c788d903a838c8352815b836820332082cd8141" "38836f8343836782cc82cd82b882aa"
  "37836f8343836782b582a982a082e882dc82b982f182c582b582bd8142" "0d0a")

set(manifest "${BUILD_DIR}/install_manifest.txt")
set(kept_manifest "${PREFIX}.kept_install_manifest.txt")
set(failure "")

# Everything that can go wrong sets `failure` and returns, so that the manifest is put back.
function(check_clean_install)
  file(REMOVE_RECURSE "${PREFIX}")
  set(install_command "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}")
  if(CONFIG)
    list(APPEND install_command --config "${CONFIG}")
  endif()
  execute_process(COMMAND ${install_command} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    set(failure "cmake --install failed:\n${output}" PARENT_SCOPE)
    return()
  endif()

  include("${CONTENTS}")
  set(expected ${ROWSPLIT_INSTALLED})
  list(SORT expected)
  file(GLOB_RECURSE installed RELATIVE "${PREFIX}" LIST_DIRECTORIES false "${PREFIX}/*")
  list(SORT installed)
  if(NOT installed STREQUAL expected)
    set(failure "the prefix holds\n  ${installed}\nnot\n  ${expected}" PARENT_SCOPE)
    return()
  endif()

  foreach(pair "${MANDIR}/man1/rowsplit.1=${SOURCE_DIR}/doc/rowsplit.1"
      "${MANDIR}/man1/rowsplit-check.1=${SOURCE_DIR}/doc/rowsplit-check.1"
      "${DOCDIR}/rowsplit.doc=${MANUAL}")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 installed_file)
    list(GET pair 1 original)
    file(SHA256 "${PREFIX}/${installed_file}" installed_hash)
    file(SHA256 "${original}" original_hash)
    if(NOT installed_hash STREQUAL original_hash)
      set(failure "${installed_file} is not ${original}" PARENT_SCOPE)
      return()
    endif()
  endforeach()

  set(listing "${PREFIX}.listing")
  execute_process(COMMAND "${PREFIX}/${BINDIR}/rowsplit" examples/sample.dat examples/sample.cfg
    WORKING_DIRECTORY "${PREFIX}/${DOCDIR}" RESULT_VARIABLE status OUTPUT_FILE "${listing}"
    ERROR_VARIABLE errors)
  file(READ "${listing}" listed HEX)
  file(REMOVE "${listing}")
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT listed STREQUAL expected_listing)
    string(CONCAT message "the installed rowsplit (exit ${status}, errors '${errors}') listed\n"
      "  ${listed}\nnot\n  ${expected_listing}")
    set(failure "${message}" PARENT_SCOPE)
    return()
  endif()

  # The checker on the same example: one note (field 3 is left out by //), exit status 0.
  execute_process(COMMAND "${PREFIX}/${BINDIR}/rowsplit-check" --lang=ja examples/sample.cfg
    WORKING_DIRECTORY "${PREFIX}/${DOCDIR}" RESULT_VARIABLE status OUTPUT_VARIABLE report
    ERROR_VARIABLE errors)
  string(FIND "${report}" "examples/sample.cfg:4:1: " finding)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR finding EQUAL -1)
    string(CONCAT message "the installed rowsplit-check (exit ${status}, errors '${errors}') "
      "reported\n${report}")
    set(failure "${message}" PARENT_SCOPE)
    return()
  endif()

  if(DOC_TESTS)
    # The Python module is a component of its own, left out of a plain install: its examples run
    # with it installed into a prefix beside, where an install of it puts the package.
    set(doc_environment "ROWSPLIT_DOC_PROGRAMS=${PREFIX}/${BINDIR}"
      "ROWSPLIT_DOC_EXAMPLES_PARENT=${PREFIX}/${DOCDIR}")
    set(filter DocumentExamples.ShowWhatTheProgramWrites)
    if(PYTHON_MODULE)
      set(python_prefix "${PREFIX}.python")
      file(REMOVE_RECURSE "${python_prefix}")
      execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component python
          --prefix "${python_prefix}" RESULT_VARIABLE status OUTPUT_VARIABLE output
          ERROR_VARIABLE output)
      file(GLOB_RECURSE package "${python_prefix}/__init__.py")
      list(FILTER package INCLUDE REGEX "/rowsplit/__init__\\.py$")
      if(NOT status EQUAL 0 OR NOT package)
        set(failure "cmake --install --component python installed no package:\n${output}"
          PARENT_SCOPE)
        return()
      endif()
      get_filename_component(package "${package}" DIRECTORY)
      get_filename_component(package_parent "${package}" DIRECTORY)
      list(APPEND doc_environment "ROWSPLIT_DOC_PYTHONPATH=${package_parent}")
      string(APPEND filter ":DocumentExamples.ShowWhatThePythonModuleWrites")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${doc_environment} "${DOC_TESTS}"
        --gtest_filter=${filter}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(PYTHON_MODULE)
      file(REMOVE_RECURSE "${python_prefix}")
    endif()
    if(NOT status EQUAL 0)
      set(failure "the documents' examples, run in the install, show other output:\n${output}"
        PARENT_SCOPE)
      return()
    endif()
  endif()

  file(STRINGS "${manifest}" manifest_files)
  set(installed_paths "")
  foreach(file IN LISTS expected)
    list(APPEND installed_paths "${PREFIX}/${file}")
  endforeach()
  list(SORT manifest_files)
  list(SORT installed_paths)
  if(NOT manifest_files STREQUAL installed_paths)
    set(failure "install_manifest.txt names\n  ${manifest_files}\nnot\n  ${installed_paths}"
      PARENT_SCOPE)
    return()
  endif()
  file(REMOVE ${manifest_files})
  file(GLOB_RECURSE left RELATIVE "${PREFIX}" LIST_DIRECTORIES false "${PREFIX}/*")
  if(left)
    set(failure "uninstalling by install_manifest.txt leaves ${left}" PARENT_SCOPE)
    return()
  endif()
  # As the README says: rmdir removes the directories only when they are empty.
  execute_process(COMMAND rmdir "${PREFIX}/${DOCDIR}/examples" "${PREFIX}/${DOCDIR}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    set(failure "rmdir of the examples' and the documents' directories failed: ${errors}"
      PARENT_SCOPE)
    return()
  endif()
  # What is left is the directories that other programs install into too.
  set(shared "")
  foreach(path "${BINDIR}/-" "${MANDIR}/man1/-" "${DOCDIR}" "${COMPLETIONDIR}/-")
    get_filename_component(parent "${path}" DIRECTORY)
    while(parent)
      list(APPEND shared "${parent}")
      get_filename_component(parent "${parent}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES shared)
  list(SORT shared)
  file(GLOB_RECURSE left RELATIVE "${PREFIX}" LIST_DIRECTORIES true "${PREFIX}/*")
  list(SORT left)
  if(NOT left STREQUAL shared)
    set(failure "uninstalling leaves the directories\n  ${left}\nnot\n  ${shared}" PARENT_SCOPE)
  endif()
endfunction()

unset(ENV{DESTDIR})
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${kept_manifest}")
endif()
check_clean_install()
file(REMOVE "${manifest}")
if(EXISTS "${kept_manifest}")
  file(RENAME "${kept_manifest}" "${manifest}")
endif()

if(failure)
  message(FATAL_ERROR "${failure}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "A clean install holds exactly the files listed for it, runs the documents' examples, and uninstalls")
