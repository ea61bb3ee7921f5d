// Plays one legacy clip forwards or backwards by message; reversed half-way, it turns around from
// where it stands. Doors and lifts open with it and close with the same clip backwards.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

class ScriptString;

namespace SecondaryGame {

class ReversibleAnimation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReversibleAnimation);
public:
    ScriptRef<ScriptString> clipName;
    float speed;   // its sign is the direction of the next play

    void ctor();
    virtual void Main() {}
    virtual void playBackward();
    virtual void playForward();
    virtual void toggle();

private:
    void prepare();
    void start();
};

}  // namespace SecondaryGame
