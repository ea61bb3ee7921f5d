// Starts a level with a fade from white and the audio back at full volume.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class SceneIntro final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SceneIntro);
public:
    virtual void Main() {}
    virtual void begin();

private:
    void Start() { begin(); }
};

}  // namespace SecondaryGame
