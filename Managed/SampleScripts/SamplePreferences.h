// Not in the sample data; tests place it in level 0: logs what the preferences held when it
// awoke, then stores a value of each type and saves, so a second run on the same home folder
// shows what the first one kept.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace SampleScripts {

class SamplePreferences final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SamplePreferences);
public:
    void Awake();
};

}  // namespace SampleScripts
