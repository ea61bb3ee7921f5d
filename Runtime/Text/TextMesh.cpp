/*
 * Turns a text component's settings into a mesh that the component owns and shows it through the
 * MeshRenderer of the same game object. ApplyToMesh does the work: it asks a text mesh generator
 * for the laid-out mesh, copies it through a scaling and offset matrix into the own mesh, sets the
 * bounds and assigns the mesh to the renderer. Loading, a changed text and RefreshAllTextMeshes
 * all lead there. The own mesh is made on demand and remembered by instance ID, so one destroyed
 * elsewhere is simply made again.
 */
#include "Runtime/Text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHideAndDontSave = 13;

// Lets a renderer that is added after the text was laid out get the mesh at once, without waiting
// for the next ApplyToMesh.
void HandleComponentAdded(void* receiver, int, MessageData&) {
    static_cast<TextMesh*>(receiver)->AssignMeshToRenderer();
}

}}  // namespace ::ORVEX_FILE_ID

TextMesh::~TextMesh() {
    // Looked up by ID because the mesh may already have been destroyed, in which case there is
    // nothing to do.
    if (Object* mesh = Object::IDToPointer(m_MeshID)) Object::DestroySingleObject(mesh);
}

void TextMesh::Reset() {
    Component::Reset();
    m_Text.clear();
    m_Font = PPtr<Font>();
    m_OffsetZ = 0.0f;
    m_Alignment = 0;
    m_Anchor = 0;
    m_CharacterSize = 1.0f;
    m_LineSpacing = 1.0f;
    m_TabSize = 4.0f;
    m_FontSize = 0;
    m_FontStyle = 0;
    m_Color = ColorRGBA32(255, 255, 255, 255);
    m_RichText = true;
}

// A metric of a corrupt file that is no number would reach every vertex and the bounds.
void TextMesh::ValidateLoadedValues() {
    // Pairs each float with the value Reset gives it, so the two lists should be changed together.
    const struct {
        float* value;
        float fallback;
    } metrics[] = {{&m_OffsetZ, 0.0f}, {&m_CharacterSize, 1.0f}, {&m_LineSpacing, 1.0f}, {&m_TabSize, 4.0f}};
    for (const auto& metric : metrics) {
        // Catches NaN and both infinities; zero and negative values pass unchanged.
        if (std::isfinite(*metric.value)) continue;
        ErrorStringObject("A text mesh has an invalid size, spacing or offset; a safe value is used.", GetInstanceID());
        *metric.value = metric.fallback;
    }
}

void TextMesh::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    // Comes before the active check, so an inactive object has its values repaired too.
    ValidateLoadedValues();
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    // Assigned first because ApplyToMesh can return early, without a font for instance, and the
    // renderer would then be left without this mesh.
    AssignMeshToRenderer();
    ApplyToMesh();
}

// The built-in font stands in for an unset or destroyed one. The result can still be null, which
// ApplyToMesh checks.
Font* TextMesh::GetFont() const {
    if (Font* font = m_Font.Get()) return font;
    return GetBuiltinDefaultFont();
}

// The ID must go into m_MeshID before returning, or each call would make another mesh and the
// destructor would miss the earlier ones.
Mesh* TextMesh::GetMesh() {
    if (Object* existing = Object::IDToPointer(m_MeshID)) return static_cast<Mesh*>(existing);
    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromInstantiate);
    mesh->SetHideFlags(ORVEX_FILE_ID::kHideAndDontSave);
    m_MeshID = mesh->GetInstanceID();
    return mesh;
}

