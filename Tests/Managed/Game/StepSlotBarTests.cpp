// The head-up display's step slots: building the row, taking the right-most free slot for each
// step, the countdown fill, and the refill once the step has ended.
#include <gtest/gtest.h>

#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/Game/UI_Gameplay_StepSlotBar.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Managed/Game/WaitingCaller.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;

constexpr int kFramesPerSecond = 60;
constexpr float kSlotWidth = 20.0f;

class StepSlotBarTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& prefab = scene.Make("Slot");
        ScriptRef<UI_Gameplay_StepSlot> slot = Add<UI_Gameplay_StepSlot>(prefab);
        slot->iconWidget = Add<UIToolkit::UILabel>(scene.MakeChild("Icon", prefab));
        slot->fillSprite = Add<UIToolkit::UIFilledSprite>(scene.MakeChild("Fill", prefab));
        slot->overlayWidget = Add<UIToolkit::UILabel>(scene.MakeChild("Overlay", prefab));
        slot->overlayWidget->get_transform()->set_localScale(Vector3(kSlotWidth, 1, 1));
        slot->introColour = Color(0, 1, 0, 1);
        slot->idleColour = Color(0, 0, 1, 1);
        bar = Add<UI_Gameplay_StepSlotBar>(scene.Make("Bar"));
        bar->slotParent = OrvexTest::StepPaths::Managed(scene.Make("Row"))->get_transform();
        bar->slotPrefab = slot->get_gameObject();
        bar->takenColour = Color(1, 0, 0, 1);
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // The bar built with `count` slots, each started once.
    void Build(int32_t count) {
        bar->Build(count);
        scene.RunFrame();
    }
    ScriptRef<UI_Gameplay_StepSlot> Slot(int32_t index) { return bar->slots->get_Item(index); }
    void Seconds(float seconds) {
        for (int i = static_cast<int>(seconds * kFramesPerSecond + 0.5f); i > 0; --i) scene.RunFrame();
    }
    static ScriptRef<UIToolkit::TweenColor> IconTween(const ScriptRef<UI_Gameplay_StepSlot>& slot) {
        return slot->iconWidget->get_gameObject()->GetComponent<UIToolkit::TweenColor>();
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<UI_Gameplay_StepSlotBar> bar;
};

TEST_F(StepSlotBarTest, BuildingLaysTheSlotsOutCollapsedAndBringsThemInOneASecond) {
    Build(3);
    ASSERT_EQ(bar->slots->get_Count(), 3);
    EXPECT_EQ(bar->slotCount, 3);
    EXPECT_EQ(bar->firstSlotWidth, kSlotWidth);
    for (int32_t i = 0; i < 3; ++i) {
        OrvexTest::ExpectNear(Slot(i)->get_transform()->get_localPosition(), Vector3(i * (kSlotWidth + 10.0f), 0, 3));
        OrvexTest::ExpectNear(Slot(i)->get_transform()->get_localScale(), Vector3(0, 0, 0));
        EXPECT_TRUE(Slot(i)->iconWidget->get_enabled());
        EXPECT_FALSE(Slot(i)->fillSprite->get_enabled());
        EXPECT_FALSE(Slot(i)->IsBusy());
    }
    Seconds(1.1f);
    ASSERT_TRUE(IconTween(Slot(0)));
    EXPECT_EQ(IconTween(Slot(0))->to.g, 1.0f);
    EXPECT_FALSE(IconTween(Slot(1)));
    Seconds(1.0f);
    EXPECT_TRUE(IconTween(Slot(1)));
    EXPECT_FALSE(IconTween(Slot(2)));
}

TEST_F(StepSlotBarTest, ABuildReplacesTheSlotsAndABuildOfNoneLeavesNone) {
    Build(2);
    ScriptRef<UI_Gameplay_StepSlot> first = Slot(0);
    Build(0);
    EXPECT_EQ(bar->slots->get_Count(), 0);
    EXPECT_EQ(bar->requestedCount, 0);
    EXPECT_FALSE(Game::IsLive(first));   // destroyed with the old row
    Seconds(2.0f);
    Build(1);
    EXPECT_EQ(bar->slots->get_Count(), 1);
}

