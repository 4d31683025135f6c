/*
 * Keeps a catalogue of recipes by type and path, and beside each the instance made from it, if
 * there is one. Finding a resource runs its recipe on first use and then shares the result;
 * releasing drops the instance but keeps the recipe, so that it can be made again.
 */
#include "engine/core/Resources.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/App.h"
#include "engine/storage/Files.h"

namespace engine::Resources {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> loaded;
};
using Shelf = std::map<std::string, Entry, std::less<>>;
struct Catalogue : std::map<std::type_index, Shelf> {};

}  // namespace

void detail::Register(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make) {
    // Registering again drops the catalogue's instance along with the old recipe; whoever still
    // holds the old instance keeps it.
    Global<Catalogue>()[type][std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> detail::Find(std::type_index type, std::string_view path) {
    Shelf& shelf = Global<Catalogue>()[type];
    const auto found = shelf.find(path);
    if (found == shelf.end()) return nullptr;
    Entry& entry = found->second;
    // If `make` throws, `loaded` stays null and the next request tries again. `entry` stays valid
    // when `make` registers or finds other resources, because inserting into a map does not move
    // its entries.
    if (!entry.loaded) entry.loaded = entry.make();
    return entry.loaded;
}

std::vector<std::string> detail::Paths(std::type_index type) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Global<Catalogue>()[type]) paths.push_back(path);
    return paths;
}

void detail::ThrowMissing(const std::type_info& type, std::string_view path) {
    throw std::runtime_error(fmt::format("there is no {} named \"{}\"", ShortTypeName(type), path));
}

void ReleaseUnused() {
    // Releasing one resource can leave another, which only it held, unused.
    for (bool released = true; released;) {
        released = false;
        for (auto& [type, shelf] : Global<Catalogue>()) {
            for (auto& [path, entry] : shelf) {
                // A count of 1 means that only the catalogue holds it, and 0 that it is not
                // loaded. If A holds B and B is visited first, B survives this pass and goes in
                // the next.
                if (entry.loaded.use_count() != 1) continue;
                entry.loaded.reset();
                released = true;
            }
        }
    }
}

std::string ReadText(std::string_view relativePath) {
    const std::filesystem::path path = App::Current().assetsDir / relativePath;
    std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read the asset {}", path.string()));
    return std::move(*text);
}

}  // namespace engine::Resources
