#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Whether a search looks at objects that are not active in the scene.
enum class Inactive { Skip, Include };

/// A node of the scene: owns its transform, its components and its children. Keep a `Ref` to it, never a pointer.
class SceneObject final : public Object {
public:
    /// A new root object in the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string name, Vec3 localPosition = kZero, Quat localRotation = kNoRotation);

    /// On an active object the component is created and enabled before this returns; inside a template or a scene
    /// that is being built, its hooks wait until the whole tree stands.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        OfferAsComponentHost();
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Searches. `T` is a component class or an interface that components implement.
    template <class T>
    [[nodiscard]] Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->Life()};
        }
        return {};
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        CollectOwn(all);
        return all;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    [[nodiscard]] Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || _parent == nullptr ? found : _parent->GetInParent<T>();
    }
    /// On this object or a descendant, depth first. Skipping leaves out the children that are switched off.
    template <class T>
    [[nodiscard]] Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            if (_children[i]->IsSearched(inactive)) found = _children[i]->GetInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        Collect(all, inactive);
        return all;
    }
    /// The first descendant of that name, depth first, active or not.
    [[nodiscard]] Ref<SceneObject> Find(std::string_view descendantName) const;

    /// This object's own switch.
    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    /// Switched on, as are all its ancestors, and no longer being built.
    [[nodiscard]] bool IsActive() const { return _active; }
    void SetActive(bool active);

    [[nodiscard]] Ref<SceneObject> Parent() const { return _parent; }
    [[nodiscard]] size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] SceneObject& Child(size_t index) const { return *_children.at(index); }
    /// A copy of the list, so it may be walked while children come and go.
    [[nodiscard]] std::vector<Ref<SceneObject>> Children() const;
    /// Whether `other` is this object or one of its ancestors.
    [[nodiscard]] bool IsWithin(const SceneObject& other) const;
    /// None makes it a root. It becomes the last of its siblings.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    [[nodiscard]] size_t SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(size_t index);

    /// Lets the tree that this object belongs to survive scene loads.
    void KeepAcrossScenes();
    /// Destroys this object and its descendants at the end of the frame.
    void Destroy();
    /// Runs the hooks and kills the handles now; the memory stays until the end of the frame.
    void DestroyImmediate();

    /// The path from the root.
    [[nodiscard]] std::string DebugName() const override;

    std::string name;
    std::string tag;
    /// Set it before the object's colliders are enabled.
    Layer layer = Layer::Default;
    Transform transform{*this};

private:
    friend class Component;
    friend class Template;
    friend class Transform;
    friend class World;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    static SceneObject& Make(std::string name, SceneObject* parent, bool underConstruction);

    // How a component's constructor learns of its object without every subclass passing it on.
    void OfferAsComponentHost();
    static SceneObject& TakeComponentHost();
    Component& Attach(std::unique_ptr<Component> component);

    [[nodiscard]] List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Brings `_active` up to date in this tree and runs the hooks that this makes due.
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    static void RunDueHooks(std::vector<Ref<Component>>& affected);

    [[nodiscard]] bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }
    template <class T>
    void CollectOwn(std::vector<Ref<T>>& all) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component->Life());
        }
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& all, Inactive inactive) const {
        CollectOwn(all);
        for (const auto& child : _children) {
            if (child->IsSearched(inactive)) child->Collect(all, inactive);
        }
    }

    SceneObject* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    CancellationSource _whileActive;
    bool _activeSelf = true;
    bool _active = false;
    bool _underConstruction = false;
    bool _persistent = false;
    bool _dying = false;
};

}  // namespace engine
