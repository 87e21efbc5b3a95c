# Qt Test puts each test's source and build folders on its command line (for QFINDTESTDATA, which
# no test here uses). They differ from one clone to the next, so the compiler cache could share no
# test object between clones: every fresh clone compiled every test again.
get_target_property(_morvid_qttest_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _morvid_qttest_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_morvid_qttest_definitions}")

# Qt Test's watchdog (QTEST_FUNCTION_TIMEOUT, 5 minutes by default) ends a program whose test
# function runs too long. In Qt 6.4 it can miss the end of a function: its thread only notes that
# the next one has begun if it runs in between, and on a loaded machine it may not. It then counts
# the earlier functions' time against the running one and ended a program whose function had run
# for 34 s. The watchdog is given the program's own time limit, less 10 s so that its stack trace
# still comes before ctest ends the program.
function(morvid_watchdog_environment out timeout)
  math(EXPR _ms "(${timeout} - 10) * 1000")
  set(${out} "QTEST_FUNCTION_TIMEOUT=${_ms}" PARENT_SCOPE)
endfunction()

# morvid_add_test(<name> SOURCES <files...> LIBS <libs...> [LABELS <labels...>] [TIMEOUT <s>])
# One Qt Test executable per area. Tests run inside the environment that scripts/test-env.sh
# starts (D-Bus session with a Secret Service, PulseAudio, Xvfb), each with a HOME and XDG
# folders of its own (scripts/isolated-test.sh); Qt uses the
# offscreen platform unless a test asks for another.
function(morvid_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/common")
  morvid_apply_defaults(${name})
  target_include_directories(${name} PRIVATE "${MORVID_TEST_PATHS_DIR}")
  add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/isolated-test.sh $<TARGET_FILE:${name}>)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  # A fresh clone has no timings yet: the long tests (large time limits) start first, so the run
  # does not end waiting on one of them alone.
  morvid_watchdog_environment(_watchdog ${ARG_TIMEOUT})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_TO_CONSOLE=1;${_watchdog}")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# morvid_add_qml_test(<name> SETUP <setup.cpp> QML_DIR <folder> [LIBS <libs...>] [TIMEOUT <s>]
#                     [GROUPS <TestCase::test_function...>])
# A Qt Quick Test executable: the setup source holds QUICK_TEST_MAIN_WITH_SETUP(<name>, <class>);
# the tst_*.qml files of QML_DIR load the real components from "qrc:/Qml/" (morvid_ui) with the
# program's catalogues (morvid_shell). Runs under the test environment's X server; a crash writes
# every thread's stack to the log (CrashTrace.h). With GROUPS,
# each named function runs as a test of its own (<name>_<function without "test_">), so that the
# parts of a long program run side by side; every function of the program must be named.
function(morvid_add_qml_test name)
  cmake_parse_arguments(ARG "" "SETUP;QML_DIR;TIMEOUT" "LIBS;GROUPS" ${ARGN})
  add_executable(${name} ${ARG_SETUP})
  target_link_libraries(${name} PRIVATE Qt6::QuickTest morvid_quicktest morvid_ui ${ARG_LIBS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests/common")
  morvid_apply_defaults(${name})
  # Relative to the test program's folder: the same text in every clone (QuickTestSourceDir.h).
  file(RELATIVE_PATH qml_dir "${CMAKE_CURRENT_BINARY_DIR}" "${ARG_QML_DIR}")
  target_compile_definitions(${name} PRIVATE "QUICK_TEST_SOURCE_DIR=morvidtest::besideProgram(\"${qml_dir}\")")
  target_compile_options(${name} PRIVATE "SHELL:-include QuickTestSourceDir.h" "SHELL:-include CrashTrace.h")
  target_include_directories(${name} PRIVATE "${MORVID_TEST_PATHS_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(_tests)
  if(ARG_GROUPS)
    foreach(_group ${ARG_GROUPS})
      string(REGEX REPLACE "^.*::(test_)?" "" _suffix "${_group}")
      add_test(NAME ${name}_${_suffix}
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/isolated-test.sh $<TARGET_FILE:${name}> ${_group}
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
      list(APPEND _tests ${name}_${_suffix})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/isolated-test.sh $<TARGET_FILE:${name}>
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set(_tests ${name})
  endif()
  morvid_watchdog_environment(_watchdog ${ARG_TIMEOUT})
  set_tests_properties(${_tests} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LOGGING_TO_CONSOLE=1;${_watchdog}" LABELS "qml")
  set(${name}_TESTS ${_tests} PARENT_SCOPE)
endfunction()
