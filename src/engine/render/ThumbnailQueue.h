#pragma once

#include <functional>
#include <map>

#include "engine/render/Thumbnail.h"

namespace engine {

class DrawList;

/// The thumbnails that have been asked for and not yet drawn. A `Global`.
class ThumbnailQueue {
public:
    using Paint = std::function<Texture(DrawList& list, const ThumbnailOptions& options)>;

    void Add(const std::shared_ptr<Texture>& picture, Template model, const ThumbnailOptions& options);
    /// When `texture` is a waiting thumbnail, builds its model, frames it and has `paint` draw it.
    void Develop(const Texture* texture, const Paint& paint);

private:
    struct Request {
        std::weak_ptr<Texture> picture;
        Template model;
        ThumbnailOptions options;
    };

    std::map<const Texture*, Request> _waiting;
};

}  // namespace engine
