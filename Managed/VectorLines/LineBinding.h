// Base of the components that own a registered line on behalf of their object: the line, its
// registry handle, and the one-time clean-up when the component goes (unregister and discard).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace VectorLines {

class IndexHandle;
class Polyline;

class LineBinding : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LineBinding);
public:
    ScriptRef<IndexHandle> handle;
    ScriptRef<Polyline> line;
    bool removed;

    ScriptRef<IndexHandle> GetHandle() { return handle; }

protected:
    // Takes the entry out of the component's registry list.
    virtual void Unregister(int32_t index);
    // Before a bind: a component bound already lets go of its entry, and of its line unless that
    // is bound again.
    void ReleaseEarlierBinding(const ScriptRef<Polyline>& next);
    void Show();
    void Hide();
    void OnDestroy();
};

}  // namespace VectorLines
