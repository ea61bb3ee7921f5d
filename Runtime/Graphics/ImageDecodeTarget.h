// Where the JPEG and PNG decoders put their pixels. A decoder reads the file's size, asks its
// target for a destination of that size and format, then writes the rows with the top of the
// picture in the last image row. The target decides which sizes it takes, before anything is
// allocated: a small file can claim a huge picture.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/ImageReference.h"

class Image;

// The largest side a decoded picture may have, as a texture's.
constexpr int kMaxImageFileSide = 10000;

// False, with an error, for sides outside 1..kMaxImageFileSide.
bool CheckImageFileSize(int64_t width, int64_t height);

class ImageDecodeTarget {
public:
    virtual ~ImageDecodeTarget() = default;
    // Gives the view of width x height pixels of `format` to write; false refuses the image.
    // The sides come from the file and can be anything from 1 up.
    virtual bool Prepare(int width, int height, int format, ImageReference& destination) = 0;
};

// Decodes into an image the caller owns.
class ImageDecodeToImage final : public ImageDecodeTarget {
public:
    explicit ImageDecodeToImage(Image& image) : m_Image(image) {}
    bool Prepare(int width, int height, int format, ImageReference& destination) override;

private:
    Image& m_Image;
};

// True when the view is exactly width x height pixels of format, with pixels.
bool IsDecodeDestination(const ImageReference& destination, int width, int height, int format);
