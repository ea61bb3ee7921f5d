// The engine textures a test leaves behind (profile pictures, blank images the social platform
// makes) found against a list taken before it and destroyed.
#pragma once
#include <algorithm>
#include <vector>

#include "Runtime/Core/Objects/Object.h"

namespace OrvexTest {

inline std::vector<int> TextureIDs() {
    dynamic_array<int> ids;
    Object::FindAllDerivedObjects(kClassTexture2D, &ids, true);
    return std::vector<int>(ids.data(), ids.data() + ids.size());
}

inline void DestroyTexturesNotIn(const std::vector<int>& before) {
    for (int id : TextureIDs())
        if (std::find(before.begin(), before.end(), id) == before.end()) Object::DestroySingleObject(Object::IDToPointer(id));
}

}  // namespace OrvexTest
