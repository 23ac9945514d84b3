# One library target per layer, its sources found by glob so a new file needs no CMake edit.

function(bingo_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(BINGO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # gcc 12 at -O3 (the Release build) reports -Wrestrict on a literal inserted before a std::string temporary
  # (gcc bug 105329) and -Warray-bounds and -Wstringop-overread on std::vector::insert of a byte range, false alarms
  # in the library's own code; later versions no longer do.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict -Wno-array-bounds -Wno-stringop-overread>)
  endif()
endfunction()

if(BINGO_SANITIZE)
  add_compile_options(-fsanitize=${BINGO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${BINGO_SANITIZE})
  # Line tables are all the sanitizers' reports need; full debug info would triple the build's size on disk.
  add_compile_options(-g1)
  # clang 14 cannot emit coroutine frames under -fsanitize=function ("difference across sections").
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND BINGO_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# Fuzz builds instrument every library, so coverage guides the fuzzers through the code under test.
if(BINGO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# bingo_layer(NAME DIR dir [EXCLUDE regex] DEPS targets...)
function(bingo_layer name)
  cmake_parse_arguments(L "" "DIR;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  if(L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    bingo_compile_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# bingo_tests(LAYER dir LIBS targets...): tests/<dir>/**/*.cpp into test_<dir>, labelled <dir>.
function(bingo_tests dir)
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe test_${dir})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${T_LIBS} engine_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${exe} PRIVATE
    BINGO_ASSETS_DIR="${BINGO_ASSETS_DIR}" BINGO_BINARY_DIR="${CMAKE_BINARY_DIR}" BINGO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  bingo_compile_options(${exe})
  add_dependencies(${exe} assets)
  # One label per test (a list would not survive discovery): "net-thread" is matched by -L net and -L thread.
  set(label ${dir})
  foreach(extra ${T_LABELS})
    string(APPEND label "-${extra}")
  endforeach()
  gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
  # Under ThreadSanitizer, suites named Threaded* of other layers run too, labelled "thread".
  if(BINGO_SANITIZE STREQUAL "thread" AND NOT "thread" IN_LIST T_LABELS)
    gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 TEST_PREFIX "threaded." TEST_FILTER "Threaded*"
      PROPERTIES LABELS "thread")
  endif()
endfunction()

# bingo_bench(dir LIBS targets...): bench/<dir>/**/*.cpp into bench_<dir>. A *AllocBench.cpp file replaces the
# global allocation functions to count allocations: it becomes its own bench_<name>, so no other benchmark pays
# for the counting.
function(bingo_bench dir)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  set(counting ${sources})
  list(FILTER counting INCLUDE REGEX "AllocBench\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "AllocBench\\.cpp$")
  set(targets)
  if(sources)
    add_executable(bench_${dir} ${sources})
    list(APPEND targets bench_${dir})
  endif()
  foreach(src ${counting})
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    list(APPEND targets bench_${name})
  endforeach()
  foreach(t ${targets})
    target_link_libraries(${t} PRIVATE ${B_LIBS} engine_testing benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${t} PRIVATE BINGO_ASSETS_DIR="${BINGO_ASSETS_DIR}")
    bingo_compile_options(${t})
    add_dependencies(${t} assets)
  endforeach()
endfunction()

# bingo_fuzz(dir LIBS targets...): each fuzz/<dir>/*Fuzz.cpp becomes its own libFuzzer executable.
function(bingo_fuzz dir)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Fuzz.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    add_executable(fuzz_${name} ${src})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  endforeach()
endfunction()
