/*
 * Bakes a terrain's texture layers, blended by their weight textures, into one base map, and
 * creates weight textures where they are missing. A rebuild checks its inputs, gets a writable
 * texture, sets up a sampler per layer, gathers the weights of all layers into one array, blends
 * texel by texel and then uploads. Weight texture k holds layers 4k to 4k + 3 in its four
 * channels. A new base map is held by raw pointer until the upload registers it. Messages are
 * collected during the work and sent last.
 */
#include "Runtime/Terrain/SplatDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainObjects.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kWrapClampMode = 1;
constexpr int kAwakeLoadedOnLoadingThread = 2;
// Scratch for one weight texture stays on the stack up to this size.
constexpr size_t kStackScratchBytes = 1984;
// The weights of every layer at once stay below this, whatever a file claims.
constexpr size_t kMaxWeightBytes = size_t(256) << 20;

// One layer's texels walked in 16.16 fixed point, nearest texel, wrapping through the masks.
struct LayerSampler {
    std::vector<uint8_t> texels;  // RGBA32
    int width = 1;
    // Steps, offset and positions are 16.16 texel counts kept within the masks; the upper 16 bits
    // pick the texel. The defaults make a 1 x 1 image in which every position reads texel 0.
    int xStep = 0, yStep = 0, xOffset = 0;
    int xMask = 0, yMask = 0;
    int x = 0, y = 0;
    int row = 0;
};

// Truncates toward zero first, then wraps into the mask's range: the same value the plain integer
// conversion gives wherever that is defined, and no overflow where it is not.
int WrappedFixed(double value, int mask) {
    // Widened to 64 bits so that mask + 1 can't overflow. With mask 65535 a value of -1.5
    // truncates to -1 and wraps to 65535.
    const double range = double(int64_t(mask) + 1);
    double wrapped = std::fmod(std::trunc(value), range);
    if (wrapped < 0) wrapped += range;
    return int(int64_t(wrapped)) & mask;
}

bool IsPositiveFinite(float value) { return std::isfinite(value) && value > 0.0f; }

}}  // namespace ::ORVEX_FILE_ID

// Only the weight textures this object created are destroyed; others in m_AlphaTextures are left
// alone.
SplatDatabase::~SplatDatabase() {
    DestroyBasemap();
    for (const PPtr<Texture2D>& created : m_CreatedAlphaTextures) Object::DestroySingleObject(ResolveTerrainTexture(created));
}

// Returns null when the counts and resolutions are usable, otherwise the reason as text.
const char* SplatDatabase::Validate() const {
    if (m_Splats.size() > size_t(kMaxLayers)) return "there are more layers than the splat passes draw";
    if (m_AlphaTextures.size() > size_t(kMaxLayers / 4)) return "there are more weight textures than layer groups";
    if (m_AlphamapResolution < 1 || m_AlphamapResolution > kMaxResolution) return "the alpha-map resolution is out of range";
    // A base-map resolution of 0 is refused when the base map is made.
    if (m_BaseMapResolution < 0 || m_BaseMapResolution > kMaxResolution) return "the base-map resolution is out of range";
    return nullptr;
}

// Leaves m_CreatedAlphaTextures and the base map in place, so the destructor can still destroy
// them.
void SplatDatabase::Clear() {
    m_Splats.clear();
    m_AlphaTextures.clear();
    m_AlphamapResolution = m_BaseMapResolution = 512;
    m_BaseMapDirty = true;
}

int SplatDatabase::GetOwnerInstanceID() const { return m_Owner != nullptr ? m_Owner->GetInstanceID() : 0; }

Texture2D* SplatDatabase::GetAlphaTexture(int index) const {
    if (index < 0 || size_t(index) >= m_AlphaTextures.size()) return nullptr;
    return ResolveTerrainTexture(m_AlphaTextures[size_t(index)]);
}

// A base map not yet uploaded is known only through the raw pointer, so that is looked at first.
Texture2D* SplatDatabase::GetBasemap() const {
    return m_UnregisteredBaseMap != nullptr ? m_UnregisteredBaseMap : ResolveTerrainTexture(m_BaseMap, true);
}

void SplatDatabase::DestroyBasemap() {
    DestroyTerrainObject(GetBasemap());
    m_UnregisteredBaseMap = nullptr;
    m_BaseMap = PPtr<Texture2D>();
}

