// How a drawn texture's aspect ratio meets its rectangle's: stretched over it, scaled to cover it
// and cropped, or scaled to fit inside it.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class ScaleMode : int32_t {
    StretchToFill = 0,
    ScaleAndCrop = 1,
    ScaleToFit = 2,
};

}  // namespace OrvexEngine
