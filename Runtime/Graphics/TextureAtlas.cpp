/*
 * Packs many textures into one atlas and reports where each landed as rectangles in 0 to 1
 * coordinates. PackTextures drops nulls and repeats, then PackTextureAtlas limits the sizes,
 * chooses between copying DXT blocks and converting pixels, and places the largest textures first
 * in a split tree. When a layout fails, the atlas grows to its maximum and after that the textures
 * shrink; each attempt rebuilds the tree from nothing. Only the layout that fits is used for the
 * rectangles and the pixel copies.
 */
#include "Runtime/Graphics/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

#include "Runtime/Core/Objects/ObjectDestroyWatches.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxShrinks = 100;

// The choice holds for the whole atlas. It starts at kCopyDXT1 and can move to kCopyDXT5 or to
// conversion, but conversion is final.
enum BlockKind { kConvertThroughARGB32 = 0, kCopyDXT1 = 1, kCopyDXT5 = 2 };

// A node of the split tree; children are indices into the node pool.
struct AtlasPackNode {
    // -1 marks a leaf. Children are set as a pair, so testing the first is enough.
    int child[2] = {-1, -1};
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    // Set on leaves only: the leaf holds a texture and takes no other.
    bool used = false;
};

// Places rectangles by cutting free space in two until a leaf is close enough to the wanted size.
// Index 0 is the root, and the indices Insert returns are valid until the next Reset.
class AtlasPackTree {
public:
    void Reset(float width, float height) {
        m_Nodes.clear();
        AtlasPackNode root;
        root.width = width;
        root.height = height;
        m_Nodes.push_back(root);
    }
    const AtlasPackNode& Node(int index) const { return m_Nodes[index]; }
    int Insert(float w, float h, float padding, bool align) { return Insert(0, w, h, padding, align); }

private:
    int Insert(int index, float w, float h, float p, bool align) {
        // An inner node has no space of its own. The second child is tried only when the first has
        // no room, and -1 means that neither has.
        if (m_Nodes[index].child[0] != -1) {
            const int found = Insert(m_Nodes[index].child[0], w, h, p, align);
            return found != -1 ? found : Insert(m_Nodes[index].child[1], w, h, p, align);
        }
        // A copy, because the pushes below can move the pool and would leave a reference dangling.
        const AtlasPackNode node = m_Nodes[index];
        if (node.used) return -1;
        // Padding is needed even at the atlas edge: with padding 2, a node 66 wide takes a texture
        // of 64, but a node 64 wide does not. The half pixel gives slack to the float comparison.
        if (node.width - p + 0.5f < w || node.height - p + 0.5f < h) return -1;
        const float dw = node.width - w, dh = node.height - h;
        // A leaf is taken whole when too little is left over to be worth a cut: at most twice the
        // padding on both sides or, in block mode, less than one 4-pixel block.
        if ((dw <= 2.0f * p && dh <= 2.0f * p) || (align && dw < 4.0f && dh < 4.0f)) {
            m_Nodes[index].used = true;
            return index;
        }
        AtlasPackNode first, second;
        first.x = second.x = node.x;
        first.y = second.y = node.y;
        // The cut goes along the direction with more room left, which keeps the larger remainder
        // in one piece. Putting 32 x 16 into 64 x 64 without padding first cuts off a 64 x 16
        // strip, then a 32 x 16 leaf from that strip.
        if (dw > dh) {
            const float offset = Offset(w + p, align);
            first.width = w + p;
            first.height = node.height;
            second.x = node.x + offset;
            second.width = node.width - offset;
            second.height = node.height;
        } else {
            const float offset = Offset(h + p, align);
            first.width = node.width;
            first.height = h + p;
            second.y = node.y + offset;
            second.width = node.width;
            second.height = node.height - offset;
        }
        // Taken before the pushes, so it is the index the first child gets.
        const int firstIndex = (int)m_Nodes.size();
        m_Nodes.push_back(first);
        m_Nodes.push_back(second);
        m_Nodes[index].child[0] = firstIndex;
        m_Nodes[index].child[1] = firstIndex + 1;
        // The first child was cut to fit, so this succeeds after at most one more cut, in the
        // other direction.
        return Insert(firstIndex, w, h, p, align);
    }

