// The managed TextGenerator's internal calls. The managed object keeps the native generator's
// address in its field "m_Ptr"; a call on a disposed generator raises NullReferenceException "GetRef".
#include <algorithm>
#include <cstring>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/LineStrip.h"
#include "Runtime/Text/TextGenerator.h"

namespace { namespace ORVEX_FILE_ID {

// Answers the address of the field rather than its value, so that Init and Dispose can write it.
// It is null for a null object or a class without the field.
void** NativeSlot(ScriptObject* self) {
    ScriptField* field = self != nullptr ? self->GetClass()->FindField("m_Ptr") : nullptr;
    return field != nullptr ? static_cast<void**>(FieldAddress(self, *field)) : nullptr;
}

// Relies on the raise not returning: the dereference below is reached only with a generator in the
// slot.
TextGenerator& Native(ScriptObject* self) {
    void** slot = NativeSlot(self);
    if (slot == nullptr || *slot == nullptr) RaiseNullException("GetRef");
    return *static_cast<TextGenerator*>(*slot);
}

// Copies as many records as the destination array holds; answers how many.
template <class Record>
int32_t CopyInto(ScriptArray* destination, const std::vector<Record>& records, size_t count) {
    // The records are copied as raw bytes, so the managed struct must have the same size as the
    // native one, 24 bytes for a TextVertex. Only the size is compared, not the field order, so a
    // change to a native record has to be matched on the managed side.
    if (destination != nullptr && destination->GetElementSize() != sizeof(Record))
        RaiseArgumentException("The array does not hold text records of %zu bytes.", sizeof(Record));
    // The smallest of three limits: an array of 10, a count of 8 and 12 records copy 8. A count of
    // 0 copies nothing, which is how the callers hide the arrays of a failed populate.
    const size_t n = std::min(size_t(GetScriptingArraySize(destination)), std::min(count, records.size()));
    if (n > 0) std::memcpy(ScriptingArrayElementAddress(destination, 0, sizeof(Record)), records.data(), n * sizeof(Record));
    return int32_t(n);
}

}}  // namespace ::ORVEX_FILE_ID

// An object that already has a generator keeps it, so a second call neither leaks nor replaces it.
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::Init", void, (ScriptObject * self)) {
    void** slot = ORVEX_FILE_ID::NativeSlot(self);
    if (slot != nullptr && *slot == nullptr) *slot = ORVEX_NEW(TextGenerator, kMemDynamicArray)();
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::Dispose", void, (ScriptObject * self)) {
    // The slot is cleared before anything is freed, so a second dispose returns early and later
    // calls raise instead of reaching the old address.
    void** slot = ORVEX_FILE_ID::NativeSlot(self);
    if (slot == nullptr || *slot == nullptr) return;
    auto* generator = static_cast<TextGenerator*>(*slot);
    *slot = nullptr;
    // A populate further up the call stack still uses the generator, so it is only marked here and
    // the populate call below frees it.
    if (generator->IsPopulating())
        generator->MarkDisposed();
    else
        ORVEX_DELETE(generator, kMemDynamicArray);
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::INTERNAL_CALL_Populate_Internal", bool,
                    (ScriptObject * self, ScriptString* text, ScriptObject* font, ColorRGBAf* color, int32_t fontSize,
                     int32_t fontStyle, bool richText, int32_t wrapMode, int32_t anchor, Vector2f* extents,
                     Vector2f* pivot)) {
    // The reference is taken once, before the layout: a dispose during it empties the slot, but
    // the object itself stays alive until the check below.
    TextGenerator& generator = ORVEX_FILE_ID::Native(self);
    const ColorRGBA32 bytes(PackColorChannel(color->r), PackColorChannel(color->g), PackColorChannel(color->b),
                            PackColorChannel(color->a));
    generator.Populate(ScriptingStringToCpp(text), ScriptingObjectToObject<Font>(font), bytes, fontSize, fontStyle,
                       richText, wrapMode, anchor, *extents, *pivot);
    // Only the outermost call frees. With a populate nested in another and a dispose inside the
    // inner one, the inner call returns at depth 1 and leaves the generator alone; the outer
    // returns at depth 0 and deletes it. It then answers false without reading the generator
    // again.
    if (generator.IsDisposed() && !generator.IsPopulating()) {
        ORVEX_DELETE(&generator, kMemDynamicArray);
        return false;
    }
    return generator.IsValid();
}
// Not tied to validity: after a failed populate this is still the rectangle of the last one that
// succeeded.
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::get_rectExtents", Rectf, (ScriptObject * self)) {
    const Vector2f& extents = ORVEX_FILE_ID::Native(self).GetRectExtents();
    return Rectf(0.0f, 0.0f, extents.x, extents.y);
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::get_vertexCount", int32_t, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Native(self).GetVertexCount();
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::get_characterCount", int32_t, (ScriptObject * self)) {
    // The array can still hold an earlier layout's records, so its size counts only while the
    // generator is valid.
    const TextGenerator& generator = ORVEX_FILE_ID::Native(self);
    return generator.IsValid() ? int32_t(generator.GetCharacters().size()) : 0;
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::get_lineCount", int32_t, (ScriptObject * self)) {
    const TextGenerator& generator = ORVEX_FILE_ID::Native(self);
    return generator.IsValid() ? int32_t(generator.GetLines().size()) : 0;
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::GetVerts", int32_t, (ScriptObject * self, ScriptArray* vertices)) {
    const TextGenerator& generator = ORVEX_FILE_ID::Native(self);
    // GetVertexCount is already 0 for a generator that is not valid, so no separate check is
    // needed as in the two calls below.
    return ORVEX_FILE_ID::CopyInto(vertices, generator.GetVertices(), size_t(generator.GetVertexCount()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::GetCharacters", int32_t, (ScriptObject * self, ScriptArray* characters)) {
    const TextGenerator& generator = ORVEX_FILE_ID::Native(self);
    // The validity check keeps this in step with get_characterCount, by which a script can size
    // its array.
    return ORVEX_FILE_ID::CopyInto(characters, generator.GetCharacters(), generator.IsValid() ? generator.GetCharacters().size() : 0);
}
ORVEX_INTERNAL_CALL("OrvexEngine.TextGenerator::GetLines", int32_t, (ScriptObject * self, ScriptArray* lines)) {
    const TextGenerator& generator = ORVEX_FILE_ID::Native(self);
    return ORVEX_FILE_ID::CopyInto(lines, generator.GetLines(), generator.IsValid() ? generator.GetLines().size() : 0);
}