// Returns null when a base map can be made. Without layers the terrain size isn't checked, since
// MakeBasemap then fills with white and divides by no size.
const char* SplatDatabase::CheckBasemapInputs() const {
    using namespace ORVEX_FILE_ID;
    if (m_BaseMapResolution <= 0 || m_BaseMapResolution > kMaxTextureSide2D) return "the base map resolution is out of range";
    if (m_Splats.empty()) return nullptr;
    const Vector3f size = m_Owner->GetHeightmap().GetWorldSize();
    if (!IsPositiveFinite(size.x) || !IsPositiveFinite(size.z)) return "the terrain has no size to tile layers over";
    for (const SplatPrototype& splat : m_Splats) {
        if (!IsPositiveFinite(splat.tileSize.x) || !IsPositiveFinite(splat.tileSize.y))
            return "a layer's tile size is not above 0";
        if (!std::isfinite(splat.tileOffset.x) || !std::isfinite(splat.tileOffset.y)) return "a layer's tile offset is not finite";
    }
    return nullptr;
}

// Gives a texture of the right size and format with storage to write to, or null on failure.
Texture2D* SplatDatabase::PrepareBasemapTexture() {
    const int resolution = m_BaseMapResolution;
    Texture2D* basemap = GetBasemap();
    if (basemap == nullptr) {
        m_BaseMap = PPtr<Texture2D>();
        // Stored in the member before its storage is made, so that DestroyBasemap can reach it if
        // InitTexture fails.
        basemap = m_UnregisteredBaseMap = NewTerrainTexture();
        basemap->Reset();
        return basemap->InitTexture(resolution, resolution, kTexFormatRGBA32, kTextureInitMipMap | kTextureInitKeepStorage)
                   ? basemap
                   : nullptr;
    }
    // An existing base map is resized only when its size, format or mip chain differs, so the same
    // object is kept across rebuilds.
    if (basemap->GetDataWidth() != resolution || basemap->GetDataHeight() != resolution ||
        basemap->GetTextureFormat() != kTexFormatRGBA32 || !basemap->HasMipMap())
        return basemap->Resize(resolution, resolution, kTexFormatRGBA32, true) ? basemap : nullptr;
    return basemap->HasImageData() ? basemap : nullptr;
}

// Lines told once the work that found them is done, in the order found.
struct SplatDatabase::PendingLines {
    std::vector<std::pair<int, std::string>> lines;
    void Add(int mode, std::string text) { lines.emplace_back(mode, std::move(text)); }
    // Reads nothing of the database: the first line may destroy it.
    void Send(int context) const {
        for (const auto& [mode, text] : lines) DebugStringToConsole(text.c_str(), 0, __FILE__, __LINE__, mode, context);
    }
};

// The instance ID is fetched before the first message goes out, and no member is touched after
// that.
void SplatDatabase::RecalculateBasemap(bool upload) {
    PendingLines lines;
    MakeBasemap(upload, lines);
    lines.Send(GetOwnerInstanceID());
}

bool SplatDatabase::GetAlphamaps(std::vector<uint8_t>& weights) {
    PendingLines lines;
    const bool gathered = GatherAlphamaps(weights, lines);
    lines.Send(GetOwnerInstanceID());
    return gathered;
}

