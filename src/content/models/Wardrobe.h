/*
 * Treats clothing as callables: a factory takes at most a colour and returns a Garment, which
 * draws on a ModelBuilder only once it is called with a Fitting. Dress takes an Outfit, an ordered
 * list of garments, for one model and one fitting.
 */
#pragma once

#include "content/models/Creature.h"

namespace content {

/// Something to wear that fits any of the cast.
using Garment = std::function<void(ModelBuilder&, const Fitting&)>;
using Outfit = std::vector<Garment>;

void Dress(ModelBuilder& model, const Fitting& fitting, const Outfit& outfit);

namespace wardrobe {

Garment Crown();
Garment TopHat(Color band);
Garment PartyHat(Color color);
Garment WizardHat(Color color);
Garment StrawHat();
Garment PirateHat();
Garment ChefHat();
Garment HornedHelmet();
Garment Toadstool();
Garment Cap(Color color);
Garment PropellerCap();
Garment BobbleHat(Color color);
Garment Flower(Color petals);
Garment Bow(Color color);
Garment Feelers(Color tips);
Garment Halo();

Garment Scarf(Color color);
Garment BowTie(Color color);

Garment Dots(Color color);
Garment Stripes(Color color);
Garment Badge(Color color);

}  // namespace wardrobe
}  // namespace content
