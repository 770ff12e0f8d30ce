# How this release is known to desktops and package managers. The version is
# the project's; the date is the release's, for the AppStream metadata and
# the Debian changelog. The application id names the desktop entry, the icon
# and the metadata.
set(PCB_RELEASE_DATE 2026-12-13)
set(PCB_APPLICATION_ID org.pcbdeflection.Calculator)
set(PCB_HOMEPAGE_URL https://pcbdeflection.org)
set(PCB_MAINTAINER "PCB Deflection Calculator maintainers <maintainers@pcbdeflection.org>")
