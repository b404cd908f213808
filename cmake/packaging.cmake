# The game looks for its assets in share/zephlin beside its own bin folder, so the installed tree can be moved.
set(doc_folder share/doc/zephlin)

install(TARGETS zephlin RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION share/zephlin PATTERN ".*" EXCLUDE)

install(FILES packaging/zephlin.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/sprites/s_windowicon.png DESTINATION share/pixmaps RENAME zephlin.png)

install(FILES packaging/NOTICE DESTINATION ${doc_folder})
foreach(package fonts-quicksand fonts-comfortaa fonts-comic-neue fonts-dejavu-core fluid-soundfont-gm)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${doc_folder}/notices RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME zephlin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Vestrel)
set(CPACK_PACKAGE_CONTACT Vestrel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Precision platformer about touching only your own colour")
set(CPACK_PACKAGE_DESCRIPTION "Steer a small creature through five worlds of blocks that kill unless it wears their colour.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL and curl are loaded while the game runs, so the search for linked libraries does not find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xfonts-base | zenity")
include(CPack)