TEST_F(StepSlotBarTest, StepsTakeTheRightMostFreeSlotAndAStepWithNoFreeSlotIsIgnored) {
    Build(3);
    bar->OnStepStarted("A"_s);
    bar->OnStepStarted("B"_s);
    EXPECT_TRUE(Slot(2)->IsBusy());
    EXPECT_TRUE(Slot(1)->IsBusy());
    EXPECT_FALSE(Slot(0)->IsBusy());
    EXPECT_FALSE(Slot(2)->iconWidget->get_enabled());
    EXPECT_TRUE(Slot(2)->overlayWidget->get_enabled());
    EXPECT_EQ(IconTween(Slot(2))->to.r, 1.0f);   // the taken colour
    EXPECT_EQ(Slot(2)->duration, 8.0f);
    bar->OnStepStarted("C"_s);
    bar->OnStepStarted("D"_s);
    EXPECT_EQ(bar->busySlots->get_Count(), 3);
    EXPECT_FALSE(bar->slotsByName->ContainsKey("D"_s));
    bar->OnStepEnded("unknown"_s);
    EXPECT_EQ(bar->busySlots->get_Count(), 3);
}

// While enabled the bar follows the delivery steps' own events; a cancelled delivery frees its slot
// as an arrived one does. Disabled, it hears none of them.
TEST_F(StepSlotBarTest, DeliveryStepsTakeAndFreeSlotsWhileTheBarIsEnabled) {
    Build(2);
    RaiseEvent(DeliveryStep::DeliveryStarted, "A"_s);
    RaiseEvent(DeliveryStep::DeliveryStarted, "B"_s);
    EXPECT_EQ(bar->busySlots->get_Count(), 2);
    RaiseEvent(DeliveryStep::DeliveryArrived, "A"_s);
    RaiseEvent(DeliveryStep::DeliveryCancelled, "B"_s);
    EXPECT_EQ(bar->slotsByName->get_Count(), 0);
    Seconds(2.5f);
    EXPECT_EQ(bar->busySlots->get_Count(), 0);
    bar->set_enabled(false);
    RaiseEvent(DeliveryStep::DeliveryStarted, "C"_s);
    EXPECT_EQ(bar->busySlots->get_Count(), 0);
}

