# Which layer a file belongs to and what each layer may include. Read by the build and by CheckLayers.cmake.

set(LAYERS engine framework sdk core modes content app drive)

set(engine_USES "")
set(framework_USES engine)
set(sdk_USES engine)
set(core_USES engine framework sdk)
set(modes_USES ${core_USES} core)
set(content_USES ${modes_USES} modes)
set(app_USES ${content_USES} content)
set(drive_USES ${app_USES} app)

set(MODE_FOLDERS "Course|Zadera|FrogJump|Goosed|GoosedTower|TowerOfHell|DeerDadi|DeerSimulator|Monkey|FishGrow")

# `path` is written as in an #include: relative to src/ or tools/.
function(layer_of path result)
    if(path MATCHES "^(engine|framework|content|app|drive)/")
        set(layer ${CMAKE_MATCH_1})
    elseif(path MATCHES "^ZorvikSdk/")
        set(layer sdk)
    elseif(path MATCHES "^Scripts/(Cheat|Logic/UI/Popup/Fish|Logic/(UI/)?(${MODE_FOLDERS}))/")
        set(layer modes)
    elseif(path MATCHES "^Scripts/")
        set(layer core)
    else()
        set(layer "")
    endif()
    set(${result} "${layer}" PARENT_SCOPE)
endfunction()
