// The level-start screen in its least form: its ready and forward events and the class-level
// gate that holds a level's start back. The screens' issue gives it its panel.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class LevelStartPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelStartPanel);
public:
    static inline bool gated = false;
    ORVEX_STATIC_EVENT(Ready, System::Action<>);
    ORVEX_STATIC_EVENT(Forward, System::Action<int32_t, int32_t>);

    void ReportReady();
    void ReportForward(int32_t first, int32_t second);
};

}  // namespace Game
