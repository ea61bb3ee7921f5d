// A movie clip as the data builder writes it: "OVMCLIP1", then little-endian 32-bit width,
// height, frames per second and frame count, then each frame as a 32-bit byte count and a JPEG
// image. Frame i shows from i / rate seconds on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MovieClipInfo {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
    double DurationSeconds() const { return framesPerSecond > 0 ? double(frameCount) / framesPerSecond : 0.0; }
};

// The clip's header; false (with a logged error naming the file) when it cannot be read or is
// no clip.
bool ReadMovieClipInfo(const std::string& path, MovieClipInfo& info);
// The header and each frame's JPEG bytes; false as above, or when a frame is cut short.
bool ReadMovieClipFrames(const std::string& path, MovieClipInfo& info, std::vector<std::vector<uint8_t>>& frames);
// The file path of a "file" URL; false for any other URL.
bool MovieClipPathFromURL(const std::string& url, std::string& path);
