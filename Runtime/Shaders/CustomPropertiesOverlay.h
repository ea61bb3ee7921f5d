// What a renderer's property block laid over a material's property sheet for the renderer's draws.
// Restore puts the material's own values back, so a block reaches neither the material's saved
// values nor the other renderers drawing with the same material.
#pragma once
#include <cstdint>
#include <vector>

class Material;

class CustomPropertiesOverlay {
public:
    CustomPropertiesOverlay() = default;
    ~CustomPropertiesOverlay() { Restore(); }
    CustomPropertiesOverlay(const CustomPropertiesOverlay&) = delete;
    CustomPropertiesOverlay& operator=(const CustomPropertiesOverlay&) = delete;

    // Writes count floats (1, 4 or 16) over the property in the material's sheet, first keeping
    // the value it replaces. Every write goes to the one material of the overlay until Restore.
    void Write(Material& material, int32_t id, int count, const float* values);
    // Puts back every replaced value, newest first, and forgets them.
    void Restore();

private:
    struct Replaced {
        int32_t id;
        int count;
        bool held;  // false: the sheet held no value of this shape
        float values[16];
    };
    Material* m_Material = nullptr;
    std::vector<Replaced> m_Replaced;
};
