# Shared helpers of the build: one static library per client area, one test executable per area.

set(ZQ_ROOT ${CMAKE_SOURCE_DIR})

# Adds every listed sub-folder that has a CMakeLists.txt of its own.
function(zq_add_existing_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# The client's areas in the one order in which they may depend on each other:
#   engine <- cards <- kit, util, widgets <- bridge, net <- model <- screen <- table <- games/common
#          <- social <- lobby, shop, games/<game> <- app
# (each game's rules library sits just above the model). An area library links only areas of a lower
# rank; areas of one rank are peers that reach each other only through the hooks and presenters that
# the app installs. Configuring fails on any other link, so no cycle can form between the areas.
function(zq_area_rank NAME OUT)
  if(NAME STREQUAL "cards")
    set(rank 10)  # the card records: engine only, so that the rules code links alone
  elseif(NAME STREQUAL "kit")
    set(rank 20)
  elseif(NAME STREQUAL "util")
    set(rank 25)
  elseif(NAME STREQUAL "widgets")
    set(rank 30)
  elseif(NAME STREQUAL "bridge")
    set(rank 40)
  elseif(NAME STREQUAL "net")
    set(rank 45)
  elseif(NAME STREQUAL "model")
    set(rank 50)
  elseif(NAME MATCHES "^game_.+_rules$")
    set(rank 55)
  elseif(NAME STREQUAL "screen")
    set(rank 60)
  elseif(NAME STREQUAL "table")
    set(rank 70)
  elseif(NAME STREQUAL "games_common")
    set(rank 75)
  elseif(NAME STREQUAL "social")
    set(rank 78)  # the social panels and rows, which the games' own panels (Tài Xỉu) show
  elseif(NAME MATCHES "^(lobby|shop|game_.+)$")
    set(rank 80)
  elseif(NAME STREQUAL "app")
    set(rank 90)
  else()
    message(FATAL_ERROR "zq_${NAME}: every area library needs its place in the order of the areas "
                        "(zq_area_rank in cmake/ZQ.cmake)")
  endif()
  set(${OUT} ${rank} PARENT_SCOPE)
endfunction()

# The headers that every area's sources read, precompiled once for all area libraries (as the test
# programs share theirs): a target of its own holds the precompiled header and each area library
# reuses it, which needs the same flags and definitions in all of them (the areas add none).
function(zq_reuse_area_headers NAME)
  if(NOT TARGET zq_area_headers)
    set(source ${CMAKE_BINARY_DIR}/zq_area_headers.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled only to make the area libraries' precompiled header.\n")
    add_library(zq_area_headers OBJECT ${source})
    target_include_directories(zq_area_headers PRIVATE ${ZQ_ROOT}/src ${ZQ_ROOT})
    target_link_libraries(zq_area_headers PRIVATE engine nlohmann_json::nlohmann_json)
    target_precompile_headers(zq_area_headers PRIVATE <nlohmann/json.hpp> <string> <vector> <functional>)
    zq_area_compile_settings(zq_area_headers)
  endif()
  target_precompile_headers(${NAME} REUSE_FROM zq_area_headers)
endfunction()

# zq_add_area(NAME SOURCES ... [DEPENDS area-or-lib ...])
# A static library zq_NAME of one src/ area; it may depend only on areas below it (zq_area_rank).
function(zq_add_area NAME)
  cmake_parse_arguments(AREA "" "" "SOURCES;DEPENDS" ${ARGN})
  zq_area_rank(${NAME} rank)
  add_library(zq_${NAME} STATIC ${AREA_SOURCES})
  target_include_directories(zq_${NAME} PUBLIC ${ZQ_ROOT}/src ${ZQ_ROOT})
  target_link_libraries(zq_${NAME} PUBLIC engine nlohmann_json::nlohmann_json ${AREA_DEPENDS})
  zq_area_compile_settings(zq_${NAME})
  zq_reuse_area_headers(zq_${NAME})
  set_property(GLOBAL APPEND PROPERTY ZQ_AREAS ${NAME})
  if(ZQ_NARROWING_CHECK)
    set_property(GLOBAL APPEND PROPERTY ZQ_NARROWING_CHECKED zq_${NAME})
  endif()
endfunction()

# Money is int64 end to end: under ZQ_NARROWING_CHECK the client's areas (the table, the games, the
# lobby, the social panels and the shop, which carry amounts, stakes, balances, bets and counts from
# the server, and the areas below them) refuse any implicit narrowing of 64 bits to 32; a size or
# index known to fit is cast explicitly. The engine, the host and the tests are not held to it.
# What every area library, and the target of their shared precompiled header, is compiled with.
function(zq_area_compile_settings TARGET)
  if(ZQ_NARROWING_CHECK)
    target_compile_options(${TARGET} PRIVATE -Wshorten-64-to-32)
  endif()
endfunction()

# Run once the whole tree is configured: every link of an area library, however it was added,
# must go to a lower area.
function(zq_check_area_links)
  get_property(areas GLOBAL PROPERTY ZQ_AREAS)
  set(faults "")
  foreach(area ${areas})
    zq_area_rank(${area} rank)
    get_target_property(links zq_${area} LINK_LIBRARIES)
    get_target_property(interface_links zq_${area} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${interface_links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^zq_(.+)$")
        continue()
      endif()
      set(other ${CMAKE_MATCH_1})
      if(NOT other IN_LIST areas)
        continue()
      endif()
      zq_area_rank(${other} other_rank)
      if(other_rank GREATER rank)
        list(APPEND faults "zq_${area} links zq_${other}, an area above it")
      elseif(other_rank EQUAL rank AND NOT other STREQUAL area)
        list(APPEND faults "zq_${area} links zq_${other}, its peer")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The area libraries must depend one way only (see zq_area_rank in "
                        "cmake/ZQ.cmake):\n  ${text}\n"
                        "A lower area reaches a higher one only through a hook or presenter that the app installs.")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zq_check_area_links)

# The malformed-input corpus the tests carry (tests/data/json-parsing). A build tree configured when
# it was read from elsewhere is pointed back here: the tests read nothing outside the checkout. An
# empty value (-DZQ_CORPUS_DIR=) is the default.
set(zq_corpus_in_tree "${ZQ_ROOT}/tests/data")
set(ZQ_CORPUS_DIR "${zq_corpus_in_tree}" CACHE PATH "Folder holding json-parsing/, the malformed-input corpus")
if(ZQ_CORPUS_DIR STREQUAL "")
  set_property(CACHE ZQ_CORPUS_DIR PROPERTY VALUE "${zq_corpus_in_tree}")
endif()
file(RELATIVE_PATH zq_corpus_relative "${ZQ_ROOT}" "${ZQ_CORPUS_DIR}")
if(zq_corpus_relative MATCHES "^\\.\\.(/|$)" OR IS_ABSOLUTE "${zq_corpus_relative}")
  message(STATUS "ZQ_CORPUS_DIR ${ZQ_CORPUS_DIR} lies outside the checkout: using ${zq_corpus_in_tree}")
  set_property(CACHE ZQ_CORPUS_DIR PROPERTY VALUE "${zq_corpus_in_tree}")
endif()

# What every test program is compiled with.
function(zq_test_compile_settings NAME)
  target_include_directories(${NAME} PRIVATE ${ZQ_ROOT}/src ${ZQ_ROOT} ${ZQ_ROOT}/tests)
  target_link_libraries(${NAME} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads
                                        nlohmann_json::nlohmann_json)
  target_compile_definitions(${NAME} PRIVATE ZQ_CORPUS_DIR="${ZQ_CORPUS_DIR}"
                                             ZQ_SOURCE_DIR="${ZQ_ROOT}")
endfunction()

# The headers that the test sources read, precompiled once for all test programs: a target of their
# own holds the precompiled header and every test program reuses it, which needs the same flags and
# definitions in all of them (zq_test_compile_settings).
function(zq_reuse_test_headers NAME)
  if(NOT TARGET zq_test_headers)
    set(source ${CMAKE_BINARY_DIR}/zq_test_headers.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled only to make the test programs' precompiled header.\n")
    add_library(zq_test_headers OBJECT ${source})
    zq_test_compile_settings(zq_test_headers)
    target_precompile_headers(zq_test_headers PRIVATE
      <gtest/gtest.h> <nlohmann/json.hpp> <string> <vector> <functional> <algorithm> <memory>)
  endif()
  target_precompile_headers(${NAME} REUSE_FROM zq_test_headers)
endfunction()

# zq_add_test(NAME LABEL label [THREADED] SOURCES ... LIBS ...)
# One GoogleTest executable registered with CTest under its area's label. THREADED tests are also
# built and run under ThreadSanitizer by scripts/test.
function(zq_add_test NAME)
  cmake_parse_arguments(TEST "THREADED" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${TEST_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${TEST_LIBS})
  zq_test_compile_settings(${NAME})
  zq_reuse_test_headers(${NAME})
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES LABELS "${TEST_LABEL}" TIMEOUT 600)
  if(TEST_THREADED)
    set_property(GLOBAL APPEND PROPERTY ZQ_THREADED_TESTS ${NAME})
  endif()
endfunction()

# zq_add_fuzzer(NAME SOURCES ... LIBS ...): a libFuzzer target, built only with ZQ_FUZZ under clang
# (where every source, its own and the libraries', is compiled with the fuzzer's coverage).
function(zq_add_fuzzer NAME)
  if(NOT ZQ_FUZZ)
    return()
  endif()
  cmake_parse_arguments(FUZZ "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${FUZZ_SOURCES})
  target_include_directories(${NAME} PRIVATE ${ZQ_ROOT}/src ${ZQ_ROOT} ${ZQ_ROOT}/tests)
  target_link_libraries(${NAME} PRIVATE ${FUZZ_LIBS} Threads::Threads)
  target_link_options(${NAME} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY ZQ_FUZZERS ${NAME})
endfunction()

# zq_add_bench(NAME SOURCES ... LIBS ...)
function(zq_add_bench NAME)
  cmake_parse_arguments(BENCH "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${BENCH_SOURCES})
  target_include_directories(${NAME} PRIVATE ${ZQ_ROOT}/src ${ZQ_ROOT} ${ZQ_ROOT}/tests)
  target_link_libraries(${NAME} PRIVATE ${BENCH_LIBS} benchmark::benchmark Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY ZQ_BENCHMARKS ${NAME})
endfunction()
