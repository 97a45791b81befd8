# Publishes the headers of one source folder, and no other, to whatever links `target`: each
# header is reached through a link in a staging directory of the folder's own, so an include
# of a folder the target does not link (a subfolder included) cannot be found and fails to
# build.
function(turret_folder_headers target folder)
    string(REPLACE "/" "_" name "${folder}")
    set(stage "${CMAKE_BINARY_DIR}/headers/${name}")
    file(MAKE_DIRECTORY "${stage}/${folder}")
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/${folder}"
        "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    foreach(header ${headers})
        if(NOT IS_SYMLINK "${stage}/${folder}/${header}")
            file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}/${header}" "${stage}/${folder}/${header}"
                SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC "${stage}")
endfunction()
