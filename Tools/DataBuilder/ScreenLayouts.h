// The layouts the game's screens are built in. The flow's layout fits the flow's 3:2 screen, 480 by
// 320 points, and every layout folder but the 4:3 one files it: a wider screen shows more beside it.
// The 4:3 tablets' layout shows the same 480 points across, so 360 top to bottom: its screens keep
// their content where the flow's layout has it and move what keeps to the top or the bottom edge
// out by half the extra height.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Vector2.h"

class BuildObjectTable;
class GameObject;
class SceneBuild;
class UIPrefabBuild;

// The widest screen the layout folders serve, a 16:9 one: its interface of fixed height shows 16/9
// of that height across.
inline constexpr float kWidestScreenAspect = 16.0f / 9.0f;

struct ScreenLayout {
    // The layout folders its prefabs are filed under.
    std::vector<const char*> folders;
    // Points top to bottom, 480 across.
    float height;
    // The widest screen its folders serve, across over top to bottom.
    float widestAspect;

    // The points it shows above (and below) what the flow's layout shows.
    float ExtraHalfHeight() const;
    // Interface pixels top to bottom of the interfaces laid out 1280 pixels wide (rounded up, and
    // never below their layout's 720), and the pixels it shows above what the flow's layout shows.
    int InterfaceHeight() const;
    float InterfaceExtraHalfHeight() const;
    // Interface pixels across its widest screen at its interface height, never below the layout's
    // 1280: what a backing spans so that no side of a screen it serves shows what lies behind it.
    float WidestInterfaceWidth() const;
    // How much a prefab laid out for the flow's screen shrinks to fit across this layout's screen
    // under a camera or a UI root that its scene sets for the flow screen's height: 1 for the flow's.
    float FitScale() const;
};

const ScreenLayout& FlowScreenLayout();
const ScreenLayout& TabletScreenLayout();
// Both, the flow's first.
const std::vector<const ScreenLayout*>& ScreenLayouts();

// The edge a place keeps to: on a taller layout it moves out with that edge.
enum class ScreenEdge { None, Top, Bottom };
Vector2f AtScreenEdge(const Vector2f& place, ScreenEdge edge, float extraHalfHeight);

// Files a layout prefab under the layout's folders: the suffix, the separator, then the name.
bool AddLayoutResource(const BuildObjectTable& table, const ScreenLayout& layout, const char* name, GameObject& root);
// Files a prefab laid out for the flow's screen, which its scene shows at the flow screen's height,
// under the layout's folders, shrunk first to fit across the layout's screen (UIPrefabBuild::FitAcross).
bool AddFittedLayoutResource(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout, const char* name,
                             GameObject& root);

// An object of the scene, named `name`, whose device profile loads the layout prefab `prefab` for
// the running device as the scene starts.
bool AddLayoutLoader(SceneBuild& scene, const char* name, const char* prefab);
