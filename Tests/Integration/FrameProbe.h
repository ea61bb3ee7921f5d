// What a saved frame of a whole-player run shows at a point of the flow's screen, and how far two
// frames differ there.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Tests/Classes/ReadPNG.h"
#include "Tools/DataBuilder/GameFlowPoints.h"

namespace OrvexTest {

// Transparent black outside the frame or when it cannot be read.
inline Pixel PixelAt(const std::string& frame, FlowPoint at) {
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = ReadPNG(frame, width, height);
    const int x = int(at.x), y = int(at.y);
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return pixels[size_t(y) * size_t(width) + size_t(x)];
}

inline int Difference(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// How many pixels of the square of `radius` round `at` differ clearly between the two frames: a
// text that changed shows there though no one pixel of it can be named.
inline int ChangedPixels(const std::string& frameA, const std::string& frameB, FlowPoint at, int radius) {
    constexpr int kClearDifference = 60;
    int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
    const std::vector<Pixel> a = ReadPNG(frameA, widthA, heightA), b = ReadPNG(frameB, widthB, heightB);
    if (a.empty() || widthA != widthB || heightA != heightB) return -1;
    int changed = 0;
    for (int y = int(at.y) - radius; y <= int(at.y) + radius; ++y)
        for (int x = int(at.x) - radius; x <= int(at.x) + radius; ++x) {
            if (x < 0 || y < 0 || x >= widthA || y >= heightA) continue;
            const size_t i = size_t(y) * size_t(widthA) + size_t(x);
            if (Difference(a[i], b[i]) > kClearDifference) ++changed;
        }
    return changed;
}

// How many pixels differ at all between two frames of one size; -1 when they cannot both be read
// or their sizes differ.
inline int DifferingPixels(const std::string& frameA, const std::string& frameB) {
    int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
    const std::vector<Pixel> a = ReadPNG(frameA, widthA, heightA), b = ReadPNG(frameB, widthB, heightB);
    if (a.empty() || widthA != widthB || heightA != heightB) return -1;
    int differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) ++differing;
    return differing;
}

struct ScreenPoint {
    int x, y;
};

// How many pixels of the square of `radius` round `at` (the whole frame for a negative radius)
// pass the test; -1 when the frame cannot be read.
inline int CountInSquare(const std::string& frame, ScreenPoint at, int radius, const std::function<bool(Pixel)>& test) {
    int width = 0, height = 0;
    const std::vector<Pixel> pixels = ReadPNG(frame, width, height);
    if (pixels.empty()) return -1;
    const bool whole = radius < 0;
    int count = 0;
    for (int y = whole ? 0 : std::max(0, at.y - radius); y <= (whole ? height - 1 : std::min(height - 1, at.y + radius)); ++y)
        for (int x = whole ? 0 : std::max(0, at.x - radius); x <= (whole ? width - 1 : std::min(width - 1, at.x + radius)); ++x)
            if (test(pixels[size_t(y) * size_t(width) + size_t(x)])) ++count;
    return count;
}

}  // namespace OrvexTest
