// Turns a target (or its own object) about the vertical axis as the pointer drags; a drag never
// counts as a click.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class DragRotate final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DragRotate);
public:
    ScriptRef<OrvexEngine::Transform> target;
    float speed;

private:
    void ctor() { speed = 1; }
    void OnDrag(OrvexEngine::Vector2 delta);
};

}  // namespace UIToolkit
