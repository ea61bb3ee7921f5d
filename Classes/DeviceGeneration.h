// The engine's device generation code for a hardware model string.
#pragma once
#include <cstdint>
#include <string>

// 0 for a model the engine does not know (a desktop or simulator string).
int32_t DeviceGenerationFromModel(const std::string& model);
