// Stands in for the head-up display on its object: records the requests its panels send by name.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexTest {

class HudRequestRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HudRequestRecorder);
public:
    static inline std::vector<std::string> requests;
    void ResumeFromPause();
    void QuitToMap();
    void OnRetryPressed();
};

}  // namespace OrvexTest
