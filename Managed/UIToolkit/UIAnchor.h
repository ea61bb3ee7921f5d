// Keeps its object at a side or corner of a reference rectangle: the screen through a UI camera,
// the visible area of a panel, or the area of a widget. Placed again every frame.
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

class UIAnchor final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIAnchor);
public:
    // The rectangles grow upward: Top follows yMax.
    enum class Side : int32_t {
        BottomLeft = 0, Left = 1, TopLeft = 2, Top = 3, TopRight = 4, Right = 5, BottomRight = 6, Bottom = 7, Center = 8
    };

    // Reference when no container is set; found for the object's layer at start when none.
    ScriptRef<OrvexEngine::Camera> uiCamera;
    // Reference when no panel container is set.
    ScriptRef<UIWidget> widgetContainer;
    // Reference checked first.
    ScriptRef<UIPanel> panelContainer;
    Side side;
    bool halfPixelOffset;
    // Destroys the component after its first placement while playing.
    bool runOnlyOnce;
    // Fractions of the rectangle's width and height.
    OrvexEngine::Vector2 relativeOffset;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;
    ScriptRef<OrvexEngine::Animation> mAnim;
    ScriptRef<UIRoot> mRoot;
    bool mNeedsHalfPixelOffset;
    OrvexEngine::Rect mRect;

    void ctor();
    void Awake();
    void Start();
    void Update();
    bool MovesWithAnchor(const ScriptRef<OrvexEngine::Transform>& container);
    // False when nothing gives a rectangle this frame.
    bool FindRect(bool& throughCamera);
};

}  // namespace UIToolkit
