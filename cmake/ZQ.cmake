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

# zq_add_area(NAME SOURCES ... [DEPENDS area-or-lib ...])
# A static library zq_NAME of one src/ area; areas may depend on each other in a cycle.
function(zq_add_area NAME)
  cmake_parse_arguments(AREA "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(zq_${NAME} STATIC ${AREA_SOURCES})
  target_include_directories(zq_${NAME} PUBLIC ${ZQ_ROOT}/src ${ZQ_ROOT})
  target_link_libraries(zq_${NAME} PUBLIC engine nlohmann_json::nlohmann_json ${AREA_DEPENDS})
  target_precompile_headers(zq_${NAME} PRIVATE <nlohmann/json.hpp> <string> <vector> <functional>)
  set_target_properties(zq_${NAME} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
endfunction()

# The malformed-input corpus beside the repository; a checkout elsewhere (a worktree) names it.
set(ZQ_CORPUS_DIR "${ZQ_ROOT}/../shared/corpus" CACHE PATH "Folder of the malformed-input corpus")

# zq_add_test(NAME LABEL label [THREADED] SOURCES ... LIBS ...)
# One GoogleTest executable registered with CTest under its area's label. THREADED tests are also
# built and run under ThreadSanitizer by scripts/test.
function(zq_add_test NAME)
  cmake_parse_arguments(TEST "THREADED" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${TEST_SOURCES})
  target_include_directories(${NAME} PRIVATE ${ZQ_ROOT}/src ${ZQ_ROOT} ${ZQ_ROOT}/tests)
  target_link_libraries(${NAME} PRIVATE ${TEST_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${NAME} PRIVATE ZQ_CORPUS_DIR="${ZQ_CORPUS_DIR}"
                                             ZQ_SOURCE_DIR="${ZQ_ROOT}")
  add_test(NAME ${NAME} COMMAND ${NAME})
  set_tests_properties(${NAME} PROPERTIES LABELS "${TEST_LABEL}" TIMEOUT 600)
  if(TEST_THREADED)
    set_property(GLOBAL APPEND PROPERTY ZQ_THREADED_TESTS ${NAME})
  endif()
endfunction()

# zq_add_fuzzer(NAME SOURCES ... LIBS ...): a libFuzzer target, built only with ZQ_FUZZ under clang.
function(zq_add_fuzzer NAME)
  if(NOT ZQ_FUZZ)
    return()
  endif()
  cmake_parse_arguments(FUZZ "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${FUZZ_SOURCES})
  target_include_directories(${NAME} PRIVATE ${ZQ_ROOT}/src ${ZQ_ROOT} ${ZQ_ROOT}/tests)
  target_compile_options(${NAME} PRIVATE -fsanitize=fuzzer)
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
