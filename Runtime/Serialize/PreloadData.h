// The asset a level's shared asset file keeps at path ID 1: the assets that must be loaded
// before the level itself.
#pragma once
#include <vector>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/PPtr.h"

class PreloadData : public NamedObject {
public:
    explicit PreloadData(MemoryLabel label) : NamedObject(label) {}

    int GetClassID() const override { return kClassPreloadData; }
    bool HasClassFlag() const override { return true; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(PreloadData)

    std::vector<PPtr<Object>> m_Assets;
};
