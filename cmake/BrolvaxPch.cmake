# Precompiled headers. Reading the Qt headers is most of what compiling one
# of our files takes: some 3 s of a test's 5 (<QTest>), 2 s of a window's
# 3.5 (<QWidget>). Each is read once per build tree instead, into a
# precompiled header that the targets of one kind reuse:
#   logic  the logic libraries (QtCore at most) and their benchmarks:
#          <QByteArray>, <QStringList>;
#   gui    the widget libraries, the program and the window benchmarks:
#          <QStringList>, <QWidget>;
#   test_logic, test_gui  the logic tests and the window tests: <QTest>,
#          which reads its widget part for the window tests.
# A header serves only compilations with the same macros. Qt Test names each
# test's own folders in two macros; no test finds data through them
# (QFINDTESTDATA), so they are taken away from the tests. A target whose
# macros differ from its header's anyway (a logic target linking the widget
# libraries) fails to build: the header's warning is an error.
# Every file still includes what it uses; the header only saves reading.

set(brolvax_test_pch_flags -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/reader.cpp
  CONTENT "// Compiles a precompiled header, nothing else.\n")

# brolvax_pch_host(<kind> LIBS <targets...> HEADERS <headers...>): the target
# pch_<kind> that compiles the header, built only for a target that reuses it.
function(brolvax_pch_host kind)
  cmake_parse_arguments(H "" "" "LIBS;HEADERS" ${ARGN})
  add_library(pch_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/reader.cpp)
  set_target_properties(pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(pch_${kind} PRIVATE ${H_LIBS})
  target_precompile_headers(pch_${kind} PRIVATE ${H_HEADERS})
  if(kind MATCHES "^test_")
    target_compile_options(pch_${kind} PRIVATE ${brolvax_test_pch_flags})
  endif()
endfunction()

brolvax_pch_host(logic LIBS Qt6::Core HEADERS <QByteArray> <QStringList>)
brolvax_pch_host(gui LIBS Qt6::Widgets HEADERS <QStringList> <QWidget>)
brolvax_pch_host(test_logic LIBS Qt6::Test HEADERS <QTest>)
brolvax_pch_host(test_gui LIBS Qt6::Test Qt6::Widgets HEADERS <QTest>)

# brolvax_use_pch(<target> <kind>): the target's compilations read the
# precompiled header of that kind.
function(brolvax_use_pch target kind)
  if(kind MATCHES "^test_")
    target_compile_options(${target} PRIVATE ${brolvax_test_pch_flags})
  endif()
  target_precompile_headers(${target} REUSE_FROM pch_${kind})
endfunction()

# True in <out> when the target links QtWidgets (and so compiles with its
# macros), itself or through what the libraries it links hand on.
function(brolvax_links_widgets target out)
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(seen)
  while(libs)
    list(POP_FRONT libs lib)
    if(lib STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib} AND NOT lib IN_LIST seen AND NOT lib MATCHES "^Qt6::")
      list(APPEND seen ${lib})
      get_target_property(more ${lib} INTERFACE_LINK_LIBRARIES)
      if(more)
        list(APPEND libs ${more})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# brolvax_use_program_pch(<targets...>): each target reads the logic or the
# gui header, as it links QtWidgets or not.
function(brolvax_use_program_pch)
  foreach(target IN LISTS ARGN)
    brolvax_links_widgets(${target} widgets)
    if(widgets)
      brolvax_use_pch(${target} gui)
    else()
      brolvax_use_pch(${target} logic)
    endif()
  endforeach()
endfunction()

# brolvax_use_src_pch(<folders...>): every target of those folders of src/.
function(brolvax_use_src_pch)
  foreach(folder IN LISTS ARGN)
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    brolvax_use_program_pch(${targets})
  endforeach()
endfunction()
