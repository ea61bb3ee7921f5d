// Passes when two transforms stand at the same world position (Same) or not (Different).
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"
#include "Managed/OrvexEngine/Transform.h"

namespace TestTools {

class PositionProbe final : public TypedComparisonProbe<ScriptRef<OrvexEngine::Transform>, ScriptRef<OrvexEngine::Transform>> {
    ORVEX_SCRIPT_CLASS(PositionProbe);
public:
    enum class Mode : int32_t { Same = 0, Different = 1 };
    Mode mode;

    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(ScriptRef<OrvexEngine::Transform> first, ScriptRef<OrvexEngine::Transform> second) override;
};

}  // namespace TestTools
