// Recolours a line by its object's distance from the scene camera: full colour near, the fade
// colour far. Optionally the component also shows the line only while the object is visible, and
// then owns it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace VectorLines {

class IndexHandle;
class Polyline;

class DistanceFade final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DistanceFade);
public:
    ScriptRef<IndexHandle> handle;
    ScriptRef<Polyline> line;
    bool controlsVisibility;
    bool removed;

    void Bind(const ScriptRef<Polyline>& boundLine, bool visibility);
    ScriptRef<IndexHandle> GetHandle() { return handle; }
    void SetControlsVisibility(bool value) { controlsVisibility = value; }

private:
    void ReleaseEarlierBinding(const ScriptRef<Polyline>& next);
    void OnBecameVisible();
    void OnBecameInvisible();
    void OnDestroy();
};

}  // namespace VectorLines
