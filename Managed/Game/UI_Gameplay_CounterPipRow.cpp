/*
 * Builds a row of pips, brings them in one by one and plays lose clips as the progress manager's
 * counter falls. `Build` clones the pips collapsed and in place, then starts a coroutine that
 * plays their intros and may schedule a sweep and a repeat. While the row is enabled,
 * `OnCounterChanged` receives each new counter value and compares it with `litCount`, the row's
 * record of the last value it took in. `pipCount` holds the size asked of `Build` and marks where
 * the intros stop.
 */
#include "Managed/Game/UI_Gameplay_CounterPipRow.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/RepeatInterval.h"
#include "Managed/Game/UI_Gameplay_CounterPip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kDefaultPips = 3;
constexpr float kPipDepth = 3.0f;

// Subscribing and unsubscribing each make a new delegate, so removal relies on delegates being
// equal by target and method rather than by identity. The method is bound by its name as text, so
// renaming `OnCounterChanged` means changing the string too.
ScriptRef<System::Action<int32_t>> CounterHandler(Game::UI_Gameplay_CounterPipRow* row) {
    return BindDelegate<System::Action<int32_t>>(ScriptRef<Game::UI_Gameplay_CounterPipRow>(row), "OnCounterChanged");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector3;

void UI_Gameplay_CounterPipRow::ctor() {
    pipSpacing = 10.0f;
    introStep = 0.5f;
    startDelay = 0.65f;
    repeatInterval = 2.0f;
    sweepStep = 0.3f;
}

void UI_Gameplay_CounterPipRow::Start() { Invoke(Name<Names::kPipRowStartMethod>(), startDelay); }

// The event is static and outlives the row, so the handler is held just while the row is enabled.
// Counter changes made while it is disabled do not reach `litCount`.
void UI_Gameplay_CounterPipRow::OnEnable() { ProgressManager::add_LivesChanged(CounterHandler(this)); }
void UI_Gameplay_CounterPipRow::OnDisable() { ProgressManager::remove_LivesChanged(CounterHandler(this)); }

// Replaces the whole row with `count` pips, all counted as lit. The old objects are destroyed and
// a new list made, so that no index leads to a destroyed pip.
void UI_Gameplay_CounterPipRow::Build(int32_t count) {
    pipCount = litCount = count;
    if (pips)
        for (int32_t i = 0; i < pips->get_Count(); ++i)
            if (IsLive(pips->get_Item(i))) Destroy(pips->get_Item(i)->get_gameObject());
    pips = New<Pips>();
    for (int32_t j = 0; j < count; ++j) AddPipAt(j);
    // An intro sequence still running from an earlier build would otherwise walk the new list
    // alongside the one started next.
    StopCoroutine(Name<Names::kStepBarIntroCoroutine>());
    StartIntros(0);
}

void UI_Gameplay_CounterPipRow::BuildDefault() { Build(kDefaultPips); }

// `index` sets the position alone; the pip goes to the end of the list. The two agree when pips
// are added in rising order from 0.
void UI_Gameplay_CounterPipRow::AddPipAt(int32_t index) {
    ScriptRef<OrvexEngine::GameObject> made = UIToolkit::UITools::AddChild(pipParent->get_gameObject(), pipPrefab);
    ScriptRef<UI_Gameplay_CounterPip> pip = made->GetComponent<UI_Gameplay_CounterPip>();
    // The first pip's width serves the whole row, so index 0 has to be added before the others. It
    // is read ahead of `Collapse`, which sets a scale to zero.
    if (index == 0) pipWidth = pip->Width();
    pip->Collapse();
    // With a width of 20 and a spacing of 10, pips 0, 1 and 2 stand at x = 0, 30 and 60.
    pip->get_transform()->set_localPosition(Vector3(index * pipWidth + index * pipSpacing, 0.0f, kPipDepth));
    if (!pips) pips = New<Pips>();
    pips->Add(pip);
}

// Places a pip in the slot after the lit ones and plays intros from there on. `litCount` is left
// as it was; `IncrementLit` is the separate call that raises it.
void UI_Gameplay_CounterPipRow::AddPip() {
    AddPipAt(litCount);
    StartIntros(litCount);
}

void UI_Gameplay_CounterPipRow::StartIntros(int32_t start) {
    // A coroutine started by name takes its argument as an object, so the index is boxed.
    StartCoroutine(Name<Names::kStepBarIntroCoroutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &start));
}

void UI_Gameplay_CounterPipRow::IncrementLit() {
    if (litCount != pipCount) ++litCount;
}

