// The state-machine animator component; here it offers only the name hashing that the animator
// state and transition records compare against.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Behaviour.h"

class ScriptString;

namespace OrvexEngine {

class Animator final : public Behaviour {
    ORVEX_SCRIPT_CLASS(Animator);
public:
    // The CRC-32 of the name's bytes; 0 for null.
    static int32_t StringToHash(const ScriptRef<ScriptString>& name);
};

}  // namespace OrvexEngine
