// Plays the object's sound when something enters its trigger, once or every time.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Collider; }

namespace SecondaryGame {

class TriggerSound final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TriggerSound);
public:
    bool playOnce;
    bool played;

    void ctor() { playOnce = true; }
    virtual void Main() {}
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace SecondaryGame