void SplatDatabase::MakeBasemap(bool upload, PendingLines& lines) {
    using namespace ORVEX_FILE_ID;
    // Cleared before the checks, so refused inputs aren't tried again by UpdateBasemapIfDirty
    // until something marks the base map dirty.
    m_BaseMapDirty = false;
    if (const char* fault = CheckBasemapInputs()) {
        // A zero resolution or tile size would divide by zero and turn infinities into integers.
        lines.Add(kLogModeError, std::string("Terrain base map refused: ") + fault);
        DestroyBasemap();
        return;
    }
    Texture2D* basemap = PrepareBasemapTexture();
    ImageReference image;
    if (basemap == nullptr || !basemap->GetWriteImageReference(&image, 0, 0)) {
        DestroyBasemap();
        return;
    }
    const int R = m_BaseMapResolution;
    if (m_Splats.empty()) {
        for (int y = 0; y < R; ++y) std::memset(image.GetRowPtr(y), 255, size_t(R) * 4);
    } else {
        const Vector3f size = m_Owner->GetHeightmap().GetWorldSize();
        std::vector<LayerSampler> samplers(m_Splats.size());
        // One layer with a non-zero stored colour space is enough to give the base map colour
        // space 1.
        bool linear = false;
        for (size_t i = 0; i < m_Splats.size(); ++i) {
            const SplatPrototype& splat = m_Splats[i];
            LayerSampler& sampler = samplers[i];
            Texture2D* texture = ResolveTerrainTexture(splat.texture, true);
            if (texture == nullptr) {
                lines.Add(kLogModeError, FormatString("Terrain splat %d is null.", int(i)));
                // A missing texture becomes one white texel, so the layer still takes its weighted
                // share of the blend.
                sampler.texels.assign(4, 255);
                continue;
            }
            linear |= texture->GetStoredColorSpace() != 0;
            const int w = texture->GetDataWidth(), h = texture->GetDataHeight();
            // Number of times the layer repeats across the terrain; the tile's y runs along the
            // terrain's z.
            const double tx = double(size.x) / splat.tileSize.x, tz = double(size.z) / splat.tileSize.y;
            // Base-map texels per repeat, at least 1. The cap of 1e9 is applied before the integer
            // conversion and keeps bx * bz inside 64 bits.
            const int64_t bx = std::max<int64_t>(1, int64_t(std::min(double(R) / tx, 1e9)));
            const int64_t bz = std::max<int64_t>(1, int64_t(std::min(double(R) / tz, 1e9)));
            const int64_t ratio = std::max<int64_t>(1, int64_t(w) * h / (bx * bz));
            // Half the log of the area ratio is the log of the side ratio. A 1000 unit terrain
            // with 10 unit tiles and R = 1024 gives 10 texels per repeat; a 512 x 512 texture then
            // has ratio 2621, so mip 5, which is 16 x 16.
            const int mip = std::clamp(int(0.5 * std::log2(double(ratio))), 0, std::max(0, texture->CountMipmaps() - 1));
            const int mw = std::max(1, w >> mip), mh = std::max(1, h >> mip);
            sampler.texels.assign(size_t(mw) * size_t(mh) * 4, 0);
            if (!texture->ExtractMipAsRGBA32(mip, sampler.texels.data())) {
                // Clears whatever the failed read may have left, so the layer adds black.
                std::fill(sampler.texels.begin(), sampler.texels.end(), 0);
                lines.Add(kLogModeError, "Failed to get pixels of splat texture");
            }
            sampler.width = mw;
            // ANDing with the mask never gives more than the mask, so the texel index stays below
            // the mip's side.
            sampler.xMask = (mw << 16) - 1;
            sampler.yMask = (mh << 16) - 1;
            // Source texels per base-map texel. With 100 repeats, a 16 texel mip and R = 1024 that
            // is 1.5625, or 102400 in fixed point.
            sampler.xStep = WrappedFixed(tx * mw / R * 65536.0, sampler.xMask);
            sampler.yStep = WrappedFixed(tz * mh / R * 65536.0, sampler.yMask);
            // The terrain size cancels out, leaving offset / tile size: an offset of 2.5 on a 10
            // unit tile moves a 16 texel mip by 4 texels.
            sampler.xOffset = WrappedFixed(tx * (double(splat.tileOffset.x) / size.x) * mw * 65536.0, sampler.xMask);
            // Starts half a step in, to sample at the centre of the base-map row. Unlike x, which
            // restarts on each row, y carries on from row to row.
            sampler.y = (WrappedFixed(tz * (double(splat.tileOffset.y) / size.z) * mh * 65536.0, sampler.yMask) +
                         sampler.yStep / 2) & sampler.yMask;
        }
        basemap->SetStoredColorSpaceNoDirtyNoApply(linear ? 1 : 0);

        std::vector<uint8_t> weights;
        if (!GatherAlphamaps(weights, lines)) {
            lines.Add(kLogModeError, "Terrain base map refused: the layers' weights would not fit in memory");
            DestroyBasemap();
            return;
        }
        // Read only after GatherAlphamaps, which may change m_AlphamapResolution; the weights are
        // laid out by the new value.
        const int A = m_AlphamapResolution;
        const size_t layers = m_Splats.size();
        // Weight texels per base-map texel in 16.16, rounded down so that the last index stays
        // below A. With A = 512 and R = 1024 the step is 32768, and x = 3 reads weight column 1.
        const int64_t step = (int64_t(A) << 16) / R;
        for (int y = 0; y < R; ++y) {
            for (LayerSampler& sampler : samplers) {
                sampler.x = (sampler.xOffset + sampler.xStep / 2) & sampler.xMask;
                sampler.row = sampler.y >> 16;
            }
            uint8_t* out = image.GetRowPtr(y);
            const size_t weightRow = size_t((y * step) >> 16) * size_t(A);
            for (int x = 0; x < R; ++x, out += 4) {
                const uint8_t* weight = weights.data() + (weightRow + size_t((x * step) >> 16)) * layers;
                int r = 0, g = 0, b = 0;
                for (size_t l = 0; l < layers; ++l) {
                    LayerSampler& sampler = samplers[l];
                    const uint8_t* texel = sampler.texels.data() + (size_t(sampler.row) * sampler.width + (sampler.x >> 16)) * 4;
                    sampler.x = (sampler.x + sampler.xStep) & sampler.xMask;
                    // Shifting by 8 stands in for dividing by 255, so white at full weight gives
                    // 254. The sums fit a byte as long as the weights of one texel total no more
                    // than 255.
                    r += (texel[0] * weight[l]) >> 8;
                    g += (texel[1] * weight[l]) >> 8;
                    b += (texel[2] * weight[l]) >> 8;
                }
                out[0] = uint8_t(r);
                out[1] = uint8_t(g);
                out[2] = uint8_t(b);
                // Blended texels get alpha 0, while the fill for a terrain without layers sets
                // alpha to 255.
                out[3] = 0;
            }
            for (LayerSampler& sampler : samplers) sampler.y = (sampler.y + sampler.yStep) & sampler.yMask;
        }
    }
    // Only level 0 was written above, so the smaller levels have to be made again from it.
    basemap->RebuildMipMaps();
    if (upload) UploadBasemap();
}

