/*
 * Builds the two timed slots from one shared look: a square overlay, an icon and a countdown fill,
 * stacked in that order. AddTimedSlotLook makes the three sprites without testing them, and
 * SetLook tests them together and copies them, with the two colours, into whichever behaviour it
 * is given. The step slot then gets an intro clip as well, while the unit-status icon is finished
 * once its look is set.
 */
#include "Tools/DataBuilder/HudWidgetSlots.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Color;

// Slots are square; the overlay's width is the slot's width, which spaces the row.
constexpr float kSlotSize = 30.0f;
// In seconds, the time the step slot takes to grow from nothing to full size.
constexpr float kIntroTime = 0.35f;
const Color kIdleColour(0.55f, 0.6f, 0.7f, 1.0f);
const Color kIntroColour(0.6f, 0.95f, 1.0f, 1.0f);

// Carries the parts from AddTimedSlotLook to SetLook; a part that could not be made is a null
// reference here.
struct TimedSlotLook {
    ScriptRef<UIToolkit::UISprite> icon;
    ScriptRef<UIToolkit::UIFilledSprite> fill;
    ScriptRef<UIToolkit::UISprite> overlay;
};

// The overlay under the icon, the fill over both; all of the slot's size.
TimedSlotLook AddTimedSlotLook(UIPrefabBuild& build, GameObject& root, const char* iconSprite) {
    const Vector2f size(kSlotSize, kSlotSize);
    TimedSlotLook look;
    look.overlay = build.Sprite(root, "Overlay", HudLooks::kSlotFrameSprite, Vector2f(0, 0), size, 1, HudLooks::kShade);
    // The icon takes 70% of the slot, 21 of its 30 units, which leaves a rim of 4.5 on each side
    // where the overlay shows.
    look.icon = build.Sprite(root, "Icon", iconSprite, Vector2f(0, 0), size * 0.7f, 2);
    look.fill = HudLooks::AddFilledSprite(build, root, "Fill", HudLooks::kSlotFillSprite, size, 3, HudLooks::kFillTint);
    return look;
}

// A template, so that both behaviours can be filled by the same code: a `Slot` needs only these
// five fields under these names. The test comes before the first assignment, so a look with a part
// missing leaves the slot untouched.
template <class Slot> bool SetLook(Slot& slot, const TimedSlotLook& look) {
    if (!look.icon || !look.fill || !look.overlay) return false;
    slot.iconWidget = look.icon;
    slot.fillSprite = look.fill;
    slot.overlayWidget = look.overlay;
    slot.idleColour = kIdleColour;
    slot.introColour = kIntroColour;
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddStepSlotPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    ScriptRef<Game::UI_Gameplay_StepSlot> slot = root != nullptr ? build.Scene().AddScript<Game::UI_Gameplay_StepSlot>(*root) : nullptr;
    // `slot` is set only if the root was made, so the root can be dereferenced once the first half
    // of the test has passed.
    if (!slot || !SetLook(*slot, AddTimedSlotLook(build, *root, HudLooks::kStepIconSprite))) return nullptr;
    // The bar zeroes a new slot's scale; its intro brings it back.
    UIClipRecipe intro{{HudLooks::kSlotIntroClip, kWrapClampForever, {{"", "m_LocalScale", {{0, Vector3f(0, 0, 1)}, {kIntroTime, Vector3f(1, 1, 1)}}}}, {}}, 0.0f, {}};
    AnimationClip* clip = build.Clip(intro);
    if (clip == nullptr || !build.Animate(*root, {clip}, false)) return nullptr;
    slot->introClip = HudLooks::ClipHandle(*clip);
    return root;
}

GameObject* AddUnitStatusIconPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    ScriptRef<Game::UI_Gameplay_UnitStatusIcon> icon =
        root != nullptr ? build.Scene().AddScript<Game::UI_Gameplay_UnitStatusIcon>(*root) : nullptr;
    // There is no clip to build or attach, so a complete look is all that decides between the root
    // and null.
    return icon && SetLook(*icon, AddTimedSlotLook(build, *root, HudLooks::kUnitIconSprite)) ? root : nullptr;
}
