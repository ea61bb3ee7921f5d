/*
 * Fetches a clip entry by name from the shared AnimationClipCache and records the time its start
 * counts from. Start takes the entry first and reaches MarkStarted directly or through
 * DelayedStart, so clipEntry is assigned before started turns true.
 */
#include "Managed/Game/DelayedClipStarter.h"

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void DelayedClipStarter::ctor() { clipName = ""_s; }

void DelayedClipStarter::Start() {
    // An empty name, the constructor's default, leaves the component idle: no entry and no start.
    if (System::String::IsNullOrEmpty(clipName)) return;
    clipEntry = AnimationClipCache::Instance()->Acquire(clipName);
    // With a delay of 0 the start is marked within Start itself, not a frame later.
    if (delay != 0.0f) StartCoroutine(Name<Names::kDelayedStartCoroutine>());
    else MarkStarted();
}

void DelayedClipStarter::MarkStarted() {
    // The time is read after the wait, so it includes the delay: Start at 10 seconds with a delay
    // of 2 gives about 12.
    started = true;
    startTime = OrvexEngine::Time::get_time();
}

Enumerator DelayedClipStarter::DelayedStart() {
    auto wait = New<OrvexEngine::WaitForSeconds>(delay);
    co_yield wait;
    MarkStarted();
}

}  // namespace Game

ORVEX_REGISTER(Game::DelayedClipStarter, Game::kGameImage, "", "DelayedClipStarter") {
    c.field(ORVEX_FIELD(Public, clipEntry)).field(ORVEX_FIELD(Public, clipName)).field(ORVEX_FIELD(Public, startTime))
     .field(ORVEX_FIELD(Public, delay)).field(ORVEX_FIELD(Public, started))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, DelayedStart));
}