    static float Offset(float extent, bool align) {
        int offset = (int)extent;
        // Rounds up to whole blocks, since the DXT copy can only start at multiples of 4. A
        // texture 8 wide with padding 2 needs 10, so its neighbour starts at 12.
        if (align) offset = (offset + 3) & ~3;
        return (float)offset;
    }

    dynamic_array<AtlasPackNode> m_Nodes{kMemTempAlloc};
};

// A side halved until it fits the maximum (or gets small).
int ReduceSide(int side, int maximum) {
    // Each side is reduced by itself, so proportions can change: with a maximum of 1024, 3000 x
    // 512 becomes 750 x 512, through 1500.
    if (side <= maximum || side < 5) return side;
    for (;;) {
        const int half = side / 2;
        const bool stop = half <= maximum || side <= 9;
        side = half;
        if (stop) return side;
    }
}

// The smallest power of two at least `value`, but never above `maximum`.
int PowerOfTwoAtMost(uint64_t value, int maximum) {
    // Tested in 64 bits, so the cast below sees only values under the maximum. The maximum need
    // not be a power of two: 600 with a maximum of 1000 rounds to 1024 and is cut to 1000.
    if (value >= (uint64_t)maximum) return maximum;
    return std::min((int)NextPowerOfTwo((uint32_t)value), maximum);
}

// The pixels a texture takes in the atlas, without padding; smaller than its data once it has been
// reduced.
struct PackedSize {
    int width;
    int height;
};

// Copies the texture's DXT blocks level by level into the atlas at the node's place.
void CopyBlocks(Texture2D& atlas, const Texture2D& texture, const AtlasPackNode& node) {
    if (!texture.HasImageData()) {
        ErrorString(FormatString("Could not read texture data for texture '%s'. Make sure that Read/Write access is "
                                 "enabled in the texture importer advanced settings\n",
                                 texture.GetName()));
        return;
    }
    const int atlasFormat = atlas.GetTextureFormat();
    const int levels = std::min(texture.CountDataMipmaps(), atlas.CountDataMipmaps());
    int x = (int)node.x, y = (int)node.y;
    int nodeWidth = (int)node.width, nodeHeight = (int)node.height;
    int width = texture.GetDataWidth(), height = texture.GetDataHeight();
    for (int k = 0; k < levels; ++k) {
        const int atlasWidth = std::max(1, atlas.GetDataWidth() >> k), atlasHeight = std::max(1, atlas.GetDataHeight() >> k);
        const int atlasBlocksX = (atlasWidth + 3) / 4, atlasBlocksY = (atlasHeight + 3) / 4;
        const int blocksX = (width + 3) / 4, blocksY = (height + 3) / 4;
        // The small levels are held at one block of 4 pixels, so they can reach past the atlas
        // level; copying stops before that.
        if (x / 4 + blocksX > atlasBlocksX || y / 4 + blocksY > atlasBlocksY) break;
        const int blockBytes = GetCompressedBlockBytes(atlasFormat);
        // Start of the level, plus whole block rows, plus blocks within the row. In a DXT1 atlas
        // 64 wide, place (8, 4) at level 0 is block 1 * 16 + 2 = 18, at byte 144.
        uint8_t* destination = atlas.GetRawImageData() +
                               ComputeMipchainSize(atlas.GetDataWidth(), atlas.GetDataHeight(), atlasFormat, k) +
                               ((size_t)(y / 4) * atlasBlocksX + (size_t)(x / 4)) * blockBytes;
        const uint8_t* source = texture.GetRawImageData() +
                                ComputeMipchainSize(texture.GetDataWidth(), texture.GetDataHeight(),
                                                    texture.GetTextureFormat(), k);
        // Formats differ only when a DXT1 texture goes into a DXT5 atlas, since the atlas is DXT5
        // as soon as one texture is.
        if (texture.GetTextureFormat() == atlasFormat)
            CopyCompressedBlocks(atlasFormat, source, width, height, destination, atlasWidth, atlasHeight - y, false);
        else
            ExpandDXT1ToDXT5Blocks(source, width, height, destination, atlasWidth);
        // Judged before halving: a side under 8 leaves less than a whole block at the next level.
        const bool nodeTooSmall = nodeWidth < 8 || nodeHeight < 8;
        x /= 2;
        y /= 2;
        nodeWidth /= 2;
        nodeHeight /= 2;
        width = std::max(width / 2, 4);
        height = std::max(height / 2, 4);
        // The next level must also start on a block. A texture at x = 8 continues at 4 but stops
        // before 2, and its place in the remaining levels keeps the zero fill.
        if (x % 4 != 0 || y % 4 != 0 || nodeTooSmall) break;
    }
}

