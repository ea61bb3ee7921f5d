// Whole-file helpers; each opens and closes its own stream.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// True when the file has at least `size` bytes and the first `size` were read.
bool ReadFromFile(const std::string& path, void* buffer, size_t size);
// True when the whole file was read into `text`; it is left empty otherwise.
bool ReadStringFromFile(std::string& text, const std::string& path);
// True when the file was created or truncated and every byte was written.
bool WriteBytesToFile(const void* data, size_t size, const std::string& path);
// The bytes written whole and synced to the disk beside the file as "<path>.tmp", then renamed
// over it and the folder synced, so that a crash or a power loss at any point leaves the old copy
// or the new one whole, never a part. On failure the
// temporary is removed and the old file is as it was.
bool ReplaceFileWithBytes(const void* data, size_t size, const std::string& path);
// The length in bytes; 0 when the file cannot be opened.
int64_t GetFileLength(const std::string& path);
