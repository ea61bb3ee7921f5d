// Plain serialized values for the scene; its top-level code is empty.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace SecondaryGame {

class FieldOnlyHolder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FieldOnlyHolder);
public:
    float amount;
    int32_t number;
    bool flag;
    OrvexEngine::Vector3 offset;

    virtual void Main() {}
};

}  // namespace SecondaryGame
