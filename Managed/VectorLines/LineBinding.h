// Base of the components that register a line on behalf of their object: the line, its registry
// handle, and the one-time clean-up when the component goes (unregister, and discard a line it owns).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace VectorLines {

class IndexHandle;
class Polyline;

class LineBinding : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LineBinding);
public:
    ScriptRef<IndexHandle> handle;
    ScriptRef<Polyline> line;
    bool removed;

    // Bound while their object was never active: the engine sends them no destroyed message.
    static inline ScriptRef<System::List<ScriptRef<LineBinding>>> unawakened;

    ScriptRef<IndexHandle> GetHandle() { return handle; }
    // Before the updater's redraws and fade passes: a watched component that is gone lets go of its entry and
    // line; one whose object came alive will get the message and is no longer watched.
    static void ReleaseGoneUnawakened();

protected:
    // Takes the entry out of the component's registry list.
    virtual void Unregister(int32_t index);
    // Whether the line goes with the component.
    virtual bool OwnsLine() { return true; }
    // Before a bind: a component bound already lets go of its entry, and of its line unless that
    // is bound again.
    void ReleaseEarlierBinding(const ScriptRef<Polyline>& next);
    // After a bind: on an object not active, the component is watched until it is awakened.
    void WatchUntilAwake();
    void Show();
    void Hide();
    void OnDestroy();

private:
    void Release();
};

}  // namespace VectorLines
