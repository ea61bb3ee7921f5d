// One status record of the outside service: where its status texts start to matter.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Plugins {

class OutsideServiceRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(OutsideServiceRecord);
public:
    int32_t offset;
};

}  // namespace Plugins
