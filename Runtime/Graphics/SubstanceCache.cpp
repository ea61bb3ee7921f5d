// Generated outputs kept on disk for materials that load from the cache: one folder per content
// hash in the shared cache, one file per output, listed in the folder's "__info".
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PlatformServices.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralTexture.h"
#include "Runtime/Graphics/SubstanceArchive.h"
#include "Runtime/Graphics/SubstanceCacheFile.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Serialize/BundleCache/CacheFolders.h"
#include "Runtime/Serialize/BundleCache/CacheInfoFiles.h"
#include "Runtime/Serialize/BundleCache/CachePaths.h"
#include "Runtime/Serialize/BundleCache/CachingManager.h"

namespace { namespace ORVEX_FILE_ID {

// Loading and saving both build the path here, so they agree on it: an output with graph UID 42 is
// "42.cache" in the material's folder.
std::string CacheFilePath(const std::string& folder, const ProceduralTexture& texture) {
    return folder + "/" + std::to_string(texture.GetGraphUID()) + ".cache";
}

// Byte size of the whole mip chain. A mip count of 0 in the record is replaced by the count
// calculated from the size. A size that is not positive becomes 0, which both the reading and the
// writing side reject.
size_t ChainSize(const PkGeneratedImage& image, int textureFormat) {
    const int mips = image.mipCount != 0 ? image.mipCount : CalculateMipMapCount3D(image.width, image.height, 1);
    const int size = ComputeMipchainSize(image.width, image.height, textureFormat, mips);
    return size > 0 ? size_t(size) : 0;
}

// Removes every occurrence; a path that is not listed changes nothing.
void Drop(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}

// Reads one output; false when the file is missing or not exactly what it says it is.
bool ReadCacheFile(const std::string& path, const ProceduralTexture& texture, PkGeneratedImage& image) {
    std::string bytes;
    // The length check comes first because the record is read from the header bytes right after
    // it.
    if (!ReadStringFromFile(bytes, path) || bytes.size() < kSubstanceCacheHeaderSize) return false;
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // The size the record claims decides how many pixel bytes the file must hold.
    PkLoadImageRecord(data, image);
    size_t offset = 0;
    if (!ParseSubstanceCacheFile(data, bytes.size(), ChainSize(image, texture.GetTextureFormat()), image, offset))
        return false;
    const size_t n = bytes.size() - offset;
    // The buffer comes from the system's own allocation function, since the image is later handed
    // to the system. On success the caller takes over the pixels.
    image.pixels = static_cast<uint8_t*>(SubstanceSystem::OnMalloc(n, 16));
    if (image.pixels == nullptr) return false;
    std::memcpy(image.pixels, data + offset, n);
    return true;
}

bool WriteCacheFile(const std::string& path, const PkGeneratedImage& image, size_t n) {
    std::vector<uint8_t> bytes(kSubstanceCacheHeaderSize + n);
    PkStoreImageRecord(image, bytes.data());
    // Writes the byte count lowest byte first, as ParseSubstanceCacheFile reads it: n = 65536
    // gives the bytes 0, 0, 1, 0.
    for (int i = 0; i < 4; ++i) bytes[12 + i] = uint8_t(n >> (8 * i));
    std::memcpy(bytes.data() + kSubstanceCacheHeaderSize, image.pixels, n);
    // The file is assembled in memory and replaced by one call; the backup exclusion follows
    // because it needs the file to exist.
    if (!ReplaceFileWithBytes(bytes.data(), bytes.size(), path)) return false;
    GetPlatformServices().ExcludeFromBackup(path);
    return true;
}

// The list is cleared first, so no entries of an earlier use remain. The stored time is read but
// not used.
bool ReadList(const std::string& folder, std::vector<std::string>& list) {
    uint32_t time = 0;
    list.clear();
    return ReadEntryInfo(folder, time, &list);
}

}}  // namespace ::ORVEX_FILE_ID

// The high half of each byte comes first, so 0x3f becomes "3f" and a name has 32 characters.
std::string SubstanceCacheFolderName(const uint8_t hash[16]) {
    static const char kDigits[] = "0123456789abcdef";
    std::string name;
    for (int i = 0; i < 16; ++i) {
        name += kDigits[hash[i] >> 4];
        name += kDigits[hash[i] & 15];
    }
    return name;
}

std::string GetSubstanceCacheFolder(const ProceduralMaterial& material) {
    return GetCachingManager().GetCurrentCache().GetFolder(SubstanceCacheFolderName(material.GetContentHash().bytes), true);
}

