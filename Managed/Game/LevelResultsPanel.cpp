/*
 * Plays out a results tally as a coroutine and writes it into labels, skipping those that are not
 * live. RunTally steps the phase from 0 to 4: an opening pause, the kill count, two value lines,
 * then the progress, which also raises the shown score. Passes are spaced by end-of-frame waits,
 * and each reads the clock once and acts on one phase. When the loop is due to end, it marks the
 * panel finished, waits, then calls OnTallyDone and Finish in that order.
 */
#include "Managed/Game/LevelResultsPanel.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
constexpr float kDoneWait = 3.0f;
// One decimal place, used for both the second value line and the progress.
ScriptRef<ScriptString> ValueFormat() { return "F1"_s; }
ScriptRef<ScriptString> NoProgress() { return "--"_s; }
void SetText(const ScriptRef<UIToolkit::UILabel>& label, const ScriptRef<ScriptString>& text) {
    if (Game::IsLive(label)) label->set_text(text);
}
std::string Number(int32_t value) { return ToUtf8(System::Int32::ToString(value)); }
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void LevelResultsPanel::ctor() {
    firstDelay = 0.5f;
    countInterval = 0.1f;
    progressSpeed = 0.5f;
    suffixText = "%"_s;
}

int32_t LevelResultsPanel::ShowScore(float shownProgress, int32_t total) {
    // The progress adds its share of the kill points on top of them.
    const int32_t score = total + static_cast<int32_t>(shownProgress * static_cast<float>(total));
    ORVEX_FILE_ID::SetText(scoreLabel, System::Int32::ToString(score));
    return score;
}

// Empty here; being virtual, it lets a derived panel act after the closing wait and before Finish.
void LevelResultsPanel::OnTallyDone() {}

void LevelResultsPanel::Finish() { LogLine("Level results panel closes"); }

// Headings are numbered from 1, so number 5 reads item 4 of both lists. A missing or shorter list
// leaves that heading unshown; the number itself must be at least 1.
void LevelResultsPanel::ShowHeading(int32_t number) {
    const int32_t i = number - 1;
    if (!headingLabels || !headingTexts || i >= headingLabels->get_Count() || i >= headingTexts->get_Count()) return;
    ORVEX_FILE_ID::SetText(headingLabels->get_Item(i), headingTexts->get_Item(i));
}

