# Debian's own interpreter runs every Python test and check (the command
# line, the end-to-end cases, the include graph): it has the Atspi bindings
# the end-to-end cases read the program's windows with.
find_program(BROLVAX_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# brolvax_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [GUI])
# One Qt Test executable, registered with CTest. The platform is chosen per
# run, not in main(): the fast suite runs offscreen.
function(brolvax_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  # The tests' precompiled header (cmake/BrolvaxPch.cmake), though not for
  # the meta-object code of the headers among the sources: in most tests
  # there is none, and loading the header would take longer than the file.
  if(T_GUI)
    brolvax_use_pch(${T_NAME} test_gui)
  else()
    brolvax_use_pch(${T_NAME} test_logic)
  endif()
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;ASAN_OPTIONS=detect_leaks=0"
    TIMEOUT 120)
  if(T_GUI)
    set_tests_properties(${T_NAME} PROPERTIES LABELS gui)
  else()
    set_tests_properties(${T_NAME} PROPERTIES LABELS logic)
  endif()
endfunction()