// Pips from the last lit one down to the new count play their lose clip: going from 3 to 1 plays
// it on pips 2 and 1 and leaves pip 0. A higher count plays nothing and is just recorded. Once
// `litCount` is 0, further values are ignored until something else raises it.
void UI_Gameplay_CounterPipRow::OnCounterChanged(int32_t count) {
    if (count == litCount || litCount == 0 || count < 0) return;
    // A recorded rise can take `litCount` past the end of the list, so indexes without a pip are
    // skipped.
    for (int32_t i = litCount - 1; i >= count; --i)
        if (i < pips->get_Count()) pips->get_Item(i)->PlayLose();
    litCount = count;
}

void UI_Gameplay_CounterPipRow::CycleAll() {
    if (!pips) return;
    for (int32_t i = pips->get_Count() - 1; i >= 0; --i) pips->get_Item(i)->PlayCycle();
}

// The sweep cycles the last pip first, one step after the intros, and the first pip last.
Enumerator UI_Gameplay_CounterPipRow::PipIntroSequence(int32_t start) {
    // The wait comes before each intro, the first included: three pips with a step of 0.5 s appear
    // about 0.5, 1.0 and 1.5 s after the start. A negative start plays no intro.
    for (int32_t i = start; i >= 0 && i < pips->get_Count();) {
        auto wait = New<OrvexEngine::WaitForSeconds>(introStep);
        co_yield wait;
        pips->get_Item(i)->PlayIntro();
        if (++i == pipCount) break;
    }
    const int32_t count = pips->get_Count();
    // With three pips and a step of 0.3 s, pip 2 cycles after 0.3 s, pip 1 after 0.6 s and pip 0
    // after 0.9 s.
    if (sweepEnabled)
        for (int32_t j = 0; j < count; ++j) pips->get_Item(j)->ScheduleCycle(sweepStep * static_cast<float>(count - j));
    if (repeatEnabled) {
        const float interval = RepeatableInterval(repeatInterval);
        // The first repeat allows for the sweep: an interval of 2 s and three steps of 0.3 s give
        // 2.9 s, one full interval after pip 0 cycles. Without the sweep it comes after 2 s.
        const float first = interval + (sweepEnabled ? static_cast<float>(count) * sweepStep : 0.0f);
        InvokeRepeating(Name<Names::kPipRowRepeatMethod>(), first, interval);
    }
}

// The row's demonstration, which nothing starts in play: after 4 s it loses its last lit pip
// every 3 s until none is lit.
Enumerator UI_Gameplay_CounterPipRow::CountDownDemo() {
    auto first = New<OrvexEngine::WaitForSeconds>(4.0f);
    co_yield first;
    LogLine("Counter pip row counts down");
    while (litCount != 0) {
        // `OnCounterChanged` lowers `litCount` itself, which is what ends the loop. From 3 lit
        // pips the losses fall at about 4, 7 and 10 s.
        OnCounterChanged(litCount - 1);
        auto wait = New<OrvexEngine::WaitForSeconds>(3.0f);
        co_yield wait;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_CounterPipRow, Game::kGameImage, "", "UI_Gameplay_CounterPipRow") {
    c.field(ORVEX_FIELD(Public, pipParent)).field(ORVEX_FIELD(Public, pipPrefab)).field(ORVEX_FIELD(Public, pips))
     .field(ORVEX_FIELD(Public, pipWidth)).field(ORVEX_FIELD(Public, pipSpacing)).field(ORVEX_FIELD(Public, introStep))
     .field(ORVEX_FIELD(Public, pipCount)).field(ORVEX_FIELD(Public, litCount)).field(ORVEX_FIELD(Public, startDelay))
     .field(ORVEX_FIELD(Public, sweepEnabled)).field(ORVEX_FIELD(Public, repeatEnabled)).field(ORVEX_FIELD(Public, repeatInterval))
     .field(ORVEX_FIELD(Public, sweepStep))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Public, CountDownDemo)).method(ORVEX_METHOD(Public, Build), {"count"})
     .method(ORVEX_METHOD(Public, BuildDefault)).method(ORVEX_METHOD(Public, AddPipAt), {"index"})
     .method(ORVEX_METHOD(Public, AddPip)).method(ORVEX_METHOD(Public, IncrementLit))
     .method(ORVEX_METHOD(Public, OnCounterChanged), {"count"}).method(ORVEX_METHOD(Public, CycleAll))
     .method(ORVEX_METHOD(Private, PipIntroSequence), {"start"});
}
