# The Debian package: cpack -G DEB in the build folder (or cmake --build build --target package)
# makes quorvel_<version>_<architecture>.deb from everything `cmake --install` installs.
include(GNUInstallDirs)

# The fonts the window's layout is drawn with, installed with the package.
set(QUORVEL_FONT_PACKAGES fonts-liberation)
# Loaded at run time, so shlibdeps cannot see them: Qt's platform plugins (the window cannot
# open without one) and Qt's German texts for context menus and standard dialogs.
set(QUORVEL_RUNTIME_PACKAGES qt6-qpa-plugins qt6-translations-l10n ${QUORVEL_FONT_PACKAGES})

# "0.07 alpha" becomes 0.07~alpha, which Debian sorts before 0.07.
string(REPLACE " " "~" QUORVEL_DEB_VERSION "${QUORVEL_VERSION_TEXT}")
set(deb_dir ${CMAKE_CURRENT_LIST_DIR})
set(deb_out ${CMAKE_BINARY_DIR}/packaging)

find_program(QUORVEL_DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT QUORVEL_DPKG_PARSECHANGELOG)
    message(STATUS "No dpkg-parsechangelog (package dpkg-dev): no Debian package")
    return()
endif()
# The changelog's newest entry is the release being packaged; the metadata takes its date.
foreach(field IN ITEMS Version Date)
    execute_process(COMMAND ${QUORVEL_DPKG_PARSECHANGELOG} -l ${deb_dir}/changelog -S ${field}
                    OUTPUT_VARIABLE changelog_${field} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT changelog_Version STREQUAL QUORVEL_DEB_VERSION)
    message(FATAL_ERROR "packaging/deb/changelog's newest entry is ${changelog_Version}; "
                        "add one for ${QUORVEL_DEB_VERSION}")
endif()
execute_process(COMMAND date -u -d "${changelog_Date}" +%F OUTPUT_VARIABLE QUORVEL_RELEASE_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${deb_dir}/changelog)

configure_file(${deb_dir}/quorvel.1 ${deb_out}/quorvel.1 @ONLY)
configure_file(${deb_dir}/example.quorvel.quorvel.metainfo.xml.in
               ${deb_out}/example.quorvel.quorvel.metainfo.xml @ONLY)

# Manual pages and changelog go in compressed, without a time stamp in the gzip header.
find_program(QUORVEL_HELP2MAN help2man)
find_program(QUORVEL_GZIP gzip REQUIRED)
set(pages ${deb_out}/quorvel.1.gz ${deb_out}/changelog.gz)
add_custom_command(OUTPUT ${deb_out}/quorvel.1.gz
    COMMAND ${QUORVEL_GZIP} -9n -c ${deb_out}/quorvel.1 > ${deb_out}/quorvel.1.gz
    DEPENDS ${deb_out}/quorvel.1)
add_custom_command(OUTPUT ${deb_out}/changelog.gz
    COMMAND ${QUORVEL_GZIP} -9n -c ${deb_dir}/changelog > ${deb_out}/changelog.gz
    DEPENDS ${deb_dir}/changelog)
if(QUORVEL_HELP2MAN)
    # quorvel-cli's page is its help text.
    add_custom_command(OUTPUT ${deb_out}/quorvel-cli.1.gz
        COMMAND ${QUORVEL_HELP2MAN} --no-info --section=1 --include=${deb_dir}/quorvel-cli.h2m
                "--name=calculate exactly with decimal numbers of almost any length"
                --output=${deb_out}/quorvel-cli.1 $<TARGET_FILE:quorvel-cli>
        COMMAND ${QUORVEL_GZIP} -9n -f ${deb_out}/quorvel-cli.1
        DEPENDS quorvel-cli ${deb_dir}/quorvel-cli.h2m)
    list(APPEND pages ${deb_out}/quorvel-cli.1.gz)
    install(FILES ${deb_out}/quorvel-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "No help2man: the package will lack the manual page quorvel-cli(1)")
endif()
add_custom_target(package_documents ALL DEPENDS ${pages})

install(FILES ${deb_out}/quorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${deb_out}/example.quorvel.quorvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${deb_dir}/copyright ${deb_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${QUORVEL_DEB_VERSION})
set(CPACK_PACKAGE_VENDOR Ostrovane)
set(CPACK_PACKAGE_CONTACT "Velmorask <kontakt@quorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "exact calculator for decimal numbers of almost any length")
# The extended description; CPack indents it and marks the empty line as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvel 2002 is a desktop calculator with a German user interface. It adds,
subtracts, multiplies and divides decimal numbers of up to two million
characters exactly, shows the result grouped in thousands if asked, with the
length of every number and the result in German words.

The package also holds quorvel-cli, the same calculator without its window,
for scripts and batch checks.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quorvel.example)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN QUORVEL_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
