#include "content/sdk/HouseAdverts.h"

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"

namespace content {
namespace {

struct Rotation {
    size_t shown = 0;
};

}  // namespace

HouseAdverts DefaultHouseAdverts() {
    using namespace palette;
    HouseAdverts adverts{
        {"MiniGame_Zadera", "Spider Swing", "Sling webs between the floating islands!", kBlue, Icon::Web},
        {"MiniGame_FrogJump", "Frog Jump", "Hop all the way up to the castle!", kGrass, Icon::Jump},
        {"MiniGame_Goosed", "Goose Run", "Flap and honk across the farm!", kOrange, Icon::Wing},
        {"MiniGame_GoosedTower", "Goose Tower", "Can you reach the very top?", kViolet, Icon::Trophy},
        {"MiniGame_Deer", "Deer Dash", "Race through the autumn forest!", kCoral, Icon::Flag},
        {"MiniGame_Monkey", "Monkey Temple", "Run! Something is right behind you!", kEarth, Icon::Bolt},
        {"MiniGame_Fish", "Fish Grow", "Eat, grow and rule the reef!", kMint, Icon::Fish},
    };
    for (HouseAdvert& advert : adverts) advert.thumbnail = "Thumbnails/" + advert.sceneName;
    return adverts;
}

HouseAdvert NextHouseAdvert() {
    const auto adverts = Resources::Load<HouseAdverts>(kHouseAdverts);
    if (adverts->empty()) throw std::runtime_error("the list of house adverts is empty");
    const auto next = [&] { return (*adverts)[Global<Rotation>().shown++ % adverts->size()]; };
    const HouseAdvert advert = next();
    return advert.sceneName == Scenes::Active().name ? next() : advert;
}

}  // namespace content
