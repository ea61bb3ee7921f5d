// The lens flares of the lights that carry one: a record per flare, and per camera with a flare
// layer a brightness per flare that fades towards whether the camera sees the light.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"

class Camera;
class Flare;

struct FlareRecord {
    ColorRGBAf color;
    // A direction (the light's forward axis) for an infinitely distant flare.
    Vector3f position{0.0f, 0.0f, 0.0f};
    PPtr<Flare> flare;
    uint32_t layer = 0xFFFFFFFFu;
    uint32_t ignoreLayers = 0xFFFFFFFFu;
    float brightness = 0.0f;
    float fadeSpeed = 3.0f;
    bool infinite = false;
    bool used = true;
};

class FlareManager {
public:
    // A handle to a record not in use, or to a new one; every camera starts it at brightness 0.
    int AddFlare();
    void UpdateFlare(int handle, Flare* flare, const Vector3f& position, bool infinite, float brightness,
                     const ColorRGBAf& color, float fadeSpeed, uint32_t layer, uint32_t ignoreLayers);
    void DeleteFlare(int handle);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // The brightness of each record as `camera` sees it; null for a camera without a flare layer.
    const std::vector<float>* GetBrightness(const Camera& camera) const;
    const std::vector<FlareRecord>& GetFlares() const { return m_Flares; }

    // Fades each flare's brightness for the current camera towards whether it sees the flare.
    void Update();
    // Draws the flares the current camera sees.
    void RenderFlares();

private:
    void DrawFlare(Flare& flare, const Vector3f& cameraPosition, float brightness, const FlareRecord& record);

    std::vector<FlareRecord> m_Flares;
    // By the camera's instance ID.
    std::map<int, std::vector<float>> m_Brightness;
};

FlareManager& GetFlareManager();
