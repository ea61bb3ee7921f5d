// The image effects a camera runs on its rendered image, in the order they were added: each is a
// behaviour's callback with two flags its script declares (it turns HDR into LDR; it runs before
// the transparent objects).
#pragma once
#include <vector>

class Object;
class RenderTexture;

using ImageFilterCallback = void (*)(Object* behaviour, RenderTexture* source, RenderTexture* destination);

struct ImageFilter {
    Object* behaviour;
    ImageFilterCallback callback;
    bool transformsToLDR;
    bool opaque;
};

class ImageFilters {
public:
    void Add(const ImageFilter& filter) { m_Filters.push_back(filter); }
    // Removes the behaviour's entries with that callback.
    void Remove(Object* behaviour, ImageFilterCallback callback);
    const std::vector<ImageFilter>& Get() const { return m_Filters; }

private:
    std::vector<ImageFilter> m_Filters;
};