// Blits (or extracts and blits) each level of the texture into its place in the atlas levels.
void ConvertInto(Texture2D& atlas, const Texture2D& texture, const AtlasPackNode& node, PackedSize size, int padding,
                 std::unique_ptr<Image>& scratch) {
    const int levels = std::min(texture.CountDataMipmaps(), atlas.CountDataMipmaps());
    // A leaf can be wider than texture plus padding, so the packed size is the upper limit. A leaf
    // of 70 with padding 4 gives 66, cut to 64 for a texture of 64.
    int bw = std::min(std::max(1, (int)node.width - padding), size.width);
    int bh = std::min(std::max(1, (int)node.height - padding), size.height);
    int sw = size.width, sh = size.height;
    for (int k = 0; k < levels; ++k, bw /= 2, bh /= 2, sw = std::max(1, sw / 2), sh = std::max(1, sh / 2)) {
        ImageReference atlasLevel;
        if (!atlas.GetWriteImageReference(&atlasLevel, 0, k)) return;
        const ImageReference target = atlasLevel.ClipImage((int)node.x >> k, (int)node.y >> k, bw, bh);
        if (target.IsEmpty()) continue;
        ImageReference source;
        // There is no direct view of compressed pixels, so such a level is extracted as RGBA32 at
        // its packed size. The scratch image is made on first need and shared by all textures.
        if (!texture.GetWriteImageReference(&source, 0, k)) {
            if (scratch == nullptr) scratch = std::make_unique<Image>();
            scratch->SetImage(sw, sh, kTexFormatRGBA32, false);
            if (!texture.ExtractImage(*scratch, 0)) return;
            source = *scratch;
        }
        // Scaling is needed when the texture was reduced for the atlas; equal sizes are copied
        // pixel for pixel.
        const bool sameSize = source.GetWidth() == target.GetWidth() && source.GetHeight() == target.GetHeight();
        ImageReference writable = target;
        writable.BlitImage(source, sameSize ? kBlitModeNoScale : kBlitModeBilinear);
    }
}

}}  // namespace ::ORVEX_FILE_ID