Enumerator LevelResultsPanel::RunTally() {
    finished = false;
    LogLine("Level results tally starts");
    bool running = true;
    float now = RealTimeWait::Now();
    float lastTime = now;
    float delta = 0.0f;
    int32_t total = 0;
    float phaseStart = now;
    ScriptRef<ScriptString> progressText = ORVEX_FILE_ID::NoProgress();
    progress = 0.0f;
    phase = 0;
    ShowHeading(5);
    ShowScore(0.0f, 0);
    // Taken once, so a change to progressTarget during the tally has no effect, while the speed,
    // the delays and the score goal are read afresh on each pass.
    const float target = progressTarget;
    while (running) {
        now = RealTimeWait::Now();
        delta = now - lastTime;
        lastTime = now;
        const int32_t phaseBefore = phase;
        if (phase == 0 && now - phaseStart > firstDelay) {
            phase = 1;
            phaseStart = now;
            ShowHeading(1);
        } else if (phase == 1) {
            // Adds at most one kill a pass and restarts the interval each time: at 0.1 seconds, 3
            // kills worth 50 show 50, 100 and 150 over slightly more than 0.3 seconds. The result
            // of ShowScore is dropped here, so shownScore does not follow the count.
            if (count < killsCounted && now - phaseStart > countInterval) {
                ++count;
                total = count * pointsPerKill;
                ORVEX_FILE_ID::SetText(countLine, ScriptString::FromUtf8(ORVEX_FILE_ID::Number(count) + " x " + ORVEX_FILE_ID::Number(pointsPerKill) + " = " + ORVEX_FILE_ID::Number(total)));
                ShowScore(0.0f, total);
                phaseStart = now;
            }
            // Leaves once the count has reached the kills, so a level without kills moves on at once.
            if (count >= killsCounted) {
                phase = 2;
                phaseStart = now;
                ShowHeading(2);
            }
        } else if (phase == 2) {
            ORVEX_FILE_ID::SetText(valueLineA, System::String::Concat(System::Int32::ToString(valueA), suffixText));
            // The opening delay serves again as the time each value line stands before the next
            // phase.
            if (now - phaseStart > firstDelay) {
                phase = 3;
                phaseStart = now;
                ShowHeading(3);
            }
        } else if (phase == 3) {
            ORVEX_FILE_ID::SetText(valueLineB, System::String::Concat(System::Single::ToString(valueB, ORVEX_FILE_ID::ValueFormat()), suffixText));
            if (now - phaseStart > firstDelay) {
                phase = 4;
                phaseStart = now;
                ShowHeading(4);
                // Heading 6 has no phase of its own and comes together with 4; heading 5 was
                // already shown before the loop.
                ShowHeading(6);
            }
        } else if (phase == 4) {
            // The exact float comparison works because MoveTowards stops on the target instead of
            // passing it. At speed 0.5, going from 0 to 1 takes about two seconds, whatever the
            // frame rate, since the step is scaled by delta.
            if (progress != target) {
                progress = OrvexEngine::Mathf::MoveTowards(progress, target, progressSpeed * delta);
                // Only a negative target brings the progress below zero. It is then shown as 1.0,
                // which doubles the score, and the tally ends on this pass.
                if (progress < 0.0f) {
                    progress = 1.0f;
                    running = false;
                }
                progressText = progress > 0.0f ? System::Single::ToString(progress, ORVEX_FILE_ID::ValueFormat()) : ORVEX_FILE_ID::NoProgress();
                ORVEX_FILE_ID::SetText(progressLine, System::String::Concat(progressText, suffixText));
                shownScore = ShowScore(progress, total);
            } else {
                // A target of 0 equals the starting progress, so the tally ends here on the first
                // pass of this phase without writing the progress line.
                running = false;
            }
        }
        // A pass that changed phase skips this wait and takes only the one at the bottom. The next
        // delta is measured from the clock, so it covers however many waits were taken.
        if (phase == phaseBefore) {
            auto frameEnd = New<OrvexEngine::WaitForEndOfFrame>();
            co_yield frameEnd;
        }
        // Finishes once running clears too, so a progress that settles short of 1 without the
        // score goal still closes the panel.
        if (shownScore == scoreGoal || !running) {
            running = false;
            // Set before the closing wait, so code that polls the flag sees it about three seconds
            // before OnTallyDone runs.
            finished = true;
            auto done = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kDoneWait);
            co_yield done;
            LogLine("Level results tally done");
            OnTallyDone();
            Finish();
        } else {
            auto frameEnd = New<OrvexEngine::WaitForEndOfFrame>();
            co_yield frameEnd;
        }
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelResultsPanel, Game::kGameImage, "", "LevelResultsPanel") {
    c.field(ORVEX_FIELD(Public, suffixText)).field(ORVEX_FIELD(Public, countLine)).field(ORVEX_FIELD(Public, valueLineA))
     .field(ORVEX_FIELD(Public, valueLineB)).field(ORVEX_FIELD(Public, progressLine)).field(ORVEX_FIELD(Public, scoreLabel))
     .field(ORVEX_FIELD(Public, headingLabels)).field(ORVEX_FIELD(Public, headingTexts)).field(ORVEX_FIELD(Public, killsCounted))
     .field(ORVEX_FIELD(Public, pointsPerKill)).field(ORVEX_FIELD(Public, valueA)).field(ORVEX_FIELD(Public, valueB))
     .field(ORVEX_FIELD(Public, progressTarget)).field(ORVEX_FIELD(Public, scoreGoal)).field(ORVEX_FIELD(Public, firstDelay))
     .field(ORVEX_FIELD(Public, countInterval)).field(ORVEX_FIELD(Public, finished)).field(ORVEX_FIELD(Public, count))
     .field(ORVEX_FIELD(Public, progress)).field(ORVEX_FIELD(Public, shownScore)).field(ORVEX_FIELD(Public, phase))
     .field(ORVEX_FIELD(Public, progressSpeed)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ShowScore), {"progress", "total"}).method(ORVEX_METHOD(Public, OnTallyDone))
     .method(ORVEX_METHOD(Public, Finish)).method(ORVEX_METHOD(Public, RunTally));
}
