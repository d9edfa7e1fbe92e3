# The Debian package: `cpack -G DEB` in a Release build directory (or
# scripts/package.sh) makes kestravo_VERSION_ARCH.deb with the program, the
# language and help files, the manual page and the bash completion.
set(CPACK_PACKAGE_NAME "kestravo")
set(CPACK_PACKAGE_VENDOR "Kestravo")
set(CPACK_PACKAGE_CONTACT "Kestravo developers <kestravo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistical calculator for field epidemiology")
set(CPACK_PACKAGE_DESCRIPTION
  "Kestravo works on the summary data of an epidemiological study (two-by-two
tables, strata, matched sets, person-time, means, percentages, survey counts,
study parameters) and writes reports of measures of association with their
confidence limits, exact and chi-square tests, sample sizes and probabilities,
with charts, in English, French and Spanish. It runs full screen in a terminal
and from the command line.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The shared libraries (ncursesw, cairo, the C++ runtime) are found by
# dpkg-shlibdeps; the chart font is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_GENERATOR "DEB")
include(CPack)
