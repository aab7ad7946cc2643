# Run by cpack for each generator (CPACK_PROJECT_CONFIG_FILE). Where the Python module is built,
# the Debian generator makes a package per install component: rowsplit, the programs', and
# python3-rowsplit, the module's (packaging/CMakeLists.txt names them). The tarball holds the
# programs' component alone, as without the module.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_ROWSPLIT_PYTHON_COMPONENT)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL rowsplit python)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_ROWSPLIT_BINARY_DIR};${CPACK_PACKAGE_NAME};ALL;/")
  # Each package's description begins with its own synopsis (CPACK_DEBIAN_<COMPONENT>_
  # DESCRIPTION), which the generator would otherwise put after the project's one.
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
endif()