bool PackTextureAtlas(Texture2D* atlas, int maximumAtlasSize, int count, Texture2D* const* textures,
                      TextureAtlasRect* rects, int padding, int extraInitFlags) {
    using namespace ORVEX_FILE_ID;
    // The entries of `textures` must not be null, as they are dereferenced below; PackTextures
    // filters them.
    if (atlas == nullptr || count < 0 || (count > 0 && (textures == nullptr || rects == nullptr))) return false;
    for (int i = 0; i < count; ++i) {
        if (textures[i] == atlas) {
            ErrorString("A texture atlas cannot be packed from itself");
            return false;
        }
    }
    const int maximum = std::max(maximumAtlasSize, 8);
    padding = std::max(padding, 0);

    dynamic_array<PackedSize> sizes(kMemTempAlloc);
    sizes.resize((size_t)count);
    int kind = kCopyDXT1;
    int withMips = 0;
    for (int i = 0; i < count; ++i) {
        const Texture2D& texture = *textures[i];
        const int width = texture.GetDataWidth(), height = texture.GetDataHeight();
        sizes[i] = {ReduceSide(width, maximum), ReduceSide(height, maximum)};
        const int format = texture.GetTextureFormat();
        // Blocks cannot be scaled, so one reduced texture forces conversion for all.
        if (sizes[i].width != width || sizes[i].height != height) kind = kConvertThroughARGB32;
        if (format != kTexFormatDXT1 && format != kTexFormatDXT5) kind = kConvertThroughARGB32;
        if (kind == kCopyDXT1 && format == kTexFormatDXT5) kind = kCopyDXT5;
        if (texture.HasMipMap()) ++withMips;
    }
    // Block copying cannot supply levels that some textures lack.
    if (withMips != 0 && withMips != count) kind = kConvertThroughARGB32;

    dynamic_array<int> order(kMemTempAlloc);
    order.resize((size_t)count);
    std::iota(order.begin(), order.end(), 0);
    // Large textures go first while the space is least divided, and small ones fill what remains.
    // The stable sort keeps equal areas in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return (int64_t)sizes[a].width * sizes[a].height > (int64_t)sizes[b].width * sizes[b].height;
    });

    // The total area can pass 32 bits for many large textures.
    uint64_t area = 0;
    for (const PackedSize& size : sizes) area += (uint64_t)size.width * (uint64_t)size.height;
    // The first guess is a near-square atlas of the total area. Three textures of 256 x 256 have
    // area 196608 and root 443, so the width is 512; 196608 / 512 = 384 makes the height 512 too.
    // Padding is not counted, and the loop below grows the atlas if needed.
    int atlasWidth = PowerOfTwoAtMost((uint64_t)std::sqrt((float)area), maximum);
    int atlasHeight = PowerOfTwoAtMost(area / (uint64_t)atlasWidth, maximum);

    AtlasPackTree tree;
    dynamic_array<int> nodes(kMemTempAlloc);
    nodes.resize((size_t)count);
    int shrinks = 0;
    for (;;) {
        // Node indices from an earlier attempt mean nothing in the new tree, so every texture is
        // placed again.
        tree.Reset((float)atlasWidth, (float)atlasHeight);
        bool fits = true;
        for (int index : order) {
            nodes[index] = tree.Insert((float)sizes[index].width, (float)sizes[index].height, (float)padding,
                                       kind != kConvertThroughARGB32);
            if (nodes[index] == -1) {
                fits = false;
                break;
            }
        }
        if (fits) break;
        // Growth stops at the maximum even when it is not a power of two.
        if (atlasWidth == maximum && atlasHeight == maximum) {
            // Textures with a side under 5 no longer shrink, so without this limit the loop might
            // not end.
            if (++shrinks > kMaxShrinks) return false;
            for (PackedSize& size : sizes) {
                if (size.width < 5 || size.height < 5) continue;
                size.width = size.width * 3 / 4;
                size.height = size.height * 3 / 4;
            }
            // The sizes no longer match the stored blocks. The next attempt also drops block
            // alignment.
            kind = kConvertThroughARGB32;
        } else if (atlasWidth == maximum) {
            atlasHeight = std::min(atlasHeight * 2, maximum);
        } else if (atlasHeight == maximum) {
            atlasWidth = std::min(atlasWidth * 2, maximum);
        } else if (atlasWidth >= atlasHeight) {
            // Growth alternates between the sides: 256 x 256 becomes 256 x 512, then 512 x 512.
            atlasHeight = std::min(atlasHeight * 2, maximum);
        } else {
            atlasWidth = std::min(atlasWidth * 2, maximum);
        }
    }

    for (int i = 0; i < count; ++i) {
        // The rectangle covers the packed size, not the leaf, so padding stays outside it. Its
        // width is right edge minus left edge: 128 pixels at x = 256 in a 512 atlas give 0.75 -
        // 0.5 = 0.25. The rectangles are already written if InitTexture then fails.
        const AtlasPackNode& node = tree.Node(nodes[i]);
        const float w = (float)atlasWidth, h = (float)atlasHeight;
        rects[i].x = node.x / w;
        rects[i].y = node.y / h;
        rects[i].width = (node.x + (float)sizes[i].width) / w - node.x / w;
        rects[i].height = (node.y + (float)sizes[i].height) / h - node.y / h;
    }

    // Block rows of an atlas whose sides are not whole blocks cannot be addressed.
    if (atlasWidth % 4 != 0 || atlasHeight % 4 != 0) kind = kConvertThroughARGB32;
    const int format = kind == kCopyDXT1 ? kTexFormatDXT1 : kind == kCopyDXT5 ? kTexFormatDXT5 : kTexFormatARGB32;
    const int flags = (withMips != 0 ? kTextureInitMipMap : 0) | extraInitFlags;
    if (!atlas->InitTexture(atlasWidth, atlasHeight, format, flags, 1, 0)) return false;
    // InitTexture fills new storage with 0xCD, which would show in the padding and gaps.
    std::memset(atlas->GetRawImageData(), 0, (size_t)atlas->GetCompleteImageSize());

    // A texture without pixels logs, and a script told of the line may destroy the atlas or a
    // texture: the packing stops there.
    ObjectDestroyWatches watches;
    watches.Add(*atlas);
    for (int i = 0; i < count; ++i) watches.Add(*textures[i]);
    std::unique_ptr<Image> scratch;
    for (int index : order) {
        if (kind != kConvertThroughARGB32)
            CopyBlocks(*atlas, *textures[index], tree.Node(nodes[index]));
        else
            ConvertInto(*atlas, *textures[index], tree.Node(nodes[index]), sizes[index], padding, scratch);
        // Checked after each texture, before the atlas or the next texture is touched again.
        if (watches.AnyGone()) return false;
    }
    return true;
}

