// The procedural texture kit: a linker that turns graph packages into linked binaries with
// shuffled outputs, and an engine that computes the selected outputs of a linked binary on the
// calling thread. Every operation answers 0 on success, else one of the codes below.
#pragma once
#include <cstddef>
#include <cstdint>

enum PkResult : int {
    kPkOk = 0,
    kPkInvalidArgument = 1,
    kPkBadPackage = 2,
    kPkUnknownUID = 3,
    kPkUnsupportedFormat = 4,
    kPkIndexOutOfRange = 5,
    kPkTypeMismatch = 6,
    kPkOutOfMemory = 7,
    kPkNotReady = 8,
    kPkBadVersion = 9,
    kPkBadLinkedData = 10,
};

constexpr uint32_t kPkEngineVersion = 0x10003;
constexpr uint32_t kPkLinkerVersion = 0x10001;
constexpr int kPkLinkerTarget = 19;

// Engine callback numbers.
enum PkCallback : int {
    kPkCallbackOutputReady = 2,     // void (PkHandle*, uint32_t outputIndex)
    kPkCallbackMemoryShortage = 3,  // void (PkHandle*)
    kPkCallbackAllocate = 5,        // void* (size_t size, size_t alignment)
    kPkCallbackFree = 6,            // void (void*)
    kPkCallbackImageInput = 9,      // void (PkHandle*, uint32_t, uint32_t inputIndex, void*, PkImageRequest*)
    kPkCallbackImageInputRelease = 10,
    kPkCallbackMaxNumber = 12,
};
// Linker callback number of the UID-renaming callback: void (void*, int kind, uint32_t old, uint32_t new),
// kind 0 an output, 1 an input.
constexpr int kPkLinkerCallbackUIDRenamed = 4;

// Pixel format codes of generated images and image requests.
enum PkFormat : uint8_t {
    kPkFormatRGBA8 = 0,
    kPkFormatDXT1 = 1,
    kPkFormatPVRTC4 = 7,
    kPkFormatRGB8 = 8,
    kPkFormatDXT3 = 9,
    kPkFormatETC1 = 11,
    kPkFormatL8 = 12,
    kPkFormatRGBA16 = 16,
    kPkFormatDXT5 = 17,
    kPkFormatRGB16 = 24,
};

// Input types of the kit.
enum PkInputType : int {
    kPkInputFloat1 = 0,
    kPkInputFloat2 = 1,
    kPkInputFloat3 = 2,
    kPkInputFloat4 = 3,
    kPkInputInteger1 = 4,
    kPkInputImage = 5,
    kPkInputInteger2 = 8,
    kPkInputInteger3 = 9,
    kPkInputInteger4 = 10,
};

// Flags of input and output pushes.
constexpr uint32_t kPkPushHint = 0x800;
constexpr uint32_t kPkPushOutputUIDs = 2;
// Modes of output selection.
constexpr int kPkSelectOne = 1;
constexpr int kPkSelectClear = 2;

// One finished image: the pixel buffer (from the allocation callback, now the receiver's), the
// level-0 size, the format code, the channel order and the mip count (0 = the full chain).
struct PkGeneratedImage {
    uint8_t* pixels;
    uint16_t width;
    uint16_t height;
    uint8_t format;
    uint8_t channelOrder;
    uint8_t mipCount;
    uint8_t padding;
};

// The record as it is stored: the image without its pointer, in a 12-byte layout whose first
// four bytes stand for the pointer and mean nothing.
constexpr size_t kPkStoredImageSize = 12;
void PkStoreImageRecord(const PkGeneratedImage& image, uint8_t out[kPkStoredImageSize]);
void PkLoadImageRecord(const uint8_t in[kPkStoredImageSize], PkGeneratedImage& image);

