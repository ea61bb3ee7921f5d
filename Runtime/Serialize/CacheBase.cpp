/*
 * Gives block readers and writers a default for sources without one contiguous address: an error
 * is logged and null returned.
 */
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/CacheWriterBase.h"

#include "Runtime/Core/Platform/DebugLog.h"

uint8_t* CacheReaderBase::GetAddressOfMemory() {
    ErrorString("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return nullptr;
}

uint8_t* CacheWriterBase::GetAddressOfMemory() {
    ErrorString("GetAddressOfMemory called on CacheWriterBase which does not support it");
    return nullptr;
}
