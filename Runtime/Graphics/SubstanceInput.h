// The records a procedural material keeps of its graph's inputs: their values, limits and the
// outputs each one influences, as they are serialized.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"

class Texture2D;

// An ordered set goes through the transfers as its sorted elements.
template <class T>
struct SerializeTraits<std::set<T>> {
    static constexpr bool kIsBasicType = false;
    // Holds for elements without object references, such as the uint32_t UIDs kept below.
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "set"; }
    template <class TransferFunction>
    static void Transfer(std::set<T>& data, TransferFunction& transfer) {
        // Elements of a set are constant and cannot be read into in place, so the transfer works
        // on a copy.
        std::vector<T> items(data.begin(), data.end());
        transfer.TransferSTLStyleArray(items);
        // Only a read replaces the set; duplicates collapse, so stored 3, 1, 3 become 1, 3.
        // Writing leaves the data alone.
        if constexpr (TransferFunction::IsReading()) data = std::set<T>(items.begin(), items.end());
    }
};

// One record serves every kind of input: numeric ones use the first components of `scalar`, images
// use the texture. All fields are transferred whatever the kind is.
struct SubstanceValue {
    float scalar[4] = {0, 0, 0, 0};
    PPtr<Texture2D> texture;

    static const char* GetTypeString() { return "SubstanceValue"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Each component is transferred as a field of its own, not as an array, and its name
        // belongs to the serialized layout.
        transfer.Transfer(scalar[0], "scalar[0]");
        transfer.Transfer(scalar[1], "scalar[1]");
        transfer.Transfer(scalar[2], "scalar[2]");
        transfer.Transfer(scalar[3], "scalar[3]");
        transfer.Transfer(texture, "texture");
    }
};

struct SubstanceEnumItem {
    int value = 0;
    std::string text;

    static const char* GetTypeString() { return "SubstanceEnumItem"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value, "value");
        transfer.Transfer(text, "text");
    }
};

// Kinds of inputs as stored (`type`) and of the kit (`internalType`).
enum SubstanceInputKind { kSubstanceInputEnum = 7, kSubstanceInputImage = 8 };
// The two numberings differ: an image is 8 as a stored type but 5 here, where 8 means two
// integers. Compare `type` and `internalType` only with their own enum.
enum SubstanceInternalType { kSubstanceInternalImage = 5 };

// Independent bits, combined in SubstanceInput::flags.
enum SubstanceInputFlags : uint32_t {
    kInputNoHint = 1,
    kInputChanged = 2,
    kInputHintPending = 4,
    kInputPushAtNextComputation = 8,
    kInputClamp = 0x10,
};

// Components of an internal type: 1-4 floats, one integer, 2-4 integers; 0 for the others.
inline int SubstanceComponentCount(int internalType) {
    // Indexed by the internal type: 2 gives three floats, 8 gives two integers and 5, the image,
    // gives 0. Numbers outside the table also give 0, so a loop over the components does nothing
    // for them.
    static const int counts[11] = {1, 2, 3, 4, 1, 0, 0, 0, 2, 3, 4};
    return internalType >= 0 && internalType <= 10 ? counts[internalType] : 0;
}
// Must agree with the table above: 4 is the single integer, 8 to 10 are the vectors of two to
// four.
inline bool IsSubstanceIntegerType(int internalType) {
    return internalType == 4 || (internalType >= 8 && internalType <= 10);
}

struct SubstanceInput {
    std::string name;
    std::string label;
    std::string group;
    int type = 0;
    SubstanceValue value;
    int internalType = 0;
    uint32_t internalIndex = 0;
    uint32_t internalIdentifier = 0;
    std::vector<std::string> componentLabels;
    // The default limits span the whole float range, so they cut off no finite value. lowest() is
    // needed here because min() is the smallest positive normal float.
    float minimum = std::numeric_limits<float>::lowest();
    float maximum = std::numeric_limits<float>::max();
    float step = 0.0f;
    uint32_t flags = 0;
    std::set<uint32_t> alteredTexturesUID;
    std::vector<SubstanceEnumItem> enumValues;
    // The input's UID in the linked binary; not serialized.
    uint32_t linkedIdentifier = 0;

    static const char* GetTypeString() { return "SubstanceInput"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // The order and names of these calls form the serialized layout. `linkedIdentifier` is
        // left out, so reading does not touch it and a fresh record keeps 0 until it is set.
        transfer.Transfer(name, "name");
        transfer.Transfer(label, "label");
        transfer.Transfer(group, "group");
        transfer.Transfer(type, "type");
        transfer.Transfer(value, "value");
        transfer.Transfer(internalType, "internalType");
        transfer.Transfer(internalIndex, "internalIndex");
        transfer.Transfer(internalIdentifier, "internalIdentifier");
        transfer.Transfer(componentLabels, "componentLabels");
        transfer.Transfer(minimum, "minimum");
        transfer.Transfer(maximum, "maximum");
        transfer.Transfer(step, "step");
        // Written unchanged, but adjusted after a read: stored 0x14 (hint pending and clamp) loses
        // the pending bit and gains the push bit, giving 0x18.
        transfer.Transfer(flags, "flags");
        transfer.Transfer(alteredTexturesUID, "alteredTexturesUID");
        transfer.Transfer(enumValues, "enumValues");
        // Every input read is pushed at the first computation.
        if constexpr (TransferFunction::IsReading()) flags = (flags & ~uint32_t(kInputHintPending)) | kInputPushAtNextComputation;
    }
};

// The identity of a material's generated content.
struct SubstanceHash {
    // Starts as all zeros; SubstanceCacheFolderName turns these bytes into the folder name, so
    // their order matters.
    uint8_t bytes[16] = {};

    // The serialized type name differs from the name of the struct and is part of the layout.
    static const char* GetTypeString() { return "Hash128"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // The bytes are transferred as sixteen separate fields, and the table gives each index its
        // constant name without building strings at run time.
        static const char* const kNames[16] = {"bytes[0]",  "bytes[1]",  "bytes[2]",  "bytes[3]", "bytes[4]",  "bytes[5]",
                                               "bytes[6]",  "bytes[7]",  "bytes[8]",  "bytes[9]", "bytes[10]", "bytes[11]",
                                               "bytes[12]", "bytes[13]", "bytes[14]", "bytes[15]"};
        for (int i = 0; i < 16; ++i) transfer.Transfer(bytes[i], kNames[i]);
    }
};
