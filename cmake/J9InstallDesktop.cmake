# The end of `cmake --install`, run with the prefix chosen then: the program's name in bin/ (a
# relative link into the program folder), the desktop entry whose command is that name, and,
# when installing into the running system (no DESTDIR), the desktop's caches brought up to date
# so that a file manager opens ".pj9" files with the workbench at once.
foreach(kind BINDIR LIBDIR DATADIR)
    if(IS_ABSOLUTE "${J9_INSTALL_${kind}}")
        set(full_${kind} "${J9_INSTALL_${kind}}")
    else()
        set(full_${kind} "${CMAKE_INSTALL_PREFIX}/${J9_INSTALL_${kind}}")
    endif()
endforeach()
set(program "${full_LIBDIR}/${J9_INSTALL_NAME}/FabriumWorkbenchJ9")
set(command "${full_BINDIR}/FabriumWorkbenchJ9")

file(RELATIVE_PATH target "${full_BINDIR}" "${program}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${full_BINDIR}")
message(STATUS "Installing: $ENV{DESTDIR}${command}")
file(CREATE_LINK "${target}" "$ENV{DESTDIR}${command}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${command}")

# The entry's command line is quoted; the few characters that its quoting escapes are refused
# rather than written wrong.
if(command MATCHES "[\"`$\\\\%\n]")
    message(FATAL_ERROR "The install prefix cannot be named in a desktop entry: ${command}")
endif()
set(J9_DESKTOP_EXEC "\"${command}\"")
set(J9_DESKTOP_TRY_EXEC "${command}")
set(entry "$ENV{DESTDIR}${full_DATADIR}/applications/${J9_INSTALL_NAME}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${J9_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

if("$ENV{DESTDIR}" STREQUAL "")
    find_program(J9_UPDATE_MIME update-mime-database)
    find_program(J9_UPDATE_DESKTOP update-desktop-database)
    find_program(J9_UPDATE_ICONS gtk-update-icon-cache)
    if(J9_UPDATE_MIME)
        execute_process(COMMAND "${J9_UPDATE_MIME}" "${full_DATADIR}/mime")
    endif()
    if(J9_UPDATE_DESKTOP)
        execute_process(COMMAND "${J9_UPDATE_DESKTOP}" -q "${full_DATADIR}/applications")
    endif()
    if(J9_UPDATE_ICONS AND EXISTS "${full_DATADIR}/icons/hicolor/index.theme")
        execute_process(COMMAND "${J9_UPDATE_ICONS}" -q -t -f "${full_DATADIR}/icons/hicolor")
    endif()
endif()
