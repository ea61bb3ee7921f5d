// The object dragged items are moved under while they are dragged: the last of these to wake.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class DragLayerRoot final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DragLayerRoot);
public:
    static inline ScriptRef<OrvexEngine::Transform> root;

private:
    void ctor() {}
    void Awake();
};

}  // namespace UIToolkit
