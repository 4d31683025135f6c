#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// What ships with the game (templates, meshes, materials, sprites, sounds, configuration), by type and path. A
/// resource is made on first use and shared from then on.
namespace engine::Resources {

namespace detail {
void Register(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Find(std::type_index type, std::string_view path);
std::vector<std::string> Paths(std::type_index type);
[[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view path);
}  // namespace detail

/// `make` returns a `T` or a `std::shared_ptr<T>`. Replaces an earlier resource of the same type and path.
template <class T, class Make>
void Register(std::string path, Make make) {
    detail::Register(typeid(T), std::move(path), [make = std::move(make)]() -> std::shared_ptr<void> {
        if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<const T>>) {
            return std::const_pointer_cast<T>(std::shared_ptr<const T>(make()));
        } else {
            return std::shared_ptr<T>(new T(make()));
        }
    });
}

/// Null when nothing is registered there.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Find(typeid(T), path));
}

/// Throws, naming the type and the path, when nothing is registered there.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    auto resource = Find<T>(path);
    if (!resource) detail::ThrowMissing(typeid(T), path);
    return resource;
}

/// Every path registered for `T`, sorted.
template <class T>
std::vector<std::string> Paths() {
    return detail::Paths(typeid(T));
}

/// Frees the resources that nothing holds; they are made again when next asked for.
void ReleaseUnused();

/// The content of a file under the assets folder; throws, naming the file, when it cannot be read.
std::string ReadText(std::string_view relativePath);

}  // namespace engine::Resources
