# Tests that drive the real windows on the offscreen platform.
add_library(talmraz_test_support STATIC support/gui_test.cpp support/gui_test.h
  support/typical_solves.cpp support/typical_solves.h
  support/window_look.cpp support/window_look.h)
target_include_directories(talmraz_test_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(talmraz_test_support PUBLIC talmraz_windows Qt6::Widgets Qt6::Test)
talmraz_warnings(talmraz_test_support)

function(talmraz_add_gui_test name)
  talmraz_add_test(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE talmraz_shell talmraz_test_support)
endfunction()

talmraz_add_gui_test(test_platform test_platform.cpp)

# The one-copy test, with probes standing in for copies of the program.
talmraz_add_gui_test(test_one_copy test_one_copy.cpp)
add_executable(lock_probe support/lock_probe.cpp)
target_link_libraries(lock_probe PRIVATE talmraz_platform)
talmraz_warnings(lock_probe)
add_dependencies(test_one_copy lock_probe)
target_compile_definitions(test_one_copy PRIVATE LOCK_PROBE="$<TARGET_FILE:lock_probe>")

talmraz_add_gui_test(test_shell test_shell.cpp)
add_dependencies(test_shell talmraz)
target_compile_definitions(test_shell PRIVATE TALMRAZ_BINARY="$<TARGET_FILE:talmraz>")

talmraz_add_gui_test(test_eq_v1_d1 test_eq_v1_d1.cpp)
talmraz_add_gui_test(test_eq_v2_d1 test_eq_v2_d1.cpp)
talmraz_add_gui_test(test_eq_v1_d2 test_eq_v1_d2.cpp)
talmraz_add_gui_test(test_frm1 test_frm1.cpp)

# What assistive technology is told, through Qt's AT-SPI bridge: it runs on
# Xvfb with a session bus and the accessibility bus.
add_executable(test_accessibility test_accessibility.cpp)
target_link_libraries(test_accessibility PRIVATE Qt6::Test talmraz_shell talmraz_test_support)
talmraz_warnings(test_accessibility)
add_test(NAME test_accessibility COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/support/with_accessibility_bus.sh
         $<TARGET_FILE:test_accessibility>)
set_tests_properties(test_accessibility PROPERTIES SKIP_RETURN_CODE 77)
talmraz_add_gui_test(test_layout test_layout.cpp)
# What every window shows, again at the screen scales 1.5 and 2, on a screen
# large enough for the windows at those scales.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/large_screen.json
  "{ \"screens\": [ { \"name\": \"large\", \"width\": 2560, \"height\": 1600 } ] }\n")
foreach(scale 1.5 2)
  add_test(NAME test_layout_${scale}x COMMAND test_layout readsCleanly textsReadOnTheirBackground
           resultBoxesShowTheirLongestText numbersKeepTheirMinusAtTheLeft
           picturesMatchTheScreenScale windowsOpenOnTheScreen focusRingIsSeen)
  set_tests_properties(test_layout_${scale}x PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/large_screen.json;QT_SCALE_FACTOR=${scale}")
endforeach()

# A laptop's 1366 × 768 screen at twice the scale: every window on it, every
# control within reach.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/small_screen.json
  "{ \"screens\": [ { \"name\": \"small\", \"width\": 1366, \"height\": 768 } ] }\n")
add_test(NAME test_layout_2x_small_screen COMMAND test_layout windowsOpenOnTheScreen
         everyControlWithinReach)
set_tests_properties(test_layout_2x_small_screen PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/small_screen.json;QT_SCALE_FACTOR=2")

talmraz_add_gui_test(test_steadiness test_steadiness.cpp)
# Fewer rounds under valgrind, which adds leaked blocks and bad accesses.
find_program(VALGRIND valgrind)
if(VALGRIND)
  add_test(NAME test_steadiness_valgrind
           COMMAND ${VALGRIND} --leak-check=full --errors-for-leak-kinds=definite,indirect
                   --error-exitcode=1 $<TARGET_FILE:test_steadiness>)
  # A graph's first drawing looks up fonts, which is slow under valgrind:
  # more than Qt Test's five minutes for one window.
  set_tests_properties(test_steadiness_valgrind PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALMRAZ_STEADINESS_ROUNDS=100;QTEST_FUNCTION_TIMEOUT=1500000"
    TIMEOUT 1500)
endif()

talmraz_add_gui_test(test_robustness test_robustness.cpp)
talmraz_add_gui_test(test_notation test_notation.cpp)
talmraz_add_gui_test(test_working_window test_working_window.cpp)
talmraz_add_gui_test(test_save_file test_save_file.cpp)
# Its lines wrap to the window at the screen scales 1.5 and 2 as well.
foreach(scale 1.5 2)
  add_test(NAME test_working_window_${scale}x COMMAND test_working_window wrapsToTheWindow)
  set_tests_properties(test_working_window_${scale}x PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/large_screen.json;QT_SCALE_FACTOR=${scale}")
endforeach()

# The command line, started for real without a display, against the windows.
talmraz_add_gui_test(test_solve_command test_solve_command.cpp)
add_dependencies(test_solve_command talmraz lock_probe)
target_compile_definitions(test_solve_command PRIVATE TALMRAZ_BINARY="$<TARGET_FILE:talmraz>"
  LOCK_PROBE="$<TARGET_FILE:lock_probe>" TALMRAZ_VERSION="${PROJECT_VERSION}")
talmraz_add_gui_test(test_graph_window test_graph_window.cpp)
talmraz_add_gui_test(test_practice_window test_practice_window.cpp)

# Worksheets made by the command line without a display, read back with
# pdftotext, and the dialog that makes them.
talmraz_add_gui_test(test_worksheet_sheets test_worksheet_sheets.cpp)
add_dependencies(test_worksheet_sheets talmraz)
target_compile_definitions(test_worksheet_sheets PRIVATE TALMRAZ_BINARY="$<TARGET_FILE:talmraz>")
