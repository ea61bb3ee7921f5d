// Compares two floats: near or far within the tolerance (the difference rounded to a float
// first, so a difference equal to the tolerance is neither), greater or less.
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"

namespace TestTools {

class FloatProbe final : public TypedComparisonProbe<float, float> {
    ORVEX_SCRIPT_CLASS(FloatProbe);
public:
    enum class Mode : int32_t { Near = 0, Far = 1, Gt = 2, Lt = 3 };
    Mode mode;
    double tolerance;

    void ctor();
    int32_t GetSearchDepth() override { return 3; }
    bool CompareTyped(float first, float second) override;
};

}  // namespace TestTools
