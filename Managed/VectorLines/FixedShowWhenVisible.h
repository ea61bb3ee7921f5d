// Bakes a line's points into world space once, from its object's transform, and redraws it as a
// camera-driven line, shown only while the object is visible to some camera.
#pragma once
#include "Managed/VectorLines/LineBinding.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace VectorLines {

class FixedShowWhenVisible final : public LineBinding {
    ORVEX_SCRIPT_CLASS(FixedShowWhenVisible);
public:
    // With makeBounds the object gets an invisible box around the line's local points.
    void Bind(const ScriptRef<Polyline>& boundLine, bool makeBounds);

private:
    void Unregister(int32_t index) override;
    void OnBecameVisible();
    void OnBecameInvisible();
    // Draws the line, then hides it after a frame when no camera saw the object.
    Enumerator InitialVisibilityCheck();
};

}  // namespace VectorLines
