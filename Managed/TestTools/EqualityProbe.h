// Passes when the first value's own equality test against the second holds (Eq) or not (Ne).
#pragma once
#include "Managed/TestTools/ComparisonProbe.h"

namespace TestTools {

class EqualityProbe final : public ComparisonProbe {
    ORVEX_SCRIPT_CLASS(EqualityProbe);
public:
    enum class Mode : int32_t { Eq = 0, Ne = 1 };
    Mode mode;

    bool Compare(const ScriptRef<ScriptObject>& first, const ScriptRef<ScriptObject>& second) override;
};

}  // namespace TestTools
