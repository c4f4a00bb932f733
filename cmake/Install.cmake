# Installing both programs like any desktop application, and the Debian package built from it.
#
#   bin/lernika, bin/wordelle                 launchers: each user's own installation folder
#   bin/lernika-check, bin/wordelle-check     the authors' checkers of an installation folder
#   bin/lernika-report, bin/wordelle-report   the class reports of an installation folder
#   lib/<multiarch>/orl-umb/                  the programs, their media plug-in and the
#                                             launchers' shared part (lib/orl-umb/ where the
#                                             system has no multiarch folders)
#   share/lernika/course/                     the demo course (read-only)
#   share/wordelle/base/                      the English trainer demo (read-only)
#   share/lernika/help/, share/wordelle/help/ the programs' help
#   share/applications, share/metainfo, share/icons/hicolor/{scalable,48x48..256x256}/apps
#   share/man/man1                            the four commands' manual pages
#   share/doc/orl-umb                         copyright and changelog

include(GNUInstallDirs)

# The programs' own folder is a private one of the architecture's library folder: not one the
# dynamic linker searches, so nothing has to tell it of the plug-in.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(ORL_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/orl-umb)
else()
  set(ORL_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/orl-umb)
endif()
set(ORL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS lernika wordelle RUNTIME DESTINATION ${ORL_INSTALL_LIBDIR})
install(TARGETS orl_media LIBRARY DESTINATION ${ORL_INSTALL_LIBDIR})
install(FILES ${ORL_PACKAGING_DIR}/prepare-folder.sh DESTINATION ${ORL_INSTALL_LIBDIR})
install(TARGETS lernika-check wordelle-check lernika-report wordelle-report
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(program lernika wordelle)
  configure_file(${ORL_PACKAGING_DIR}/${program}.sh.in
                 ${CMAKE_CURRENT_BINARY_DIR}/packaging/${program} @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/${program}
          DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

foreach(app example.lernika.Lernika example.lernika.Wordelle)
  install(FILES ${ORL_PACKAGING_DIR}/${app}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${ORL_PACKAGING_DIR}/${app}.metainfo.xml
                 ${CMAKE_CURRENT_BINARY_DIR}/packaging/${app}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${app}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ORL_PACKAGING_DIR}/${app}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()

# The icon in the hicolor sizes of menus and docks that do not draw the SVG, drawn from it.
find_program(ORL_RSVG_CONVERT rsvg-convert REQUIRED)
set(ORL_ICON_SIZES 48 64 128 256)
set(ORL_ICONS)
foreach(app example.lernika.Lernika example.lernika.Wordelle)
  foreach(size ${ORL_ICON_SIZES})
    set(png ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons/${size}x${size}/${app}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons/${size}x${size}
      COMMAND ${ORL_RSVG_CONVERT} -w ${size} -h ${size} -f png -o ${png} ${ORL_PACKAGING_DIR}/${app}.svg
      DEPENDS ${ORL_PACKAGING_DIR}/${app}.svg
      COMMENT "Drawing the ${size}x${size} icon of ${app}")
    list(APPEND ORL_ICONS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()
add_custom_target(orl_icons ALL DEPENDS ${ORL_ICONS})

# Manual pages of the six commands and the package's documents, compressed as Debian has them.
set(ORL_DOC_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc)
set(ORL_MAN_PAGES)
foreach(page lernika wordelle lernika-check wordelle-check lernika-report wordelle-report)
  configure_file(${ORL_PACKAGING_DIR}/man/${page}.1 ${ORL_DOC_BUILD_DIR}/${page}.1 @ONLY)
  list(APPEND ORL_MAN_PAGES ${ORL_DOC_BUILD_DIR}/${page}.1.gz)
endforeach()
configure_file(${ORL_PACKAGING_DIR}/changelog ${ORL_DOC_BUILD_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${ORL_MAN_PAGES} ${ORL_DOC_BUILD_DIR}/changelog.gz
  COMMAND gzip -9nkf lernika.1 wordelle.1 lernika-check.1 wordelle-check.1 lernika-report.1
          wordelle-report.1 changelog
  DEPENDS ${ORL_DOC_BUILD_DIR}/lernika.1 ${ORL_DOC_BUILD_DIR}/wordelle.1
          ${ORL_DOC_BUILD_DIR}/lernika-check.1 ${ORL_DOC_BUILD_DIR}/wordelle-check.1
          ${ORL_DOC_BUILD_DIR}/lernika-report.1 ${ORL_DOC_BUILD_DIR}/wordelle-report.1
          ${ORL_DOC_BUILD_DIR}/changelog
  WORKING_DIRECTORY ${ORL_DOC_BUILD_DIR}
  COMMENT "Compressing the manual pages and the changelog")
add_custom_target(orl_docs ALL DEPENDS ${ORL_MAN_PAGES} ${ORL_DOC_BUILD_DIR}/changelog.gz)
install(FILES ${ORL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ORL_PACKAGING_DIR}/copyright ${ORL_DOC_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orl-umb)

# The help goes with each program, not with the content.
install(DIRECTORY ${CMAKE_BINARY_DIR}/help/lernika/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lernika/help)
install(DIRECTORY ${CMAKE_BINARY_DIR}/help/wordelle/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wordelle/help)

# The example content, as the demo build wrote it, without what running it there left behind:
# learners, their folders and files, recordings, locks, the trainer's own copy of itself.
set(ORL_LEARNER_FILES
  PATTERN "usr.t" EXCLUDE
  PATTERN "*.lock" EXCLUDE
  PATTERN "tmp1.Wav" EXCLUDE
  PATTERN "save_*.Wav" EXCLUDE
  REGEX "/[0-9]+$" EXCLUDE)
# The demo folders' copies of the help are left out: the help is installed once, with the program.
install(DIRECTORY ${ORL_DEMO_DIR}/lernika/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lernika/course
        ${ORL_LEARNER_FILES} REGEX "/lernika/help$" EXCLUDE)
# The course's orl.ini names its media folder, which the demo build wrote as the build's: the
# installed copy names its own (the prefix it is installed into, not the folder it is staged in).
install(CODE "set(ORL_COURSE_DIR \"${CMAKE_INSTALL_DATADIR}/lernika/course\")")
install(CODE [[
  set(ini "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ORL_COURSE_DIR}/orl.ini")
  file(READ "${ini}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REGEX REPLACE "\nCD=[^\n]*" "\nCD=${CMAKE_INSTALL_PREFIX}/${ORL_COURSE_DIR}/on_cd/"
         text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${ini}" "${text}")
]])
install(DIRECTORY ${ORL_DEMO_DIR}/wordelle/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wordelle/base
        ${ORL_LEARNER_FILES} REGEX "/wordelle/wordelle$" EXCLUDE REGEX "/wordelle/help$" EXCLUDE)

set(CPACK_PACKAGE_NAME orl-umb)
set(CPACK_PACKAGE_VENDOR "Lernika team")
set(CPACK_PACKAGE_CONTACT "Lernika team <team@lernika.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "English exam course and vocabulary trainer for Polish learners")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Two desktop programs for Polish-speaking learners who prepare for the two
levels of an English certificate exam, ORL (the lower level) and UMB (the
higher). Lernika, the exam-course player, has the five papers of each
level with about thirty kinds of exercises (multiple choice, gap filling,
dictation, dialogues recorded in the learner's own voice, crosswords, a
grammar handbook) and mock tests under a countdown. Wordelle, the
vocabulary trainer, drills themed word lists with their recordings:
choosing the translation of a heard word, typing the English word, or
completing a sentence.
.
Progress is kept per learner, and several learners can share one computer
or one folder on a school network. An example course and an English word
base are included, with checkers for authors of new ones.")
# The binaries are installed stripped.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY orl-umb)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Staged below DESTDIR, so that what the installation writes names /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sound goes through GStreamer, whose plug-ins are loaded at run time, so no library names them:
# playing a recording needs base and good (wave files, the sound server), the films MPEG parts
# of bad and ugly. The screens are laid out for the metrics of the Liberation and DejaVu fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly | gstreamer1.0-libav")
include(CPack)
