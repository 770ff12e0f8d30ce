# What `cmake --install` puts in place: the two programs, and where desktops
# look for them (freedesktop.org layouts) their menu entry, icon, AppStream
# metadata and manual pages. Tests, static libraries and the figure
# generator are not installed.
include(GNUInstallDirs)

# They link only system libraries; the run path Qt's project setup would give them is of no use.
set_target_properties(pcb-deflection pcb-deflection-cli PROPERTIES INSTALL_RPATH "")
install(TARGETS pcb-deflection pcb-deflection-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
    set(desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
    install(FILES ${desktop}/${PCB_APPLICATION_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_BINARY_DIR}/assets/desktop/${PCB_APPLICATION_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${desktop}/${PCB_APPLICATION_ID}.svg DESTINATION ${icons}/scalable/apps)
    foreach(size IN LISTS PCB_ICON_SIZES)
        install(FILES ${desktop}/icons/${size}.png DESTINATION ${icons}/${size}x${size}/apps
            RENAME ${PCB_APPLICATION_ID}.png)
    endforeach()
    install(FILES ${PCB_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
