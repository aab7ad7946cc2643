# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS): in a Debian package the man pages are
# gzipped, with no name or time stamp in the gzip header, as Debian's own tools leave them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB_RECURSE pages LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip -9n ${page} failed")
    endif()
  endif()
endforeach()
