# A Debian package of what cmake/Install.cmake installs, made by CPack with
# `cmake --build build --target package`. Its run-time dependencies are those
# of the binaries (dpkg-shlibdeps), libcups2, which the desktop program loads
# on the first print and dpkg-shlibdeps cannot see, and the fonts the windows
# (FreeSans) and the report (DejaVu Sans) are drawn with. It recommends the
# toolkit's Wayland platform, without which a Wayland desktop runs the
# windows through XWayland.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pcb-deflection)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maximum deflection of a portable concrete barrier")
set(CPACK_PACKAGE_DESCRIPTION "A desktop calculator for highway work zones. From the number of lanes,
lane width, barrier offset, design speed, highway configuration, pavement
type and barrier type it computes the maximum deflection, in inches, of a
portable concrete barrier, shows it beside a figure of the road, and prints
a one-page report.

The command-line tool pcb-deflection-cli runs the same calculation without
a window, for one road, for every site of a CSV file, or over a table of
offsets and speeds.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PCB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, fonts-freefont-ttf, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian asks every package for its copyright and changelog in its documentation folder.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
execute_process(COMMAND date -R -u -d ${PCB_RELEASE_DATE}
    OUTPUT_VARIABLE PCB_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in changelog @ONLY)
execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/changelog OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${docdir})

include(CPack)