// True means a rebuild was attempted, not that it succeeded.
bool SplatDatabase::UpdateBasemapIfDirty() {
    if (!m_BaseMapDirty) return false;
    RecalculateBasemap(true);
    return true;
}

// Registers a new base map if there is one, then finishes loading the current one. The instance ID
// has to exist before m_BaseMap is set, because a PPtr refers to its object by that ID.
void SplatDatabase::UploadBasemap() {
    using namespace ORVEX_FILE_ID;
    if (Texture2D* unregistered = m_UnregisteredBaseMap) {
        Object::AllocateInstanceID(unregistered);
        unregistered->SetHideFlags(kTerrainHideFlags);
        unregistered->SetWrapMode(kWrapClampMode);
        m_BaseMap = unregistered;
        m_UnregisteredBaseMap = nullptr;
    }
    if (Texture2D* basemap = GetBasemap()) basemap->FinishLoad(0);
}

// Fills weights with one byte per layer and texel, the layers of a texel side by side. May change
// m_AlphamapResolution. Returns false, with weights empty, when the array would be too large.
bool SplatDatabase::GatherAlphamaps(std::vector<uint8_t>& weights, PendingLines& lines) {
    using namespace ORVEX_FILE_ID;
    for (size_t k = 0; k < m_AlphaTextures.size(); ++k) {
        Texture2D* texture = ResolveTerrainTexture(m_AlphaTextures[k], true);
        if (texture == nullptr) {
            lines.Add(kLogModeError, FormatString("splatdatabase alphamap %d is null", int(k)));
        } else if (texture->GetDataWidth() != m_AlphamapResolution) {
            if (k == 0) {
                lines.Add(kLogModeWarning, FormatString("splatdatabase alphamap %d texture size doesn't match alphamap "
                                                        "resolution setting: please resave the terrain asset.", 0));
                // The first texture's width replaces the setting, and later textures are compared
                // with it. Those that differ are reported here and skipped by the second pass.
                m_AlphamapResolution = texture->GetDataWidth();
            } else {
                lines.Add(kLogModeError, FormatString("splatdatabase alphamap %d texture size doesn't match to other "
                                                      "alphamap textures.", int(k)));
            }
        }
    }
    const size_t layers = m_Splats.size();
    const int A = std::clamp(m_AlphamapResolution, 1, kMaxTextureSide2D);
    m_AlphamapResolution = A;
    const size_t texels = size_t(A) * size_t(A);
    weights.clear();
    // Checked before allocating. At 4096 x 4096 texels, 16 layers hit the limit exactly and pass,
    // while 17 are refused.
    if (layers * texels > kMaxWeightBytes) return false;
    // Starting from 0 means a layer whose weight texture is absent or invalid adds nothing to the
    // blend.
    weights.assign(layers * texels, 0);
    const size_t scratchBytes = texels * 4;
    uint8_t stackScratch[kStackScratchBytes];
    // A 22 x 22 texture needs 1936 bytes and stays on the stack; 23 x 23 needs 2116 and goes to
    // the heap.
    std::vector<uint8_t> heapScratch(scratchBytes > kStackScratchBytes ? scratchBytes : 0);
    uint8_t* scratch = scratchBytes > kStackScratchBytes ? heapScratch.data() : stackScratch;
    for (size_t k = 0; k < m_AlphaTextures.size() && 4 * k < layers; ++k) {
        Texture2D* texture = ResolveTerrainTexture(m_AlphaTextures[k], true);
        const bool valid = texture != nullptr && texture->GetDataWidth() == A && texture->GetDataHeight() == A &&
                           texture->ExtractMipAsRGBA32(0, scratch);
        if (!valid) {
            lines.Add(kLogModeError, FormatString("splatdatabase alphamap %d is invalid", int(k)));
            continue;
        }
        // The last texture may be partly used: with 6 layers, texture 1 supplies two channels, and
        // its second one is layer 5, stored at t * 6 + 5.
        const size_t channels = std::min<size_t>(4, layers - 4 * k);
        for (size_t t = 0; t < texels; ++t)
            for (size_t c = 0; c < channels; ++c) weights[t * layers + 4 * k + c] = scratch[t * 4 + c];
    }
    return true;
}

