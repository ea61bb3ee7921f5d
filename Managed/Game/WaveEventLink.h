// Follows the level's waves while enabled: it hears each major wave start and end.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class MajorWaveBase;

class WaveEventLink final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaveEventLink);
public:
    void OnWaveStarted(const ScriptRef<MajorWaveBase>& wave);
    void OnWaveEnded(bool last);

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
