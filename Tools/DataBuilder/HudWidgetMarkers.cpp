/*
 * Builds four marker prefabs, each from a root on the display's layer that is returned once its
 * parts are in place. The plain indicator and both blips draw on the root itself, while the alert
 * indicator draws on a child that can pulse apart from the root. Both indicators take the same
 * pair of colours through one helper.
 */
#include "Tools/DataBuilder/HudWidgetMarkers.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorBasic.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Color;
using OrvexEngine::Vector3;

// An edge indicator stands upright along the screen's edge.
const Vector2f kIndicatorSize(8.0f, 34.0f);
// The radar adds its blips at unit scale below its display, whose scale sizes them.
const Vector2f kBlipSize(1.0f, 1.0f);
// Amber, apart from the enemies' red bodies and the shots' cyan.
const Color kFarColour(0.6f, 0.45f, 0.1f, 0.6f);
// Close to the far colour's hue, but brighter and fully opaque where the far one has an alpha of
// 0.6.
const Color kNearColour(1.0f, 0.75f, 0.2f, 1.0f);
// Goes to the plain blip; the tagged blip is built without a tint argument.
const ColorRGBA32 kBlipTint(255, 70, 90, 255);

// Takes the base class, so the plain and the alert indicator share one pair of colours.
void SetColours(Game::UI_Gameplay_EnemyIndicator& indicator) {
    indicator.farColor = kFarColour;
    indicator.nearColor = kNearColour;
}

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddBasicIndicatorPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    if (root == nullptr || !build.SpriteOn(*root, HudLooks::kIndicatorSprite, kIndicatorSize, 6)) return nullptr;
    ScriptRef<Game::UI_Gameplay_EnemyIndicatorBasic> indicator = build.Scene().AddScript<Game::UI_Gameplay_EnemyIndicatorBasic>(*root);
    if (!indicator) return nullptr;
    SetColours(*indicator);
    return root;
}

// The body, a glow behind it and an arrow pointing off the edge, all in the pulse object.
GameObject* AddAlertIndicatorPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    ScriptRef<Game::UI_Gameplay_EnemyIndicatorAlert> indicator =
        root != nullptr ? build.Scene().AddScript<Game::UI_Gameplay_EnemyIndicatorAlert>(*root) : nullptr;
    // Each step runs only if the one before it succeeded, so the null test below covers the root,
    // the script and this node.
    GameObject* pulse = indicator ? build.Node(*root, "Pulse") : nullptr;
    if (pulse == nullptr) return nullptr;
    // The depths 5, 6 and 7 stack glow, body and arrow. The glow's 26 by 42 shows 9 past the
    // body's 8 by 34 at each side and 4 at top and bottom; the arrow, 12 wide and centred at 10,
    // starts at 4, right on the body's edge.
    indicator->bodyWidget = build.Sprite(*pulse, "Body", HudLooks::kIndicatorSprite, Vector2f(0, 0), kIndicatorSize, 6);
    indicator->glowWidget = build.Sprite(*pulse, "Glow", HudLooks::kGlowSprite, Vector2f(0, 0), Vector2f(26, 42), 5);
    indicator->arrowWidget = build.Sprite(*pulse, "Arrow", HudLooks::kArrowSprite, Vector2f(10, 0), Vector2f(12, 12), 7);
    if (!indicator->bodyWidget || !indicator->glowWidget || !indicator->arrowWidget) return nullptr;
    // The script sits on the root but pulses the child, which leaves the root's own scale alone.
    indicator->pulseObject = ObjectHandle(*pulse);
    indicator->pulseFromScale = Vector3(1, 1, 1);
    // At this scale the body grows from 8 by 34 to 10.8 by 45.9, and the arrow's offset from 10 to
    // 13.5.
    indicator->pulseToScale = Vector3(1.35f, 1.35f, 1);
    SetColours(*indicator);
    return root;
}

GameObject* AddBlipPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    return root != nullptr && build.SpriteOn(*root, HudLooks::kBlipSprite, kBlipSize, 8, kBlipTint) ? root : nullptr;
}

GameObject* AddTaggedBlipPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    // The first frame gives the sprite something to show before the flip-book starts.
    if (root == nullptr || !build.SpriteOn(*root, Names::kRadarBlipFrames[0], kBlipSize, 8)) return nullptr;
    ScriptRef<Game::UI_Gameplay_SpriteFrameSwitch> frames = build.Scene().AddScript<Game::UI_Gameplay_SpriteFrameSwitch>(*root);
    // The flip-book gathers the kit's frames under the prefix at its start.
    if (!frames || !SetSavedReference(*frames, "mPrefix", ScriptString::FromUtf8(Names::kRadarBlipFramePrefix).Get()))
        return nullptr;
    frames->set_loop(true);
    return root;
}
