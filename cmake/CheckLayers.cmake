# Run with `cmake -P`. Fails on an include that points up the layers, and on a library's header outside the engine
# folder that wraps it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# Pairs of a header pattern and the folders that may include it.
set(wrapped
    "SDL"                            "engine/platform"
    "GLES|EGL"                       "engine/(render|platform)"
    "bt[A-Z]|Bullet|LinearMath"      "engine/physics"
    "recastnavigation|Recast|Detour" "engine/navigation"
    "AL/"                            "engine/audio"
    "cairo|ft2build|freetype"        "engine/(ui|render)"
    "sqlite3"                        "engine/storage"
    "curl/|libwebsockets"            "engine/net"
    "CLI/"                           "app|drive")

function(check_wrapping file header)
    while(wrapped)
        list(POP_FRONT wrapped pattern folders)
        if(header MATCHES "^(${pattern})" AND NOT file MATCHES "^(${folders})/")
            message(SEND_ERROR "${file} includes <${header}>, which belongs in ${folders}")
        endif()
    endwhile()
endfunction()

foreach(base src tools)
    file(GLOB_RECURSE files RELATIVE ${root}/${base} ${root}/${base}/*.h ${root}/${base}/*.cpp)
    foreach(file IN LISTS files)
        layer_of(${file} layer)
        file(STRINGS ${root}/${base}/${file} includes REGEX "^#include ")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"(.+)\"")
                set(header ${CMAKE_MATCH_1})
                layer_of(${header} used)
                if(NOT used)
                    message(SEND_ERROR "${file} includes \"${header}\": write the path from src/ or tools/")
                elseif(NOT used STREQUAL layer AND NOT used IN_LIST ${layer}_USES)
                    message(SEND_ERROR "${file} (${layer}) may not include \"${header}\" (${used})")
                endif()
            elseif(line MATCHES "<(.+)>")
                check_wrapping(${file} ${CMAKE_MATCH_1})
            endif()
        endforeach()
    endforeach()
endforeach()
