// A companion file of a serialized file that holds large arrays out of line: "resG" and "res"
// are read into memory whole; "resS" is streamed by its owner, so only its path is kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum ResourceImageKind {
    kResourceImageGPU = 0,       // "resG"
    kResourceImageDefault = 1,   // "res"
    kResourceImageStreamed = 2,  // "resS"
    kResourceImageKindCount = 3,
};

extern const char* const kResourceImageSuffixes[kResourceImageKindCount];

class ResourceImage {
public:
    ResourceImage(const std::string& path, bool streamed);
    ~ResourceImage();
    ResourceImage(const ResourceImage&) = delete;
    ResourceImage& operator=(const ResourceImage&) = delete;

    uint8_t* GetData() const { return m_Data; }
    size_t GetSize() const { return m_Size; }
    const std::string& GetPath() const { return m_Path; }

private:
    uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
    std::string m_Path;
};

// The images of one serialized file, by kind; each may be null.
struct ResourceImageGroup {
    ResourceImage* images[kResourceImageKindCount] = {};
};

// Where an asset streams its data from: a byte range of a "resS" image.
struct StreamedResource {
    size_t offset = 0;
    size_t size = 0;
    std::string path;
};
