// Bakes a line's points into world space once, from its object's transform, and redraws it as a
// camera-driven line, shown only while the object is visible to some camera.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/VectorLines/LineBinding.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace VectorLines {

class FixedShowWhenVisible final : public LineBinding {
    ORVEX_SCRIPT_CLASS(FixedShowWhenVisible);
public:
    // With makeBounds the object gets an invisible box around the line's local points.
    void Bind(const ScriptRef<Polyline>& boundLine, bool makeBounds);

private:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> bakedPoints;

    void BakeIntoWorld(const ScriptRef<Polyline>& boundLine);
    void Unregister(int32_t index) override;
    void OnBecameVisible();
    void OnBecameInvisible();
    // Draws the line, then hides it after a frame when no camera saw the object.
    Enumerator InitialVisibilityCheck();
};

}  // namespace VectorLines
