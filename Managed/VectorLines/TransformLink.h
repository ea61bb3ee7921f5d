// Ties a line to its object's transform: an anchored line, redrawn every frame where the object is.
#pragma once
#include "Managed/VectorLines/LineBinding.h"

namespace VectorLines {

class TransformLink final : public LineBinding {
    ORVEX_SCRIPT_CLASS(TransformLink);
public:
    // Registers the line and draws it at once.
    void Bind(const ScriptRef<Polyline>& boundLine);

private:
    void Unregister(int32_t index) override;
};

}  // namespace VectorLines
