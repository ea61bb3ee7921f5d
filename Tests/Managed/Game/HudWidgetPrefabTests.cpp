// The head-up display's widget prefabs as the data builder makes them with the screens' content,
// each cloned under an interface root and camera and driven through its behaviour: the step slot's
// and the unit icon's countdown fills, the toast's clip events, a radar blip per enemy, the reward
// score's four labels, the indicators' colours, the pip's and marker's clips, the item slot's
// looks and the tutorial pop-up's clip.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/UI_AnimationToggle.h"
#include "Managed/Game/UI_Gameplay_CounterPip.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorBasic.h"
#include "Managed/Game/UI_Gameplay_FloatingScore.h"
#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_Radar.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/ScreenPrefabFixture.h"
#include "Tools/DataBuilder/HudWidgets.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
namespace Names = Game::Names;
using OrvexEngine::Color;
using OrvexEngine::Vector3;
using Widget = GameObject* HudWidgetPrefabs::*;

class HudWidgetPrefabTest : public OrvexTest::ScreenPrefabFixture {
protected:
    void SetUp() override {
        ScreenPrefabFixture::SetUp();
        // The screens go into the build table first, because FindHudWidgets looks the prefabs up
        // there.
        ASSERT_TRUE(build->AddScreens());
        ASSERT_TRUE(FindHudWidgets(build->table, widgets));
    }
    // An active clone of the prefab under the interface root, as the display's behaviours add theirs.
    template <class T> ScriptRef<T> Clone(Widget widget) { return Show(*(widgets.*widget))->GetComponent<T>(); }
    // Frames of a refresh each, with the animations' pass.
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame before the cast cuts off the rest: 0.1 s
        // gives 6 frames and 4 s gives 240.
        for (int i = int(seconds * 60.0f + 0.5f); i > 0; --i) {
            RunFrame();
            // RunFrame does not move the animations on, so their manager is updated after each
            // frame. Without this, clips would stand still and their events would not be called.
            if (AnimationManager* animations = GetAnimationManagerPtr()) animations->Update();
        }
    }
    // True when the owner's object has an animation, the clip is set and the animation holds a
    // state under the clip's name. The clip is looked up by name because that is how it is played.
    static bool HasState(const ScriptRef<OrvexEngine::Component>& owner, const ScriptRef<OrvexEngine::AnimationClip>& clip) {
        ScriptRef<OrvexEngine::Animation> animation = owner->get_gameObject()->get_animation();
        return animation && clip && animation->get_Item(clip->get_name());
    }
    // Either timed slot: idle at the start, half full four seconds into an eight-second step,
    // then refilled back to its idle look after the step ends.
    template <class Slot> void ExpectCountdown(const ScriptRef<Slot>& slot) {
        // Written as a template because the step slot and the unit icon share these members by
        // name but are tested as separate types.
        ASSERT_TRUE(slot);
        ASSERT_TRUE(slot->iconWidget && slot->fillSprite && slot->overlayWidget);
        // Six frames let the slot start and take on its idle look before that is checked.
        Seconds(0.1f);
        EXPECT_TRUE(slot->iconWidget->get_enabled());
        EXPECT_FALSE(slot->fillSprite->get_enabled());
        EXPECT_FALSE(slot->overlayWidget->get_enabled());
        EXPECT_GT(slot->overlayWidget->get_transform()->get_localScale().x, 0.0f);   // the slot's width
        slot->Begin(8.0f);
        // Four of eight seconds leave half of the fill. The icon is hidden during the countdown
        // and the overlay is shown in its place.
        Seconds(4.0f);
        EXPECT_TRUE(slot->IsBusy());
        EXPECT_FALSE(slot->iconWidget->get_enabled());
        EXPECT_TRUE(slot->overlayWidget->get_enabled());
        EXPECT_NEAR(slot->fillSprite->get_fillAmount(), 0.5f, 0.02f);
        // End starts the refill and does not free the slot at once. Three seconds are enough for
        // it to finish, after which the fill is full but hidden, ready for the next Begin.
        slot->End();
        Seconds(3.0f);
        EXPECT_FALSE(slot->IsBusy());
        EXPECT_TRUE(slot->iconWidget->get_enabled());
        EXPECT_FALSE(slot->fillSprite->get_enabled());
        EXPECT_EQ(slot->fillSprite->get_fillAmount(), 1.0f);
    }


    OrvexTest::EnemyTags tags;
    // Filled in by SetUp. Tests choose a prefab with a pointer to member, which Clone applies to
    // this object.
    HudWidgetPrefabs widgets;
};