// Returns 1 only if no resolved texture failed to load. A partial success still counts for its
// textures: with three outputs and one bad file, two UIDs go into `cached`, their images go to the
// system, and the result is 0.
int ProceduralMaterial::LoadOutputsFromCache(SubstanceUIDSet& cached) {
    using namespace ORVEX_FILE_ID;
    if (!UsesOutputCache() || HasFlag(kProceduralInputsChangedSinceCache)) return 0;
    const std::string folder = GetSubstanceCacheFolder(*this);
    std::vector<std::string> list;
    if (folder.empty() || !ReadList(folder, list) || list.empty()) return 0;
    GeneratedImages images;
    bool all = true;
    for (ProceduralTexture* texture : m_ResolvedTextures) {
        if (texture == nullptr) continue;
        const std::string path = CacheFilePath(folder, *texture);
        PkGeneratedImage image = {};
        if (ReadCacheFile(path, *texture, image)) {
            // The map now carries the pixel buffer, until ReplaceJobOutputs receives it below.
            images[texture] = image;
            cached.insert(texture->GetGraphUID());
        } else {
            // A bad file must go from both the disk and the list: SaveOutputsToCache may accept a
            // non-empty file that is already there without writing it again.
            std::remove(path.c_str());
            Drop(list, path);
            all = false;
        }
    }
    GetSubstanceSystem()->ReplaceJobOutputs(images);
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    // When the last file was dropped the folder has no use left. Otherwise the shortened list is
    // written with the current time and the cache entry gets the same time, so that the two agree.
    if (list.empty()) {
        DeleteFolder(folder);
    } else {
        const uint32_t now = GetCurrentCacheTime();
        WriteEntryInfo(folder, list, now);
        cache.TouchEntry(folder, now);
    }
    return all ? 1 : 0;
}

void ProceduralMaterial::SaveOutputsToCache(const GeneratedImages& images,
                                            const SubstanceUIDSet& cached) {
    using namespace ORVEX_FILE_ID;
    // The written flag, set at the end, makes a successful save happen once. Changed inputs rule
    // out saving as they rule out loading, because the folder is found by the content hash.
    if (!UsesOutputCache() || HasFlag(kProceduralCacheWritten) || HasFlag(kProceduralInputsChangedSinceCache)) return;
    const std::string folder = GetSubstanceCacheFolder(*this);
    if (folder.empty()) return;
    std::vector<std::string> list;
    // The result is ignored on purpose of a first save: without a readable list the entries start
    // from empty.
    ReadList(folder, list);
    BundleCache& cache = GetCachingManager().GetCurrentCache();
    for (const auto& entry : images) {
        const ProceduralTexture& texture = *entry.first;
        // Outputs that came from the cache are already on disk and listed; an image without pixels
        // has nothing to store.
        if (cached.count(texture.GetGraphUID()) != 0 || entry.second.pixels == nullptr) continue;
        const std::string path = CacheFilePath(folder, texture);
        const int state = texture.GetUploadState();
        // An existing non-empty file is kept as it is when the texture's upload state is baked or
        // generated; in other states the output is written anew.
        bool written = GetFileLength(path) > 0 &&
                       (state == ProceduralTexture::kUploadBaked || state == ProceduralTexture::kUploadGenerated);
        if (!written) {
            const size_t n = ChainSize(entry.second, texture.GetTextureFormat());
            // The order matters: room is made for pixels and header before the write, so n = 4096
            // asks for 4112 bytes, and a failure at one step skips the rest.
            written = n != 0 && cache.MakeRoom(n + kSubstanceCacheHeaderSize) && WriteCacheFile(path, entry.second, n);
        }
        // After a failure neither a leftover file nor its list entry may remain, or a later load
        // would expect an output that is not there.
        if (!written) {
            std::remove(path.c_str());
            Drop(list, path);
        } else if (std::find(list.begin(), list.end(), path) == list.end()) {
            list.push_back(path);
        }
    }
    // Looking up the folder created it, so it is deleted when nothing was stored. The written flag
    // stays unset and a later call can try again.
    if (list.empty()) {
        DeleteFolder(folder);
        return;
    }
    // The list is written before the folder is measured, so its file is part of the size given to
    // the cache.
    WriteEntryInfo(folder, list, GetCurrentCacheTime());
    cache.AddEntry(folder, ComputeFolderSize(folder));
    AddFlags(kProceduralCacheWritten);
}
