// The managed Font's internal calls, and the call of its script method after a rebuild of the
// glyph texture.
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/RichText.h"

namespace { namespace ORVEX_FILE_ID {

// The managed glyph record: the engine's without its last-used frame.
struct ScriptCharacterInfo {
    // Array elements and the script's own record are accessed through this struct, so the order
    // and types of its fields are a contract with the managed side.
    int32_t index;
    Rectf uv;
    Rectf vert;
    float width;
    int32_t size;
    int32_t style;
    bool flipped;
};
// The fields take 4 + 16 + 16 + 4 + 4 + 4 + 1 = 49 bytes, and 4-byte alignment pads them to 52.
static_assert(sizeof(ScriptCharacterInfo) == 52, "script glyph records are 52 bytes");

// Dereferences without a test because the conversion throws when it has no Font to return.
Font& Native(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Font>(self); }

// Must run before elements are cast, since a wrong element type would be read with the wrong
// layout. Null passes, and the size matters only for arrays of values.
void RequireElements(const ScriptArray* array, bool references, uint32_t size) {
    if (array != nullptr && (array->HoldsReferences() != references || (!references && array->GetElementSize() != size)))
        RaiseArgumentException("The array's elements are of the wrong type.");
}

}}  // namespace ::ORVEX_FILE_ID

