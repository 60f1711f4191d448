# Helpers shared by every CMakeLists of the project.

# A Qt-free library of the model or of the run-time layer: one folder of src/, one target.
# A layer of the program itself (SHARED) is one shared library of the program folder, which the
# program, every test and every run-time library that use it load once per process; a logic that
# a run-time library or a block library carries inside itself stays a static library.
#   j9_model_library(<name> [SHARED] SOURCES <files...> [DEPS <targets...>])
function(j9_model_library name)
    cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPS" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A run-time library loaded with dlopen by file name from the program folder.
#   j9_runtime_library(<file name without .so> SOURCES <files...> [DEPS <targets...>])
function(j9_runtime_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# One GoogleTest executable of a tests/ folder, registered test by test with CTest.
#   j9_test(<name> SOURCES <files...> DEPS <targets...>)
function(j9_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    # Each test program waits at exit for the toolkit's detached threads to end, before the leak
    # checker scans the threads.
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/SettleThreadsAtExit.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        J9_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        J9_PROGRAM_DIR="${J9_PROGRAM_DIR}"
        J9_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()
