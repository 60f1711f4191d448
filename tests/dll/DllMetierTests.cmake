# The block-library tests: the fixture block libraries and FBD simulator, real shared objects
# built into a folder from which each test copies them into a program folder of its own.
set(J9_METIER_FAKES_DIR ${CMAKE_BINARY_DIR}/tests/dll_metier_fakes)

function(j9_metier_fake target file_name)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${file_name} SUFFIX ".so"
        LIBRARY_OUTPUT_DIRECTORY ${J9_METIER_FAKES_DIR})
    target_link_libraries(${target} PRIVATE shared ${CMAKE_DL_LIBS})
    # Unloadable, so that a later copy at a reused file identity is loaded afresh.
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
endfunction()

j9_metier_fake(dll_metier_fake_library FakeBlockLibrary metier_fakes/FakeBlockLibrary.cpp)
j9_metier_fake(dll_metier_fake_no_simulation FakeBlockLibraryNoSimulation
    metier_fakes/FakeBlockLibrary.cpp)
target_compile_definitions(dll_metier_fake_no_simulation PRIVATE FAKE_WITHOUT_SIMULATION)
j9_metier_fake(dll_metier_fake_no_control FakeBlockLibraryNoControl
    metier_fakes/FakeBlockLibrary.cpp)
target_compile_definitions(dll_metier_fake_no_control PRIVATE FAKE_WITHOUT_CONTROL)
j9_metier_fake(dll_metier_fake_simulator FakeSimuFbd metier_fakes/FakeSimuFbd.cpp)

j9_test(dll_metier_tests
    SOURCES
        CDllElfExports_test.cpp
        CDllMetier_test.cpp
        CDllGestMetier_test.cpp
        CDllInstallMetier_test.cpp
    DEPS dll)
add_dependencies(dll_metier_tests dll_metier_fake_library dll_metier_fake_no_simulation
    dll_metier_fake_no_control dll_metier_fake_simulator J9DC41_ModLog)
target_include_directories(dll_metier_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(dll_metier_tests PRIVATE J9_METIER_FAKES_DIR="${J9_METIER_FAKES_DIR}")
