// The two flag words that steer a transfer: the transfer flags chosen by whoever starts it, and
// the meta flags each field declaration carries.
#pragma once
#include <cstdint>

enum TransferInstructionFlags : uint32_t {
    kNoTransferInstructionFlags = 0,
    // References go to and from a serialized file as (file ID, path ID); without it they are the
    // raw instance ID followed by a 0 word.
    TransferFromSerializedFile = 0x1,
    // Type-tree only: nodes flagged MetaNoIndex take no index.
    TransferNoDebugIndices = 0x20,
    // Present on every read from a serialized file.
    TransferFileOption = 0x100,
    TransferSwapBytes = 0x200,
    // Components leave out their owning game object; cloning and state copies set it.
    TransferSkipOwnerReference = 0x4000,
    TransferOnLoadingThread = 0x800000,
};

enum TransferMetaFlags : uint32_t {
    kNoTransferMetaFlags = 0,
    MetaHideInEditor = 0x1,
    MetaStrongReference = 0x40,
    MetaIntegerAsBool = 0x100,
    MetaNoIndex = 0x1000,
    MetaAlignAfter = 0x4000,
    MetaChildAligns = 0x8000,
    MetaNotAnimatable = 0x800000,
};
