# What `cmake --install` puts in place, and the Debian package that
# `cpack -G DEB` builds from it. The id names the desktop entry, the
# metainfo and the icon alike.
include(GNUInstallDirs)

set(BROLVAX_ID se.brolvax.Brolvax)
set(BROLVAX_MAINTAINER "The Brolvax developers <brolvax@brolvax.se>")
set(BROLVAX_HOMEPAGE "https://brolvax.se/")
set(BROLVAX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/brolvax)

install(TARGETS brolvax RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Every symbol bound at start, so the whole table of them can be read-only.
target_link_options(brolvax PRIVATE -Wl,-z,relro,-z,now)
install(FILES data/${BROLVAX_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${BROLVAX_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES data/icons/${BROLVAX_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/debian/copyright DESTINATION ${BROLVAX_DOCDIR})

# The manual pages name the project's version; the build writes them from
# their templates into build/man.
configure_file(data/man/brolvax.1.in ${CMAKE_BINARY_DIR}/man/brolvax.1 @ONLY)
configure_file(data/man/sv/brolvax.1.in ${CMAKE_BINARY_DIR}/man/sv/brolvax.1 @ONLY)

# Manual pages and the package's change log are installed compressed, as
# Debian has them; gzip -n leaves out the time, so a build is repeatable.
set(brolvax_compressed "")
function(brolvax_install_compressed source name destination)
  set(output ${CMAKE_BINARY_DIR}/compressed/${destination}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed/${destination}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  install(FILES ${output} DESTINATION ${destination})
  set(brolvax_compressed ${brolvax_compressed} ${output} PARENT_SCOPE)
endfunction()
brolvax_install_compressed(${CMAKE_BINARY_DIR}/man/brolvax.1 brolvax.1 ${CMAKE_INSTALL_MANDIR}/man1)
brolvax_install_compressed(${CMAKE_BINARY_DIR}/man/sv/brolvax.1 brolvax.1 ${CMAKE_INSTALL_MANDIR}/sv/man1)
brolvax_install_compressed(${PROJECT_SOURCE_DIR}/data/debian/changelog changelog.Debian ${BROLVAX_DOCDIR})
add_custom_target(compressed_docs ALL DEPENDS ${brolvax_compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brolvax)
set(CPACK_PACKAGE_VENDOR "The Brolvax developers")
set(CPACK_PACKAGE_CONTACT ${BROLVAX_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "create Stryktips rows from a base row and correct them")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BROLVAX_MAINTAINER})
# Not "games": that section wants its programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BROLVAX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary above is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Brolvax is a desktop program for players of Stryktips, the Swedish football
pools in which a row is a forecast of 13 matches, each with one of the signs
1, X or 2. From a base row it creates up to 10000 rows that each differ from
it at exactly seven matches, filtered by the counts of each sign and by
locked matches, and saves them as date-named text files, one of them in the
form Svenska Spel takes for rows handed in as a file. A correction window
reads a saved day back, takes the round's result and corrects every row.
.
The program's windows are in Swedish.")

include(CPack)
