/*
 * Runs the results as a chain in which each stage starts the next. Show resets the lines and plays
 * the opening clip, whose end calls OnOpened; that starts the tally coroutine, which runs its
 * steps and calls Finish, and the closing clip ends in OnClosed. The stages share the result and
 * the tallies, both set afresh by Show. Start has to run before Show, because it saves the
 * captions that Show blanks.
 */
#include "Managed/Game/UI_Gameplay_ResultsScreen.h"

#include <string>

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameUtils.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// One decimal is for display only; the points are worked out from the unrounded multiplier.
constexpr char kMultiplierFormat[] = "0.0";
constexpr char kTimes[] = " x ";
constexpr char kGives[] = " = ";

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using ORVEX_FILE_ID::Text;

void UI_Gameplay_ResultsScreen::ctor() {
    valueLabels = Labels::Create(kLineCount);
    captionLabels = Labels::Create(kLineCount);
    savedCaptions = ScriptArrayOf<Str>::Create(kLineCount);
    tallies = ScriptArrayOf<int32_t>::Create(kTallyCount);
    revealDelay = 0.7f;
    revealTime = 1.0f;
    tallyScale = 1.0f;
}

void UI_Gameplay_ResultsScreen::Start() {
    sceneChanger = get_gameObject()->GetComponent<SceneChanger>();
    // Continue uses the scene changer without a test, so one is added when the object has none.
    if (!sceneChanger) sceneChanger = get_gameObject()->AddComponent<SceneChanger>();
    // Taken while the labels still hold their own text; OnOpened puts two of these captions back.
    for (int32_t i = 0; i < kLineCount; ++i) savedCaptions->Set(i, captionLabels->Get(i)->get_text());
}

void UI_Gameplay_ResultsScreen::SetShown(bool shown) {
    UIToolkit::UITools::SetActive(get_gameObject(), shown);
    get_gameObject()->SetActive(shown);
}

void UI_Gameplay_ResultsScreen::SetValue(int32_t line, const Str& text) { valueLabels->Get(line)->set_text(text); }

void UI_Gameplay_ResultsScreen::PlayClipThen(const char* clip, const char* method) {
    const ScriptRef<OrvexEngine::Animation> animation = clipHost ? clipHost->get_animation() : nullptr;
    const Str clipName = ScriptString::FromUtf8(clip);
    // Bound before the clip is looked up because both paths need it. The method is found by its
    // name as text.
    ScriptRef<System::Action<>> then = BindDelegate<System::Action<>>(this, method);
    if (!animation || !animation->get_Item(clipName)) {
        LogWarningLine(ToUtf8(screenName) + ": no clip '" + clip + "' to play, going on at once");
        // The next stage runs inside this call. Without an opening clip, OnOpened has already run
        // by the time Show returns.
        then->Invoke();
        return;
    }
    // The clip runs as a coroutine of this object, so StopAllCoroutines in Show ends it together
    // with its pending callback.
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(
        GameUtils::PlayAnimationUnscaled(animation, clipName, false, then).TakeObject()));
}

void UI_Gameplay_ResultsScreen::Show(const ScriptRef<LevelResult>& record) {
    LogLine(ToUtf8(screenName) + ": showing the results");
    // Each wave's outcome shows the screen: a show supersedes the clip or tally still running,
    // which would write into this one and end it a second time.
    StopAllCoroutines();
    // Stored before the clip is started, since OnOpened reads it and may run at once.
    result = record;
    const Str empty = Text("");
    for (int32_t i = 0; i < kLineCount; ++i) {
        SetValue(i, empty);
        captionLabels->Get(i)->set_text(empty);
    }
    // The running sum lives in this array too; left standing, the last level's points would be
    // added to this one's total.
    for (int32_t i = 0; i < kTallyCount; ++i) (*tallies)[i] = 0;
    PlayClipThen(Names::kResultsOpenClip, "OnOpened");
}

void UI_Gameplay_ResultsScreen::OnOpened() {
    captionLabels->Get(kBaseLine)->set_text(savedCaptions->Get(kBaseLine));
    captionLabels->Get(kLastLine)->set_text(savedCaptions->Get(kLastLine));
    const Str base = System::UInt32::ToString(result->BaseScore);
    SetValue(kBaseLine, base);
    SetValue(kLastLine, base);
    const Str empty = Text("");
    for (int32_t i = kBaseLine + 1; i <= kTallyLine; ++i) SetValue(i, empty);
    StartCoroutine(Name<Names::kResultsTallyCoroutine>());
}

// Shows a step on its own: nothing counted earlier goes into the total and the tallies stay
// untouched. With a base of 1000, a multiplier of 2 and a count of 3 it returns 1006.
uint32_t UI_Gameplay_ResultsScreen::TallyStep(double multiplier, uint32_t count) { return ShowStep(multiplier, count, 0); }

uint32_t UI_Gameplay_ResultsScreen::ShowStep(double multiplier, uint32_t count, uint32_t countedBefore) {
    // The product is rounded to whole points: 1.2 times 4 is 4.8, so the line reads "1.2 x 4 = 5".
    const uint32_t points = static_cast<uint32_t>(ScriptFloatToInt64(ScriptMathRound(multiplier * static_cast<double>(count))));
    SetValue(kTallyLine, Text(ToUtf8(System::Double::ToString(multiplier, Text(ORVEX_FILE_ID::kMultiplierFormat))) +
                              ORVEX_FILE_ID::kTimes + std::to_string(count) + ORVEX_FILE_ID::kGives + std::to_string(points)));
    const uint32_t total = result->BaseScore + countedBefore + points;
    SetValue(kTotalLine, System::UInt32::ToString(total));
    return total;
}

