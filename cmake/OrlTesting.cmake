# Every test is a CTest test that runs headless.
set(ORL_TEST_ENV "QT_QPA_PLATFORM=offscreen" "QT_LOGGING_RULES=qt.multimedia*=false")

# orl_add_gtest(NAME SOURCES ... LIBS ...): logic tests without widgets.
function(orl_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest test_support_gtest_main)
  # Failure messages show Qt values as text.
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/qt_printers.h)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Discovery hands on one variable only (the further ones of a list would be taken for property
  # names): the GoogleTest main sets the others itself.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# orl_add_qtest(NAME SOURCES ... LIBS ...): widget tests driven with QtTest.
function(orl_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ORL_TEST_ENV}")
endfunction()

include(GoogleTest)

# orl_add_qtest_on_x(NAME TARGET FUNCTION...): the test functions of a QtTest program run again on
# a virtual X screen of their own, where no window manager places or sizes a window and films
# are converted through the graphics stack.
function(orl_add_qtest_on_x name target)
  add_test(NAME ${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/on_x_screen.sh
                   $<TARGET_FILE:${target}> ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_LOGGING_RULES=qt.multimedia*=false"
                                          TIMEOUT 120)
endfunction()

# orl_add_scaled_qtest(NAME SOURCES ... LIBS ...): a QtTest program made with SCALED_QTEST_MAIN,
# run only by the tests orl_add_scaled_test_on_x adds.
function(orl_add_scaled_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# orl_add_scaled_test_on_x(NAME TARGET SIZE SETTING [ENVIRONMENT...]): a test program made with
# SCALED_QTEST_MAIN on a virtual X screen of SIZE (WIDTHxHEIGHT) with the learner's scale SETTING
# ("fit", "100", "150", "200"), and any further environment (QT_SCALE_FACTOR=2).
function(orl_add_scaled_test_on_x name target size setting)
  add_test(NAME ${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/on_x_screen.sh
                   $<TARGET_FILE:${target}>)
  set_tests_properties(${name} PROPERTIES
                       ENVIRONMENT "QT_LOGGING_RULES=qt.multimedia*=false;ON_X_SCREEN_SIZE=${size};ORL_TEST_SCALE=${setting};${ARGN}"
                       TIMEOUT 120)
endfunction()