void InvokeFontTextureRebuildScript(Font& font) {
    auto* wrapper = static_cast<ScriptObject*>(font.GetCachedScriptingObject());
    const ScriptingMethod* method = GetCommonScriptingClasses().Method(kCommonInvokeFontTextureRebuildCallback);
    // A font without a script object has nobody to notify.
    if (wrapper == nullptr || method == nullptr) return;
    ScriptingInvocation invocation(method);
    invocation.Arguments().AddObject(wrapper);
    // The script may destroy the font, so nothing uses it after this call.
    invocation.Invoke();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Font::Internal_CreateFont", void, (ScriptObject * self, ScriptString* name)) {
    // Scripts can call it themselves: without a wrapper to bind, nothing is made.
    if (self == nullptr) RaiseNullException("Internal_CreateFont needs the new Font to bind");
    auto* font = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
    // Leaves the font static, so FinishLoad below opens no face and makes no glyph texture.
    font->Reset();
    if (name != nullptr) font->SetName(ScriptingStringToCpp(name).c_str());
    // Bound before FinishLoad, so whatever that step sets off already finds the wrapper.
    ConnectScriptingWrapper(self, font);
    font->FinishLoad(kAwakeFromCode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::get_material", ScriptObject*, (ScriptObject * self)) {
    return ObjectToScriptingObject(static_cast<Material*>(ORVEX_FILE_ID::Native(self).GetMaterial()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::set_material", void, (ScriptObject * self, ScriptObject* material)) {
    // Replaces the reference only; glyph records and texture stay as they are.
    ORVEX_FILE_ID::Native(self).SetMaterial(ScriptingObjectToObject<Material>(material));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::HasCharacter", bool, (ScriptObject * self, char16_t code)) {
    // Takes a single UTF-16 unit. For a dynamic font 0x1F gives false and 0x20 gives true.
    return ORVEX_FILE_ID::Native(self).HasCharacter(code);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::get_fontNames", ScriptObject*, (ScriptObject * self)) {
    // The script receives a new array; changing its elements does not affect the font until it is
    // assigned back.
    const std::vector<std::string>& names = ORVEX_FILE_ID::Native(self).GetFontNames();
    ScriptRef<ScriptArray> array =
        CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonString), int32_t(names.size()));
    if (!array) return nullptr;
    for (size_t i = 0; i < names.size(); ++i)
        SetScriptingArrayElement(array.Get(), int32_t(i), CreateScriptingStringFromStdString(names[i]).Get());
    return array.Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::set_fontNames", void, (ScriptObject * self, ScriptArray* names)) {
    Font& font = ORVEX_FILE_ID::Native(self);
    ORVEX_FILE_ID::RequireElements(names, true, 0);
    // The list is complete before the font changes. SetFontNames then refuses a static font and
    // ignores an unchanged list.
    std::vector<std::string> list;
    for (int32_t i = 0; i < GetScriptingArraySize(names); ++i)
        list.push_back(ScriptingStringToCpp(static_cast<ScriptString*>(names->GetReference(i).Get())));
    font.SetFontNames(list);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::get_characterInfo", ScriptObject*, (ScriptObject * self)) {
    using namespace ORVEX_FILE_ID;
    // Records go out as stored: the index has the start offset subtracted, and size 0 means the
    // font's own. With an offset of 32, 'A' appears as 33.
    const std::vector<CharacterInfo>& glyphs = Native(self).GetCharacterRects();
    ScriptRef<ScriptArray> array =
        CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonCharacterInfo), int32_t(glyphs.size()));
    if (!array) return nullptr;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const CharacterInfo& glyph = glyphs[i];
        *static_cast<ScriptCharacterInfo*>(ScriptingArrayElementAddress(array.Get(), int32_t(i), sizeof(ScriptCharacterInfo))) =
            ScriptCharacterInfo{glyph.index, glyph.uv, glyph.vert, glyph.width, glyph.size, glyph.style, glyph.flipped};
    }
    return array.Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::set_characterInfo", void, (ScriptObject * self, ScriptArray* records)) {
    using namespace ORVEX_FILE_ID;
    Font& font = Native(self);
    RequireElements(records, false, sizeof(ScriptCharacterInfo));
    // Fields the script record lacks keep their defaults, so the last-used frame starts at 0.
    std::vector<CharacterInfo> glyphs(size_t(GetScriptingArraySize(records)));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const auto& record =
            *static_cast<const ScriptCharacterInfo*>(ScriptingArrayElementAddress(records, int32_t(i), sizeof(ScriptCharacterInfo)));
        CharacterInfo& glyph = glyphs[i];
        glyph.index = record.index;
        glyph.uv = record.uv;
        glyph.vert = record.vert;
        glyph.width = record.width;
        glyph.size = record.size;
        glyph.style = record.style;
        glyph.flipped = record.flipped;
    }
    // Also rebuilds the lookup, where a record with index -1 takes its position in the array.
    font.SetCharacterRects(std::move(glyphs));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::RequestCharactersInTexture", void,
                    (ScriptObject * self, ScriptString* characters, int32_t size, int32_t style)) {
    Font& font = ORVEX_FILE_ID::Native(self);
    if (characters == nullptr) return;
    static_assert(sizeof(char16_t) == sizeof(uint16_t));
    // The cast changes only the type of the 16-bit units. The request carries one size, one style
    // and no markup tags, and its result is dropped, so a script is not told when the texture
    // could not be made.
    font.EnsureCharactersInTexture(reinterpret_cast<const uint16_t*>(characters->GetChars()), characters->GetLength(),
                                   size, style, {});
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::GetCharacterInfo", bool,
                    (ScriptObject * self, char16_t code, ORVEX_FILE_ID::ScriptCharacterInfo* info, int32_t size,
                     int32_t style)) {
    Font& font = ORVEX_FILE_ID::Native(self);
    // A static font logs each look-up of a size or style, and a script told of it may destroy it.
    const ObjectDestroyWatch watch(font);
    // Tested first, so a missing glyph leaves the script's record unwritten. It also marks the
    // glyph as used in this frame.
    if (!font.HasGlyph(code, size, style)) return false;
    // Returns the code and size as requested, unlike get_characterInfo: in a font of size 16,
    // asking for 16 reports 16 and not 0.
    info->index = code;
    info->size = size;
    info->style = style;
    font.GetGlyphRects(code, size, style, info->vert, info->uv, info->flipped);
    // The rectangle query may have run a script that destroyed the font, and the advance query
    // below would then use a dead object.
    if (watch.Gone()) return false;
    info->width = font.GetGlyphAdvance(code, size, style);
    // The advance query can have the same effect, so the record counts only if the font still
    // exists.
    return !watch.Gone();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Font::get_dynamic", bool, (ScriptObject * self)) {
    return ORVEX_FILE_ID::Native(self).IsDynamic();
}
