# Reads cmake/folders.txt: TURRET_FOLDERS is every folder of the product code in its order,
# TURRET_BUILDS_ON_<folder> (slashes as underscores) the folders that one builds on.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/folders.txt")
file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/folders.txt" turret_folder_lines REGEX "^[^# \t]")
set(TURRET_FOLDERS)
foreach(line ${turret_folder_lines})
    string(STRIP "${line}" line)
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(POP_FRONT words folder)
    list(APPEND TURRET_FOLDERS ${folder})
    string(REPLACE "/" "_" key "${folder}")
    set(TURRET_BUILDS_ON_${key} ${words})
endforeach()

# The library a folder builds into.
function(turret_folder_target folder out)
    if(folder STREQUAL "runtime")
        set(name turret_runtime_base)
    elseif(folder MATCHES "^runtime/(headless|sdl|web)$")
        set(name turret_${CMAKE_MATCH_1})
    elseif(folder MATCHES "^runtime/(.*)$")
        set(name turret_runtime_${CMAKE_MATCH_1})
    elseif(folder STREQUAL "game")
        set(name turret_assembly)
    elseif(folder STREQUAL "app")
        set(name turret-road)
    else()
        set(name turret_${folder})
    endif()
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# Links a folder's target to the libraries of the folders it builds on that this build has
# (the browser's glue is built only for the browser). Publicly, so that what a folder may
# include is what the build lets it find.
function(turret_link_folder target folder)
    string(REPLACE "/" "_" key "${folder}")
    foreach(below ${TURRET_BUILDS_ON_${key}})
        turret_folder_target(${below} lib)
        if(TARGET ${lib})
            target_link_libraries(${target} PUBLIC ${lib})
        endif()
    endforeach()
endfunction()

# A folder's library: its own sources, its headers and the folders it builds on.
function(turret_folder_library folder)
    turret_folder_target(${folder} lib)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    add_library(${lib} STATIC ${sources} ${ARGN})
    target_link_libraries(${lib} PRIVATE turret_warnings)
    turret_folder_headers(${lib} ${folder})
    turret_link_folder(${lib} ${folder})
endfunction()
