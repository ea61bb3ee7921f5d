/*
 * Keeps followed lines drawn from two parallel lists and a count, all static. FollowLine appends
 * to them and enables the component, LateUpdate draws from them, and RemoveFollowedAt shortens
 * them and may put the component back to sleep. Timed removals run as coroutines that end either
 * in that removal or in a plain discard. The fade pass has its own repeating timer and does not go
 * through LateUpdate.
 */
#include "Managed/VectorLines/LineUpdater.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/VectorLines/LineBinding.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Managed/VectorLines/VectorLinesImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace VectorLines {

void LineUpdater::Awake() {
    followedLines = New<System::List<ScriptRef<Polyline>>>();
    followedAnchors = New<System::List<ScriptRef<OrvexEngine::Transform>>>();
    OrvexEngine::Object::DontDestroyOnLoad(get_gameObject());
}

// No line is refused before anything changes: its entry would raise in every frame's redraw.
void LineUpdater::FollowLine(const ScriptRef<Polyline>& line, const ScriptRef<OrvexEngine::Transform>& anchor, float seconds) {
    LineRegistry::RefuseNoLine(line);
    // The timer starts before the duplicate check, so following an already followed line with
    // seconds above 0 still schedules its removal. A timer that finds the line no longer followed
    // does nothing, because Unfollow returns false.
    if (seconds > 0) StartCoroutine(ScriptRef<System::Collections::IEnumerator>(TimedLineRemoval(line, seconds, true).TakeObject()));
    if (FollowedIndex(line) >= 0) return;
    followedLines->Add(line);
    followedAnchors->Add(anchor);
    if (++followedCount == 1) set_enabled(true);
}

void LineUpdater::DiscardAfter(const ScriptRef<Polyline>& line, float seconds) {
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(TimedLineRemoval(line, seconds, false).TakeObject()));
}

Enumerator LineUpdater::TimedLineRemoval(ScriptRef<Polyline> line, float delay, bool unregister) {
    const ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(delay);
    co_yield wait;
    if (unregister)
        RemoveFollowed(line);
    else
        Polyline::Discard(line);
    // RemoveFollowed discards through a copy, so on that path the coroutine still holds the line
    // until here.
    line = nullptr;
}

// Compares object identity, so two lines with equal contents stay distinct; -1 means not followed.
int32_t LineUpdater::FollowedIndex(const ScriptRef<Polyline>& line) {
    for (int32_t i = 0; i < followedCount; ++i)
        if (followedLines->get_Item(i).Object() == line.Object()) return i;
    return -1;
}

// Both lists must lose the same index, since LateUpdate pairs line i with anchor i.
void LineUpdater::RemoveFollowedAt(int32_t index) {
    followedLines->RemoveAt(index);
    followedAnchors->RemoveAt(index);
    --followedCount;
    MaybeSleep();
}

bool LineUpdater::Unfollow(const ScriptRef<Polyline>& line) {
    const int32_t index = FollowedIndex(line);
    if (index < 0) return false;
    RemoveFollowedAt(index);
    return true;
}

void LineUpdater::RemoveFollowed(const ScriptRef<Polyline>& line) {
    if (!Unfollow(line)) return;
    // Discard clears the reference it is given and this parameter is const, hence the copy. The
    // line has already left the list, so the Unfollow inside Discard finds nothing.
    ScriptRef<Polyline> discarded = line;
    Polyline::Discard(discarded);
}

void LineUpdater::MaybeSleep() {
    if (!stayAwake && followedCount == 0 && LineRegistry::CameraDrivenCount() == 0 && LineRegistry::AnchoredCount() == 0)
        set_enabled(false);
}

// The followed list is not consulted here because FollowLine enables the component itself at its
// first entry.
void LineUpdater::MaybeWake() {
    if (LineRegistry::CameraDrivenCount() == 1 || LineRegistry::AnchoredCount() == 1) set_enabled(true);
}

// The method is found by its name, so this string must change together with RunFadePass and its
// registration.
void LineUpdater::StartFadePass() { InvokeRepeating("RunFadePass"_s, 0.01f, LineRegistry::fadeInterval); }

// Fading entries alone leave the updater asleep: only this pass would meet a gone component's entry.
void LineUpdater::RunFadePass() {
    LineBinding::ReleaseGoneUnawakened();
    LineRegistry::FadePass();
}

void LineUpdater::StayAwake() { stayAwake = true; }

// A followed line whose object is gone leaves the list with a warning; the other lines go on.
void LineUpdater::LateUpdate() {
    LineBinding::ReleaseGoneUnawakened();
    Polyline::TakeNextSceneCamera();
    // Without a scene camera nothing is drawn, and a line that lost its object stays listed until
    // a frame that has one.
    if (!Polyline::HasSceneCamera()) return;
    // The index moves on only past a drawn line, because a removal shifts the later entries down.
    // With three lines and the one at 1 gone, the line from 2 lands at 1 and is met there, with
    // followedCount now 2.
    for (int32_t i = 0; i < followedCount;) {
        const ScriptRef<Polyline> line = followedLines->get_Item(i);
        if (OrvexEngine::IsLiveReference(line->hostObject)) {
            line->RenderInSpace(followedAnchors->get_Item(i));
            ++i;
            continue;
        }
        OrvexEngine::Debug::LogWarning(
            System::String::Concat("VectorLines: the followed line '"_s, line->label, "' lost its object and is no longer drawn"_s));
        RemoveFollowedAt(i);
    }
    if (Polyline::SceneCameraMoved()) LineRegistry::RedrawCameraDriven();
    Polyline::RememberSceneCamera();
    LineRegistry::RedrawAnchored();
}

}  // namespace VectorLines

ORVEX_REGISTER(VectorLines::LineUpdater, VectorLines::kVectorLinesImage, "VectorLines", "LineUpdater") {
    c.field(ORVEX_FIELD(Public, stayAwake)).field(ORVEX_FIELD(Public, followedLines)).field(ORVEX_FIELD(Public, followedAnchors))
     .field(ORVEX_FIELD(Public, followedCount))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, LateUpdate)).method(ORVEX_METHOD(Private, RunFadePass))
     .method(ORVEX_METHOD(Public, StayAwake))
     .method(ORVEX_METHOD(Private, TimedLineRemoval), {"line", "delay", "unregister"});
}
