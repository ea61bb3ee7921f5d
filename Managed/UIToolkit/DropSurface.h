// Turns a draggable item dropped on it into a placed copy of the item's prefab at the hit point.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class DropSurface final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DropSurface);
public:
    bool rotatePlacedObject;

private:
    void ctor() {}
    void OnDrop(const ScriptRef<OrvexEngine::GameObject>& go);
};

}  // namespace UIToolkit
