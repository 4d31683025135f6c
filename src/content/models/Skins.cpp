/*
 * Lists the looks of the playable creatures: for each skin a name, a coat colour, a fur colour and
 * the garments worn with them. The position in a list is what selects an outfit, and the first
 * entry is what a new model wears, so reordering changes both. Names become the keys of materials
 * and so have to differ across all the lists.
 */
#include "content/models/Skins.h"

namespace content {

using namespace palette;
using namespace wardrobe;

// An example of the columns: "Ladybird" is outfit 1, with a coat of 0xFF5468, fur of 0x3A3558, and
// dots and feelers on top.
std::vector<Skin> SpiderSkins() {
    return {
        {"Webby", 0x9466FF, 0xFFD23F, {Stripes(kYellow)}},
        {"Ladybird", 0xFF5468, 0x3A3558, {Dots(kInk), Feelers(kCoral)}},
        {"Bumble", 0xFFCB2E, 0xFFF6E3, {Stripes(kInk), PropellerCap()}},
        {"Captain Legs", 0x3FBFAE, 0xFF5D73, {Badge(kCream), PirateHat()}},
        {"Hocus", 0x4F6BE8, 0xB9F0FF, {Dots(kYellow), WizardHat(kViolet)}},
        {"Candyfloss", 0xFF9CCB, 0xFFFFFF, {Dots(kWhite), Bow(kBlue)}},
        {"Web Monarch", 0x5B5480, 0xFFC83A, {Badge(kYellow), Crown()}},
    };
}

// No outfit has more than one garment for the head, since they are all placed at the same point
// and would run into each other.
std::vector<Skin> FrogSkins() {
    return {
        {"Hopper", 0x62D14B, 0xFFA53B, {Dots(Color::Hex(0x35993F))}},
        {"Lily", 0xFF9CC2, 0xFFF0B8, {Dots(kWhite), Flower(kViolet)}},
        {"Blue Dart", 0x3F9BFF, 0xFFD23F, {Dots(kInk), Cap(kCoral)}},
        {"Toadstool", 0xE0AE6E, 0xFFF6E3, {Dots(kCream), Toadstool()}},
        {"Sir Ribbit", 0x45CDB0, 0xFFF6E3, {Stripes(kCream), TopHat(kCoral), BowTie(kCoral)}},
        {"Pond King", 0xFFCE3A, 0xFF8A3B, {Badge(kCoral), Crown(), Scarf(kCoral)}},
    };
}

std::vector<Skin> GooseSkins() {
    return {
        {"Honk", 0xFFFFFF, 0xFF9A2B, {Scarf(kBlue)}},
        {"Farmer Gander", 0xD9B48A, 0xFF8A3B, {StrawHat(), Scarf(kCoral)}},
        {"Duckling", 0xFFDE4D, 0xFF8A3B, {PropellerCap()}},
        {"Flamingo", 0xFF9DB8, 0x5B4A70, {Flower(kMint)}},
        {"Chef Waddles", 0xBFE0FF, 0xFFA53B, {ChefHat(), BowTie(kCoral)}},
        {"Black Swan", 0x57527A, 0xFF5D73, {Dots(kWhite), Crown()}},
    };
}

// Worn by the same body as `GooseSkins`, but registered under another model name, so its positions
// count from 0 again.
std::vector<Skin> TowerGooseSkins() {
    return {
        {"Climber", 0xFFF8EA, 0xFF9A2B, {BobbleHat(kCoral), Scarf(kCoral)}},
        {"Viking", 0xAAB6D6, 0xFFB43B, {HornedHelmet(), Stripes(kCream)}},
        {"Party Goose", 0x6FE3C1, 0xFF7E93, {PartyHat(kViolet), Dots(kYellow)}},
        {"Tower Wizard", 0xB592FF, 0xFFD23F, {WizardHat(kBlue), Dots(kCream)}},
        {"Lord Feathers", 0x62B4FF, 0xFFC23F, {TopHat(kYellow), BowTie(kYellow)}},
        {"Golden Goose", 0xFFCF40, 0xFF7A3B, {Halo(), Scarf(kWhite)}},
    };
}

// Two creatures use this list, and each is dressed by its own `Fitting`: the same dots go on the
// deer's back and on the human's.
std::vector<Skin> DeerSkins() {
    return {
        {"Fawn", 0xE0934F, 0xFFF1D6, {Dots(kCream)}},
        {"Snowdrop", 0xEEF5FF, 0x8FD0FF, {Dots(kBlue), BobbleHat(kBlue), Scarf(kBlue)}},
        {"Blossom", 0xFFA8C8, 0xFFFFFF, {Dots(kWhite), Flower(kViolet)}},
        {"Mossy", 0x79C46A, 0xF5E3B0, {Stripes(kCream), Toadstool()}},
        {"Starlight", 0x6C66D6, 0xFFE27A, {Dots(kYellow), Halo()}},
        {"Forest King", 0xA8603F, 0xFFD23F, {Badge(kYellow), Crown(), Scarf(kCoral)}},
    };
}

}  // namespace content
