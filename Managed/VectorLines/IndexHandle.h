// The position of an entry in one of the registry's lists; the registry keeps it current.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace VectorLines {

class IndexHandle final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(IndexHandle);
public:
    int32_t index;

    void ctor(int32_t index);
};

}  // namespace VectorLines
