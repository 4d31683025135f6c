#pragma once

#include "ZorvikSdk/Base.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik {

/// Where a component that exists once is found; none while it does not exist.
template <class T>
Ref<T>& InstanceOf() {
    return Global<Ref<T>>();
}

/// Makes `component` the instance, in place of any other, and keeps its object across scenes.
template <class T>
void BecomeInstance(T& component) {
    InstanceOf<T>() = component;
    component.object.KeepAcrossScenes();
}

/// As `BecomeInstance`, but when there is one already, destroys the newcomer's object and answers false.
template <class T>
bool ClaimInstance(T& component) {
    if (InstanceOf<T>()) {
        component.object.Destroy();
        return false;
    }
    BecomeInstance(component);
    return true;
}

}  // namespace Zorvik
