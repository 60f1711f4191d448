# `cmake --install` (`make install`): the program folder as the build lays it out, in
# <prefix>/lib/fabrium-workbench-j9/ (the program finds its run-time libraries, data and block
# libraries beside itself through /proc/self/exe, and every library of the folder finds the
# others through $ORIGIN), the program's name in <prefix>/bin, and for the desktop an entry
# that opens project files, the ".pj9" file type and the program's icon.
include(GNUInstallDirs)
set(J9_INSTALL_NAME fabrium-workbench-j9)
set(J9_PROJECT_MIME_TYPE application-x-${J9_INSTALL_NAME}-project)

install(DIRECTORY ${J9_PROGRAM_DIR}/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/${J9_INSTALL_NAME}
    USE_SOURCE_PERMISSIONS)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${J9_INSTALL_NAME}.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size IN LISTS J9_DESKTOP_ICON_SIZES)
    set(folder ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size})
    install(FILES ${J9_DESKTOP_ICON_DIR}/${size}.png DESTINATION ${folder}/apps
        RENAME ${J9_INSTALL_NAME}.png)
    install(FILES ${J9_DESKTOP_ICON_DIR}/${size}.png DESTINATION ${folder}/mimetypes
        RENAME ${J9_PROJECT_MIME_TYPE}.png)
endforeach()
# The link in bin/ and the entry's command depend on the prefix given to `cmake --install`.
install(CODE "
    set(J9_INSTALL_NAME \"${J9_INSTALL_NAME}\")
    set(J9_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(J9_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
    set(J9_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(J9_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/desktop/${J9_INSTALL_NAME}.desktop.in\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/J9InstallDesktop.cmake)
