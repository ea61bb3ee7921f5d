/*
 * Reads a whole resource file into one block that the object owns and frees, or allocates nothing
 * when the image is streamed.
 */
#include "Runtime/Serialize/ResourceImage.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/File.h"
#include "Runtime/Core/Platform/FileUtilities.h"

const char* const kResourceImageSuffixes[kResourceImageKindCount] = {"resG", "res", "resS"};

ResourceImage::ResourceImage(const std::string& path, bool streamed) : m_Path(path) {
    if (streamed) return;
    const int64_t length = GetFileLength(path);
    if (length <= 0) return;
    m_Size = static_cast<size_t>(length);
    m_Data = static_cast<uint8_t*>(ORVEX_MALLOC(kMemResource, m_Size));
    File file;
    // A failed open counts as zero bytes read and takes the same path as a short read: 60 of 100
    // bytes leave a size of 60.
    const size_t read = file.Open(path, kFileRead) ? file.Read(m_Data, m_Size) : 0;
    if (read < m_Size) {
        ErrorString("Resource image couldn't be loaded completely");
        // Only what was read is offered.
        m_Size = read;
    }
}

ResourceImage::~ResourceImage() {
    if (m_Data != nullptr) ORVEX_FREE(kMemResource, m_Data);
}
