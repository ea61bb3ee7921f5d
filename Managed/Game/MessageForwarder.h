// Passes a message on by name: when the object that touches its trigger is the expected one, the
// receiver gets the message.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine {
class Collider;
class GameObject;
}  // namespace OrvexEngine

namespace Game {

class MessageForwarder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MessageForwarder);
public:
    ScriptRef<OrvexEngine::GameObject> expected;
    ScriptRef<OrvexEngine::GameObject> receiver;
    ScriptRef<ScriptString> message;

    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace Game