void UI_Gameplay_ResultsScreen::RunStep(int32_t step) {
    const double scale = tallyScale;
    // The time bonus is the default case, for a step other than 0 or 1. It is multiplied by the
    // scale alone, having no rate of its own in the result.
    double multiplier = scale;
    int32_t count = result->TimeBonus;
    if (step == 0) {
        multiplier = result->PointsPerLife * scale;
        count = result->LivesLeft;
    } else if (step == 1) {
        multiplier = result->PointsPerBlock * scale;
        count = result->BlocksStanding;
    }
    // The total runs on from step to step, so that the last one shows the level's total, not the
    // base with the time bonus alone.
    const uint32_t countedBefore = static_cast<uint32_t>((*tallies)[kPointsSummed]);
    // A count below zero is taken as 0, as the cast to unsigned would turn it into a huge number.
    const uint32_t total = ShowStep(multiplier, count > 0 ? static_cast<uint32_t>(count) : 0u, countedBefore);
    // Takes the step's own points back out of the total. With a base of 1000, 300 counted before
    // and a total of 1350, the step earned 50.
    const int32_t points = static_cast<int32_t>(total - result->BaseScore - countedBefore);
    (*tallies)[step] = points;
    (*tallies)[kStepsShown] = step + 1;
    (*tallies)[kPointsSummed] += points;
}

Enumerator UI_Gameplay_ResultsScreen::RunResultsTally() {
    // Both waits are read once here, so a change to the fields during a tally has no effect until
    // the next one.
    const float delay = DueDelay(revealDelay, [&] { return ToUtf8(screenName) + ": its reveal delay"; });
    const float stepTime = DueDelay(revealTime, [&] { return ToUtf8(screenName) + ": its reveal time"; });
    const float opened = RealTimeWait::Now();
    // Looks at the real-time clock once a frame; yielding an empty reference resumes on the next
    // frame.
    while (!RealTimeWait::Passed(opened, delay)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    // With waits of 0.7 and 1 second the steps show about 0.7, 1.7 and 2.7 seconds after the tally
    // starts, and Finish comes at about 3.7. The last step gets its full time before the closing
    // clip.
    for (int32_t step = 0; step < kStepCount; ++step) {
        RunStep(step);
        const float shown = RealTimeWait::Now();
        while (!RealTimeWait::Passed(shown, stepTime)) {
            ScriptRef<ScriptObject> nextFrame;
            co_yield nextFrame;
        }
    }
    Finish();
}

void UI_Gameplay_ResultsScreen::Finish() {
    LogLine(ToUtf8(screenName) + ": the tally is done");
    PlayClipThen(Names::kResultsCloseClip, "OnClosed");
}

void UI_Gameplay_ResultsScreen::OnClosed() {
    LogLine(ToUtf8(screenName) + ": closed");
    // The menu request is optional and goes first, so listeners of ResultsFinished run after the
    // menu has been asked for.
    if (menuRequest) menuRequest->RequestMenu();
    RaiseEvent(ResultsFinished);
}

void UI_Gameplay_ResultsScreen::Report(int32_t first, int32_t second) { RaiseEvent(ResultReported, first, second); }

void UI_Gameplay_ResultsScreen::Continue() { sceneChanger->LoadTargetScene(); }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_ResultsScreen, Game::kGameImage, "", "UI_Gameplay_ResultsScreen") {
    // PlayClipThen is given "OnOpened" and "OnClosed" as text, so these entries and those strings
    // must stay alike.
    c.field(ORVEX_FIELD(Public, screenName)).field(ORVEX_FIELD(Public, spareText)).field(ORVEX_FIELD(Public, valueLabels))
     .field(ORVEX_FIELD(Public, captionLabels)).field(ORVEX_FIELD(Public, savedCaptions)).field(ORVEX_FIELD(Public, clipHost))
     .field(ORVEX_FIELD(Public, menuRequest)).field(ORVEX_FIELD(Public, result)).field(ORVEX_FIELD(Public, sceneChanger))
     .field(ORVEX_FIELD(Public, revealDelay)).field(ORVEX_FIELD(Public, revealTime)).field(ORVEX_FIELD(Public, tallies))
     .field(ORVEX_FIELD(Public, tallyScale))
     .event(ORVEX_STATIC_EVENT_OF(Public, ResultsFinished)).event(ORVEX_STATIC_EVENT_OF(Public, ResultReported))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, SetShown), {"shown"})
     .method(ORVEX_METHOD(Public, Show), {"record"}).method(ORVEX_METHOD(Public, OnOpened))
     .method(ORVEX_METHOD(Public, TallyStep), {"multiplier", "count"}).method(ORVEX_METHOD(Public, Finish))
     .method(ORVEX_METHOD(Public, OnClosed)).method(ORVEX_METHOD(Public, Report), {"first", "second"})
     .method(ORVEX_METHOD(Public, Continue)).method(ORVEX_METHOD(Private, RunResultsTally));
}
