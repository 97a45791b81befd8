# Publishes the headers of one source folder, and no other, to whatever links `target`:
# the folder is reached through a link in a staging directory of its own, so an include of a
# folder the target does not link cannot be found and fails to build.
function(turret_folder_headers target folder)
    set(stage "${CMAKE_BINARY_DIR}/folder_headers/${folder}")
    get_filename_component(parent "${stage}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${stage}/${folder}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${stage}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${stage}")
endfunction()
