# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS): gives each Debian
# package whose programs hold the C and C++ runtime, linked statically (rowsplit_debian_package
# with STATIC_RUNTIME), the control field Built-Using, which CPack cannot write. It names the
# source package and version of each runtime archive the link took in, as the package system
# knows them now, so that it names what was really linked: "glibc (= 2.36-9), gcc-12 (= 12.2.0-14)"
# for Debian's own compiler, the cross toolchains' sources for a cross build. Where dpkg-query
# is missing, or knows no package of an archive, the field is left out with a warning.

# The source and version of the package that holds `file`, as "SOURCE (= VERSION)", in
# `source`; empty when no package holds it.
function(source_of file)
  set(source "" PARENT_SCOPE)
  execute_process(COMMAND "${dpkg_query}" --search "${file}" RESULT_VARIABLE status
    OUTPUT_VARIABLE owners ERROR_QUIET)
  if(NOT status EQUAL 0)
    get_filename_component(real "${file}" REALPATH)
    execute_process(COMMAND "${dpkg_query}" --search "${real}" RESULT_VARIABLE status
      OUTPUT_VARIABLE owners ERROR_QUIET)
  endif()
  # "libc6-dev:amd64: /usr/lib/x86_64-linux-gnu/libc.a"; "a, b: path" when two packages do.
  if(NOT status EQUAL 0 OR NOT owners MATCHES "^([^,: ]+(:[^,: ]+)?)[,:]")
    return()
  endif()
  execute_process(
    COMMAND "${dpkg_query}" --show "--showformat=\${source:Package} (= \${source:Version})"
      "${CMAKE_MATCH_1}"
    RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_QUIET)
  if(status EQUAL 0)
    set(source "${found}" PARENT_SCOPE)
  endif()
endfunction()

function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command} failed (${status}): ${errors}")
  endif()
endfunction()

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(static_runtime FALSE)
foreach(package IN LISTS CPACK_ROWSPLIT_DEBIAN_PACKAGES)
  if(CPACK_ROWSPLIT_DEBIAN_STATIC_RUNTIME_${package})
    set(static_runtime TRUE)
  endif()
endforeach()
if(NOT static_runtime)
  return()
endif()
find_program(dpkg_query dpkg-query)
find_program(dpkg_deb dpkg-deb)

foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package_file}" NAME)
  if(NOT dpkg_query OR NOT dpkg_deb)
    message(WARNING "dpkg-query and dpkg-deb (Debian: dpkg) are needed for the Built-Using "
      "field of ${name}, which names the source packages of a static runtime: left out")
    break()
  endif()
  execute_process(COMMAND "${dpkg_deb}" --field "${package_file}" Package
    OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(archives ${CPACK_ROWSPLIT_DEBIAN_STATIC_RUNTIME_${package}})
  if(NOT archives)
    continue()
  endif()
  set(sources "")
  foreach(archive IN LISTS archives)
    source_of("${archive}")
    if(source STREQUAL "")
      message(WARNING "no package holds ${archive}, so the Built-Using field of ${name} is "
        "left out")
      set(sources "")
      break()
    endif()
    list(APPEND sources "${source}")
  endforeach()
  if(NOT sources)
    continue()
  endif()
  list(REMOVE_DUPLICATES sources)
  string(JOIN ", " built_using ${sources})

  # The package unpacked with its control files, the field added in its place among the fields,
  # which CPack writes in alphabetical order (Architecture, then Description), and the package
  # made again from them as CPack made it: owned by root, gzipped.
  set(unpacked "${package_file}.unpacked")
  file(REMOVE_RECURSE "${unpacked}")
  run_or_fail("${dpkg_deb}" --raw-extract "${package_file}" "${unpacked}")
  file(READ "${unpacked}/DEBIAN/control" control)
  if(control MATCHES "\nBuilt-Using:")
    message(FATAL_ERROR "${name} has a Built-Using field already")
  endif()
  string(REPLACE "\nDescription:" "\nBuilt-Using: ${built_using}\nDescription:" control
    "${control}")
  file(WRITE "${unpacked}/DEBIAN/control" "${control}")
  run_or_fail("${dpkg_deb}" --root-owner-group -Zgzip --build "${unpacked}" "${package_file}")
  file(REMOVE_RECURSE "${unpacked}")
  message(STATUS "Built-Using of ${name}: ${built_using}")
endforeach()
