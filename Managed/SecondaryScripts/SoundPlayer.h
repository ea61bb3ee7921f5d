// Plays a sound on a message, optionally putting its own clip on the source first.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class AudioClip; class AudioSource; }

namespace SecondaryGame {

class SoundPlayer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SoundPlayer);
public:
    ScriptRef<OrvexEngine::AudioSource> source;
    ScriptRef<OrvexEngine::AudioClip> clip;

    virtual void Main() {}
    virtual void play();
    virtual void Start();
};

}  // namespace SecondaryGame
