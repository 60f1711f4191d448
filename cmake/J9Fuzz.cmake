# Fuzz targets: one per reader of outside input, in fuzz/<folder of src>/<Name>_fuzz.cpp with its
# inputs in fuzz/<folder>/<Name>/seeds/ (a small starting corpus) and fuzz/<folder>/<Name>/crashes/
# (inputs that once crashed, leaked or hung a reader).
#   j9_fuzz_target(<Name> SOURCES <files...> DEPS <targets...>)
# With J9_FUZZ (clang) the target is a libFuzzer program that `make fuzz` runs; otherwise it is
# linked with the replay driver and registered with CTest as fuzz_replay.<Name>, which feeds it
# every file of its seeds/ and crashes/ folders under the build's sanitizers.
function(j9_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    set(exe ${name}_fuzz)
    set(inputs ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    if(NOT EXISTS ${inputs}/seeds)
        message(FATAL_ERROR "fuzz target ${name}: no seed folder ${inputs}/seeds")
    endif()
    add_executable(${exe} ${ARG_SOURCES})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS})
    target_compile_definitions(${exe} PRIVATE
        J9_PROGRAM_DIR="${J9_PROGRAM_DIR}"
        J9_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(J9_FUZZ)
        target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
        add_dependencies(j9_fuzz_targets ${exe})
        file(APPEND ${J9_FUZZ_LIST} "${name}\t${CMAKE_BINARY_DIR}/fuzz/${exe}\t${inputs}\n")
    else()
        target_sources(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/FuzzReplayMain.cpp)
        add_test(NAME fuzz_replay.${name} COMMAND ${exe} ${inputs}/seeds ${inputs}/crashes)
        set_tests_properties(fuzz_replay.${name} PROPERTIES
            ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
    endif()
endfunction()
