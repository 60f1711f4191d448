# The block manager's test doubles (a test block, a project document, a recording surface),
# free of any test framework: the tests of tests/fct and the benchmarks both use them.
add_library(fct_test_support STATIC
    ${CMAKE_CURRENT_LIST_DIR}/FctTestBlock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FctManagerTestSupport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CRecordingSurface.cpp)
target_link_libraries(fct_test_support PUBLIC fct)
target_compile_definitions(fct_test_support PRIVATE
    J9_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    J9_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
