// The abstract base of the screen-space GUI components a camera's GUI layer draws over the
// scene. Enabling and disabling queues its membership change for the GUI layer, which applies
// the queue before it draws or hit-tests, so the last change in a frame wins.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/Behaviour.h"

struct GUIElementChange {
    bool add;
    int instanceID;
};

class GUIElement : public Behaviour {
public:
    explicit GUIElement(MemoryLabel label);

    int GetClassID() const override { return kClassGUIElement; }
    void AddToManager() override;
    void RemoveFromManager() override;

    // The camera rectangle is the drawing camera's pixel rectangle.
    virtual void RenderGUIElement(const Rectf& cameraRect) = 0;
    // In screen pixels, origin at the lower left.
    virtual Rectf GetScreenRect(const Rectf& cameraRect) = 0;

    static void RegisterClass();
    static const char* GetClassStringStatic() { return "GUIElement"; }
};

// Left and bottom edges are inside, right and top edges outside.
bool HitTest(GUIElement& element, const Vector2f& screenPoint, const Rectf& cameraRect);

// The queued membership changes, oldest first; the GUI layer takes them.
std::vector<GUIElementChange>& GetPendingGUIElementChanges();
