# One library per source folder: every .cpp of the folder (and its sub-folders),
# linked to the libraries it names. A folder marked CLIENT_PART is part of the Tradeloom
# client: its register_<folder>() (in <folder>/register_<folder>.h, namespace tl::<folder>)
# is called at start-up by the generated tl_client library, in the order the folders are added.
function(tl_add_library name)
  cmake_parse_arguments(ARG "CLIENT_PART" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tl_target_defaults(${name})
  if(ARG_CLIENT_PART)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set_property(GLOBAL APPEND PROPERTY TL_CLIENT_PARTS ${folder})
    set_property(GLOBAL APPEND PROPERTY TL_CLIENT_LIBRARIES ${name})
  endif()
endfunction()

function(tl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# A test program: its sources, the libraries it needs; every test case becomes a CTest test.
# Tests run offscreen; a WINDOW_SYSTEM program (where windows start and where the keys go)
# runs each case on an X display of its own with a window manager, started and ended by
# tests/support/window_system.sh, which CTest runs the program with.
function(tl_add_test name)
  cmake_parse_arguments(ARG "WINDOW_SYSTEM" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tl_test_support GTest::gtest GTest::gmock)
  tl_target_defaults(${name})
  if(ARG_WINDOW_SYSTEM)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/window_system.sh)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# What every target of the project shares: the source folder on the include path, the Qt
# modules nearly every source uses, and the warnings. There is no precompiled header: a
# header of the whole Qt modules costs each translation unit more to load than the few Qt
# headers it includes cost to parse, most of it as system time.
function(tl_target_defaults target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
  tl_warnings(${target})
endfunction()
