// The level's halos: a soft glow around each light that asks for one, all drawn in one batch of
// camera-facing octagonal fans in the transparent queue of every camera.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameManager.h"

class Camera;
class Material;

struct Halo {
    Vector3f position;
    ColorRGBA32 color;
    float size;
    int handle;
    uint32_t layers;
};

class HaloManager : public LevelGameManager, public Renderable {
public:
    // Halos beyond this many are not drawn.
    static constexpr int kMaxDrawnHalos = 3120;
    static constexpr int kVerticesPerHalo = 21;
    static constexpr int kRenderQueue = 3000;

    explicit HaloManager(MemoryLabel label) : LevelGameManager(label) {}
    ~HaloManager() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassHaloManager; }

    // A new halo after the last; its handle is the last one's + 1 (1 for the first).
    int AddHalo();
    void UpdateHalo(int handle, const Vector3f& position, ColorRGBA32 color, float size, uint32_t layers);
    void DeleteHalo(int handle);
    const std::vector<Halo>& GetHalos() const { return m_Halos; }

    // Draws the halos the camera sees.
    virtual void Render(Camera& camera);
    void RenderRenderable() override;

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(HaloManager)

private:
    std::vector<Halo> m_Halos;
    bool m_Registered = false;
};

// Level manager 19, null before a scene is in.
HaloManager* GetHaloManagerPtr();
// What a halo of `color` keeps of it at camera-space depth `z` (looking down -z) for radius `size`:
// all of it from two radii away, fading to nothing at one.
ColorRGBA32 HaloColorAtDepth(ColorRGBA32 color, float z, float size);
