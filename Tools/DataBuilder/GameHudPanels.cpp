/*
 * Builds the display's panels, each filed under its own layout resource. A panel starts as a
 * hidden root that gets its behaviour, then its widgets, whose buttons mostly send their messages
 * to that root, and is filed last, when it is complete. Depth settles what is drawn on top, while
 * the distance in front settles which box takes a touch, so a panel shown over others needs both.
 * AddGameHudPanels runs the builders in turn and stops at the first that fails.
 */
#include "Tools/DataBuilder/GameHudPanels.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_PopupCloser.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/GameHudLevelComplete.h"
#include "Tools/DataBuilder/GameHudLook.h"
#include "Tools/DataBuilder/GameHudObjectiveRow.h"
#include "Tools/DataBuilder/GameHudPauseMenu.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace GameHudLook;
namespace Names = Game::Names;

// The display's touches go to the nearest box a ray meets, and the panels' boxes all lie in one
// plane: the prompt's answers and the notice's card stand in front of the panels they are drawn
// over, so that the touches on them are theirs, whatever was opened first. The prompt's box takes
// the touches its answers do not, from just behind them.
constexpr float kPromptFront = 2.0f;
// Counted from the panels' plane, the prompt's box stands at 1, its answers at 2 and the notice's
// card at 4, so the notice wins over the prompt as it does in depth (40 over 30).
constexpr float kNoticeFront = 4.0f;
// Keep this above zero and below kPromptFront: at zero the box would share the answers' plane, and
// at kPromptFront it would fall back to that of the panels.
constexpr float kBehindAnswers = 1.0f;
const Vector2f kPromptSize(520, 260);

// Nearer means a smaller z. The shift is relative to where the object is, so a second call adds to
// the first.
void InFront(GameObject& object, float distance) {
    Transform& transform = *object.GetTransformPtr();
    const Vector3f at = transform.GetLocalPosition();
    transform.SetLocalPosition(Vector3f(at.x, at.y, at.z - distance));
}

// The notice: the progress manager's text on a card that a tap puts away.
bool AddNotice(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout) {
    GameObject* root = PanelRoot(build, Names::kHudNoticeResource);
    if (root == nullptr || !build.Scene().AddScript<Game::UI_Gameplay_PopupCloser>(*root)) return false;
    // The card is itself the button, and its press goes to the closer on the root.
    GameObject* card = build.Button(*root, "Card", "", Vector2f(0, 0), kNoticeCardSize, root, Names::kNoticeCloseMethod, kNoticeDepth, kBodyText);
    if (card == nullptr) return false;
    InFront(*card, kNoticeFront);
    return AddFittedLayoutResource(build, table, layout, Names::kHudNoticeResource, *root);
}

// The level-failed panel: retry through the relay's first button, or back to the map through a
// menu request.
bool AddRetryPanel(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout) {
    GameObject* root = PanelRoot(build, Names::kHudRetryPanelResource);
    if (root == nullptr || !build.Scene().AddScript<Game::UI_Gameplay_ButtonRelay>(*root) ||
        !AddBacking(build, *root, Vector2f(600, 320), kRetryDepth))
        return false;
    build.Label(*root, "Title", "Level failed", Vector2f(0, 80), kTitleText, kRetryDepth + 2, true);
    // Mirrors the map button across the panel's middle, so moving kRetryPanelMapPlace moves both.
    build.Button(*root, "Retry", "Retry", Vector2f(-kRetryPanelMapPlace.x, kRetryPanelMapPlace.y), kButtonSize, root, Names::kRetryFirstMethod, kRetryDepth + 1, kBodyText);
    // Made without a target, because the press goes to the button's own object, which does not
    // exist until this call returns. The message and the request that answers it are added below.
    GameObject* map = build.Button(*root, "Map", "Map", kRetryPanelMapPlace, kButtonSize, nullptr, nullptr, kRetryDepth + 1, kBodyText);
    if (map == nullptr || !build.Message(*map, *map, Names::kUiRequestPressMethod)) return false;
    const ScriptRef<Game::VYRN_Gameplay_UIRequest> request = build.Scene().AddScript<Game::VYRN_Gameplay_UIRequest>(*map);
    if (!request) return false;
    request->context = Game::VYRN_Gameplay_UIRequest::MenuContext::QuitToMap;
    return AddFittedLayoutResource(build, table, layout, Names::kHudRetryPanelResource, *root);
}

