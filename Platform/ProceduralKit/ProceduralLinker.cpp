// The linker: packages pushed into a handle become one set of graphs whose input and output UIDs
// are unique (a repeated UID is renamed and the owner told through callback 4), shuffled outputs
// are made from graph outputs, and linking writes the linked binary.
#include <algorithm>
#include <limits>
#include <new>
#include <set>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Platform/ProceduralKit/ProceduralLinkedData.h"

using PkUIDRenamed = void (*)(PkLinkerHandle* handle, int kind, uint32_t oldUID, uint32_t newUID);

struct PkLinkerContext {
    PkUIDRenamed renamed = nullptr;
};

struct PkLinkerHandle {
    PkLinkerContext* context = nullptr;
    PkLinkedData linked;
    std::set<uint32_t> used;
    std::vector<uint8_t> result;
};

namespace { namespace ORVEX_FILE_ID {

// One past the largest UID; when the largest is taken, the first gap from 1 (0 is never handed out).
uint32_t NextFreeUID(const PkLinkerHandle& handle) {
    if (handle.used.empty()) return 1;
    if (*handle.used.rbegin() != std::numeric_limits<uint32_t>::max()) return *handle.used.rbegin() + 1;
    uint32_t uid = 1;
    for (auto it = handle.used.lower_bound(1); it != handle.used.end() && *it == uid; ++it) ++uid;
    return uid;
}

uint32_t ClaimUID(PkLinkerHandle& handle, uint32_t uid, int kind) {
    if (handle.used.insert(uid).second) return uid;
    const uint32_t renamed = NextFreeUID(handle);
    handle.used.insert(renamed);
    if (handle.context->renamed != nullptr) handle.context->renamed(&handle, kind, uid, renamed);
    return renamed;
}

bool IsGraphOutput(const PkLinkerHandle& handle, uint32_t uid) {
    for (const ProceduralGraph& graph : handle.linked.graphs.graphs)
        for (const ProceduralOutput& output : graph.outputs)
            if (output.uid == uid) return true;
    return false;
}

bool IsOutput(const PkLinkerHandle& handle, uint32_t uid) {
    if (IsGraphOutput(handle, uid)) return true;
    return std::any_of(handle.linked.shuffled.begin(), handle.linked.shuffled.end(),
                       [uid](const PkShuffledOutput& output) { return output.uid == uid; });
}

bool IsInput(const PkLinkerHandle& handle, uint32_t uid) {
    for (const ProceduralGraph& graph : handle.linked.graphs.graphs)
        for (const ProceduralInput& input : graph.inputs)
            if (input.uid == uid) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

int PkLinkerContextCreate(PkLinkerContext** context, uint32_t version, int target) {
    if (context == nullptr) return kPkInvalidArgument;
    *context = nullptr;
    if (version != kPkLinkerVersion || target != kPkLinkerTarget) return kPkBadVersion;
    *context = new (std::nothrow) PkLinkerContext;
    return *context != nullptr ? kPkOk : kPkOutOfMemory;
}

int PkLinkerContextRelease(PkLinkerContext* context) {
    if (context == nullptr) return kPkInvalidArgument;
    delete context;
    return kPkOk;
}

int PkLinkerContextSetCallback(PkLinkerContext* context, int number, void* function) {
    if (context == nullptr || number != kPkLinkerCallbackUIDRenamed) return kPkInvalidArgument;
    context->renamed = reinterpret_cast<PkUIDRenamed>(function);
    return kPkOk;
}

int PkLinkerHandleCreate(PkLinkerHandle** handle, PkLinkerContext* context) {
    if (handle == nullptr || context == nullptr) return kPkInvalidArgument;
    *handle = new (std::nothrow) PkLinkerHandle;
    if (*handle == nullptr) return kPkOutOfMemory;
    (*handle)->context = context;
    return kPkOk;
}

int PkLinkerHandleRelease(PkLinkerHandle* handle) {
    if (handle == nullptr) return kPkInvalidArgument;
    delete handle;
    return kPkOk;
}

int PkLinkerPushPackage(PkLinkerHandle* handle, const void* bytes, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr || bytes == nullptr) return kPkInvalidArgument;
    ProceduralPackage package;
    if (!ReadProceduralPackage(static_cast<const uint8_t*>(bytes), size, package, nullptr)) return kPkBadPackage;
    for (ProceduralGraph& graph : package.graphs) {
        for (ProceduralInput& input : graph.inputs) input.uid = ClaimUID(*handle, input.uid, 1);
        for (ProceduralOutput& output : graph.outputs) output.uid = ClaimUID(*handle, output.uid, 0);
        handle->linked.graphs.graphs.push_back(std::move(graph));
    }
    return kPkOk;
}

int PkLinkerSelectOutputs(PkLinkerHandle* handle, int mode, uint32_t uid) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr) return kPkInvalidArgument;
    std::vector<uint32_t>& selected = handle->linked.selected;
    if (mode == kPkSelectClear) {
        selected.clear();
        return kPkOk;
    }
    if (mode != kPkSelectOne) return kPkInvalidArgument;
    if (!IsOutput(*handle, uid)) return kPkUnknownUID;
    if (std::find(selected.begin(), selected.end(), uid) == selected.end()) selected.push_back(uid);
    return kPkOk;
}

int PkLinkerCreateShuffledOutput(PkLinkerHandle* handle, uint32_t* outUID, int format, int mipmaps, int version,
                                 const PkShuffleDescriptor* descriptor) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr || outUID == nullptr || descriptor == nullptr || version != 2 || mipmaps < 0)
        return kPkInvalidArgument;
    // The engine renders RGBA8 only; compressed outputs are the device's business elsewhere.
    if (format != kPkFormatRGBA8) return kPkUnsupportedFormat;
    for (const PkShuffleEntry& entry : descriptor->channels)
        if (entry.sourceChannel > 3 || !IsGraphOutput(*handle, entry.sourceUID)) return kPkUnknownUID;
    PkShuffledOutput output;
    output.uid = NextFreeUID(*handle);
    output.format = format;
    output.mipmaps = mipmaps;
    output.descriptor = *descriptor;
    handle->used.insert(output.uid);
    handle->linked.shuffled.push_back(output);
    *outUID = output.uid;
    return kPkOk;
}

int PkLinkerSetConstantInput(PkLinkerHandle* handle, uint32_t inputUID, const int32_t values[4]) {
    using namespace ORVEX_FILE_ID;
    if (handle == nullptr || values == nullptr) return kPkInvalidArgument;
    if (!IsInput(*handle, inputUID)) return kPkUnknownUID;
    PkConstantInput constant;
    constant.uid = inputUID;
    std::copy(values, values + 4, constant.values.begin());
    handle->linked.constants.push_back(constant);
    return kPkOk;
}

int PkLinkerLink(PkLinkerHandle* handle, const void** data, size_t* size) {
    if (handle == nullptr || data == nullptr || size == nullptr) return kPkInvalidArgument;
    if (handle->linked.graphs.graphs.empty()) return kPkNotReady;
    handle->result = WriteLinkedData(handle->linked);
    *data = handle->result.data();
    *size = handle->result.size();
    return kPkOk;
}
