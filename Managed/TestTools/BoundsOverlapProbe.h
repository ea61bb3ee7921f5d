// Passes when two boxes intersect (Overlap) or do not (Apart).
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"
#include "Managed/OrvexEngine/Bounds.h"

namespace TestTools {

class BoundsOverlapProbe final : public TypedComparisonProbe<OrvexEngine::Bounds, OrvexEngine::Bounds> {
    ORVEX_SCRIPT_CLASS(BoundsOverlapProbe);
public:
    enum class Mode : int32_t { Overlap = 0, Apart = 1 };
    Mode mode;

    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(OrvexEngine::Bounds first, OrvexEngine::Bounds second) override;
};

}  // namespace TestTools
