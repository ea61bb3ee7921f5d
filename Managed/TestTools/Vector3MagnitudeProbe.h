// Compares the lengths of two 3-component vectors (only their lengths: directions play no part).
#pragma once
#include "Managed/TestTools/MagnitudeProbe.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace TestTools {

class Vector3MagnitudeProbe final : public MagnitudeProbe<OrvexEngine::Vector3> {
    ORVEX_SCRIPT_CLASS(Vector3MagnitudeProbe);
public:
    enum class Mode : int32_t { Near = 0, Far = 1 };
    Mode mode;
    double tolerance;

    void ctor();
    int32_t GetSearchDepth() override { return 2; }
    bool CompareTyped(OrvexEngine::Vector3 first, OrvexEngine::Vector3 second) override;
};

}  // namespace TestTools
