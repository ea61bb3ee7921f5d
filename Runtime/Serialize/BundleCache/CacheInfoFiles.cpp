/*
 * Reads and writes the small line-based info files of the cache and of its entries. Parsing splits
 * the text into non-blank lines, then checks the leading lines as numbers before any is used. The
 * sign of the first number sets an entry's file apart, since the cache's own file starts with an
 * unsigned expiry time. Both writers build the whole text first and hand it to one replacing
 * write.
 */
#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "Runtime/Core/Platform/FileUtilities.h"

const char* const kCacheInfoFileName = "__info";

namespace { namespace ORVEX_FILE_ID {

// The non-blank lines of a text, without their line ends.
std::vector<std::string> ScanLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // For "a\r\n\nb" the starts are 0, 3 and 4, giving "a", a skipped blank and "b"; the start
    // then becomes 6, past the size of 5, and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// A whole line of decimal digits with an optional sign, within the range of int64_t.
bool ParseNumber(const std::string& line, int64_t& value) {
    // strtoll reports overflow through errno but never clears it, so an older error would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(line.c_str(), &end, 10);
    return errno == 0 && end != line.c_str() && *end == 0;
}

bool WriteInfoFile(const std::string& folder, const std::string& text) {
    return ReplaceFileWithBytes(text.data(), text.size(), folder + "/" + kCacheInfoFileName);
}

}}  // namespace ::ORVEX_FILE_ID

bool ParseEntryInfo(const std::string& text, uint32_t& time, std::vector<std::string>* names) {
    using namespace ORVEX_FILE_ID;
    const std::vector<std::string> lines = ScanLines(text);
    int64_t marker = 0, stored = 0, count = 0;
    if (lines.size() < 3 || !ParseNumber(lines[0], marker) || marker >= 0 || !ParseNumber(lines[1], stored) ||
        !ParseNumber(lines[2], count))
        return false;
    // A storage time outside the range of uint32_t does not fail the parse: 4294967296 is read as
    // 0.
    time = stored > 0 && stored <= UINT32_MAX ? static_cast<uint32_t>(stored) : 0;
    if (names == nullptr) return true;
    // The sign is tested before the cast, which would turn -1 into a huge count. Five lines need a
    // count of 2.
    if (count < 0 || static_cast<uint64_t>(count) != lines.size() - 3) return false;
    names->assign(lines.begin() + 3, lines.end());
    return true;
}

bool ReadEntryInfo(const std::string& folder, uint32_t& time, std::vector<std::string>* names) {
    std::string text;
    return ReadStringFromFile(text, folder + "/" + kCacheInfoFileName) && ParseEntryInfo(text, time, names);
}

size_t WriteEntryInfo(const std::string& folder, const std::vector<std::string>& names, uint32_t time) {
    // Names must be non-empty and hold no line feed, or the count would not match on reading.
    // Names "a" and "b" at time 100 give 13 bytes; the three leading lines keep a successful count
    // above 0.
    std::string text = "-1\n" + std::to_string(time) + "\n" + std::to_string(names.size()) + "\n";
    for (const std::string& name : names) text += name + "\n";
    return ORVEX_FILE_ID::WriteInfoFile(folder, text) ? text.size() : 0;
}

CacheInfo ParseCacheInfo(const std::string& text) {
    using namespace ORVEX_FILE_ID;
    CacheInfo info;
    const std::vector<std::string> lines = ScanLines(text);
    int64_t expiry = 0, format = 0, oldest = 0;
    if (lines.empty() || !ParseNumber(lines[0], expiry)) return info;
    // Set before the other lines are looked at: "500" alone gives an expiry of 500 with valid
    // still false.
    info.hasExpiry = true;
    info.expiry = static_cast<uint32_t>(expiry);
    info.valid = lines.size() >= 3 && ParseNumber(lines[1], format) && format > 0 && ParseNumber(lines[2], oldest);
    info.oldestTime = info.valid && oldest > 0 ? static_cast<uint64_t>(oldest) : 0;
    return info;
}

CacheInfo ReadCacheInfo(const std::string& folder) {
    std::string text;
    if (!ReadStringFromFile(text, folder + "/" + kCacheInfoFileName)) return CacheInfo{};
    return ParseCacheInfo(text);
}

bool WriteCacheInfo(const std::string& folder, uint32_t expiry, uint64_t oldestTime) {
    char text[96];
    std::snprintf(text, sizeof(text), "%llu\n%d\n%llu\n", static_cast<unsigned long long>(expiry), 1,
                  static_cast<unsigned long long>(oldestTime));
    return ORVEX_FILE_ID::WriteInfoFile(folder, text);
}
