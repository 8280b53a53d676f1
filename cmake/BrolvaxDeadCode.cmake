# The program built a second time, for the dead-code check alone: every file
# of src/ without optimisation, so that no call is inlined away, each
# function in a section of its own, and linked with the linker's garbage
# collection, which removes every function the program cannot reach from
# main and lists what it removed. One more file includes every header of
# src/ with -fkeep-inline-functions: an inline function nobody calls is then
# emitted once, and listed like the others. scripts/dead_code_check.py reads
# the list against the functions the linked program keeps.
#
# The program's own objects cannot serve: optimised, a function whose calls
# were all inlined is left without a caller of its own and would be listed.

set(brolvax_dead_code_dir ${PROJECT_BINARY_DIR}/dead_code)
set(brolvax_dead_code_sources)
set(brolvax_dead_code_headers)
foreach(folder core generation files correction statistics chance value ui windows app)
  get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
      list(APPEND brolvax_dead_code_sources ${source})
      if(source MATCHES "\\.h$")
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE header)
        string(APPEND brolvax_dead_code_headers "#include \"${header}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()
file(CONFIGURE OUTPUT ${brolvax_dead_code_dir}/every_header.cpp
  CONTENT "// Every header of src/, so that each of their inline functions is emitted once.\n${brolvax_dead_code_headers}")

add_executable(brolvax_dead_code ${brolvax_dead_code_sources} ${brolvax_dead_code_dir}/every_header.cpp)
target_include_directories(brolvax_dead_code PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src/core/generated)
target_link_libraries(brolvax_dead_code PRIVATE Qt6::Widgets)
target_compile_options(brolvax_dead_code PRIVATE -O0 -g0 -ffunction-sections)
target_precompile_headers(brolvax_dead_code PRIVATE <QStringList> <QWidget>)
set_source_files_properties(${brolvax_dead_code_dir}/every_header.cpp TARGET_DIRECTORY brolvax_dead_code
  PROPERTIES COMPILE_OPTIONS -fkeep-inline-functions SKIP_PRECOMPILE_HEADERS ON)
# GNU ld, whatever links the rest: the check reads its list of removed sections.
target_link_options(brolvax_dead_code PRIVATE -fuse-ld=bfd -Wl,--gc-sections -Wl,--print-gc-sections)
# The linker's list goes to a file beside the program, not to the build's output.
set_target_properties(brolvax_dead_code PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${brolvax_dead_code_dir}
  RULE_LAUNCH_LINK "${BROLVAX_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/dead_code_check.py --link ${brolvax_dead_code_dir}/removed.txt --")

add_test(NAME dead_code COMMAND ${BROLVAX_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/dead_code_check.py
  $<TARGET_FILE:brolvax_dead_code> ${brolvax_dead_code_dir}/removed.txt)
set_tests_properties(dead_code PROPERTIES LABELS logic)
