/*
 * Lays out one text with its font and settings, then answers cursor queries and draws from the
 * stored result. Generate runs the formatter and keeps the text rectangle, the cursor positions
 * and a copy of the vertices and indices, so the queries and DrawNow have nothing to work on
 * before it has run. The font and the mesh are held by instance ID and looked up at each use,
 * because either may be destroyed in between. Matches tells the cache whether a finished layout
 * can serve another request.
 */
#include "Runtime/Text/TextMeshGenerator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

// These channels must describe the layout of TextVertex, since DrawNow copies whole vertices into
// the chunk as raw bytes.
constexpr uint32_t kTextChannels = kChannelMaskPosition | kChannelMaskColor | (1u << kChannelTexCoord0);
constexpr int kHideAndDontSave = 13;

// A tab size as whole pixels, for any value a file may hold.
int WholeTabSize(float tabSize) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(tabSize > 0.0f)) return 0;
    // The cap keeps the conversion to int in range: infinity gives 1000000, while 4.7 gives 4.
    return int(std::min(tabSize, 1.0e6f));
}

// Settings read from a file may be no number; such a text still finds its own generator again.
bool SameSetting(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}}  // namespace ::ORVEX_FILE_ID

int GetTextFrameCount() {
    TimeManager* time = GetTimeManagerPtr();
    // Without a time manager every stamp is 0, so nothing ages.
    return time != nullptr ? time->GetFrameCount() : 0;
}

TextMeshGenerator::TextMeshGenerator(const UTF16String& text, Font& font, const TextMeshSettings& settings)
    : m_Settings(settings), m_FontID(font.GetInstanceID()), m_Text(text) {}

TextMeshGenerator::~TextMeshGenerator() {
    // The generator owns its mesh, but the mesh may already be gone, hence the lookup by ID.
    if (Object* mesh = Object::IDToPointer(m_MeshID)) Object::DestroySingleObject(mesh);
}

Mesh* TextMeshGenerator::GetMesh() const { return static_cast<Mesh*>(Object::IDToPointer(m_MeshID)); }

bool TextMeshGenerator::Matches(const UTF16String& text, int fontID, const TextMeshSettings& settings) const {
    const TextMeshSettings& own = m_Settings;
    if (fontID != m_FontID) return false;
    // Anchor 9 accepts any anchor and alignment. Otherwise both must agree, and the cache has
    // already turned alignment 3 into a column: anchor 5 gives 5 % 3 = 2, right.
    if (settings.anchor != 9 && (settings.anchor != own.anchor || settings.alignment != own.alignment)) return false;
    using ORVEX_FILE_ID::SameSetting;
    // The float settings are compared before the text, so many mismatches end without walking the
    // string.
    return SameSetting(settings.wrapWidth, own.wrapWidth) && SameSetting(settings.tabSize, own.tabSize) &&
           SameSetting(settings.lineSpacing, own.lineSpacing) && text == m_Text && settings.fontSize == own.fontSize &&
           settings.fontStyle == own.fontStyle && settings.richText == own.richText &&
           settings.pixelCorrect == own.pixelCorrect && settings.color == own.color;
}

