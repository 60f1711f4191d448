# One block library J9DC1A<id>.so, built on the framework into "J9DC1A/J9DC1A<id>/" of a program
# folder with its language files: 0 French and 1 English from its language folder, 2 to 5 (the
# other interface languages) copies of English, so that every interface language finds its file.
# Its pictures are drawn from its picture file and built into it. Only the two entries leave the
# module.
#   j9_block_library(<id> SOURCES <files...> PICTURES <picture file> [WIDGETS <files...>]
#                    [DEPS <targets...>] [LANGUAGES <folder>] [PROGRAM_FOLDER <folder>])
# Targets: the static library blocklib_<id> (SOURCES, Qt-free, the page's WIDGETS, made at
# METIER_CREE_PAGE only, and the pictures; linked by the tests), and the module J9DC1A<id>, whose
# own source J9DC1A<id>.cpp in the calling folder defines MetierThisLibrary(). LANGUAGES defaults to data/J9DC1A/J9DC1A<id>/, PROGRAM_FOLDER to the
# build's program folder, whose libraries are listed in the global property J9_BLOCK_LIBRARY_IDS.
set(J9_BLOCK_LIBRARY_DIR ${CMAKE_CURRENT_LIST_DIR})
set(J9_BLOCK_INTERFACE_LANGUAGES 0 1 2 3 4 5)

function(j9_block_library id)
    cmake_parse_arguments(ARG "" "PICTURES;LANGUAGES;PROGRAM_FOLDER" "SOURCES;WIDGETS;DEPS" ${ARGN})
    set(name J9DC1A${id})
    if(NOT ARG_LANGUAGES)
        set(ARG_LANGUAGES ${PROJECT_SOURCE_DIR}/data/J9DC1A/${name})
    endif()
    if(NOT ARG_PROGRAM_FOLDER)
        set(ARG_PROGRAM_FOLDER ${J9_PROGRAM_DIR})
        # The libraries of the program folder, which the tests scan.
        set_property(GLOBAL APPEND PROPERTY J9_BLOCK_LIBRARY_IDS ${id})
    endif()
    if(NOT ARG_PICTURES)
        message(FATAL_ERROR "block library ${id}: no picture file")
    endif()
    set(out ${ARG_PROGRAM_FOLDER}/J9DC1A/${name})

    set(pictures_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_pictures.cpp)
    add_custom_command(OUTPUT ${pictures_source}
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/gen_block_pictures.py
            ${ARG_PICTURES} ${pictures_source}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/gen_block_pictures.py ${ARG_PICTURES}
        COMMENT "Drawing the pictures of ${name}")
    # The page's widgets (in the library's widgets/ folder, the only sources of the library that
    # include Qt) define its page class, so the library's code and widgets are one target.
    j9_model_library(blocklib_${id} SOURCES ${ARG_SOURCES} ${ARG_WIDGETS} ${pictures_source}
        DEPS blocklib_framework ${ARG_DEPS})
    if(ARG_WIDGETS)
        target_link_libraries(blocklib_${id} PUBLIC blocklib_widgets)
    endif()

    add_library(${name} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
        ${J9_BLOCK_LIBRARY_DIR}/framework/MetierExports.cpp)
    set_target_properties(${name} PROPERTIES
        PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${out}
        # J9DC4c_Interf.so lies in the program folder, two levels up.
        BUILD_RPATH "\$ORIGIN/../.." INSTALL_RPATH "\$ORIGIN/../..")
    target_link_libraries(${name} PRIVATE blocklib_${id})
    # Two copies of one library loaded from two folders keep their own data.
    foreach(part IN ITEMS blocklib_${id} ${name})
        target_compile_options(${part} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    endforeach()
    set(map ${J9_BLOCK_LIBRARY_DIR}/framework/MetierLibrary.map)
    # Every symbol resolved when the module is linked, not when it is loaded; but for the fuzz
    # build, whose sanitizer runtime a shared object takes from the fuzz target at load time.
    target_link_options(${name} PRIVATE "LINKER:--version-script=${map}")
    if(NOT J9_FUZZ)
        target_link_options(${name} PRIVATE "LINKER:-z,defs")
    endif()
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})

    set(language_files)
    foreach(language IN LISTS J9_BLOCK_INTERFACE_LANGUAGES)
        set(from ${language})
        if(language GREATER 1)
            set(from 1)
        endif()
        set(target_file ${out}/${name}_${language}.ini)
        add_custom_command(OUTPUT ${target_file}
            COMMAND ${CMAKE_COMMAND} -E copy ${ARG_LANGUAGES}/${name}_${from}.ini ${target_file}
            DEPENDS ${ARG_LANGUAGES}/${name}_${from}.ini)
        list(APPEND language_files ${target_file})
    endforeach()
    add_custom_target(${name}_languages DEPENDS ${language_files})
    add_dependencies(${name} ${name}_languages)
endfunction()
