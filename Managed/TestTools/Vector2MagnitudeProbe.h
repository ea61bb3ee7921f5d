// Compares the lengths of two 2-component vectors (only their lengths: directions play no part).
#pragma once
#include "Managed/TestTools/MagnitudeProbe.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace TestTools {

class Vector2MagnitudeProbe final : public MagnitudeProbe<OrvexEngine::Vector2> {
    ORVEX_SCRIPT_CLASS(Vector2MagnitudeProbe);
public:
    enum class Mode : int32_t { Near = 0, Far = 1 };
    Mode mode;
    float tolerance;

    void ctor();
    int32_t GetSearchDepth() override { return 3; }
    bool CompareTyped(OrvexEngine::Vector2 first, OrvexEngine::Vector2 second) override;
};

}  // namespace TestTools
