# The installed game and its Debian package (scripts/package.sh):
#   <prefix>/games/turret-road                          the game
#   <prefix>/share/games/turret-road                    art, sprite manifest, sound recipes
#   <prefix>/share/applications, icons/hicolor, metainfo, man/man6, doc/turret-road
# Fonts and libraries are the system's: the package depends on them and copies none in.

# The component's identity for software centres, and the address its screenshot is read from.
set(TURRET_ROAD_APP_ID "example.turretroad.TurretRoad")
set(TURRET_ROAD_HOMEPAGE "https://turretroad.example")
# The release the version names (the man page's and metainfo's date, the changelog's).
set(TURRET_ROAD_RELEASE_DATE "2026-12-25")
set(TURRET_ROAD_CHANGELOG_DATE "Fri, 25 Dec 2026 12:00:00 +0000")
set(CPACK_PACKAGE_CONTACT "Turret Road maintainers <maintainers@users.noreply.c-seed-6103c0e9.example>")

set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(staged "${CMAKE_BINARY_DIR}/packaging")
configure_file("${packaging}/turret-road.metainfo.xml.in"
               "${staged}/${TURRET_ROAD_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/turret-road.6" "${staged}/turret-road.6" @ONLY)
configure_file("${packaging}/changelog.in" "${staged}/changelog" @ONLY)

# The icon's PNG sizes, rasterized from its SVG by the game's own loader; the man page and
# changelog compressed as Debian keeps them (-n: no name or time stamp, so builds agree).
add_executable(turret_render_icon "${packaging}/render_icon.cpp")
target_link_libraries(turret_render_icon PRIVATE turret_warnings)
target_link_libraries(turret_render_icon PRIVATE turret_sdl)
set(icon_sizes 64 128 256)
set(icon_args)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
    list(APPEND icon_args ${size} "${staged}/icon-${size}.png")
    list(APPEND icon_pngs "${staged}/icon-${size}.png")
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
    COMMAND turret_render_icon "${packaging}/turret-road.svg" ${icon_args}
    DEPENDS turret_render_icon "${packaging}/turret-road.svg"
    COMMENT "Rasterizing the icon")
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${staged}/turret-road.6.gz" "${staged}/changelog.gz"
    COMMAND ${GZIP} -9 -n -f -k "${staged}/turret-road.6" "${staged}/changelog"
    DEPENDS "${staged}/turret-road.6" "${staged}/changelog"
    COMMENT "Compressing the man page and changelog")
add_custom_target(turret_package_files ALL
    DEPENDS ${icon_pngs} "${staged}/turret-road.6.gz" "${staged}/changelog.gz")

install(TARGETS turret-road RUNTIME DESTINATION ${TURRET_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${TURRET_INSTALL_DATADIR})
install(FILES "${packaging}/turret-road.desktop" DESTINATION share/applications)
install(FILES "${packaging}/turret-road.svg" DESTINATION share/icons/hicolor/scalable/apps)
foreach(size IN LISTS icon_sizes)
    install(FILES "${staged}/icon-${size}.png" RENAME turret-road.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES "${staged}/${TURRET_ROAD_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${staged}/turret-road.6.gz" DESTINATION share/man/man6)
install(FILES "${packaging}/copyright" "${staged}/changelog.gz" DESTINATION share/doc/turret-road)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME turret-road)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tower-defense game against androids, tanks and aircraft")
# The summary above is the synopsis line; this the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Androids walk a road in growing waves while aircraft and tanks raid on
timers; buy, place, upgrade and sell six kinds of turret beside the road to
stop them before your ten lives are gone. Four battlefields and difficulties,
achievements, statistics, pause, save and load. Plays with the mouse, touch
or a gamepad.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TURRET_ROAD_HOMEPAGE}")
# The libraries from dpkg-shlibdeps; the fonts the game draws with by name from fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-league-spartan")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
