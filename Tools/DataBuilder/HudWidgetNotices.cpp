#include "Tools/DataBuilder/HudWidgetNotices.h"

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_FloatingScore.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UIStretch.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using OrvexEngine::Color;

// In world units: a few units high beside enemies tens of units across, where the battle camera
// shows a capital 8 pixels high.
constexpr float kScoreTextHeight = 3.4f;
constexpr int kScoreLayer = 0;
// How long the pop-up's card takes to close when its clip plays back.
constexpr float kClosedHold = 0.35f;
const Color kScoreStart(1.0f, 0.9f, 0.3f, 1.0f);
const Color kScoreEnd(1.0f, 0.95f, 0.6f, 0.0f);
// The card stays clear of the radar in the display's top right corner; its text wraps onto a
// second line inside it.
const Vector2f kPopupSize(700.0f, 110.0f);
constexpr int32_t kPopupTextWidth = 660;
// The pop-up shows at the panels' scale: at this line height a capital stays 8 pixels high on the
// smallest screen the display fits.
constexpr float kPopupTextHeight = 32.0f;

// The display shows the flow screen's height on every screen, so a narrower screen brings the radar
// in with its side while the panels keep their width. The card shrinks with the screen's width
// below the flow's, towards its left end, so that it stays clear of the radar and of the weapon
// column on the left; on the flow's screen and wider ones it keeps its size. The stretch measures
// the screen through a root two units high whose scale stays 1: it comes to the flow screen's width
// and height in those units there, and its fit keeps that aspect, so the node below takes the
// stretch back to a uniform scale, 1 on the flow's screen.
constexpr int32_t kFitRootHeight = 2;
const Vector2f kFlowScreenInRootUnits(3.0f, 2.0f);
const Vector2f kCardLeftEnd(kTutorialPopupPlace.x - kPopupSize.x / 2, kTutorialPopupPlace.y);
// The card's path from the pop-up's root, which its clip scales.
constexpr char kCardPath[] = "ScreenFit/Stretch/Uniform/Card";

// The nodes from the pop-up's root to the one the card stands on, at the card's left end; null,
// logged, when one cannot be made.
GameObject* AddWidthFit(UIPrefabBuild& build, GameObject& root) {
    GameObject* fit = build.Node(root, "ScreenFit", kCardLeftEnd);
    ScriptRef<UIToolkit::UIRoot> measure = fit != nullptr ? build.Scene().AddScript<UIToolkit::UIRoot>(*fit) : nullptr;
    GameObject* stretchObject = measure ? build.Node(*fit, "Stretch") : nullptr;
    ScriptRef<UIToolkit::UIStretch> stretch = stretchObject != nullptr ? build.Scene().AddScript<UIToolkit::UIStretch>(*stretchObject) : nullptr;
    GameObject* uniform = stretch ? build.Node(*stretchObject, "Uniform") : nullptr;
    if (uniform == nullptr) return nullptr;
    measure->scalingStyle = UIToolkit::UIRoot::Scaling::FixedHeight;
    measure->manualHeight = kFitRootHeight;
    stretch->style = UIToolkit::UIStretch::Style::Fit;
    stretch->initialSize = OrvexEngine::Vector2(kFlowScreenInRootUnits.x, kFlowScreenInRootUnits.y);
    stretchObject->GetTransformPtr()->SetLocalScale(Vector3f(kFlowScreenInRootUnits.x, kFlowScreenInRootUnits.y, 1));
    uniform->GetTransformPtr()->SetLocalScale(Vector3f(1 / kFlowScreenInRootUnits.x, 1 / kFlowScreenInRootUnits.y, 1));
    return uniform;
}

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddFloatingScorePrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, kScoreLayer);
    ScriptRef<Game::UI_Gameplay_FloatingScore> score =
        root != nullptr && build.Panel(*root) ? build.Scene().AddScript<Game::UI_Gameplay_FloatingScore>(*root) : nullptr;
    if (!score) return nullptr;
    // The first copy on top; the trailing ones follow it up, one step later each.
    score->label = build.Label(*root, "Score", "", Vector2f(0, 0), kScoreTextHeight, 4, true);
    score->trailLabel1 = build.Label(*root, "Trail1", "", Vector2f(0, 0), kScoreTextHeight, 3, true);
    score->trailLabel2 = build.Label(*root, "Trail2", "", Vector2f(0, 0), kScoreTextHeight, 2, true);
    score->trailLabel3 = build.Label(*root, "Trail3", "", Vector2f(0, 0), kScoreTextHeight, 1, true);
    score->startColour = kScoreStart;
    score->endColour = kScoreEnd;
    return score->label && score->trailLabel1 && score->trailLabel2 && score->trailLabel3 ? root : nullptr;
}

// The pop-up's card scales in from nothing; the tutorial plays it back to close it. The clip holds
// the card closed for as long as its growth takes, so that a card played back has gone before the
// next step's card, played forward in its place at once, starts to grow: one pop-up at a time.
GameObject* AddTutorialPopupPrefab(UIPrefabBuild& build, const char* name) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = build.Root(name, Names::kHudLayer);
    ScriptRef<Game::UI_TutorialPopup> popup = root != nullptr ? build.Scene().AddScript<Game::UI_TutorialPopup>(*root) : nullptr;
    GameObject* fit = popup ? AddWidthFit(build, *root) : nullptr;
    GameObject* card = fit != nullptr ? build.Node(*fit, "Card", kTutorialPopupPlace - kCardLeftEnd) : nullptr;
    if (card == nullptr || !build.Sprite(*card, "Backing", HudLooks::kPanelSprite, Vector2f(0, 0), kPopupSize, 1)) return nullptr;
    const ScriptRef<UIToolkit::UILabel> text = build.Label(*card, "Text", "", Vector2f(0, 0), kPopupTextHeight, 3);
    if (!text || !SetSaved(*text, "lineWidth", kPopupTextWidth) || !SetSaved(*text, "maxLineCount", int32_t(2))) return nullptr;
    const Vector3f closed(0, 0, 1), over(1.1f, 1.1f, 1), open(1, 1, 1);
    AnimationClip* clip = build.Clip({{Names::kTutorialPopupClip, kWrapClampForever,
                                       {{kCardPath, "m_LocalScale", {{0, closed}, {kClosedHold, closed}, {kClosedHold + 0.25f, over}, {kClosedHold + 0.35f, open}}}},
                                       {}},
                                      0.0f,
                                      {}});
    if (clip == nullptr || !build.Animate(*root, {clip}, false)) return nullptr;
    popup->animation = SceneBuild::Handle<OrvexEngine::Animation>(*root->QueryComponentExactClassID(kClassAnimation));
    popup->clipName = ScriptString::FromUtf8(Names::kTutorialPopupClip);
    card->GetTransformPtr()->SetLocalScale(closed);
    return root;
}
