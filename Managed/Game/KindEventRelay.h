// Turns a widget's float value into one of two class-level notices, chosen by its kind.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class KindEventRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(KindEventRelay);
public:
    int32_t kind;
    ORVEX_STATIC_EVENT(KindOneRaised, System::Action<>);
    ORVEX_STATIC_EVENT(KindZeroRaised, System::Action<>);

    void OnValue(float value);
};

}  // namespace Game
