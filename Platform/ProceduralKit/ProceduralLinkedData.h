// The linked binary the linker writes and a kit handle reads: the pushed graphs (their UIDs made
// unique), the inputs fixed as constants, the shuffled outputs and the selected UIDs.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Platform/ProceduralKit/ProceduralPackage.h"

struct PkConstantInput {
    uint32_t uid = 0;
    std::array<int32_t, 4> values = {0, 0, 0, 0};
};

struct PkShuffledOutput {
    uint32_t uid = 0;
    int format = 0;
    int mipmaps = 0;
    PkShuffleDescriptor descriptor = {};
};

struct PkLinkedData {
    ProceduralPackage graphs;
    std::vector<PkConstantInput> constants;
    std::vector<PkShuffledOutput> shuffled;
    std::vector<uint32_t> selected;
};

std::vector<uint8_t> WriteLinkedData(const PkLinkedData& linked);
bool ReadLinkedData(const uint8_t* data, size_t size, PkLinkedData& linked);
