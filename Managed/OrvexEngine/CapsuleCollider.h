// A capsule-shaped collider: its radius and height.
#pragma once
#include "Managed/OrvexEngine/Collider.h"

namespace OrvexEngine {

class CapsuleCollider final : public Collider {
    ORVEX_SCRIPT_CLASS(CapsuleCollider);
public:
    void set_radius(float value);
    void set_height(float value);
};

}  // namespace OrvexEngine
