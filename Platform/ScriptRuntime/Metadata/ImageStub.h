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

namespace Orvex::Script { class Image; }

enum class ImageStubStatus { Loaded, OpenFailed, LoadFailed };

uint64_t ComputeImageHash(const Orvex::Script::Image& image);
std::vector<uint8_t> WriteImageStub(const Orvex::Script::Image& image);
// The host's answer to whether the assembly file at `path` is a platform assembly, asked once
// for each assembly loaded from a file. Null (the default) asks nothing.
using PlatformAssemblyQuery = bool (*)(const std::string& path);
void SetPlatformAssemblyQuery(PlatformAssemblyQuery query);

// Finds the compiled-in image a stub names; `image` is set only when it is Loaded. A stub read
// from a file passes the file's path: the loaded image then records the host's answer.
ImageStubStatus LoadImageStub(const uint8_t* data, size_t size, Orvex::Script::Image** image, const std::string& path = std::string());
