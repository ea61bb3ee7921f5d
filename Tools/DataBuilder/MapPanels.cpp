#include "Tools/DataBuilder/MapPanels.h"

#include "Managed/Game/GameNames.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kPosition[] = "m_LocalPosition";
constexpr char kScale[] = "m_LocalScale";
constexpr float kPopStart = 0.01f;
constexpr float kPopOvershoot = 1.08f;
constexpr int kButtonLabelDepth = 1;

Vector3f Flat(const Vector2f& at) { return Vector3f(at.x, at.y, 0); }
Vector3f Even(float scale) { return Vector3f(scale, scale, 1); }

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddMapButton(UIPrefabBuild& ui, GameObject& parent, const char* name, const char* text, const Vector2f& position,
                         const Vector2f& size, GameObject& target, const char* method, int depth) {
    using namespace ORVEX_FILE_ID;
    GameObject* button = ui.Node(parent, name, position);
    if (button == nullptr || !ui.SpriteOn(*button, MapPanelLook::kButtonSprite, size, depth) ||
        !ui.Label(*button, "Label", text, Vector2f(0, 0), MapPanelLook::kTextHeight, depth + kButtonLabelDepth) ||
        ui.Collider(*button, size) == nullptr || !ui.Message(*button, target, method))
        return nullptr;
    return button;
}

UIClipRecipe MapSlideClip(const char* name, const Vector2f& rest, const Vector2f& offset, float seconds, const char* path) {
    using namespace ORVEX_FILE_ID;
    UIClipRecipe clip;
    clip.motion = {name, kWrapClampForever, {{path, kPosition, {{0, Flat(rest + offset)}, {seconds, Flat(rest)}}}}, {}};
    return clip;
}

UIClipRecipe MapPopClip(const char* name, float seconds) {
    using namespace ORVEX_FILE_ID;
    UIClipRecipe clip;
    clip.motion = {name, kWrapClampForever,
                   {{"", kScale, {{0, Even(kPopStart)}, {0.7f * seconds, Even(kPopOvershoot)}, {seconds, Even(1)}}}}, {}};
    return clip;
}

bool AddMapPanels(UIPrefabBuild& ui, const BuildObjectTable& table) {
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
        if (root == nullptr || !AddLayoutResource(table, prefab.resource, *root)) {
            ErrorString(FormatString("Could not make the sector map's prefab '%s'", prefab.resource));
            return false;
        }
    }
    return true;
}
