// The file callbacks through which the kit reads a clip that a download feeds: they read the
// bytes received so far under the download's partial-data lock and answer "not ready" past them.
#pragma once
#include "Platform/AudioKit/AudioKitTypes.h"

AudioKit::Result DownloadFileOpen(const char* name, int unicode, unsigned int* fileSize, void** handle,
                                  void** userData) noexcept;
AudioKit::Result DownloadFileClose(void* handle, void* userData) noexcept;
AudioKit::Result DownloadFileRead(void* handle, void* buffer, unsigned int size, unsigned int* bytesRead,
                                  void* userData) noexcept;
AudioKit::Result DownloadFileSeek(void* handle, unsigned int position, void* userData) noexcept;
