# Installing both programs like any desktop application, and the Debian package built from it.
#
#   bin/lernika, bin/wordelle                 launchers: each user's own installation folder
#   bin/lernika-check, bin/wordelle-check     the authors' checkers of an installation folder
#   lib/orl-umb/                              the programs, their media plug-in and the
#                                             launchers' shared part
#   share/lernika/course/                     the demo course (read-only)
#   share/wordelle/base/                      the English trainer demo (read-only)
#   share/lernika/help/, share/wordelle/help/ the programs' help
#   share/applications, share/metainfo, share/icons/hicolor/scalable/apps

include(GNUInstallDirs)

set(ORL_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/orl-umb)
set(ORL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS lernika wordelle RUNTIME DESTINATION ${ORL_INSTALL_LIBDIR})
install(TARGETS orl_media LIBRARY DESTINATION ${ORL_INSTALL_LIBDIR})
install(FILES ${ORL_PACKAGING_DIR}/prepare-folder.sh DESTINATION ${ORL_INSTALL_LIBDIR})
install(TARGETS lernika-check wordelle-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
install(DIRECTORY ${ORL_DEMO_DIR}/lernika/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lernika/course
        ${ORL_LEARNER_FILES})
install(DIRECTORY ${ORL_DEMO_DIR}/wordelle/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wordelle/base
        ${ORL_LEARNER_FILES} REGEX "/wordelle/wordelle$" EXCLUDE)

set(CPACK_PACKAGE_NAME orl-umb)
set(CPACK_PACKAGE_VENDOR "Lernika team")
set(CPACK_PACKAGE_CONTACT "Lernika team <team@lernika.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "English exam course (Lernika) and vocabulary trainer (Wordelle) for Polish learners")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orl-umb)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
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
