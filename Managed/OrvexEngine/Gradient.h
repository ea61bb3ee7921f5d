// The managed handle of a native colour gradient: up to eight colour keys and eight alpha keys
// over a time from 0 to 1. The native value lives from the constructor to the finaliser.
#pragma once
#include "Managed/OrvexEngine/GradientKeys.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Gradient final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Gradient);
public:
    void* m_Ptr;
    // A new native value with its defaults.
    void ctor();
    void Finalize() override;
    Color Evaluate(float time);
    ScriptRef<ScriptArrayOf<GradientColorKey>> get_colorKeys();
    // Null or more than eight keys are logged and change nothing.
    void set_colorKeys(const ScriptRef<ScriptArrayOf<GradientColorKey>>& value);
    ScriptRef<ScriptArrayOf<GradientAlphaKey>> get_alphaKeys();
    void set_alphaKeys(const ScriptRef<ScriptArrayOf<GradientAlphaKey>>& value);
    void SetKeys(const ScriptRef<ScriptArrayOf<GradientColorKey>>& colorKeys,
                 const ScriptRef<ScriptArrayOf<GradientAlphaKey>>& alphaKeys);
};

}  // namespace OrvexEngine
