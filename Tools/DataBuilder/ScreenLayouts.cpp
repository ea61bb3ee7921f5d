/*
 * Derives a layout's sizes from its height in points at the fixed flow width, and files layout
 * prefabs under the folder names it lists. The two layouts are built on first use and shared as
 * constants, so callers can hold references to them. The measures feed the shifts and scales that
 * a caller applies before filing a prefab.
 */
#include "Tools/DataBuilder/ScreenLayouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameNames.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameFlowPoints.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// A 4:3 screen 480 points across.
constexpr float kTabletHeight = float(kFlowScreenWidth) * 3.0f / 4.0f;

}}  // namespace ::ORVEX_FILE_ID

// Half of the extra goes above and half below: (360 - 320) / 2 = 20 points for the tablets, 0 for
// the flow's layout.
float ScreenLayout::ExtraHalfHeight() const { return (height - float(kFlowScreenHeight)) / 2.0f; }

int ScreenLayout::InterfaceHeight() const {
    // The flow's 1280 * 320 / 480 = 853.3 rounds up to 854; the tablets' 1280 * 360 / 480 is 960.
    const float pixels = float(kInterfaceLayoutWidth) * height / float(kFlowScreenWidth);
    return std::max(kInterfaceLayoutHeight, int(std::ceil(pixels)));
}

float ScreenLayout::InterfaceExtraHalfHeight() const { return float(InterfaceHeight() - kFlowInterfaceHeight) / 2.0f; }

float ScreenLayout::WidestInterfaceWidth() const {
    // The flow's 854 * 16 / 9 gives about 1518 pixels, while the tablets' 960 * 4 / 3 comes to the
    // minimum of 1280.
    return std::max(float(kInterfaceLayoutWidth), float(InterfaceHeight()) * widestAspect);
}

// For the tablets 320 / 360, about 0.89.
float ScreenLayout::FitScale() const { return float(kFlowScreenHeight) / height; }

const ScreenLayout& FlowScreenLayout() {
    static const ScreenLayout layout = {
        {Game::Names::kLayoutDefault, Game::Names::kLayout16x9, Game::Names::kLayoutWide1024x600, Game::Names::kLayout5x3, Game::Names::kLayout16x10},
        float(kFlowScreenHeight), kWidestScreenAspect};
    return layout;
}

const ScreenLayout& TabletScreenLayout() {
    static const ScreenLayout layout = {{Game::Names::kLayout4x3}, ORVEX_FILE_ID::kTabletHeight, 4.0f / 3.0f};
    return layout;
}

const std::vector<const ScreenLayout*>& ScreenLayouts() {
    // The pointers stay valid because both layouts are function statics.
    static const std::vector<const ScreenLayout*> layouts = {&FlowScreenLayout(), &TabletScreenLayout()};
    return layouts;
}

Vector2f AtScreenEdge(const Vector2f& place, ScreenEdge edge, float extraHalfHeight) {
    // Y grows upwards, so a top place gains the shift and a bottom one loses it.
    const float shift = edge == ScreenEdge::Top ? extraHalfHeight : edge == ScreenEdge::Bottom ? -extraHalfHeight : 0.0f;
    return Vector2f(place.x, place.y + shift);
}

bool AddLayoutResource(const BuildObjectTable& table, const ScreenLayout& layout, const char* name, GameObject& root) {
    // The same root is filed under each folder, with no copy made. The first failure stops the
    // loop without undoing the earlier entries.
    for (const char* suffix : layout.folders)
        if (!AddResource(table, std::string(suffix) + Game::Names::kLayoutPathSeparator + name, root)) return false;
    return true;
}

bool AddFittedLayoutResource(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout, const char* name,
                             GameObject& root) {
    build.FitAcross(root, layout.FitScale());
    return AddLayoutResource(table, layout, name, root);
}

bool AddLayoutLoader(SceneBuild& scene, const char* name, const char* prefab) {
    GameObject* object = scene.AddGameObject(name);
    const ScriptRef<Game::DeviceProfile> profile = object != nullptr ? scene.AddScript<Game::DeviceProfile>(*object) : nullptr;
    if (!profile) return false;
    profile->prefabName = ScriptString::FromUtf8(prefab);
    return true;
}