TEST_F(HudWidgetPrefabTest, TheStepSlotCountsDownItsStepAndComesIntoViewWithItsIntroClip) {
    ScriptRef<UI_Gameplay_StepSlot> slot = Clone<UI_Gameplay_StepSlot>(&HudWidgetPrefabs::stepSlot);
    ExpectCountdown(slot);
    ASSERT_TRUE(HasState(slot, slot->introClip));
    // Collapsing the slot first makes the final scale of 1 evidence that the intro clip brought it
    // there.
    slot->ZeroScale();
    slot->PlayIntro();
    Seconds(1.0f);
    EXPECT_EQ(slot->get_transform()->get_localScale().x, 1.0f);
}

TEST_F(HudWidgetPrefabTest, TheUnitIconCountsDownLikeTheStepSlot) {
    ExpectCountdown(Clone<UI_Gameplay_UnitStatusIcon>(&HudWidgetPrefabs::unitStatusIcon));
}

// Two objectives at once: the clip's end holds the first notice and plays it back, and only the
// backward play's return to the start brings the second; the forward play's start does not.
TEST_F(HudWidgetPrefabTest, TheToastClipCallsTheToastAtItsEndAndBackAtItsStart) {
    ScriptRef<UI_Gameplay_ObjectiveToast> toast = Clone<UI_Gameplay_ObjectiveToast>(&HudWidgetPrefabs::objectiveToast);
    ASSERT_TRUE(toast);
    ASSERT_TRUE(HasState(toast, toast->toastClip));
    // The clip scales this child and not the toast's own object, so the child's scale tells
    // whether a notice is in view.
    ScriptRef<OrvexEngine::Transform> body = toast->get_transform()->Find("Body"_s);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->get_localScale().x, 0.0f);   // out of sight until a notice
    auto made = [](const char* id, const char* description) {
        ScriptRef<Objective> objective = New<Objective>();
        objective->id = ScriptString::FromUtf8(id);
        objective->description = ScriptString::FromUtf8(description);
        return objective;
    };
    // Both notices arrive before any frame runs: the first is shown at once and the second has to
    // wait in the queue.
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, made("KillTen", "Destroy ten"));
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, made("NoHits", "Take no hits"));
    // The waits are built from the clip's own length and the toast's hold time, so they still fit
    // if the clip is made longer or shorter.
    const float shown = toast->toastClip->get_length();
    Seconds(shown + 0.1f);
    // The key is shown in lower case: KillTen becomes killten.
    EXPECT_EQ(ToUtf8(toast->keyLabel->get_text()), "killten");
    EXPECT_EQ(body->get_localScale().x, 1.0f);
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 1);
    Seconds(toast->holdTime + shown + 0.2f);   // held, played back, and the next one shown
    EXPECT_EQ(ToUtf8(toast->keyLabel->get_text()), "nohits");
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 0);
    EXPECT_TRUE(toast->showing);
    // The second notice is already a little way into its forward play, so a full pass forward, the
    // hold and the pass back, with 0.2 s to spare, see it out of view.
    Seconds(shown + toast->holdTime + shown + 0.2f);
    EXPECT_FALSE(toast->showing);
    EXPECT_EQ(body->get_localScale().x, 0.0f);
}

