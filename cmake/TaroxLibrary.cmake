# The code generator compiles a target's meta-object code in one file of its own, which for most targets is
# empty. Loading a precompiled header (some hundred megabytes with its debug information) costs that file more
# than the few Qt headers it may need to parse, so it goes without.
function(tarox_mocs_without_pch name)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# One static library per source folder: every .cpp (and .ui) in the folder belongs to it. A library either
# names the headers of its own precompiled header (PCH) or reuses another library's (PCH_FROM): the libraries
# share two, one without and one with widgets, so the build makes two instead of one per library.
function(tarox_library name)
  cmake_parse_arguments(ARG "" "PCH_FROM" "DEPS;PCH" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
                                   ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  elseif(ARG_PCH_FROM)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH_FROM})
  endif()
  tarox_mocs_without_pch(${name})
endfunction()

# One test program per test folder: every .cpp in it, linked with the shared test main (offscreen Qt).
# Test sources compile without optimisation (they run once; the code under test keeps its own flags) and
# share one precompiled header. A unit-test program runs as one ctest test, labelled "unit": starting a
# process and a Qt application costs more than most tests, and a failure still names its case in the
# output. E2E programs start processes of their own, so each case runs in a process of its own, "e2e".
set(TAROX_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Budapest;LC_ALL=C.UTF-8")
# A file written under one locale must read back under any other: a program whose tests write or read files
# (FILES) runs once more under each of these, labelled "locale". The test main fixes C.UTF-8 and the time zone
# for every other run, so a test program run by hand gives ctest's answer.
set(TAROX_TEST_LOCALES de_DE.UTF-8 hu_HU.UTF-8)
function(tarox_test name)
  cmake_parse_arguments(ARG "E2E;FILES" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE ${TAROX_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM testsupport)
  tarox_mocs_without_pch(${name})
  if(ARG_E2E)
    # The discovered tests' properties reach ctest as a flat list, which splits a list-valued property: each
    # keeps a single item (the test main sets the rest of the test environment itself).
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60 TEST_FILTER "-*X11*"
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS e2e TIMEOUT 600)
    # A case whose name holds "X11" runs on a virtual display of its own with a real window manager, where
    # stacking, focus and modal windows behave as on the user's desktop ("x11").
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 60 TEST_FILTER "*X11*"
      PROPERTIES ENVIRONMENT "TAROX_TEST_X11=1" LABELS x11 TIMEOUT 600)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TAROX_TEST_ENVIRONMENT}" LABELS unit TIMEOUT 600)
    if(ARG_FILES)
      tarox_locale_tests(${name} ${name})
    endif()
  endif()
endfunction()

# The test name under each of TAROX_TEST_LOCALES, running the command with the test environment's locale
# replaced. A test program's main runs under C.UTF-8 whatever LC_ALL says, unless TAROX_TEST_LOCALE names
# another locale.
function(tarox_locale_tests name)
  foreach(_locale ${TAROX_TEST_LOCALES})
    string(REGEX REPLACE "\\..*" "" _short ${_locale})
    string(REPLACE "LC_ALL=C.UTF-8" "LC_ALL=${_locale};TAROX_TEST_LOCALE=${_locale}" _environment
           "${TAROX_TEST_ENVIRONMENT}")
    add_test(NAME ${name}_${_short} COMMAND ${ARGN})
    set_tests_properties(${name}_${_short} PROPERTIES ENVIRONMENT "${_environment}" LABELS locale TIMEOUT 600)
  endforeach()
endfunction()