bool PackTextures(Texture2D* atlas, int maximumAtlasSize, int count, Texture2D* const* textures,
                  TextureAtlasRect* rects, int padding, bool updateAtlas, bool makeNoLongerReadable) {
    if (atlas == nullptr || count < 0 || (count > 0 && (textures == nullptr || rects == nullptr))) return false;
    dynamic_array<Texture2D*> unique(kMemTempAlloc);
    dynamic_array<int> uniqueIndex(kMemTempAlloc);
    uniqueIndex.resize((size_t)count);
    for (int i = 0; i < count; ++i) {
        // Stays -1 for a null entry, which ends up with a default rectangle.
        uniqueIndex[i] = -1;
        if (textures[i] == nullptr) continue;
        auto found = std::find(unique.begin(), unique.end(), textures[i]);
        // For a new texture this is the current count, the slot push_back then fills. It must come
        // before push_back, which can invalidate the iterator. The list A, null, A, B gives 0, -1,
        // 0, 1.
        uniqueIndex[i] = (int)(found - unique.begin());
        if (found == unique.end()) unique.push_back(textures[i]);
    }
    dynamic_array<TextureAtlasRect> uniqueRects(kMemTempAlloc);
    uniqueRects.resize(unique.size());
    // The device's own limit also applies, whatever the caller asked for.
    const int maximum = std::min(maximumAtlasSize, gGraphicsCaps.textureSizeLimit);
    if (!PackTextureAtlas(atlas, maximum, (int)unique.size(), unique.data(), uniqueRects.data(), padding, 0))
        return false;
    // Repeated textures share one place in the atlas. The caller's rectangles are written only
    // after the packing succeeds.
    for (int i = 0; i < count; ++i) rects[i] = uniqueIndex[i] != -1 ? uniqueRects[uniqueIndex[i]] : TextureAtlasRect();
    if (updateAtlas) {
        // Without `updateAtlas` the pixels stay in system memory and `makeNoLongerReadable` has no
        // effect. A compressed atlas keeps the levels copied from its textures, as mips are
        // rebuilt from uncompressed pixels.
        if (!IsCompressedTextureFormat(atlas->GetTextureFormat())) atlas->RebuildMipMaps();
        // As Apply makes a texture non-readable: its pixels go after the upload and cannot come back,
        // so reloads must keep its device copy.
        if (makeNoLongerReadable) {
            atlas->SetIsReadable(false);
            atlas->SetDataDiscarded(true);
        }
        atlas->FinishLoad(0);
    }
    return true;
}
