// Compares the lengths of two 4-component vectors; its tolerance starts at 0, so Near never holds
// until one is set.
#pragma once
#include "Managed/TestTools/MagnitudeProbe.h"
#include "Managed/OrvexEngine/Vector4.h"

namespace TestTools {

class Vector4MagnitudeProbe final : public MagnitudeProbe<OrvexEngine::Vector4> {
    ORVEX_SCRIPT_CLASS(Vector4MagnitudeProbe);
public:
    enum class Mode : int32_t { Near = 0, Far = 1 };
    Mode mode;
    double tolerance;

    int32_t GetSearchDepth() override { return 3; }
    bool CompareTyped(OrvexEngine::Vector4 first, OrvexEngine::Vector4 second) override;
};

}  // namespace TestTools