TEST_F(HudWidgetPrefabTest, TheRadarMakesABlipPerEnemyFromTheBuiltBlipsAndAnimatesATaggedOneWhileHeld) {
    // This radar is put together by hand and serves as its own display. Clones of the built blips
    // stand in as its prefabs, and its handlers are called directly, without raising events.
    ScriptRef<UI_Gameplay_Radar> radar = MakeObject("Radar", rootObject)->AddComponent<UI_Gameplay_Radar>();
    radar->display = radar->get_transform();
    radar->blipPrefab = Show(*widgets.blip)->get_transform();
    radar->taggedBlipPrefab = Show(*widgets.taggedBlip)->get_transform();
    auto enemy = [&](const char* name, Vector3 at) {
        ScriptRef<EnemyBehavior> made = MakeObject(name)->AddComponent<EnemyBehavior>();
        made->get_transform()->set_position(at);
        return made;
    };
    radar->OnEnemySpawned(enemy("walker1", Vector3(10, 0, 0)));
    radar->OnEnemySpawned(enemy("walker2", Vector3(0, -10, 0)));
    radar->OnTaggedEnemySpawned(enemy("carrier", Vector3(0, 20, 0)));
    // A tagged enemy is counted among all the blips as well as in the tagged list, so two plain
    // ones and one tagged one make three.
    ASSERT_EQ(radar->blips->get_Count(), 3);
    for (const char* name : {"walker1", "walker2", "carrier"}) {
        ScriptRef<UIToolkit::UIWidget> blip;
        // Blips are stored under the marker prefix followed by the enemy's name, so the key is put
        // together the same way here.
        ASSERT_TRUE(radar->blips->TryGetValue(System::String::Concat(EnemyIndicatorManager::get_markerPrefix(), ScriptString::FromUtf8(name)), blip))
            << name;
        EXPECT_TRUE(blip) << name;
    }
    Seconds(0.1f);
    // There is a single tagged enemy, so the first value belongs to the carrier.
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames = radar->taggedBlips->get_Values()->get_Item(0);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->get_frames(), int32_t(std::size(Names::kRadarBlipFrames)));
    radar->OnUnitEngaged("carrier"_s);
    EXPECT_EQ(frames->get_framesPerSecond(), UI_Gameplay_Radar::kEngagedFrameRate);
    Seconds(0.4f);
    // If the frames loop, this needs 0.4 s not to end on a whole number of cycles. Changing the
    // frame count or the engaged rate may call for another wait.
    EXPECT_NE(frames->get_FrameIndex(), 0);
}

TEST_F(HudWidgetPrefabTest, TheRewardScoreShowsTheValueOnItsFourLabelsAndRisesThemOneAfterAnother) {
    ScriptRef<UI_Gameplay_FloatingScore> score = Clone<UI_Gameplay_FloatingScore>(&HudWidgetPrefabs::floatingScore);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->get_gameObject()->get_layer(), 0);   // drawn by the world's camera
    score->Show(25, ""_s);
    // The main label comes first and the three that trail it follow in order; the height checks
    // below rely on these positions.
    const ScriptRef<UIToolkit::UILabel> labels[] = {score->label, score->trailLabel1, score->trailLabel2, score->trailLabel3};
    for (const ScriptRef<UIToolkit::UILabel>& label : labels) {
        ASSERT_TRUE(label);
        EXPECT_EQ(ToUtf8(label->get_text()), std::string(Names::kRewardScorePrefix) + "25");
        EXPECT_TRUE(label->get_font());
    }
    // Early in the rise the main label must be above the second trailing one, which shows that
    // they do not all start together.
    Seconds(0.3f);
    EXPECT_GT(labels[0]->get_transform()->get_localPosition().y, labels[2]->get_transform()->get_localPosition().y);
    Seconds(2.0f);
    // Checked on the last of the trailing labels: once it has reached the full height, the
    // staggered rise is over.
    EXPECT_NEAR(labels[3]->get_transform()->get_localPosition().y, score->riseHeight, 0.01f);
}

TEST_F(HudWidgetPrefabTest, TheIndicatorsTintByProximityAndTheAlertOneMirrorsItsArrowOnTheLeft) {
    ScriptRef<UI_Gameplay_EnemyIndicatorBasic> basic = Clone<UI_Gameplay_EnemyIndicatorBasic>(&HudWidgetPrefabs::basicIndicator);
    ASSERT_TRUE(basic);
    basic->Init(UI_Gameplay_EnemyIndicator::kBasicKind);
    ASSERT_TRUE(basic->widget);
    // Proximity 1.2 must give exactly the near colour, so the channels are compared without a
    // tolerance.
    basic->SetProximity(1.2f);
    const Color shown = basic->widget->get_color();
    EXPECT_TRUE(shown.r == basic->nearColor.r && shown.g == basic->nearColor.g && shown.b == basic->nearColor.b && shown.a == basic->nearColor.a);
    basic->SetVisible(false);
    EXPECT_FALSE(basic->get_gameObject()->get_activeSelf());

    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> alert = Clone<UI_Gameplay_EnemyIndicatorAlert>(&HudWidgetPrefabs::alertIndicator);
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->bodyWidget && alert->glowWidget && alert->arrowWidget && alert->pulseObject);
    // Measured before Setup, because Setup changes the sign of this scale.
    const float arrowWidth = alert->arrowWidget->get_transform()->get_localScale().x;
    alert->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    // The second call is deliberate: mirroring has to set the sign and not flip it. A width of w
    // must be -w after both calls, where flipping twice would bring back +w.
    alert->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    EXPECT_EQ(alert->arrowWidget->get_transform()->get_localScale().x, -arrowWidth);
    EXPECT_FALSE(alert->glowWidget->get_enabled());
    alert->Alert();
    // The glow is off after Setup, so finding it on here is the work of Alert.
    EXPECT_TRUE(alert->glowWidget->get_enabled());
    EXPECT_TRUE(alert->alerted);
}

