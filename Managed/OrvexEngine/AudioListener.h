// The managed audio listener; scripts reach only the global listener volume.
#pragma once
#include "Managed/OrvexEngine/Behaviour.h"

namespace OrvexEngine {

class AudioListener final : public Behaviour {
    ORVEX_SCRIPT_CLASS(AudioListener);
public:
    static float get_volume();
    // Dropped while the audio system is not running.
    static void set_volume(float value);
};

}  // namespace OrvexEngine
