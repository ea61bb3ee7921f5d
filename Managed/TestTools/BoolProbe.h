// Passes when two booleans are equal.
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"

namespace TestTools {

class BoolProbe final : public TypedComparisonProbe<bool, bool> {
    ORVEX_SCRIPT_CLASS(BoolProbe);
public:
    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(bool first, bool second) override;
};

}  // namespace TestTools
