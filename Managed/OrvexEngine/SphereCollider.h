// A sphere-shaped collider: its radius.
#pragma once
#include "Managed/OrvexEngine/Collider.h"

namespace OrvexEngine {

class SphereCollider final : public Collider {
    ORVEX_SCRIPT_CLASS(SphereCollider);
public:
    float get_radius();
    void set_radius(float value);
};

}  // namespace OrvexEngine
