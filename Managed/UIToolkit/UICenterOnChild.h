// When a drag of the draggable panel above it ends, springs the child of its own object that
// lies nearest to where the contents would come to rest into the panel's centre.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/UIToolkit/SpringPanel.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIDraggablePanel;

class UICenterOnChild final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UICenterOnChild);
public:
    // Handed to the centring spring.
    ScriptRef<SpringPanel::OnFinished> onFinished;
private:
    ScriptRef<UIDraggablePanel> mDrag;
    ScriptRef<OrvexEngine::GameObject> mCenteredObject;
public:
    float springStrength;

    void ctor();
    ScriptRef<OrvexEngine::GameObject> get_centeredObject() { return mCenteredObject; }
    void Recenter();
    void OnEnable();
    void OnDragFinished();
};

}  // namespace UIToolkit
