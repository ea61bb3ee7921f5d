// Hears what the head-up display does on its panels' requests.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace OrvexTest {

class HudRequestRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HudRequestRecorder);
public:
    static inline std::vector<std::string> heard;
    void Listen(bool on);
    void OnFinished(bool completed);
    void OnRestarting();
    void OnResumed();
};

}  // namespace OrvexTest
