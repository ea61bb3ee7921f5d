/*
 * Describes panel motion as short key lists and files the map's four prefabs. The clip functions
 * return plain data, one move each with a path, a property and its keys, and touch no shared
 * state. AddMapPanels runs separately, passing each maker's root on to be filed.
 */
#include "Tools/DataBuilder/MapPanels.h"

#include <iterator>

#include "Managed/Game/GameNames.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameScreens.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kPosition[] = "m_LocalPosition";
constexpr char kScale[] = "m_LocalScale";
constexpr float kPopStart = 0.01f;
constexpr float kPopOvershoot = 1.08f;

Vector3f Flat(const Vector2f& at) { return Vector3f(at.x, at.y, 0); }
Vector3f Even(float scale) { return Vector3f(scale, scale, 1); }

}}  // namespace ::ORVEX_FILE_ID

UIClipRecipe MapSlideClip(const char* name, const Vector2f& rest, const Vector2f& offset, float seconds, const char* path) {
    using namespace ORVEX_FILE_ID;
    UIClipRecipe clip;
    // Keys hold whole vectors, so z is keyed at 0 too. With rest (100, 0) and offset (0, -50) the
    // slide starts at (100, -50).
    clip.motion = {name, kWrapClampForever, {{path, kPosition, {{0, Flat(rest + offset)}, {seconds, Flat(rest)}}}}, {}};
    return clip;
}

UIClipRecipe MapPopClip(const char* name, float seconds) {
    using namespace ORVEX_FILE_ID;
    UIClipRecipe clip;
    // In a clip of 0.5 seconds the scale peaks at 1.08 after 0.35 seconds, then settles to 1.
    clip.motion = {name, kWrapClampForever,
                   {{"", kScale, {{0, Even(kPopStart)}, {0.7f * seconds, Even(kPopOvershoot)}, {seconds, Even(1)}}}}, {}};
    return clip;
}

UIClipRecipe MapShakeClip(const char* name, const Vector2f& rest, float seconds) {
    using namespace ORVEX_FILE_ID;
    const float offsets[] = {0, 14, -14, 10, -6, 0};
    const int last = int(std::size(offsets)) - 1;
    UIClipRecipe clip;
    clip.motion = {name, kWrapOnce, {{"", kPosition, {}}}, {}};
    // Six offsets make five equal steps: over 0.5 seconds the keys fall 0.1 apart, and the closing
    // zero offset lands on the last.
    for (int key = 0; key <= last; ++key)
        clip.motion.moves[0].keys.push_back({seconds * float(key) / float(last), Flat(rest + Vector2f(offsets[key], 0))});
    return clip;
}

bool AddMapPanels(UIPrefabBuild& ui, const BuildObjectTable& table, const ScreenLayout& layout) {
    namespace Names = Game::Names;
    const struct {
        const char* resource;
        GameObject* (*make)(UIPrefabBuild&);
    } prefabs[] = {{Names::kMapPlanetPanelPrefab, AddMapPlanetPanel},
                   {Names::kMapMenuBarPrefab, AddMapMenuBar},
                   {Names::kMapAwardBannerPrefab, AddMapAwardBanner},
                   {Names::kMapOverlayPrefab, AddMapOverlay}};
    for (const auto& prefab : prefabs) {
        GameObject* root = prefab.make(ui);
        // The null test must come first, since the root is dereferenced for filing. The first
        // failure ends the loop; earlier prefabs are not taken back.
        if (root == nullptr || !AddFittedLayoutResource(ui, table, layout, prefab.resource, *root)) {
            ErrorString(FormatString("Could not make the sector map's prefab '%s'", prefab.resource));
            return false;
        }
    }
    return true;
}
