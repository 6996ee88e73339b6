# Run at install time: the manual page and the changelog, compressed as Debian keeps
# them (gzip -9n: no name or time stamp inside, so the bytes do not change between builds).
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(pair "velquin.1;share/man/man1/velquin.1.gz" "changelog;share/doc/velquin/changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  get_filename_component(folder "${root}/${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND gzip -9n -c "${VELQUIN_PACKAGING_BINARY}/${source}" OUTPUT_FILE "${root}/${target}"
                  COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "Installing: ${root}/${target}")
endforeach()
