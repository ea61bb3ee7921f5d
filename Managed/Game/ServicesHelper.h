// The services helper in its least form: one configuration value and a start that logs it. The
// effects and behaviours' issue builds the services it starts.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class ServicesHelper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ServicesHelper);
public:
    static inline ScriptRef<ServicesHelper> instance;
    ScriptRef<ScriptString> configValue;
    bool started;

    static ScriptRef<ServicesHelper> Instance();
    void Start();
};

}  // namespace Game
