// The stub the data builder writes per script assembly under the data folder's "Managed/":
// a magic, the image name and a hash of the image's class names and their serialized field
// names and kinds. Opening checks the magic, loading checks that the compiled-in image
// matches the hash, so an old data folder fails cleanly.
//
// Layout (little-endian): "OXSI", uint32 name length, the name's bytes, uint64 hash.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Image;

enum class ImageStubStatus { Loaded, OpenFailed, LoadFailed };

uint64_t ComputeImageHash(const Image& image);
std::vector<uint8_t> WriteImageStub(const Image& image);
// Finds the compiled-in image a stub names; `image` is set only when it is Loaded.
ImageStubStatus LoadImageStub(const uint8_t* data, size_t size, Image** image);
