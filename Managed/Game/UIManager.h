// The sector map's manager; so far only its event of the campaign's star totals (attainable,
// earned), which the map raises once it shows them.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class UIManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIManager);
public:
    // Nothing raises it yet.
    ORVEX_STATIC_EVENT(StarTotalsChanged, System::Action<int32_t, int32_t>);
};

}  // namespace Game
