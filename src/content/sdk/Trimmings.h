#pragma once

#include "content/Content.h"
#include "engine/ui/Widgets.h"

/// What the SDK's screens have in common.
namespace content::trimmings {

/// The mark that tells an advert, or a button that plays one, from the game: a dark pill that says "Ad".
void AddAdTag(SceneObject& parent, const ui::Place& place);

/// Canvas orders, all above the game's own screens.
enum Order { kOrderRating = 800, kOrderBreak = 820, kOrderPanel = 840, kOrderNoInternet = 860, kOrderAdvert = 900 };

/// Fills `parent` with a colour that stops touches, lit by a slowly turning sunburst at `centre`.
void AddSunburst(SceneObject& parent, Color color, Vec2 centre);
/// Moves the element up and down for ever, in real time.
void Bob(SceneObject& element, float height, float seconds, float delay = 0);

}  // namespace content::trimmings
