// Carries three references for the scene; nothing reads them.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Object; }

namespace Game {

class ReferenceHolder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReferenceHolder);
public:
    ScriptRef<OrvexEngine::Object> first;
    ScriptRef<OrvexEngine::Object> second;
    ScriptRef<OrvexEngine::Object> third;

private:
    void Start();
};

}  // namespace Game