TEST_F(HudWidgetPrefabTest, ThePipAndTheMarkerPlayTheirClipsAsStatesOfTheirAnimations) {
    ScriptRef<UI_Gameplay_CounterPip> pip = Clone<UI_Gameplay_CounterPip>(&HudWidgetPrefabs::counterPip);
    ASSERT_TRUE(pip);
    ASSERT_TRUE(pip->visual);
    EXPECT_GT(pip->Width(), 0.0f);
    for (const ScriptRef<OrvexEngine::AnimationClip>& clip : {pip->introClip, pip->loseClip, pip->cycleClip}) EXPECT_TRUE(HasState(pip, clip));
    // Starts from a collapsed pip, so reaching full scale within half a second shows that the
    // intro clip really played.
    pip->Collapse();
    pip->PlayIntro();
    Seconds(0.5f);
    EXPECT_EQ(pip->get_transform()->get_localScale().x, 1.0f);
    // Losing a pip shrinks this child to nothing. The clip finds it by its name, so renaming it in
    // the builder would break both the clip and this lookup.
    ScriptRef<OrvexEngine::Transform> lit = pip->get_transform()->Find("Lit"_s);
    ASSERT_TRUE(lit);
    pip->PlayLose();
    Seconds(0.5f);
    EXPECT_EQ(lit->get_localScale().x, 0.0f);

    ScriptRef<UI_AnimationToggle> marker = Clone<UI_AnimationToggle>(&HudWidgetPrefabs::waveMarker);
    ASSERT_TRUE(marker);
    EXPECT_TRUE(HasState(marker, marker->firstClip));
    EXPECT_TRUE(HasState(marker, marker->secondClip));
    marker->PlayFirst();
    // Asked straight after PlayFirst, with no frame in between: the clip must count as playing
    // from the call itself.
    EXPECT_TRUE(marker->get_gameObject()->get_animation()->IsPlaying(marker->firstClip->get_name()));
}

TEST_F(HudWidgetPrefabTest, TheItemSlotSwapsItsLooksAndThePopupFindsItsClip) {
    ScriptRef<UI_Gameplay_ItemSlot> slot = Clone<UI_Gameplay_ItemSlot>(&HudWidgetPrefabs::itemSlot);
    ASSERT_TRUE(slot);
    ASSERT_TRUE(slot->selectedLook && slot->unselectedLook && slot->widgetA && slot->widgetB && slot->highlight);
    // The highlight is checked after a few frames, once the slot has had time to start and switch
    // it off.
    Seconds(0.1f);
    EXPECT_FALSE(slot->highlight->get_enabled());
    // The two looks are separate objects and exactly one is active at a time, so both are checked
    // after each call.
    slot->Select();
    EXPECT_TRUE(slot->selectedLook->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(slot->unselectedLook->get_gameObject()->get_activeSelf());
    slot->Deselect();
    EXPECT_FALSE(slot->selectedLook->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(slot->unselectedLook->get_gameObject()->get_activeSelf());

    ScriptRef<UI_TutorialPopup> popup = Clone<UI_TutorialPopup>(&HudWidgetPrefabs::tutorialPopup);
    ASSERT_TRUE(popup);
    // Read without running a frame, so the pop-up must have found its clip by the time its clone
    // is shown.
    EXPECT_TRUE(popup->ready);
    EXPECT_TRUE(popup->Show());
}

}}  // namespace ::ORVEX_FILE_ID
