/*
 * Builds an objective row: a root with the script, the animation and the collider, and under it a
 * body with the widgets. The three clips are made once and handed to each row built, and they
 * scale the body, not the root. AddObjectiveRow wires the widgets and clips into the row's script,
 * and AddObjectiveRowPrefab does the same on a root of its own.
 */
#include "Tools/DataBuilder/GameHudObjectiveRow.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/GameHudLook.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace GameHudLook;

// Both the body's node name and the path in the clips: the two must match for the clips to find
// the body.
constexpr char kBody[] = "Body";
// The row from left to right: the value; the key over the title, both from the text column's left
// edge; the status over the progress bar and its text; the cost button. A title longer than its
// column wraps onto a second line; the objectives' titles take two lines at most.
constexpr float kValueX = -395;
constexpr float kTextColumnX = -340;
// From the text column at -340 the title reaches 140, just where the progress bar, 120 wide around
// 200, begins.
constexpr int32_t kTitleWidth = 480;
// The key and the status take the upper line; the title, which may wrap onto a second line, and
// the progress the lower one.
constexpr float kUpperLineY = 36;
constexpr float kLowerLineY = -22;
constexpr float kProgressX = 200;
// The cost button, 120 wide, spans 326 to 446, just inside the row's half width of 450.
constexpr float kCostX = 386;
constexpr float kShowTime = 0.25f;
constexpr float kCompleteTime = 0.4f;
constexpr float kHideTime = 0.2f;
constexpr Vector3f kOpen(1, 1, 1);
// The height may go to zero here because the row's collider is on the row and not on the body that
// folds.
constexpr Vector3f kFolded(1, 0, 1);

}}  // namespace ::ORVEX_FILE_ID

ObjectiveRowClips MakeObjectiveRowClips(UIPrefabBuild& build) {
    using namespace ORVEX_FILE_ID;
    UIClipRecipe complete;
    // Written out because ScaleClip makes two keys and this needs three: the body swells to 1.1 by
    // 0.15 s, then folds shut by 0.4 s.
    complete.motion = {"rowComplete", kWrapOnce,
                       {{kBody, "m_LocalScale", {{0, kOpen}, {0.15f, Vector3f(1.1f, 1.1f, 1)}, {kCompleteTime, kFolded}}}}, {}};
    complete.length = kCompleteTime;
    // Set on the last key, so the row is announced as done when its body has folded.
    complete.events = {{kCompleteTime, Game::Names::kObjectiveRowDoneMethod}};
    ObjectiveRowClips clips;
    clips.show = build.Clip(ScaleClip("rowShow", kBody, kFolded, kOpen, kShowTime, {{kShowTime, Game::Names::kObjectiveRowReadyMethod}}));
    clips.complete = build.Clip(complete);
    clips.hide = build.Clip(ScaleClip("rowHide", kBody, kOpen, kFolded, kHideTime));
    return clips;
}

ScriptRef<Game::UI_Gameplay_ObjectiveElement> AddObjectiveRow(UIPrefabBuild& build, GameObject& row, const ObjectiveRowClips& clips,
                                                              int depth) {
    using namespace ORVEX_FILE_ID;
    // Clips that could not be made arrive here as null members; they are turned away before
    // anything is built, since they are dereferenced below.
    if (clips.show == nullptr || clips.complete == nullptr || clips.hide == nullptr) return nullptr;
    GameObject* body = build.Node(row, kBody);
    if (body == nullptr || !build.Sprite(*body, "Backing", Game::Names::kSpritePanelDark, Vector2f(0, 0), kObjectiveRowSize, depth))
        return nullptr;
    const ScriptRef<Game::UI_Gameplay_ObjectiveElement> element = build.Scene().AddScript<Game::UI_Gameplay_ObjectiveElement>(row);
    if (!element) return nullptr;
    element->valueLabel = build.Label(*body, "Value", "0", Vector2f(kValueX, 0), kBodyText, depth + 2, true);
    element->keyLabel = build.Label(*body, "Key", "", Vector2f(kTextColumnX, kUpperLineY), kBodyText, depth + 2);
    element->titleLabel = build.Label(*body, "Title", "", Vector2f(kTextColumnX, kLowerLineY), kBodyText, depth + 2);
    // These two labels are checked ahead of the rest because their fields are set right here. The
    // left pivot makes their x the text's left edge.
    if (!element->keyLabel || !element->titleLabel || !SetSaved(*element->keyLabel, "pivot", UIToolkit::UIWidget::Pivot::Left) ||
        !SetSaved(*element->titleLabel, "pivot", UIToolkit::UIWidget::Pivot::Left) ||
        !SetSaved(*element->titleLabel, "lineWidth", kTitleWidth) || !SetSaved(*element->titleLabel, "maxLineCount", int32_t(2)))
        return nullptr;
    element->statusLabel = build.Label(*body, "Status", "", Vector2f(kProgressX, kUpperLineY), kBodyText, depth + 2);
    // The bar takes two depths, its back at depth + 1 and its fill at depth + 2.
    element->progressSlider = AddProgressBar(build, *body, "Progress", Vector2f(kProgressX, kLowerLineY), Vector2f(120, 12), depth + 1);
    element->progressLabel = build.Label(*body, "ProgressText", "", Vector2f(kProgressX + 90, kLowerLineY), kBodyText, depth + 2);
    element->pressTarget = build.Sprite(*body, "CostButton", Game::Names::kSpritePanelDark, Vector2f(kCostX, 0), Vector2f(120, 56), depth + 1);
    element->costBadge = build.Sprite(*body, "CostBadge", Game::Names::kSpriteDisc, Vector2f(kCostX - 40, 0), Vector2f(28, 28), depth + 2);
    element->costLabel = build.Label(*body, "Cost", "", Vector2f(kCostX + 18, 0), kBodyText, depth + 3);
    element->showClip = ClipHandle(*clips.show);
    element->completeClip = ClipHandle(*clips.complete);
    element->hideClip = ClipHandle(*clips.hide);
    // The show clip goes first, as the animation's default. The collider covers the whole row, so
    // a tap anywhere on it counts, not just one on the cost button.
    if (!build.Animate(row, {clips.show, clips.complete, clips.hide}, false) || !build.Collider(row, kObjectiveRowSize) ||
        !build.Message(row, row, Game::Names::kObjectiveRowTapMethod))
        return nullptr;
    // Has to follow Animate, which gives the row its animation.
    element->anim = AnimationHandle(row);
    // The widgets made above without a check are checked here together, so one that failed makes
    // the whole row fail.
    const bool complete = element->valueLabel && element->keyLabel && element->titleLabel && element->statusLabel &&
                          element->progressSlider && element->progressLabel && element->pressTarget && element->costBadge &&
                          element->costLabel && element->anim;
    return complete ? element : nullptr;
}

GameObject* AddObjectiveRowPrefab(UIPrefabBuild& build, const ObjectiveRowClips& clips, int depth) {
    GameObject* row = build.Root(kHudObjectiveRowPrefab, Game::Names::kHudLayer);
    return row != nullptr && AddObjectiveRow(build, *row, clips, depth) ? row : nullptr;
}
