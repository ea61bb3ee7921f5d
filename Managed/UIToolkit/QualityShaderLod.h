// Keeps the global shader level of detail at 100 above a hundred per quality level.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class QualityShaderLod final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(QualityShaderLod);
private:
    int32_t mCurrent;

    void ctor() { mCurrent = 600; }
    void Update();
};

}  // namespace UIToolkit
