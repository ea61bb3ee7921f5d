// The simulated device: what `--device FILE` describes. Both backends report these values;
// only processor count and memory come from the system.
#pragma once
#include <string>
#include <vector>

// A camera of the device: what the capture layer lists and opens.
struct DeviceCamera {
    std::string name;
    bool frontFacing = false;
    int maxWidth = 0;   // the largest frame it gives, in pixels
    int maxHeight = 0;
};

struct DeviceProfile {
    std::string model = "iPhone";
    int generation = 0;          // the device generation code the engine reports
    std::string osVersion = "6.0";
    int screenWidth = 320;       // points, portrait
    int screenHeight = 480;
    float scale = 1.0f;          // pixels per point
    int statusBarHeight = 20;    // points
    std::string identifier;
    std::string language = "en";
    bool anySizeTextures = true;        // the GPU samples textures of any size
    std::vector<DeviceCamera> cameras;  // in the order the device lists them
};

// Parses the device file's text: one `key value` per line, '#' starts a comment line.
// Keys not given keep their defaults; `camera` may repeat, one line per camera. Refuses unknown keys, repeated keys, missing or extra
// values and out-of-range numbers with a logged error; `profile` is left unchanged then.
bool ParseDeviceProfile(const std::string& text, DeviceProfile& profile);

// Reads and parses a device file; a file that cannot be read is an error.
bool LoadDeviceProfile(const std::string& path, DeviceProfile& profile);
