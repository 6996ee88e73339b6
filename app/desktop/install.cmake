# Run at install time, when the prefix is known: the menu entry names the installed
# command by its absolute path.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/bin")
file(CREATE_LINK "../lib/velquin/Velquin" "${root}/bin/velquin" SYMBOLIC)
set(VELQUIN_COMMAND "${CMAKE_INSTALL_PREFIX}/bin/velquin")
configure_file("${VELQUIN_DESKTOP_SOURCE}/velquin.desktop.in" "${root}/share/applications/velquin.desktop" @ONLY)
message(STATUS "Installing: ${root}/bin/velquin")
message(STATUS "Installing: ${root}/share/applications/velquin.desktop")
