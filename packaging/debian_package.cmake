# What a Debian package needs beyond the files it installs, which CPack's DEB generator does not
# make: the copyright file (machine-readable, DEP-5), the changelog, lintian's overrides and,
# for programs linked statically, the Built-Using field. Each package of the build calls
# rowsplit_debian_package() once, before include(CPack); prepare_staging.cmake puts its files
# in place before CPack packs it, and built_using.cmake adds its field to the package made.
#
#   rowsplit_debian_package(NAME [COMPONENT component] [STATIC_RUNTIME]
#                           [LINTIAN_OVERRIDES text] [COPYRIGHT_PARAGRAPHS file...])
#
# NAME is the package's name; COMPONENT the install component it is made from when CPack makes
# a package per component (CPACK_DEB_COMPONENT_INSTALL). STATIC_RUNTIME says that its programs
# hold parts of the C and C++ runtime libraries, linked statically: its copyright file then
# names their licences (static_runtime.copyright) and Built-Using their source packages, as
# Debian asks of a static link. LINTIAN_OVERRIDES is the text of its lintian overrides file,
# each override with a comment that says why it is there. COPYRIGHT_PARAGRAPHS are files of
# DEP-5 paragraphs, each beginning with an empty line, that its copyright file ends with: the
# licences of code that its files hold beside Rowsplit's. Its changelog is the source's one,
# written from NEWS.md (rowsplit_debian_changelog_target).
#
# The files are written into DEBIAN_DIR/NAME (copyright, lintian-overrides); the packages' file
# lists of the package check name them there (ROWSPLIT_DEBIAN_DIR).
set(ROWSPLIT_DEBIAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(ROWSPLIT_DEBIAN_CHANGELOG ${ROWSPLIT_DEBIAN_DIR}/changelog)
set(CPACK_ROWSPLIT_DEBIAN_CHANGELOG ${ROWSPLIT_DEBIAN_CHANGELOG})
set(CPACK_ROWSPLIT_DEBIAN_PACKAGES "")

# The static archives of the C and C++ runtime that a static link takes in: the C library, the
# C++ library and GCC's support library. Their packages' sources are what Built-Using names,
# looked up when the package is made, so that it names the versions really linked.
set(ROWSPLIT_STATIC_RUNTIME_ARCHIVES "")
foreach(archive libc.a libstdc++.a libgcc.a)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${archive}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # The compiler names the file as it was asked when it has none.
  if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
    list(APPEND ROWSPLIT_STATIC_RUNTIME_ARCHIVES ${path})
  endif()
endforeach()

function(rowsplit_debian_package name)
  cmake_parse_arguments(PARSE_ARGV 1 debian_package "STATIC_RUNTIME"
    "COMPONENT;LINTIAN_OVERRIDES" "COPYRIGHT_PARAGRAPHS")
  set(debian_package_dir ${ROWSPLIT_DEBIAN_DIR}/${name})
  # The copyright file: the package's own licence, and the runtime's where it is linked in.
  # static_runtime.copyright's first paragraph joins the header paragraph.
  set(static_runtime_header "")
  set(static_runtime_licences "")
  if(debian_package_STATIC_RUNTIME)
    file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/static_runtime.copyright static_runtime)
    string(FIND "${static_runtime}" "\n\n" header_end)
    string(SUBSTRING "${static_runtime}" 0 ${header_end} static_runtime_header)
    string(APPEND static_runtime_header "\n")
    string(SUBSTRING "${static_runtime}" ${header_end} -1 static_runtime_licences)
    string(REGEX REPLACE "\n$" "" static_runtime_licences "${static_runtime_licences}")
    set(CPACK_ROWSPLIT_DEBIAN_STATIC_RUNTIME_${name} ${ROWSPLIT_STATIC_RUNTIME_ARCHIVES}
      PARENT_SCOPE)
  endif()
  set(extra_paragraphs "")
  foreach(paragraphs IN LISTS debian_package_COPYRIGHT_PARAGRAPHS)
    file(READ ${paragraphs} text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(APPEND extra_paragraphs "\n${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paragraphs})
  endforeach()
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright.in ${debian_package_dir}/copyright
    @ONLY)
  file(REMOVE ${debian_package_dir}/lintian-overrides)
  if(DEFINED debian_package_LINTIAN_OVERRIDES)
    file(WRITE ${debian_package_dir}/lintian-overrides "${debian_package_LINTIAN_OVERRIDES}")
  endif()
  list(APPEND CPACK_ROWSPLIT_DEBIAN_PACKAGES ${name})
  set(CPACK_ROWSPLIT_DEBIAN_PACKAGES ${CPACK_ROWSPLIT_DEBIAN_PACKAGES} PARENT_SCOPE)
  set(CPACK_ROWSPLIT_DEBIAN_DIR_${name} ${debian_package_dir} PARENT_SCOPE)
  set(CPACK_ROWSPLIT_DEBIAN_COMPONENT_${name} "${debian_package_COMPONENT}" PARENT_SCOPE)
endfunction()

# The changelog of the source package `source`, written from NEWS.md in every build of `target`,
# so that a NEWS.md without the project's version fails the ordinary build, not only the
# packaging. The entries are signed by CPACK_PACKAGE_CONTACT.
function(rowsplit_debian_changelog_target target source)
  set(news ${PROJECT_SOURCE_DIR}/NEWS.md)
  set(script ${CMAKE_CURRENT_SOURCE_DIR}/debian_changelog.cmake)
  add_custom_command(
    OUTPUT ${ROWSPLIT_DEBIAN_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -DNEWS=${news} -DOUTPUT=${ROWSPLIT_DEBIAN_CHANGELOG}
      -DSOURCE=${source} -DVERSION=${PROJECT_VERSION} "-DMAINTAINER=${CPACK_PACKAGE_CONTACT}"
      -P ${script}
    DEPENDS ${news} ${script}
    COMMENT "Writing the Debian changelog from NEWS.md"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${ROWSPLIT_DEBIAN_CHANGELOG})
endfunction()
