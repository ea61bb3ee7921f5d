// Every light enabled on an active game object, in the order they were added; and the culling
// of those lights for a camera and for each of its visible renderers.
#pragma once
#include <vector>

class Camera;
class Light;
struct ActiveLights;
struct CullResults;
struct VisibleNode;

class LightManager {
public:
    void AddLight(Light& light);
    void RemoveLight(Light& light);
    const std::vector<Light*>& GetLights() const { return m_Lights; }
    // The lights of the type whose culling mask holds the layer, in list order.
    void FindLights(std::vector<Light*>& out, int type, int layer) const;

private:
    std::vector<Light*> m_Lights;
};

LightManager& GetLightManager();
// Fills the camera's active lights and, per visible node, the lights that reach it.
void CullCameraLights(CullResults& results, const Camera& camera);
// Scripts run since the lights were chosen may have destroyed one: then they are chosen again, so
// that no light list names it.
void ChooseLightsAgainIfOneWasDestroyed(CullResults& results, const Camera& camera);
void CullPerObjectLights(const ActiveLights& lights, const VisibleNode& node, int layer, bool lightmapped,
                         bool dualLightmaps, std::vector<int>& out);
