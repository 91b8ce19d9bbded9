# The Debian package and the source tarball, made by CPack from the
# install rules:
#   cpack -G DEB                          in a Release build folder
#   cpack --config CPackSourceConfig.cmake
# scripts/package builds, tests and makes both.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME brevane)
set(CPACK_PACKAGE_VENDOR "Brevane developers")
set(CPACK_PACKAGE_CONTACT "Brevane developers <brevane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "prepare, check, edit, store and print MARSgrams")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brevane)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program really links (curses, zlib, the C library),
# as dpkg-shlibdeps finds them in the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description, below the summary in the control file.
set(CPACK_PACKAGE_DESCRIPTION "Brevane is a text-mode, menu-driven program for the operator of a
military affiliate radio (MARS) station. It prepares, checks, edits,
stores and prints MARSgrams: short free messages between service members
and their families, typed in field by field or taken from files of
received radio traffic. It prints them on the pre-printed MARSgram form
or on plain paper through a code printer, a print queue or a file, or
as PDF pages.")

# Source tarball: what git holds, without build folders, the run folder
# and editor or tool caches.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME brevane-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_pattern}/\\\\.git(/|$)"
    "^${source_pattern}/build[^/]*/"
    "^${source_pattern}/run/"
    "^${source_pattern}/\\\\.cache/")

# The documents Debian asks of a package: the README, the copyright and the
# package's own change log, compressed without a time stamp.
# The date of the entry is the configure's, or SOURCE_DATE_EPOCH's where
# it is set, for a build that gives the same bytes again.
string(TIMESTAMP BREVANE_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
configure_file(packaging/changelog.Debian.in ${packaging_dir}/changelog.Debian @ONLY)
gzip_file(brevane_changelog ${packaging_dir}/changelog.Debian)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/brevane)
install(FILES README.md packaging/copyright ${packaging_dir}/changelog.Debian.gz
        DESTINATION ${doc_dir})

include(CPack)
