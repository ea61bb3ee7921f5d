// An item dragged with a touch or the left mouse button under the drag layer and put down in the
// drop container under the pointer, or back where it came from.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace UIToolkit {

class DraggableItem final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DraggableItem);
public:
    // What a drop surface places when the item is dropped on it.
    ScriptRef<OrvexEngine::GameObject> prefab;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<OrvexEngine::Transform> mParent;
    bool mIsDragging;
    bool mSetsKeepPress;

    void ctor() {}
    void Awake();
    void OnPress(bool isPressed);
    void OnDrag(OrvexEngine::Vector2 delta);
    void Drop();
};

}  // namespace UIToolkit
