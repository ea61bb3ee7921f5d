/*
 * Writes and checks the small stub that ties a data folder to the compiled-in code. WriteImageStub
 * and LoadImageStub both use ComputeImageHash, so a stub loads only while the image still gives
 * the same hash; the order of classes and fields counts as well as their names. Malformed bytes
 * give OpenFailed, while a well-formed stub whose image is absent or differs gives LoadFailed.
 */
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

#include <atomic>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kMagic[4] = {'O', 'X', 'S', 'I'};
constexpr uint32_t kMaxNameLength = 1024;

void Hash(uint64_t& h, const std::string& text) {
    // This is the 64-bit FNV-1a step. Each char is taken as unsigned, since a signed one would be
    // widened with its high bits set and change the result for bytes above 127.
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;   // separator, so "ab"+"c" differs from "a"+"bc"
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // Low byte first whatever the machine: 258 is written as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

std::atomic<PlatformAssemblyQuery> g_PlatformAssemblyQuery{nullptr};

uint64_t GetU64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}}  // namespace ::ORVEX_FILE_ID

uint64_t ComputeImageHash(const Orvex::Script::Image& image) {
    uint64_t h = 14695981039346656037ull;
    for (const ScriptClass* k : image.GetClasses()) {
        if (k->genericDefinition || k->kind == ScriptKind::Array) continue;   // made on use, not declared
        ORVEX_FILE_ID::Hash(h, k->GetFullName());
        // A field goes in as its name and the number of its kind, so renumbering ScriptKind
        // changes the hash too.
        for (const ScriptField& f : k->fields)
            if (!f.isStatic && !f.isLiteral && !f.notSerialized) ORVEX_FILE_ID::Hash(h, f.name + ":" + std::to_string(int(f.kind)));
    }
    return h;
}

std::vector<uint8_t> WriteImageStub(const Orvex::Script::Image& image) {
    using namespace ORVEX_FILE_ID;
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    PutU32(out, static_cast<uint32_t>(image.GetName().size()));
    out.insert(out.end(), image.GetName().begin(), image.GetName().end());
    const uint64_t hash = ComputeImageHash(image);
    for (int i = 0; i < 8; ++i) out.push_back(uint8_t(hash >> (8 * i)));
    return out;
}

void SetPlatformAssemblyQuery(PlatformAssemblyQuery query) {
    ORVEX_FILE_ID::g_PlatformAssemblyQuery.store(query, std::memory_order_release);
}

ImageStubStatus LoadImageStub(const uint8_t* data, size_t size, Orvex::Script::Image** image, const std::string& path) {
    using namespace ORVEX_FILE_ID;
    *image = nullptr;
    if (!data || size < 8 || std::memcmp(data, kMagic, 4) != 0) return ImageStubStatus::OpenFailed;
    const uint32_t length = uint32_t(data[4]) | uint32_t(data[5]) << 8 | uint32_t(data[6]) << 16 | uint32_t(data[7]) << 24;
    // The size must match exactly, which also keeps the name and hash reads inside the buffer: a
    // stub for "mscorlib" is 8 + 8 + 8 = 24 bytes.
    if (length > kMaxNameLength || uint64_t(8) + length + 8 != size) return ImageStubStatus::OpenFailed;
    const std::string name(reinterpret_cast<const char*>(data + 8), length);
    Domain* domain = Domain::Get();
    Orvex::Script::Image* found = domain ? domain->FindImage(name) : nullptr;
    if (!found || GetU64(data + 8 + length) != ComputeImageHash(*found)) return ImageStubStatus::LoadFailed;
    if (!path.empty())
        if (PlatformAssemblyQuery query = g_PlatformAssemblyQuery.load(std::memory_order_acquire))
            found->SetPlatformAssembly(query(path));
    *image = found;
    return ImageStubStatus::Loaded;
}
