// Script classes of the test assembly for calls by name, destruction, scriptable objects and the
// component rules of script classes. They record their events like the scene scripts do.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace ApiScripts {

class InvokeTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvokeTarget);
public:
    void Tick();
    void Tock();
    void NeedsArgument(int32_t value);
};

class Receiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Receiver);
public:
    void Hit();
    void Damage(float amount);
    Enumerator Spawn();
};

class SecondReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SecondReceiver);
public:
    void Hit();
};

// ChainTop requires ChainMiddle, which requires ChainBottom.
class ChainBottom final : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(ChainBottom); };
class ChainMiddle final : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(ChainMiddle); };
class ChainTop final : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(ChainTop); };

// Forbids a second instance of itself or of a subclass.
class SingleBase : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(SingleBase); };
class SingleChild final : public SingleBase { ORVEX_SCRIPT_CLASS(SingleChild); };

class ConstructedData final : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(ConstructedData);
public:
    int32_t value;
    void ctor();
    void Awake();
    void OnEnable();
};

}  // namespace ApiScripts
