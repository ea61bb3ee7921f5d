// The header in front of a web stream download: signature, versions, sizes and the level table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct WebStreamHeader {
    uint32_t formatVersion = 0;
    std::string firstVersion;
    std::string secondVersion;
    uint32_t unnamedValue = 0;
    uint32_t headerSize = 0;
    uint32_t completeFileSize = 0;
    uint32_t levelsNeeded = 0;
    // Per level: (unused, file-block bytes the level needs).
    std::vector<std::pair<uint32_t, uint32_t>> levels;
    bool compressed = false;
    bool complete = false;
};

enum WebStreamHeaderResult {
    kWebStreamHeaderComplete = 0,
    kWebStreamHeaderNeedsMoreData = 1,
    kWebStreamHeaderNotWebStream = 2,
};

// Safe on any prefix of a download.
WebStreamHeaderResult ParseWebStreamHeader(WebStreamHeader& header, const uint8_t* begin, const uint8_t* end);
