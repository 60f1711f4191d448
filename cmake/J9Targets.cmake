# Helpers shared by every CMakeLists of the project.

# A Qt-free library of the model or of the run-time layer: one folder of src/, one static target.
#   j9_model_library(<name> SOURCES <files...> [DEPS <targets...>])
function(j9_model_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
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
    add_executable(${name} ${ARG_SOURCES})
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
