// Writes one serialized file of a build: the big-endian header (format 9), endianness byte 0,
// the little-endian metadata (engine version, target platform, no type trees, the object table
// sorted by path ID, the external references), then each object's data from its write
// transfer, every object starting 16-byte aligned. The output depends only on the objects.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Platform/DynamicArray.h"

class BuildObjectTable;

// False, logged and naming the object, when an object of the file refers to an object that
// has no file in the table; `out` is then empty.
bool WriteSerializedFile(const BuildObjectTable& table, const std::string& fileName, dynamic_array<uint8_t>& out);
// Writes the file as `folder`/`fileName`.
bool WriteSerializedFileToFolder(const BuildObjectTable& table, const std::string& fileName, const std::string& folder);
// Writes the file at `path` (a file that others name by a virtual path).
bool WriteSerializedFileToPath(const BuildObjectTable& table, const std::string& fileName, const std::string& path);
