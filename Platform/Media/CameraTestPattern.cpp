#include "Platform/Media/CameraTestPattern.h"

namespace { namespace ORVEX_FILE_ID {

// BGRA of each quadrant: top left, top right, bottom left, bottom right.
constexpr uint8_t kQuadrants[4][4] = {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}};

}}  // namespace ::ORVEX_FILE_ID

void FillCameraTestPattern(uint8_t* bgra, int width, int height, int rowBytes) {
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bgra + (size_t)y * rowBytes;
        const int half = y < height / 2 ? 0 : 2;
        for (int x = 0; x < width; ++x) {
            const uint8_t* color = ORVEX_FILE_ID::kQuadrants[half + (x < width / 2 ? 0 : 1)];
            for (int c = 0; c < 4; ++c) row[x * 4 + c] = color[c];
        }
    }
}
