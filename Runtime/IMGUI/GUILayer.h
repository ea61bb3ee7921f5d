// The component that makes a camera draw the screen GUI elements over its scene and answer which
// element lies under a screen point. Every layer shares one set of elements, which a layer's
// render brings up to date with the elements' queued enable and disable changes.
#pragma once
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/Behaviour.h"

class Camera;
class GUIElement;

class GUILayer : public Behaviour {
public:
    explicit GUILayer(MemoryLabel label) : Behaviour(label) {}

    int GetClassID() const override { return kClassGUILayer; }
    // The camera finds its layer when it renders.
    void AddToManager() override {}
    void RemoveFromManager() override {}

    // Every element in depth order for the camera on the same game object.
    void Render();
    // The deepest element under the screen point (pixels), null for none; sees the set as the
    // last render left it.
    GUIElement* HitTest(const Vector2f& screenPosition);

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();
    static const char* GetClassStringStatic() { return "GUILayer"; }
};

// The camera render step's call: the enabled layer of the camera's game object draws.
void RenderCameraGUILayer(Camera& camera);