void SplatDatabase::CreateMissingAlphaTextures(int awakeMode) {
    using namespace ORVEX_FILE_ID;
    if ((awakeMode & kAwakeLoadedOnLoadingThread) != 0) return;
    // Rounds up to whole groups of four: 4 layers need one texture, 5 need two.
    const size_t needed = (m_Splats.size() + 3) / 4;
    // A list shorter than the layer groups grows instead of being indexed past its end.
    if (m_AlphaTextures.size() < needed) m_AlphaTextures.resize(needed);
    for (size_t k = 0; k < needed; ++k) {
        if (GetAlphaTexture(int(k)) != nullptr) continue;
        // Red in the first texture is layer 0 at full weight; with the others at zero, the terrain
        // starts out covered by layer 0 alone.
        const ColorRGBAf colour = k == 0 ? ColorRGBAf(1, 0, 0, 0) : ColorRGBAf(0, 0, 0, 0);
        m_AlphaTextures[k] = CreateAlphaTexture(colour);
        // Recorded so that the destructor knows this texture is its own to destroy.
        m_CreatedAlphaTextures.push_back(m_AlphaTextures[k]);
    }
    m_BaseMapDirty = true;
}

Texture2D* SplatDatabase::CreateAlphaTexture(const ColorRGBAf& colour) {
    using namespace ORVEX_FILE_ID;
    Texture2D* texture = CreateTerrainTexture();
    const int A = std::clamp(m_AlphamapResolution, 1, kMaxTextureSide2D);
    texture->Resize(A, A, kTexFormatARGB32, true);
    texture->SetWrapMode(kWrapClampMode);
    FillTexture(*texture, colour);
    texture->SetName(FormatString("SplatAlpha %u", unsigned(m_AlphaTextures.size())).c_str());
    return texture;
}

void SplatDatabase::FillTexture(Texture2D& texture, const ColorRGBAf& colour) {
    ImageReference image;
    if (!texture.GetWriteImageReference(&image, 0, 0)) {
        ErrorString("Unable to retrieve image reference");
        return;
    }
    // Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 128 and 1 gives 255.
    auto toByte = [](float c) { return uint8_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    image.ClearImage(ColorRGBA32(toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a)));
    texture.Apply(true, false);
}