void TextMeshGenerator::Generate() {
    using namespace ORVEX_FILE_ID;
    Font* font = static_cast<Font*>(Object::IDToPointer(m_FontID));
    // With the font gone, the previous layout and mesh stay as they were.
    if (font == nullptr) return;
    TextLayoutSettings layout;
    layout.color = m_Settings.color;
    layout.fontSize = m_Settings.fontSize;
    layout.wrapWidth = m_Settings.wrapWidth;
    layout.maxHeight = FLT_MAX;
    layout.richText = m_Settings.richText;
    layout.style = m_Settings.fontStyle;
    layout.lineSpacing = m_Settings.lineSpacing;
    layout.alignment = m_Settings.alignment;
    layout.tabSize = WholeTabSize(m_Settings.tabSize);
    layout.pixelCorrect = m_Settings.pixelCorrect;
    std::vector<TextVertex> vertices;
    TextFormatter formatter(m_Text, *font, layout, vertices);
    formatter.Prepare();
    formatter.Format();
    m_TextRect = formatter.GetBounds();

    Mesh* mesh = GetMesh();
    // The mesh is made once and refilled by later layouts; if it was destroyed meanwhile, a new
    // one takes its place.
    if (mesh == nullptr) {
        mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
        mesh->Reset();
        mesh->FinishLoad(kAwakeFromInstantiate);
        mesh->SetHideFlags(kHideAndDontSave);
        mesh->MarkDynamic();
        m_MeshID = mesh->GetInstanceID();
    } else {
        mesh->Clear(true);
    }
    // The formatter's count, not the size of the vector, decides how many vertices are kept.
    const size_t count = size_t(formatter.GetVertexCount());
    m_Vertices.assign(vertices.begin(), vertices.begin() + std::ptrdiff_t(count));
    std::vector<Vector3f> positions(count);
    std::vector<ColorRGBA32> colors(count);
    std::vector<Vector2f> uvs(count);
    for (size_t i = 0; i < count; ++i) {
        positions[i] = vertices[i].position;
        colors[i] = vertices[i].color;
        uvs[i] = vertices[i].uv;
    }
    mesh->SetVertices(positions.data(), count);
    mesh->SetColors32(colors.data(), count);
    mesh->SetUv(0, uvs.data(), count);
    mesh->SetSubMeshCount(size_t(formatter.GetMaterialCount()));
    m_Indices.clear();
    for (int material = 0; material < formatter.GetMaterialCount(); ++material) {
        const std::vector<uint16_t>& indices = formatter.GetIndices(material);
        // An empty material keeps its submesh, so submesh numbers still equal material numbers.
        if (indices.empty()) continue;
        mesh->SetIndices(indices.data(), indices.size(), size_t(material), kMeshTopologyTriangles, Mesh::kIndices16Bit);
        // The indices of all materials are joined here, which lets DrawNow issue a single draw.
        m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    }
    const Rectf& r = m_TextRect;
    // The bounds take in the origin as well as both corners, so a negative width or height also
    // works. With x 10 and width 30 they run from 0 to 40: centre 20, half size 20.
    const Vector3f low(std::min({0.0f, r.x, r.x + r.width}), std::min({0.0f, r.y, r.y + r.height}), 0.0f);
    const Vector3f high(std::max({0.0f, r.x, r.x + r.width}), std::max({0.0f, r.y, r.y + r.height}), 0.0f);
    mesh->SetBounds(AABB((low + high) * 0.5f, (high - low) * 0.5f));
    m_CursorPositions = formatter.GetCursorPositions();
}

Vector2f TextMeshGenerator::GetTextOffset(const Rectf& rect) const {
    const float textHeight = m_TextRect.height;
    const int anchor = m_Settings.anchor;
    // An anchor outside the nine places gives no offset, not even the rectangle's own position.
    if (anchor < 0 || anchor > 8) return Vector2f();
    const float columns[3] = {rect.x, rect.x + rect.width * 0.5f, rect.x + rect.width};
    const float rows[3] = {rect.y, (rect.y + (rect.y + rect.height) - textHeight) * 0.5f,
                           rect.y + rect.height - textHeight};
    // The remainder picks the column and the quotient the row. Anchor 5 in a rectangle at 10, 20
    // of size 100 by 60, with text 20 high, gives column 2 and row 1: x 110, y 40. The text's
    // width is not subtracted.
    Vector2f offset(columns[anchor % 3], rows[anchor / 3]);
    // Rounds to the nearest whole pixel, halves upwards: 10.5 gives 11 and -2.5 gives -2.
    if (m_Settings.pixelCorrect) offset = Vector2f(std::floor(offset.x + 0.5f), std::floor(offset.y + 0.5f));
    return offset;
}

