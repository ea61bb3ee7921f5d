// A float of the shared material that other objects flip between 0 and 1 by message.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class MaterialFloatToggle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MaterialFloatToggle);
public:
    float value;

    virtual void Main() {}
    virtual void applyValue();
    virtual void toggle() { value = 1 - value; }

private:
    void LateUpdate() { applyValue(); }
};

}  // namespace SecondaryGame
