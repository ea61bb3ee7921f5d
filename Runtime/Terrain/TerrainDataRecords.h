// The serialized records a terrain asset holds beside its heightmap: splat layers, detail
// prototypes and patches, placed trees and tree prototypes.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/GeometryTransferTraits.h"
#include "Runtime/Serialize/Vector2fTransfer.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Terrain/TerrainTransferTraits.h"

// One ground layer. Both textures are held as references, not owned, so a layer can outlive them,
// and a reference whose texture is gone resolves to null.
struct SplatPrototype {
    PPtr<Texture2D> texture;
    PPtr<Texture2D> normalMap;
    Vector2f tileSize = Vector2f(15, 15);
    Vector2f tileOffset = Vector2f(0, 0);

    static const char* GetTypeString() { return "SplatPrototype"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(texture);
        TRANSFER(normalMap);
        transfer.Transfer(tileSize, "tileSize", 0x200000);
        transfer.Transfer(tileOffset, "tileOffset", 0x200000);
    }
};

// The two byte arrays are stored apart with their own lengths, so a patch read from a file can
// bring lengths that do not match.
struct DetailPatch {
    AABB bounds;
    std::vector<uint8_t> layerIndices;
    std::vector<uint8_t> numberOfObjects;

    static const char* GetTypeString() { return "DetailPatch"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(bounds);
        TRANSFER(layerIndices);
        // A byte array may end at any offset. After 5 one-byte indices the next array would begin
        // right behind the fifth byte, so the stream is aligned first, on reading and writing
        // alike.
        transfer.Align();
        TRANSFER(numberOfObjects);
        // Aligned again so that whatever follows this patch starts on a boundary too.
        transfer.Align();
    }
};

// Transfer passes the settings down to usePrototypeMesh and leaves out the five geometry vectors,
// so a record newly read has settings but no geometry until that is built.
struct DetailPrototype {
    PPtr<GameObject> prototype;
    PPtr<Texture2D> prototypeTexture;
    float minWidth = 1.0f;
    float maxWidth = 2.0f;
    float minHeight = 1.0f;
    float maxHeight = 2.0f;
    float noiseSpread = 10.0f;
    float bendFactor = 1.0f;
    // Byte colours written as fractions: 67 / 255 is about 0.26, 249 / 255 about 0.98.
    ColorRGBAf healthyColor = ColorRGBAf(67 / 255.0f, 249 / 255.0f, 42 / 255.0f, 1.0f);
    ColorRGBAf dryColor = ColorRGBAf(205 / 255.0f, 188 / 255.0f, 26 / 255.0f, 1.0f);
    float lightmapFactor = 1.0f;
    int32_t renderMode = 2;  // 0 billboard grass, 1 vertex-lit mesh, 2 waving grass
    int32_t usePrototypeMesh = 0;

    // The geometry of one object, built at run time; texture coordinates lie in the detail atlas.
    std::vector<Vector3f> vertices;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<ColorRGBA32> colors;
    // Indices of 16 bits reach vertices 0 to 65535, so the geometry of one object cannot use more
    // than 65536 vertices.
    std::vector<uint16_t> triangles;

    static const char* GetTypeString() { return "DetailPrototype"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.SetVersion(2);
        TRANSFER(prototype);
        TRANSFER(prototypeTexture);
        TRANSFER(minWidth);
        TRANSFER(maxWidth);
        TRANSFER(minHeight);
        TRANSFER(maxHeight);
        TRANSFER(noiseSpread);
        TRANSFER(bendFactor);
        TRANSFER(healthyColor);
        TRANSFER(dryColor);
        TRANSFER(lightmapFactor);
        TRANSFER(renderMode);
        TRANSFER(usePrototypeMesh);
    }
};

struct TreeInstance {
    // With x = 0.25 on a terrain 2000 units wide the tree stands 500 units from the edge, so
    // resizing the terrain moves its trees along.
    Vector3f position;  // normalised 0..1 over the terrain's size
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    ColorRGBA32 color;
    ColorRGBA32 lightmapColor;
    int32_t index = 0;
    float runtimeDistance = 0.0f;  // squared horizontal distance to the camera; not serialized

    static const char* GetTypeString() { return "TreeInstance"; }
    // runtimeDistance is left out here, so a new record read from a file keeps 0 there until a
    // distance is computed.
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(position, "position", 0x200000);
        TRANSFER(widthScale);
        TRANSFER(heightScale);
        TRANSFER(color);
        TRANSFER(lightmapColor);
        TRANSFER(index);
    }
};

// The prefab is a reference and may resolve to null once the prefab is destroyed.
struct TreePrototype {
    PPtr<GameObject> prefab;
    float bendFactor = 1.0f;

    static const char* GetTypeString() { return "TreePrototype"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        TRANSFER(prefab);
        TRANSFER(bendFactor);
    }
};