Vector2f TextMeshGenerator::GetCursorPosition(const Rectf& rect, int index) const {
    const int length = m_Text.length();
    index = std::clamp(index, 0, length);
    // Four vertices per character must fit 16-bit indices. Index 16382 gives 65532 and passes;
    // 16383 gives 65536 and is sent to the layout limit instead.
    if (4 * int64_t(index) + 4 > 65535) index = kMaxLaidOutCharacters;
    index = std::min(index, int(m_CursorPositions.size()) - 1);
    // Without any cursor positions, the cursor stands where the text would start.
    if (index < 0) return GetTextOffset(rect);
    return GetTextOffset(rect) + m_CursorPositions[size_t(index)];
}

// A binary search that relies on the cursor positions being ordered by line, then from left to
// right within a line.
int TextMeshGenerator::GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const {
    const Vector2f p = point - GetTextOffset(rect);
    Font* font = static_cast<Font*>(Object::IDToPointer(m_FontID));
    // If the font is gone the height is 0, so one of the two vertical tests always decides and the
    // horizontal one is not reached.
    float lineHeight = font != nullptr ? font->GetLineSpacing(m_Settings.fontSize) : 0.0f;
    if (m_Settings.pixelCorrect) lineHeight = std::floor(lineHeight + 0.5f);
    const std::vector<Vector2f>& positions = m_CursorPositions;
    const int last = std::min(m_Text.length(), int(positions.size()) - 1);
    int lower = 0, upper = last;
    while (lower <= upper) {
        const int middle = (lower + upper) / 2;
        const Vector2f& position = positions[size_t(middle)];
        // A line covers its own y up to, but not including, y plus the line height. With height 20
        // and a point at 25, the line at 0 is passed and the line at 20 is hit.
        if (position.y <= p.y - lineHeight) {
            lower = middle + 1;
            continue;
        }
        if (position.y > p.y) {
            upper = middle - 1;
            continue;
        }
        const Vector2f& next = positions[size_t(std::min(middle + 1, last))];
        const Vector2f& previous = positions[size_t(std::max(middle - 1, 0))];
        // A position owns the span between the midpoints to its neighbours; the large constants
        // stand in for a neighbour on another line. For positions 0, 10 and 18, the middle one
        // owns 5 to 14, so a point at 12 picks it and 15 moves on.
        const float right = (position.x + (next.y == position.y ? next.x : 10000.0f)) * 0.5f;
        const float left = (position.x + (previous.y == position.y ? previous.x : -10000.0f)) * 0.5f;
        if (right < p.x) lower = middle + 1;
        else if (left > p.x) upper = middle - 1;
        else return middle;
    }
    // When the search ends without a hit, upper is the last position before the point. It is -1
    // for a point before the first position or when there are none, which becomes 0.
    return std::max(upper, 0);
}

void TextMeshGenerator::DrawNow(const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    if (!IsGfxDevice()) return;
    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    void* vertexChunk = nullptr;
    void* indexChunk = nullptr;
    const uint32_t vertexCount = uint32_t(m_Vertices.size()), indexCount = uint32_t(m_Indices.size());
    if (vbo.BorrowChunk(kTextChannels, vertexCount, indexCount, kChunkTriangles, &vertexChunk, &indexChunk)) {
        std::memcpy(vertexChunk, m_Vertices.data(), m_Vertices.size() * sizeof(TextVertex));
        if (indexCount != 0) std::memcpy(indexChunk, m_Indices.data(), m_Indices.size() * sizeof(uint16_t));
        vbo.ReturnChunk(vertexCount, indexCount);
        vbo.DrawReturnedChunk(channels);
    }
    // Stamped even when no chunk could be borrowed, so a text still being asked for does not
    // expire from the cache.
    m_LastUsedFrame = GetTextFrameCount();
}
