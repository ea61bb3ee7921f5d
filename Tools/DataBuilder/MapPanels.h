// The sector map's layout prefabs, put together from the interface kit: the planet briefing panel,
// the menu bar, the award banner and the overlay that the map and the loading screen lay over
// their views. Each is filed under every layout folder; they sit on the interface layer and are
// laid out for a screen of 1280 by 720 interface pixels, centred on the prefab's root.
#pragma once

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Tools/DataBuilder/GameUIKit.h"

class BuildObjectTable;
class GameObject;

// The atlas sprites and colours the map's prefabs share.
namespace MapPanelLook {
inline constexpr char kPanelSprite[] = "Panel";
inline constexpr char kButtonSprite[] = "Button";
inline constexpr char kBlockSprite[] = "Block";
inline constexpr char kDiscSprite[] = "Disc";
inline constexpr char kStarSprite[] = "Star";
inline constexpr char kRingSprite[] = "Ring";
inline constexpr float kTextHeight = 26.0f;
inline constexpr float kTitleHeight = 40.0f;
inline constexpr ColorRGBA32 kPlain(255, 255, 255, 255);
inline constexpr ColorRGBA32 kDim(120, 130, 150, 255);
inline constexpr ColorRGBA32 kGold(250, 214, 60, 255);
}  // namespace MapPanelLook

// A framed button of the kit's body font on the object `name` itself, so that the object is the
// one its message hands over: its sprite, its label, a collider over it and a click message to
// `method` of `target`. Null, logged, when a piece cannot be made.
GameObject* AddMapButton(UIPrefabBuild& ui, GameObject& parent, const char* name, const char* text, const Vector2f& position,
                         const Vector2f& size, GameObject& target, const char* method, int depth);

// The clips the map's panels slide and pop with, all holding their last key: a slide of the
// object at `path` below the animated one ("" is that object) from `rest` + `offset` to `rest`
// (played backwards, it slides out again), and a pop of the animated object's scale from nearly
// nothing over a slight overshoot to one.
UIClipRecipe MapSlideClip(const char* name, const Vector2f& rest, const Vector2f& offset, float seconds, const char* path = "");
UIClipRecipe MapPopClip(const char* name, float seconds);

// Each prefab's root, or null (logged) when one of its pieces cannot be made.
GameObject* AddMapPlanetPanel(UIPrefabBuild& ui);
GameObject* AddMapMenuBar(UIPrefabBuild& ui);
GameObject* AddMapAwardBanner(UIPrefabBuild& ui);
GameObject* AddMapOverlay(UIPrefabBuild& ui);

// The four prefabs, filed under every layout folder; false, logged, when one cannot be made.
bool AddMapPanels(UIPrefabBuild& ui, const BuildObjectTable& table);
