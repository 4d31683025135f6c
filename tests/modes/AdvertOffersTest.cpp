#include <gmock/gmock.h>

#include "Scripts/Factory/FactoryCharacterSkin.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/Skin/PopupSkinItem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Query.h"
#include "support/CheckedDriver.h"

namespace Game {
namespace {

using namespace testing;
using engine::Ref;

/// The texts on a widget, its caption and whatever mark it bears.
std::vector<std::string> TextsOn(std::string_view widget) {
    const auto pressable = ui::FindPressable(widget);
    if (!pressable) return {};
    std::vector<std::string> texts;
    for (const Ref<Label>& label : pressable->object->GetAllInChildren<Label>()) texts.push_back(label->text);
    return texts;
}

struct Offer {
    const char* name;
    std::function<void(drive::Driver&)> open;
    const char* button;
    const char* says;
};

/// Every offer of a course that costs an advert says what it gives, bears the advert mark, and never calls itself
/// free.
TEST(AdvertOffers, SayWhatTheyGiveAndThatTheyCostAnAdvert) {
    const Offer offers[] = {
        {"skin item",
         [](auto&) { Player::Gui()->popupSkinItem->SetUp(FactoryCharacterSkin::Asset().SkinFrogConfigs.at(2)); },
         "btnFree", "Get it"},
        {"skip stage", [](drive::Driver& game) { game.Click("btnSkipStage"); }, "btnSkip", "Skip"},
        {"skins", [](drive::Driver& game) { game.Click("btnSkinShop"); }, "skinBtn", "Unlock"},
        {"go back", [](auto&) { Player::Gui()->OpenPopupGoback(); }, "btnFree", "Go back"},
    };
    support::CheckedDriver game;
    game.Open("MiniGame_FrogJump");
    // Past the tour of the course and its tutorial.
    game.Wait(20);
    game.Dismiss();
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.name);
        offer.open(game);
        game.Wait(2);
        EXPECT_THAT(TextsOn(offer.button), UnorderedElementsAre(offer.says, "Ad"));
        EXPECT_THAT(ui::VisibleTexts(), Not(Contains(HasSubstr("Free"))));
        if (offer.says == std::string_view("Go back")) {
            EXPECT_THAT(TextsOn("btnNoThanks"), ElementsAre(HasSubstr("back to the start")));
        }
        game.Dismiss();
        game.Wait(1);
    }
}

}  // namespace
}  // namespace Game
