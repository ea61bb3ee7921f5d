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
struct ScreenLayout;

// The tints the map's prefabs share.
namespace MapPanelLook {
inline constexpr ColorRGBA32 kDim(120, 130, 150, 255);
inline constexpr ColorRGBA32 kGold(250, 214, 60, 255);
}  // namespace MapPanelLook

// The clips the map's panels slide and pop with, all holding their last key: a slide of the
// object at `path` below the animated one ("" is that object) from `rest` + `offset` to `rest`
// (played backwards, it slides out again), and a pop of the animated object's scale from nearly
// nothing over a slight overshoot to one.
UIClipRecipe MapSlideClip(const char* name, const Vector2f& rest, const Vector2f& offset, float seconds, const char* path = "");
UIClipRecipe MapPopClip(const char* name, float seconds);
// A shake of the animated object from side to side about `rest`, ending there.
UIClipRecipe MapShakeClip(const char* name, const Vector2f& rest, float seconds);

// Each prefab's root, or null (logged) when one of its widgets cannot be made.
GameObject* AddMapPlanetPanel(UIPrefabBuild& ui);
GameObject* AddMapMenuBar(UIPrefabBuild& ui);
GameObject* AddMapAwardBanner(UIPrefabBuild& ui);
GameObject* AddMapOverlay(UIPrefabBuild& ui);

// Where the briefing panel's play button and the menu bar's buttons rest, in interface pixels from
// their prefab's root: the store and pause buttons, the settings button, and the settings panel's
// music switch and done button once the panel is open.
Vector2f MapPlanetPanelPlayPlace();
// The briefing panel's loadout slot `index` (0 to 2, from the left), in the same pixels.
Vector2f MapPlanetPanelSlotPlace(int index);
Vector2f MapMenuBarStorePlace();
Vector2f MapMenuBarPausePlace();
Vector2f MapMenuBarSettingsPlace();
Vector2f MapMenuBarMusicPlace();
Vector2f MapMenuBarSettingsDonePlace();

// The four prefabs of the kit's look for `layout`, filed under its folders. The map's UI root shows
// the flow screen's height on every screen, so on a narrower screen each prefab shrinks to fit
// across it. False, logged, when one cannot be made.
bool AddMapPanels(UIPrefabBuild& ui, const BuildObjectTable& table, const ScreenLayout& layout);
