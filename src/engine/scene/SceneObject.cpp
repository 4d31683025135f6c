/*
 * Builds and rearranges the tree of scene objects and keeps each object's active state in step
 * with it. An object is owned by its parent's child list or, as a root, by the World's root list,
 * and moving it hands that ownership over. A change of switch, parent or construction state goes
 * through RefreshActive, which first updates the flags down the tree and only then reconciles the
 * components concerned. Destruction is left to the World.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Set only for the moment between `Add` and the base constructor of the component that it makes.
SceneObject* componentHost = nullptr;

}  // namespace

SceneObject& SceneObject::Make(std::string name, SceneObject* parent, bool underConstruction) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    made->_parent = parent;
    made->_underConstruction = underConstruction;
    // The parent must be set by now, because Siblings picks the owning list from it. The reference
    // stays good when that list grows, since the list holds pointers.
    SceneObject& object = *made->Siblings().emplace_back(std::move(made));
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::Create(std::string name) {
    return Make(std::move(name), nullptr, false);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Make(std::move(childName), this, false);
    child.transform.SetLocalPosition(localPosition).SetLocalRotation(localRotation);
    return child;
}

void SceneObject::OfferAsComponentHost() {
    componentHost = this;
}

// Taking the host also clears it, so one offer serves one component; a component constructed
// without an offer throws.
SceneObject& SceneObject::TakeComponentHost() {
    if (componentHost == nullptr) throw std::logic_error("components are made by SceneObject::Add");
    return *std::exchange(componentHost, nullptr);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The object owns the component before its hooks can run, so a hook that searches the object
    // finds it.
    attached.Reconcile();
    return attached;
}

// The object itself is not tested. A child's whole subtree comes before the next child: with
// children B, which holds an X, and X, the X under B is found.
Ref<SceneObject> SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : _children) {
        if (child->name == descendantName) return child.get();
        if (const Ref<SceneObject> found = child->Find(descendantName)) return found;
    }
    return {};
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    RunDueHooks(affected);
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& affected) {
    // A root that is not yet active stays so while a scene is being built, whereas a root that was
    // active before keeps running. A child just follows its parent.
    const bool inLiveScene = _parent != nullptr ? _parent->_active : _active || !Global<World>()._buildingScene;
    const bool active = _activeSelf && inLiveScene && !_underConstruction && !_dying;
    // Children depend on this flag, so when it is unchanged nothing below can change either and
    // the walk stops.
    if (active == _active) return;
    _active = active;
    if (!active) _whileActive.Cancel();
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->PropagateActive(affected);
}

void SceneObject::RunDueHooks(std::vector<Ref<Component>>& affected) {
    // Stable, so components of equal execution order keep the order of collection: parents before
    // children, and earlier components first.
    std::ranges::stable_sort(affected, {}, [](const Ref<Component>& component) { return component->ExecutionOrder(); });
    for (const Ref<Component>& component : affected) {
        // A hook that ran earlier in this loop may have destroyed this component.
        if (component) component->Reconcile();
    }
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (_parent != nullptr && _parent->IsWithin(other));
}

SceneObject::List& SceneObject::Siblings() const {
    return _parent != nullptr ? _parent->_children : Global<World>()._roots;
}

size_t SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    const auto found = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    if (found == siblings.end()) throw std::logic_error(name + " is no longer in the scene");
    return found - siblings.begin();
}

// The caller must store the result in a list, or the object is deleted when it goes out of scope.
// `_parent` is left as it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetSiblingIndex(size_t index) {
    std::unique_ptr<SceneObject> self = Detach();
    List& siblings = Siblings();
    // The index counts after the removal, so it is the final place: moving A to 2 in A, B, C gives
    // B, C, A.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(name + " cannot stand under itself");
    if (_dying) return;
    // The world pose has to be read before the parent changes, since it is worked out through the
    // parent.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    Vec3 scale = transform.Scale();

    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    // The local values have not changed, but the world pose that was cached just above belongs to
    // the old parent.
    transform.Invalidate();
    if (keepWorldPose) {
        const Vec3 parentScale = parent ? parent->transform.Scale() : kOne;
        // World scale 6 under a parent scaled 2 becomes local 3. A parent axis of 0 is divided out
        // as 1.
        for (int axis = 0; axis < 3; ++axis) scale[axis] /= parentScale[axis] != 0 ? parentScale[axis] : 1;
        transform.SetPose(position, rotation).SetLocalScale(scale);
    }
    RefreshActive();
}

void SceneObject::KeepAcrossScenes() {
    if (_parent != nullptr) return _parent->KeepAcrossScenes();
    // Only the root carries the flag, because unloading a scene looks at roots alone.
    _persistent = true;
}

void SceneObject::Destroy() {
    Global<World>()._doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediate() {
    Global<World>().DestroyNow({this});
}

std::string SceneObject::DebugName() const {
    return _parent != nullptr ? _parent->DebugName() + "/" + name : name;
}

}  // namespace engine
