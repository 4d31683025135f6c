/*
 * Makes one advert for each configured mini-game, joining the game's own title, scene and
 * thumbnail with a slogan, colour and icon kept here. `NextHouseAdvert` then deals them out in
 * turn from the registered list.
 */
#include "content/sdk/HouseAdverts.h"

#include "Scripts/Factory/FactoryMiniGame.h"
#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"

namespace content {
namespace {

// A single count for the whole program, so banners, rectangles and full-screen adverts all advance
// the same rotation.
struct Rotation {
    size_t shown = 0;
};

struct Pitch {
    const char* slogan;
    Color color;
    Icon icon;
};

Pitch PitchFor(Game::MiniGameType type) {
    using enum Game::MiniGameType;
    using namespace palette;
    switch (type) {
        case Zadera: return {"Sling webs between the floating islands!", kBlue, Icon::Web};
        case FrogJump: return {"Hop up to the castle!", kGrass, Icon::Jump};
        case Goosed: return {"Flap across the farm!", kOrange, Icon::Wing};
        case GoosedTower: return {"Can you reach the very top?", kViolet, Icon::Trophy};
        case Deer: return {"Race through the forest!", kCoral, Icon::Flag};
        case Monkey: return {"Run! Something is right behind you!", kEarth, Icon::Bolt};
        case EasyDadi: return {"Eat, grow and rule the reef!", kMint, Icon::Fish};
        // A type without a pitch of its own still gets a usable one.
        default: return {"Come and play!", kBlue, Icon::Star};
    }
}

}  // namespace

HouseAdverts DefaultHouseAdverts() {
    HouseAdverts adverts;
    for (const Game::MiniGameRef& game : Game::FactoryMiniGame::Configs()) {
        const Pitch pitch = PitchFor(game->Type);
        adverts.push_back({game->SceneName, game->Title, pitch.slogan, pitch.color, pitch.icon, game->thumbnailName});
    }
    return adverts;
}

Color ColorOf(Game::MiniGameType type) {
    return PitchFor(type).color;
}

HouseAdvert NextHouseAdvert() {
    const auto adverts = Resources::Load<HouseAdverts>(kHouseAdverts);
    // Must come before `next`, which divides by the size of the list.
    if (adverts->empty()) throw std::runtime_error("the list of house adverts is empty");
    const auto next = [&] { return (*adverts)[Global<Rotation>().shown++ % adverts->size()]; };
    const HouseAdvert advert = next();
    // Skips at most once. With seven adverts and a count of 7, index 0 is drawn; if that game is
    // being played, index 1 is returned and the count ends at 9. With a single advert the second
    // draw gives the same one again.
    return advert.sceneName == Scenes::Active().name ? next() : advert;
}

}  // namespace content
