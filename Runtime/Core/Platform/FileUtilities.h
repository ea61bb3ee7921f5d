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
// The length in bytes; 0 when the file cannot be opened.
int64_t GetFileLength(const std::string& path);