// A taken slot's icon tweens to the taken colour under its fill; once the delivery has arrived or
// was cancelled, early or late, the refilled slot shows its idle colour again and keeps it.
TEST_F(StepSlotBarTest, ASlotBackFromItsStepShowsItsIdleColourNotTheTakenOne) {
    Build(1);
    const struct { const char* how; float held; ScriptRef<DeliveryStep::Named>* ended; } cases[] = {
        {"arrived after half a second", 0.5f, &DeliveryStep::DeliveryArrived}, {"cancelled after nine seconds", 9.0f, &DeliveryStep::DeliveryCancelled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        RaiseEvent(DeliveryStep::DeliveryStarted, "A"_s);
        Seconds(c.held);
        RaiseEvent(*c.ended, "A"_s);
        Seconds(2.5f);
        ASSERT_FALSE(Slot(0)->IsBusy());
        EXPECT_TRUE(Slot(0)->iconWidget->get_enabled());
        OrvexTest::ExpectNear(Slot(0)->iconWidget->get_color(), Slot(0)->idleColour);
        Seconds(1.0f);
        OrvexTest::ExpectNear(Slot(0)->iconWidget->get_color(), Slot(0)->idleColour);
    }
}

TEST_F(StepSlotBarTest, TheCountdownEmptiesTheFillOverTheStepAndTheSlotStaysBusyUntilTheStepEnds) {
    Build(1);
    bar->OnStepStarted("A"_s);
    Seconds(4.0f);
    EXPECT_NEAR(Slot(0)->fillSprite->get_fillAmount(), 0.5f, 0.01f);
    Seconds(4.1f);
    EXPECT_EQ(Slot(0)->fillSprite->get_fillAmount(), 0.0f);
    EXPECT_FALSE(Slot(0)->fillSprite->get_enabled());
    EXPECT_TRUE(Slot(0)->IsBusy());
    // Ended long after the refill time, it is idle at once.
    bar->OnStepEnded("A"_s);
    EXPECT_FALSE(Slot(0)->IsBusy());
    EXPECT_TRUE(Slot(0)->iconWidget->get_enabled());
    EXPECT_FALSE(Slot(0)->overlayWidget->get_enabled());
    EXPECT_EQ(Slot(0)->fillSprite->get_fillAmount(), 1.0f);
    EXPECT_EQ(bar->busySlots->get_Count(), 0);
    EXPECT_EQ(bar->slotsByName->get_Count(), 0);
}

TEST_F(StepSlotBarTest, AStepEndedEarlyRefillsOverTheTimeUnitPlusWhatWasLeft) {
    Build(1);
    bar->OnStepStarted("A"_s);
    Seconds(0.5f);
    bar->OnStepEnded("A"_s);   // about 0.94 of the fill left: idle once 1.94 s have passed since the start
    EXPECT_TRUE(Slot(0)->IsBusy());
    EXPECT_TRUE(Slot(0)->fillSprite->get_enabled());
    Seconds(1.2f);
    EXPECT_TRUE(Slot(0)->IsBusy());
    EXPECT_NEAR(Slot(0)->fillSprite->get_fillAmount(), 1.7f / 1.9375f, 0.02f);
    Seconds(0.4f);
    EXPECT_FALSE(Slot(0)->IsBusy());
}

// A second start for a name that still holds a slot lets the first slot go: it refills and can
// be taken again, where it would otherwise have stayed busy for good.
TEST_F(StepSlotBarTest, ASecondStartForANameEndsItsFirstSlot) {
    Build(2);
    bar->OnStepStarted("A"_s);
    ScriptRef<UI_Gameplay_StepSlot> first = Slot(1);
    Seconds(0.5f);
    bar->OnStepStarted("A"_s);
    EXPECT_TRUE(first->IsBusy());   // refilling
    EXPECT_TRUE(Slot(0)->IsBusy());
    EXPECT_EQ(bar->busySlots->get_Count(), 1);
    EXPECT_EQ(bar->slotsByName->get_Item("A"_s).Get(), Slot(0).Get());
    Seconds(2.0f);
    EXPECT_FALSE(first->IsBusy());
    bar->OnStepStarted("B"_s);
    EXPECT_TRUE(first->IsBusy());
    EXPECT_EQ(bar->slotsByName->get_Item("B"_s).Get(), first.Get());
}

// A slot whose fill was left unset still runs a step through: it counts down, refills and comes
// back free, where reaching for the missing fill would have brought the game down.
TEST_F(StepSlotBarTest, ASlotWithoutItsFillStillRunsAStepThrough) {
    GameObject& bare = scene.Make("Bare");
    ScriptRef<UI_Gameplay_StepSlot> slot = Add<UI_Gameplay_StepSlot>(bare);
    slot->iconWidget = Add<UIToolkit::UILabel>(scene.MakeChild("Icon", bare));
    slot->overlayWidget = Add<UIToolkit::UILabel>(scene.MakeChild("Overlay", bare));
    scene.RunFrame();
    slot->Begin(0.5f);
    EXPECT_TRUE(slot->IsBusy());
    EXPECT_TRUE(slot->overlayWidget->get_enabled());
    Seconds(1.0f);
    slot->End();
    Seconds(1.5f);
    EXPECT_FALSE(slot->IsBusy());
    EXPECT_TRUE(slot->iconWidget->get_enabled());
    EXPECT_FALSE(slot->overlayWidget->get_enabled());
}

// The row's wait for an empty row looks after 5 s and then every 3 s while slots remain; the
// row's own count decides, changed by a new build.
TEST_F(StepSlotBarTest, WaitingUntilTheRowIsEmptyLooksAfterFiveSecondsThenEveryThree) {
    struct Case { int32_t count; float emptiedAt; float endsAt; };
    for (const Case c : {Case{0, 0.0f, 5.0f}, Case{2, 6.5f, 8.0f}}) {
        Build(c.count);
        const ScriptRef<OrvexTest::WaitingCaller> caller = Add<OrvexTest::WaitingCaller>(scene.Make("Caller"));
        const float started = OrvexEngine::Time::get_time();
        caller->Await(bar->WaitUntilEmpty());
        for (int frame = 0; !caller->resumed && frame < 20 * kFramesPerSecond; ++frame) {
            if (bar->slotCount > 0 && OrvexEngine::Time::get_time() - started >= c.emptiedAt) bar->Build(0);
            scene.RunFrame();
        }
        ASSERT_TRUE(caller->resumed) << c.count;
        EXPECT_GE(caller->resumedAt - started, c.endsAt - 1e-3f) << c.count;
        EXPECT_LT(caller->resumedAt - started, c.endsAt + OrvexEngine::Time::get_deltaTime()) << c.count;
    }
}

}}  // namespace ::ORVEX_FILE_ID
