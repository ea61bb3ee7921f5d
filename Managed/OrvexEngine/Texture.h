// The managed base of every texture handle: size, texel size and sampling settings. Subclasses
// that can change size override the four size members.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

// Both passed to the engine unchanged.
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1 };

class Texture : public Object {
    ORVEX_SCRIPT_CLASS(Texture);
public:
    void ctor() {}
    virtual int32_t get_width();
    // Raises: a texture's size can not be changed through the base class.
    virtual void set_width(int32_t value);
    virtual int32_t get_height();
    virtual void set_height(int32_t value);
    void set_filterMode(FilterMode value);
    void set_anisoLevel(int32_t value);
    void set_wrapMode(TextureWrapMode value);
    Vector2 get_texelSize();
};

}  // namespace OrvexEngine
