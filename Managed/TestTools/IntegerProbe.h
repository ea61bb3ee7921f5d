// Compares two signed integers.
#pragma once
#include "Managed/TestTools/TypedComparisonProbe.h"

namespace TestTools {

class IntegerProbe final : public TypedComparisonProbe<int32_t, int32_t> {
    ORVEX_SCRIPT_CLASS(IntegerProbe);
public:
    // The registration lists the same names and numbers by hand, so a new mode needs an entry
    // there and a case in CompareTyped.
    enum class Mode : int32_t { Eq = 0, Ne = 1, Gt = 2, Ge = 3, Lt = 4, Le = 5 };
    Mode mode;

    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(int32_t first, int32_t second) override;
};

}  // namespace TestTools