void TextMesh::ApplyToMesh() {
    Font* font = GetFont();
    if (font == nullptr) return;
    TextMeshSettings settings;
    // The stored value is taken as it was loaded, so it is forced into range here: an anchor of 12
    // becomes 8.
    settings.anchor = std::clamp<int>(m_Anchor, 0, 8);
    settings.alignment = std::clamp<int>(m_Alignment, 0, 2);
    settings.tabSize = m_TabSize;
    settings.lineSpacing = m_LineSpacing;
    settings.richText = m_RichText;
    settings.color = m_Color;
    settings.fontSize = m_FontSize;
    settings.fontStyle = m_FontStyle & kStyleBoldAndItalic;
    // A script that hears of the font's texture rebuild may destroy the font, this text mesh or its
    // mesh inside the layout, so the mesh is fetched after it.
    const ObjectDestroyWatch fontWatch(*font), self(*this);
    // A copy, since a script run by the layout can change m_Text or destroy this object while the
    // layout still needs the characters.
    const std::string text = m_Text;
    TextMeshGenerator* generator = GetTextMeshGenerator(UTF16String(text), font, settings);
    // The watch on this object has to be tested before m_Text is read below, as members must not
    // be touched once it is gone.
    if (generator == nullptr || generator->GetMesh() == nullptr || fontWatch.Gone() || self.Gone()) return;
    // Such a script may also have set a new text, which a layout inside this one has shown.
    if (m_Text != text) return;
    Mesh* mesh = GetMesh();

    const float width = generator->GetTextRect().width, height = generator->GetTextRect().height;
    Vector2f offset = generator->GetTextOffset(Rectf(0.0f, 0.0f, -width, 2.0f * height));
    // Moves the origin by the alignment: a text 80 wide is shifted by 0, 40 or 80 for left, centre
    // or right.
    if (settings.alignment == 1) offset.x += width * 0.5f;
    if (settings.alignment == 2) offset.x += width;
    // Applies to the offset as well as to the vertices, so the anchor holds at any character size.
    // m_OffsetZ is used unscaled.
    const float scale = m_CharacterSize * font->GetPixelScale();
    Matrix4x4f matrix;
    matrix.SetTranslate(Vector3f(scale * offset.x, scale * offset.y, m_OffsetZ));
    // The negative y turns the layout's downward axis upward.
    matrix.Scale(Vector3f(scale, -scale, scale));
    Mesh::CopyTransformed(*mesh, *generator->GetMesh(), matrix);
    AABB bounds;
    // Uses the same matrix as the vertices, so the bounds follow the flip and the offset.
    TransformAABB(generator->GetMesh()->GetBounds(), matrix, bounds);
    mesh->SetBounds(bounds);
    // Needed again because GetMesh may have made a new mesh, and the renderer would keep the old
    // one.
    AssignMeshToRenderer();
}

void TextMesh::SetText(const std::string& text) {
    // An equal text does no work, so a change to the font has to come through ApplyToMesh or
    // RefreshAllTextMeshes instead.
    if (text == m_Text) return;
    // Stored before the layout, which reads it. If a script sets another text during that layout,
    // the outer ApplyToMesh sees the difference and leaves the newer mesh alone.
    m_Text = text;
    ApplyToMesh();
}

void TextMesh::AssignMeshToRenderer() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    auto* renderer = static_cast<MeshRenderer*>(gameObject->QueryComponentExactClassID(kClassMeshRenderer));
    // GetMesh makes a mesh if there is none, so the renderer can be given one before any text is
    // laid out.
    if (renderer != nullptr) renderer->SetSharedMesh(PPtr<Mesh>(GetMesh()));
}

// Lays out again even where the text is unchanged, and inactive objects too, as ApplyToMesh does
// not check for that.
void RefreshAllTextMeshes() {
    dynamic_array<int> meshes(kMemTempAlloc);
    Object::FindAllDerivedObjects(kClassTextMesh, &meshes, false);
    // Found again by ID: a refresh may make or destroy objects.
    for (int id : meshes)
        if (Object* mesh = Object::IDToPointer(id)) static_cast<TextMesh*>(mesh)->ApplyToMesh();
}

void TextMesh::RegisterClass() {
    // The base class must be known before a class derived from it, and the check avoids
    // registering it twice.
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassTextMesh, kClassComponent, "TextMesh", sizeof(TextMesh), &ProduceObject<TextMesh>,
                          false);
}

void TextMesh::InitializeClass() {
    RegisterMessageHandler(kClassTextMesh, kMsgOnDidAddComponent, &ORVEX_FILE_ID::HandleComponentAdded,
                           kMsgOnDidAddComponent.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(TextMesh, kClassTextMesh, &TextMesh::RegisterClass, &TextMesh::InitializeClass, nullptr,
                               nullptr)

template <class TransferFunction>
void TextMesh::Transfer(TransferFunction& transfer) {
    // The order of the fields is the order of the stored data, so moving one changes how existing
    // data is read. The mesh is not among them: FinishLoad builds it from these values.
    Component::Transfer(transfer);
    transfer.SetVersion(3);
    TRANSFER(m_Text);
    TRANSFER(m_OffsetZ);
    TRANSFER(m_CharacterSize);
    TRANSFER(m_LineSpacing);
    TRANSFER(m_Anchor);
    TRANSFER(m_Alignment);
    TRANSFER(m_TabSize);
    TRANSFER(m_FontSize);
    TRANSFER(m_FontStyle);
    TRANSFER(m_RichText);
    // Pads after the bool so that the font reference starts on an aligned position.
    transfer.Align();
    TRANSFER(m_Font);
    TRANSFER(m_Color);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TextMesh)
