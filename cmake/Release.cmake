# How this release is known to desktops and package managers. The version is
# the project's; the date is the release's, for the AppStream metadata and
# the Debian changelog. The application id names the desktop entry, the icon
# and the metadata.
set(PCB_RELEASE_DATE 2026-12-13)
set(PCB_APPLICATION_ID org.pcbdeflection.Calculator)

# Who packages this build, for the Debian package and its changelog: whoever
# configures it, as Debian's own tools take them from DEBFULLNAME and DEBEMAIL
# (which may also hold "Name <address>"), else a placeholder that is plainly
# no one's address.
set(maintainer_name "PCB Deflection Calculator packagers")
set(maintainer_email "packagers@example.invalid")
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(maintainer_email "$ENV{DEBEMAIL}")
    if(maintainer_email MATCHES "^(.*[^ ]) *<([^>]+)>$")
        set(maintainer_name "${CMAKE_MATCH_1}")
        set(maintainer_email "${CMAKE_MATCH_2}")
    endif()
endif()
if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(maintainer_name "$ENV{DEBFULLNAME}")
endif()
set(PCB_MAINTAINER_NAME "${maintainer_name}" CACHE STRING "The package maintainer's name (DEBFULLNAME at the first configure)")
set(PCB_MAINTAINER_EMAIL "${maintainer_email}" CACHE STRING "The package maintainer's address (DEBEMAIL at the first configure)")
set(PCB_MAINTAINER "${PCB_MAINTAINER_NAME} <${PCB_MAINTAINER_EMAIL}>")
unset(maintainer_name)
unset(maintainer_email)
