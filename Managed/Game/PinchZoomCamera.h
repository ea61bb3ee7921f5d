// Zooms by pinching: moves the camera along its view direction, or narrows its field of view or
// orthographic size.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class PinchZoomCamera final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PinchZoomCamera);
public:
    // The numbers are repeated in the type's registration, so a change here must be made there
    // too.
    enum class ZoomMethod : int32_t { Position = 0, FieldOfView = 1 };
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    ZoomMethod zoomMethod;
    // Zoom amount added per unit of pinch delta.
    float zoomSpeed;
    // Both limits bound the offset from the default view, not the distance or angle itself.
    float minZoomAmount;
    float maxZoomAmount;

    void ctor();
    Vector3 get_DefaultPosition() { return defaultPosition; }
    // Setting a default does not move the camera; it shows at the next change of the zoom amount.
    void set_DefaultPosition(Vector3 value) { defaultPosition = value; }
    float get_DefaultFieldOfView() { return defaultFieldOfView; }
    void set_DefaultFieldOfView(float value) { defaultFieldOfView = value; }
    float get_DefaultOrthographicSize() { return defaultOrthographicSize; }
    void set_DefaultOrthographicSize(float value) { defaultOrthographicSize = value; }
    float get_ZoomAmount() { return zoomAmount; }
    void set_ZoomAmount(float value);
    void SetDefaults();
    void OnPinch(Vector2 first, Vector2 second, float delta);

private:
    Vector3 defaultPosition;
    float defaultFieldOfView;
    float defaultOrthographicSize;
    // Offset from the defaults; larger values move the camera forward or narrow its view.
    float zoomAmount;

    void OnEnable();
    void OnDisable();
    void Start() { SetDefaults(); }
};

}  // namespace Game
