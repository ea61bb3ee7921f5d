// A box-shaped collider: its centre and size in the game object's space.
#pragma once
#include "Managed/OrvexEngine/Collider.h"

namespace OrvexEngine {

class BoxCollider final : public Collider {
    ORVEX_SCRIPT_CLASS(BoxCollider);
public:
    void INTERNAL_get_center(Vector3& value);
    void INTERNAL_set_center(Vector3& value);
    Vector3 get_center();
    void set_center(Vector3 value);
    void INTERNAL_get_size(Vector3& value);
    void INTERNAL_set_size(Vector3& value);
    Vector3 get_size();
    void set_size(Vector3 value);
    // The box keeps only its size: twice the extents.
    void set_extents(Vector3 value);
};

}  // namespace OrvexEngine
