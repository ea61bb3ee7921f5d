// Writes movie clips for the device's movie player and video textures: frames of 24-bit RGB
// pixels (rows top first), each stored as a JPEG, in the clip format Platform/Media reads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MovieClipSource {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    std::vector<std::vector<uint8_t>> rgbFrames;  // width * height * 3 bytes each
};

// False (with a logged error) for a frame of the wrong size, no size, no rate, or a file that
// cannot be written.
bool WriteMovieClip(const MovieClipSource& clip, const std::string& path);
