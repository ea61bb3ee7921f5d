// Plays one legacy clip by name on a message: the one-way companion of the reversible animation.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

class ScriptString;

namespace SecondaryGame {

class AnimationStarter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnimationStarter);
public:
    ScriptRef<ScriptString> clipName;

    void ctor() { clipName = DefaultClipName(); }
    virtual void Main() {}
    virtual void play();

    // The clip both starters name until the scene says otherwise.
    static ScriptRef<ScriptString> DefaultClipName();
};

}  // namespace SecondaryGame
