/*
 * Converts UTF-8 through a buffer of one unit per byte, the most any text needs, then trims it.
 */
#include "Runtime/Text/UTF16String.h"

#include "Runtime/Core/Platform/Utf8ToUtf16.h"

UTF16String::UTF16String(const std::string& utf8) {
    if (utf8.empty()) return;
    m_Units.resize(utf8.size());
    size_t count = 0;
    if (!Utf8ToUtf16Buffer(utf8.data(), utf8.size(), m_Units.data(), count)) count = 0;
    m_Units.resize(count);
}