// An image-input request: what the kit wants for an image input. The requester fills `image`
// with the pixels (the descriptor the engine pushed as the input's value has this layout).
struct PkImageRequest {
    PkGeneratedImage image;
    uint32_t width;
    uint32_t height;
    uint8_t format;
    uint8_t mipCount;
    uint8_t reserved[2];
};

// Hard resources: bytes 4-35 one per processor core (9 use it, 1 leave it), budget at 68.
struct PkHardResources {
    uint8_t bytes[88];
};
void PkSetCoreUse(PkHardResources& resources, int core, uint8_t use);
void PkSetMemoryBudget(PkHardResources& resources, uint32_t budget);
uint32_t PkGetMemoryBudget(const PkHardResources& resources);

struct PkOutputDesc {
    uint32_t uid;
    uint32_t usage;
    uint8_t format;
};
struct PkInputDesc {
    uint32_t uid;
    int type;
};

// One destination channel of a shuffled output: value = a x source channel + b (flag 1), or the
// source channel as it is (flag 0).
struct PkShuffleEntry {
    uint32_t sourceUID;
    uint32_t sourceChannel;
    float a;
    float b;
};
struct PkShuffleDescriptor {
    PkShuffleEntry channels[4];
    uint32_t flag;
};
static_assert(sizeof(PkShuffleDescriptor) == 68, "the shuffle descriptor is 68 bytes");

struct PkContext;
struct PkHandle;
struct PkLinkerContext;
struct PkLinkerHandle;

// Engine side.
int PkContextCreate(PkContext** context, void* userData, uint32_t version, int reserved);
int PkContextRelease(PkContext* context);
void* PkContextGetUserData(const PkContext* context);
int PkContextSetCallback(PkContext* context, int number, void* function);
int PkHandleInit(PkHandle** handle, PkContext* context, const void* linkedData, size_t size, int reserved);
// A handle may be released after its context.
int PkHandleRelease(PkHandle* handle);
int PkHandlePushInput(PkHandle* handle, uint32_t flags, uint32_t inputIndex, int type, const void* value, int reserved);
int PkHandlePushOutputs(PkHandle* handle, uint32_t flags, const uint32_t* uids, uint32_t count, int reserved);
int PkHandleStart(PkHandle* handle, int reserved);
int PkHandleEndBatch(PkHandle* handle);
int PkHandleSwitchResources(PkHandle* handle, int reserved, const PkHardResources* resources, void* unused, int flags);
int PkHandleGetOutputImage(PkHandle* handle, int mode, uint32_t uid, int count, PkGeneratedImage* image);
int PkHandleGetOutputDesc(PkHandle* handle, uint32_t outputIndex, PkOutputDesc* desc);
int PkHandleGetInputDesc(PkHandle* handle, uint32_t inputIndex, PkInputDesc* desc);
// How many starts of this process computed at least one output (a start without outputs only
// applies a resource switch).
uint64_t PkGetComputeCount();

// Linker side.
int PkLinkerContextCreate(PkLinkerContext** context, uint32_t version, int target);
int PkLinkerContextRelease(PkLinkerContext* context);
int PkLinkerContextSetCallback(PkLinkerContext* context, int number, void* function);
int PkLinkerHandleCreate(PkLinkerHandle** handle, PkLinkerContext* context);
int PkLinkerHandleRelease(PkLinkerHandle* handle);
int PkLinkerPushPackage(PkLinkerHandle* handle, const void* bytes, size_t size);
int PkLinkerSelectOutputs(PkLinkerHandle* handle, int mode, uint32_t uid);
int PkLinkerCreateShuffledOutput(PkLinkerHandle* handle, uint32_t* outUID, int format, int mipmaps, int version,
                                 const PkShuffleDescriptor* descriptor);
int PkLinkerSetConstantInput(PkLinkerHandle* handle, uint32_t inputUID, const int32_t values[4]);
// The data lives until the handle is released.
int PkLinkerLink(PkLinkerHandle* handle, const void** data, size_t* size);
