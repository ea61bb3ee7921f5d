// The library's per-frame work on an object of its own that survives scene loads: followed lines
// redrawn in space every frame, the registry's camera-driven lines when the scene camera moved and
// its anchored lines every frame, the repeating fade pass and delayed discards. It switches itself
// off while it has nothing to do.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Transform; }

namespace VectorLines {

class Polyline;

class LineUpdater final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LineUpdater);
public:
    bool stayAwake;

    static inline ScriptRef<System::List<ScriptRef<Polyline>>> followedLines;
    static inline ScriptRef<System::List<ScriptRef<OrvexEngine::Transform>>> followedAnchors;
    static inline int32_t followedCount;

    // Redraws the line in space every frame; with seconds above 0 also discards it after them.
    void FollowLine(const ScriptRef<Polyline>& line, const ScriptRef<OrvexEngine::Transform>& anchor, float seconds);
    // Discards the line after the delay, leaving the followed list alone.
    void DiscardAfter(const ScriptRef<Polyline>& line, float seconds);
    void RemoveFollowedAt(int32_t index);
    // Takes the line out of the followed list and discards it; nothing for a line not followed.
    void RemoveFollowed(const ScriptRef<Polyline>& line);
    // Takes the line out of the followed list only; false when it was not there.
    bool Unfollow(const ScriptRef<Polyline>& line);
    void MaybeSleep();
    void MaybeWake();
    void StartFadePass();

    void Awake();
    void LateUpdate();
    void RunFadePass();
    void StayAwake();

private:
    Enumerator TimedLineRemoval(ScriptRef<Polyline> line, float delay, bool unregister);
    int32_t FollowedIndex(const ScriptRef<Polyline>& line);
};

}  // namespace VectorLines
