/*
 * Builds the counter pip, the wave marker and the objective toast out of sprites, labels and scale
 * clips, and hands the finished parts to the behaviour on each. The three functions share one
 * order: the script goes on the object first, then the visible parts, then the clips, and the
 * behaviour's clip fields are filled once the clips are attached. A part that cannot be made ends
 * the function with null, so a non-null result has its parts and clips in place.
 */
#include "Tools/DataBuilder/HudWidgetProgress.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_AnimationToggle.h"
#include "Managed/Game/UI_Gameplay_CounterPip.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// Every clip here moves this one property, so showing, hiding and pulsing are all done by scale.
constexpr char kScale[] = "m_LocalScale";
constexpr float kPipSize = 14.0f;
constexpr float kLitSize = 10.0f;
// Shared by the toast clip's last key and its end event, so that the end is called just as the
// card reaches full size.
constexpr float kToastShowTime = 0.3f;
const Vector2f kToastSize(360.0f, 56.0f);
// A capital of the toast's texts is 8 pixels high: a point a unit, at the kit's proportions.
constexpr float kToastTextHeight = 14.0f;
// The next notice is called for just before the clip's start: a forward play from the start passes
// over it, so that the notice being shown stays, and only the backward play's return reaches it.
constexpr float kShowNextTime = -0.01f;

// The widgets are flat, so depth stays at 1: Even(14) gives (14, 14, 1).
Vector3f Even(float scale) { return Vector3f(scale, scale, 1.0f); }

ClipVectorKey Key(float time, const Vector3f& value) { return {time, value}; }

}}  // namespace ::ORVEX_FILE_ID

// The pip's ring is its visual (its width spaces the row); the lit disc inside goes out when the
// counter falls below the pip.
GameObject* AddCounterPipPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    // A root that fails leaves `pip` null, and that leaves `visual` null, so the one test below
    // covers all three.
    ScriptRef<Game::UI_Gameplay_CounterPip> pip = root != nullptr ? build.Scene().AddScript<Game::UI_Gameplay_CounterPip>(*root) : nullptr;
    GameObject* visual = pip ? build.Node(*root, "Visual") : nullptr;
    // The lit disc is the visual's sibling, not its child: a clip can shrink it by the path "Lit"
    // while the ring keeps its size.
    if (visual == nullptr || !build.SpriteOn(*visual, HudLooks::kRingSprite, Vector2f(kPipSize, kPipSize), 1) ||
        !build.Sprite(*root, "Lit", HudLooks::kPipSprite, Vector2f(0, 0), Vector2f(kLitSize, kLitSize), 2))
        return nullptr;
    AnimationClip* intro = build.Clip({{HudLooks::kPipIntroClip, kWrapClampForever, {{"", kScale, {Key(0, Even(0)), Key(0.25f, Even(1))}}}, {}}, 0.0f, {}});
    // The disc's scale is its size in units, so the keys are multiples of kLitSize, not of 1: it
    // swells from 10 to 14 in a tenth of a second, then shrinks to 0 by 0.3. Clamping holds that
    // last key, which keeps the disc out.
    AnimationClip* lose = build.Clip(
        {{HudLooks::kPipLoseClip, kWrapClampForever, {{"Lit", kScale, {Key(0, Even(kLitSize)), Key(0.1f, Even(kLitSize * 1.4f)), Key(0.3f, Even(0))}}}, {}}, 0.0f, {}});
    // Goes from 10 to 13 and back to 10, the lit size, so that one play leaves a lit pip as it
    // was.
    AnimationClip* cycle = build.Clip(
        {{HudLooks::kPipCycleClip, kWrapOnce, {{"Lit", kScale, {Key(0, Even(kLitSize)), Key(0.15f, Even(kLitSize * 1.3f)), Key(0.3f, Even(kLitSize))}}}, {}}, 0.0f, {}});
    if (intro == nullptr || lose == nullptr || cycle == nullptr || !build.Animate(*root, {intro, lose, cycle}, false)) return nullptr;
    pip->visual = ObjectHandle(*visual);
    pip->introClip = HudLooks::ClipHandle(*intro);
    pip->loseClip = HudLooks::ClipHandle(*lose);
    pip->cycleClip = HudLooks::ClipHandle(*cycle);
    return root;
}

GameObject* AddWaveMarkerPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    ScriptRef<Game::UI_AnimationToggle> toggle = root != nullptr ? build.Scene().AddScript<Game::UI_AnimationToggle>(*root) : nullptr;
    // The tick's 3 by 14 is held by the child, which leaves the root's scale free for the clips:
    // at the pulse's peak of 1.6 the tick shows as 4.8 by 22.4.
    if (!toggle || !build.Sprite(*root, "Tick", HudLooks::kMarkerSprite, Vector2f(0, 0), Vector2f(3, 14), 4)) return nullptr;
    AnimationClip* show = build.Clip({{HudLooks::kMarkerFirstClip, kWrapClampForever, {{"", kScale, {Key(0, Even(0)), Key(0.2f, Even(1))}}}, {}}, 0.0f, {}});
    // Starts and ends at 1, where the first clip comes to rest, so that the size does not jump
    // when the pulse follows it.
    AnimationClip* pulse = build.Clip(
        {{HudLooks::kMarkerSecondClip, kWrapOnce, {{"", kScale, {Key(0, Even(1)), Key(0.15f, Even(1.6f)), Key(0.4f, Even(1))}}}, {}}, 0.0f, {}});
    if (show == nullptr || pulse == nullptr || !build.Animate(*root, {show, pulse}, false)) return nullptr;
    toggle->firstClip = HudLooks::ClipHandle(*show);
    toggle->secondClip = HudLooks::ClipHandle(*pulse);
    return root;
}

ScriptRef<Game::UI_Gameplay_ObjectiveToast> AddObjectiveToast(UIPrefabBuild& build, GameObject& object) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Game::UI_Gameplay_ObjectiveToast> toast = build.Scene().AddScript<Game::UI_Gameplay_ObjectiveToast>(object);
    // The card and texts hang under a node of their own, so the clip scales them and leaves
    // `object`, which belongs to the caller, at its own scale.
    GameObject* body = toast ? build.Node(object, "Body") : nullptr;
    if (body == nullptr || !build.Sprite(*body, "Backing", HudLooks::kPanelSprite, Vector2f(0, 0), kToastSize, 1)) return nullptr;
    toast->keyLabel = build.Label(*body, "Key", "", Vector2f(0, 13), kToastTextHeight, 3);
    // An objective's title runs to some thirty letters.
    toast->titleLabel = build.Label(*body, "Title", "", Vector2f(0, -10), kToastTextHeight, 3, true);
    UIClipRecipe show{{HudLooks::kToastClip, kWrapClampForever, {{"Body", kScale, {Key(0, Even(0)), Key(kToastShowTime, Even(1))}}}, {}},
                      0.0f,
                      {{kShowNextTime, Names::kToastShowNextMethod}, {kToastShowTime, Names::kToastClipEndMethod}}};
    // The labels have not been tested until here; with either one missing no clip is built, and
    // the null clip ends the function below.
    AnimationClip* clip = toast->keyLabel && toast->titleLabel ? build.Clip(show) : nullptr;
    if (clip == nullptr || !build.Animate(object, {clip}, false)) return nullptr;
    toast->toastClip = HudLooks::ClipHandle(*clip);
    // Out of sight until the first notice.
    body->GetTransformPtr()->SetLocalScale(Even(0));
    return toast;
}
