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
  tl_use_pch(${name})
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
function(tl_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tl_test_support GTest::gtest GTest::gmock)
  tl_use_pch(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Every target shares one precompiled header; linking tl_pch gives each the same Qt
# modules and definitions, which sharing it requires.
function(tl_use_pch target)
  target_link_libraries(${target} PRIVATE tl_pch)
  tl_warnings(${target})
  target_precompile_headers(${target} REUSE_FROM tl_pch)
endfunction()