// The pause menu's confirmation: its question and the two answers.
bool AddPrompt(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout) {
    GameObject* root = PanelRoot(build, Names::kHudPauseDetailResource);
    const ScriptRef<Game::UI_Gameplay_TwoChoicePrompt> prompt =
        root != nullptr ? build.Scene().AddScript<Game::UI_Gameplay_TwoChoicePrompt>(*root) : nullptr;
    // Each step runs only if the one before it succeeded, so the null check on the blocker also
    // covers the root and the prompt.
    GameObject* blocker = prompt ? build.Node(*root, "Blocker") : nullptr;
    // The box has the backing's size and no message: a touch between the answers ends there and
    // does not reach a panel behind.
    if (blocker == nullptr || !AddBacking(build, *root, kPromptSize, kPromptDepth) || build.Collider(*blocker, kPromptSize) == nullptr) return false;
    prompt->messageLabel = build.Label(*root, "Message", Names::kPauseConfirmText, Vector2f(0, 50), kBodyText, kPromptDepth + 2);
    GameObject* yes = build.Button(*root, "Yes", "Yes", kPromptYesPlace, kButtonSize, root, Names::kPromptConfirmMethod, kPromptDepth + 1, kBodyText);
    GameObject* no = build.Button(*root, "No", "No", kPromptNoPlace, kButtonSize, root, Names::kPromptCancelMethod, kPromptDepth + 1, kBodyText);
    if (yes == nullptr || no == nullptr) return false;
    // 2 - 1 puts the box at 1, in front of the other panels yet behind both answers.
    InFront(*blocker, kPromptFront - kBehindAnswers);
    InFront(*yes, kPromptFront);
    InFront(*no, kPromptFront);
    return prompt->messageLabel && AddFittedLayoutResource(build, table, layout, Names::kHudPauseDetailResource, *root);
}

// The icon's right edge is at -230 + 48 = -182, so the body starts 22 clear of it. At 440 wide it
// ends at 280, 40 short of the card's edge at 320.
constexpr float kHintBodyX = -160;
constexpr int32_t kHintBodyWidth = 440;
// Centred on the card, the footer spans -290 to 290 and leaves 30 on each side.
constexpr int32_t kHintFooterWidth = 580;

// The hint card, grown open and shrunk shut by its one clip.
bool AddHintPopup(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout) {
    constexpr int kDepth = kHintDepth;
    GameObject* root = PanelRoot(build, Names::kHudHintPopupResource);
    GameObject* card = root != nullptr ? build.Node(*root, "Card") : nullptr;
    // The behaviour and the animation go on the root, while the clip scales the card below it by
    // name; the widgets hang on the card so that they grow with it.
    const ScriptRef<Game::UI_Gameplay_HintPopup> popup = card != nullptr ? build.Scene().AddScript<Game::UI_Gameplay_HintPopup>(*root) : nullptr;
    if (!popup || !AddBacking(build, *card, Vector2f(640, 420), kDepth) ||
        AddClips(build, *root, {ScaleClip("hintOpen", "Card", Vector3f(0.2f, 0.2f, 1), Vector3f(1, 1, 1), 0.25f)}).empty())
        return false;
    popup->headingLabel = build.Label(*card, "Heading", "", Vector2f(0, 160), kTitleText, kDepth + 2, true);
    popup->iconSprite = build.Sprite(*card, "Icon", Game::Names::kSpriteDisc, Vector2f(-230, 40), Vector2f(96, 96), kDepth + 1);
    // The body starts right of the icon and wraps before the card's edge; the footer wraps inside the card.
    popup->bodyLabel = build.Label(*card, "Body", "", Vector2f(kHintBodyX, 40), kBodyText, kDepth + 2);
    popup->footerLabel = build.Label(*card, "Footer", "", Vector2f(0, -60), kBodyText, kDepth + 2);
    // Three body lines of 32 centred on 40 end at -8, and the footer's single line starts at -44.
    // More lines in either would run into what is below. Both labels are checked first because
    // their fields are set here.
    if (!popup->bodyLabel || !popup->footerLabel || !SetSaved(*popup->bodyLabel, "pivot", UIToolkit::UIWidget::Pivot::Left) ||
        !SetSaved(*popup->bodyLabel, "lineWidth", kHintBodyWidth) || !SetSaved(*popup->bodyLabel, "maxLineCount", int32_t(3)) ||
        !SetSaved(*popup->footerLabel, "lineWidth", kHintFooterWidth) || !SetSaved(*popup->footerLabel, "maxLineCount", int32_t(1)))
        return false;
    popup->numberALabel = build.Label(*card, "NumberA", "", Vector2f(-120, -110), kBodyText, kDepth + 2, true);
    popup->numberBLabel = build.Label(*card, "NumberB", "", Vector2f(120, -110), kBodyText, kDepth + 2, true);
    build.Button(*card, "Close", "OK", Vector2f(0, -170), Vector2f(200, 56), root, Names::kHintCloseMethod, kDepth + 1, kBodyText);
    return popup->headingLabel && popup->iconSprite && popup->bodyLabel && popup->footerLabel && popup->numberALabel &&
           popup->numberBLabel && AddFittedLayoutResource(build, table, layout, Names::kHudHintPopupResource, *root);
}

}}  // namespace ::ORVEX_FILE_ID

bool AddGameHudPanels(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout) {
    using namespace ORVEX_FILE_ID;
    // Made once, for the row prefab and for the pause menu's rows alike.
    const ObjectiveRowClips rowClips = MakeObjectiveRowClips(build);
    // A clip that failed shows up here as a null prefab. The base depth of 12 puts the rows above
    // the list's backing, which is at 11.
    GameObject* rowPrefab = AddObjectiveRowPrefab(build, rowClips, kLevelCompleteDepth + 2);
    // The prefab is tested first because the level-complete panel takes it by reference.
    return rowPrefab != nullptr && AddNotice(build, table, layout) && AddHudPauseMenu(build, table, layout, rowClips) &&
           AddHudLevelComplete(build, table, layout, *rowPrefab) && AddRetryPanel(build, table, layout) && AddPrompt(build, table, layout) &&
           AddHintPopup(build, table, layout);
}
