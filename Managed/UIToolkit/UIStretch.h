// Sets its object's local scale from a reference rectangle (the screen through a camera, a panel's
// area or a widget's), so backgrounds and bars fill the screen or keep their aspect ratio.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class Animation; class Camera; class Transform; }

namespace UIToolkit {

class UIPanel;
class UIRoot;
class UIWidget;

class UIStretch final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIStretch);
public:
    // Fill covers the rectangle keeping the initial size's aspect ratio; Fit stays inside it.
    enum class Style : int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3, ByHeight = 4, Fill = 5, Fit = 6 };

    // Reference when no container is set; found for the object's layer at start when none.
    ScriptRef<OrvexEngine::Camera> uiCamera;
    ScriptRef<UIWidget> widgetContainer;
    // Reference checked first.
    ScriptRef<UIPanel> panelContainer;
    Style style;
    bool runOnlyOnce;
    // Fractions of the rectangle for Horizontal, Vertical, Both and ByHeight.
    OrvexEngine::Vector2 relativeSize;
    // The content's own size, whose aspect ratio Fill and Fit keep.
    OrvexEngine::Vector2 initialSize;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<UIRoot> mRoot;
    ScriptRef<OrvexEngine::Animation> mAnim;
    OrvexEngine::Rect mRect;

    void ctor();
    void Awake();
    void Start();
    void Update();
    // False when nothing gives a rectangle; adjustment turns screen pixels into virtual ones.
    bool FindRect(float& adjustment);
};

}  // namespace UIToolkit
