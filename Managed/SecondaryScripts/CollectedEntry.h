// One record of an entry collector: an object, three points and a flag, as they were added.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace SecondaryGame {

class CollectedEntry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CollectedEntry);
public:
    ScriptRef<ScriptObject> reference;
    OrvexEngine::Vector3 first;
    OrvexEngine::Vector3 second;
    OrvexEngine::Vector3 third;
    bool flag;
};

}  // namespace SecondaryGame
