# Run by CPack before it packs each Linux package (CPACK_PRE_BUILD_SCRIPTS), on the files it has
# installed for it:
# - in every package, the programs lose the sections that only name the compilers that made
#   their objects (.comment, .note), which CPack's strip keeps and Debian's tools drop;
# - in a Debian package, the man pages are gzipped, with no name or time stamp in the gzip
#   header, as Debian's own tools leave them; and each package that rowsplit_debian_package()
#   named (debian_package.cmake) gets its copyright file, its changelog gzipped the same way and
#   its lintian overrides, while LICENSE and the third-party notices, whose text the copyright
#   file holds, are left out (CPACK_ROWSPLIT_COPYRIGHT_DOCUMENTS).

# Runs a command and fails the packing when it fails.
function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command} failed (${status}): ${errors}")
  endif()
endfunction()

# gzip -9n `file` into `file`.gz, which it replaces.
function(gzip_file file)
  run_or_fail(gzip -9nf "${file}")
endfunction()

# Copies `source` to `destination`, readable by anyone and written by its owner alone, as the
# directories it makes, whatever the umask.
function(place source destination)
  get_filename_component(directory "${destination}" DIRECTORY)
  set(parent "${directory}")
  set(made "")
  while(NOT EXISTS "${parent}")
    list(APPEND made "${parent}")
    get_filename_component(parent "${parent}" DIRECTORY)
  endwhile()
  file(MAKE_DIRECTORY "${directory}")
  if(made)
    file(CHMOD ${made} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
      GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
  file(READ "${source}" content)
  file(WRITE "${destination}" "${content}")
  file(CHMOD "${destination}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")

if(CPACK_ROWSPLIT_STRIP)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${staging}/*")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
      continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")  # "\x7fELF"
      run_or_fail("${CPACK_ROWSPLIT_STRIP}" --remove-section=.comment --remove-section=.note
        "${file}")
    endif()
  endforeach()
endif()

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# (A package made of one component of many has its files in a folder of its own.)
file(GLOB_RECURSE pages LIST_DIRECTORIES false "${staging}/*")
list(FILTER pages INCLUDE REGEX "/share/man/")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    gzip_file("${page}")
  endif()
endforeach()

foreach(package IN LISTS CPACK_ROWSPLIT_DEBIAN_PACKAGES)
  # A package made of one component of many is installed into a folder of its own.
  set(root "${staging}")
  if(CPACK_DEB_COMPONENT_INSTALL)
    set(root "${staging}/${CPACK_ROWSPLIT_DEBIAN_COMPONENT_${package}}")
  endif()
  set(made "${CPACK_ROWSPLIT_DEBIAN_DIR_${package}}")
  set(doc "${root}/usr/share/doc/${package}")
  foreach(document IN LISTS CPACK_ROWSPLIT_COPYRIGHT_DOCUMENTS)
    file(REMOVE "${doc}/${document}")
  endforeach()
  place("${made}/copyright" "${doc}/copyright")
  place("${CPACK_ROWSPLIT_DEBIAN_CHANGELOG}" "${doc}/changelog")
  gzip_file("${doc}/changelog")
  if(EXISTS "${made}/lintian-overrides")
    place("${made}/lintian-overrides" "${root}/usr/share/lintian/overrides/${package}")
  endif()
endforeach()
