// The shaders whose own level-of-detail limit follows the quality level.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Shader; }

namespace SecondaryGame {

class QualityShaderList final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(QualityShaderList);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Shader>>> shaders;

    virtual void Main() {}
};

}  // namespace SecondaryGame
