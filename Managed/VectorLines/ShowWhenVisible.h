// Ties a line to its object's transform (redrawn every frame as an anchored line) and shows it
// only while the object is visible to some camera.
#pragma once
#include "Managed/VectorLines/LineBinding.h"

namespace VectorLines {

class ShowWhenVisible final : public LineBinding {
    ORVEX_SCRIPT_CLASS(ShowWhenVisible);
public:
    // With makeBounds the object gets an invisible box around the line, so it has visibility.
    void Bind(const ScriptRef<Polyline>& boundLine, bool makeBounds);

private:
    void Unregister(int32_t index) override;
    void OnBecameVisible();
    void OnBecameInvisible();
};

}  // namespace VectorLines
