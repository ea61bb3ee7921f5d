// A terrain that agents may stand on: where it lies in the world and which terrain asset it is.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"

struct HeightmapData {
    Vector3f position;
    PPtr<Object> terrainData;

    static const char* GetTypeString() { return "HeightmapData"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(position, "position", 0x200000u);
        transfer.Transfer(terrainData, "terrainData");
    }
};
