/*
 * Forwards the font's members to the engine's internal calls and registers the font, its style
 * enum and the text records with the script runtime. Both constructors meet in
 * Internal_CreateFont, which gives the engine the new script object and an optional name. The
 * rebuild callback is the one piece of state kept on the managed object: add and remove change
 * that slot, and the engine's notification reads and invokes it. The other members pass the font
 * itself as the first argument and hold nothing back.
 */
#include "Managed/OrvexEngine/TextClasses.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

// With no name the engine is given a null string pointer, not an empty string.
void Font::ctor() { Internal_CreateFont(ScriptRef<Font>(this), nullptr); }
void Font::ctor(const ScriptRef<ScriptString>& name) { Internal_CreateFont(ScriptRef<Font>(this), name); }
// Static, with the font as an explicit argument, because scripts see it registered in that form.
// The references are unpacked to raw pointers, which is what the internal call takes.
void Font::Internal_CreateFont(const ScriptRef<Font>& self, const ScriptRef<ScriptString>& name) {
    ORVEX_ICALL("OrvexEngine.Font::Internal_CreateFont", void(ScriptObject*, ScriptString*))(self.Object(), name.Get());
}
// Null text counts as length 0 and gives 4. Three UTF-16 units give 3 * 4 + 4 = 16, and a
// surrogate pair counts as two units.
int32_t Font::MaxVertexCountForString(const ScriptRef<ScriptString>& text) {
    return (text ? text->GetLength() : 0) * 4 + 4;
}
// The font's monitor goes along with the slot, so that two threads adding handlers at once do not
// overwrite each other's result. Removal has to use the same monitor for this to hold.
void Font::add_textureRebuildCallback(const ScriptRef<FontTextureRebuildCallback>& value) {
    Orvex::Script::AddHandler(GetMonitor(), m_FontTextureRebuildCallback, value);
}
void Font::remove_textureRebuildCallback(const ScriptRef<FontTextureRebuildCallback>& value) {
    Orvex::Script::RemoveHandler(GetMonitor(), m_FontTextureRebuildCallback, value);
}
ScriptRef<Material> Font::get_material() {
    return ScriptRef<Material>::FromObject(
        ORVEX_ICALL("OrvexEngine.Font::get_material", ScriptObject*(ScriptObject*))(this));
}
void Font::set_material(const ScriptRef<Material>& value) {
    ORVEX_ICALL("OrvexEngine.Font::set_material", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
bool Font::HasCharacter(char16_t c) {
    return ORVEX_ICALL("OrvexEngine.Font::HasCharacter", bool(ScriptObject*, char16_t))(this, c);
}
// The engine returns a plain object; FromObject gives it the type of a string array.
ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> Font::get_fontNames() {
    return ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Font::get_fontNames", ScriptObject*(ScriptObject*))(this));
}
void Font::set_fontNames(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>& value) {
    ORVEX_ICALL("OrvexEngine.Font::set_fontNames", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
ScriptRef<ScriptArrayOf<CharacterInfo>> Font::get_characterInfo() {
    return ScriptRef<ScriptArrayOf<CharacterInfo>>::FromObject(
        ORVEX_ICALL("OrvexEngine.Font::get_characterInfo", ScriptObject*(ScriptObject*))(this));
}
// Hands the engine the array object itself, whose elements have the layout of CharacterInfo.
void Font::set_characterInfo(const ScriptRef<ScriptArrayOf<CharacterInfo>>& value) {
    ORVEX_ICALL("OrvexEngine.Font::set_characterInfo", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
// The full form. The shorter overloads in the header end here, with size 0 and FontStyle::Normal
// filled in for what was left out.
void Font::RequestCharactersInTexture(const ScriptRef<ScriptString>& characters, int32_t size, FontStyle style) {
    ORVEX_ICALL("OrvexEngine.Font::RequestCharactersInTexture", void(ScriptObject*, ScriptString*, int32_t, FontStyle))(
        this, characters.Get(), size, style);
}
// The address of info goes to the engine, which fills the caller's record in place, so the C++
// layout of CharacterInfo must match the engine's byte for byte. The returned bool is the engine's
// own answer.
bool Font::GetCharacterInfo(char16_t ch, CharacterInfo& info, int32_t size, FontStyle style) {
    return ORVEX_ICALL("OrvexEngine.Font::GetCharacterInfo",
                       bool(ScriptObject*, char16_t, CharacterInfo*, int32_t, FontStyle))(this, ch, &info, size, style);
}
bool Font::get_dynamic() { return ORVEX_ICALL("OrvexEngine.Font::get_dynamic", bool(ScriptObject*))(this); }

// Entry point for the engine, registered as private. A null font is ignored, so such a
// notification ends quietly.
void Font::InvokeFontTextureRebuildCallback_Internal(const ScriptRef<Font>& font) {
    if (!font) return;
    // Held across the call: the callback may replace the slot.
    const ScriptRef<FontTextureRebuildCallback> callback = font->m_FontTextureRebuildCallback;
    // An empty slot means nobody listens. The null argument list fits a delegate that takes no
    // arguments.
    if (callback) callback->DynamicInvoke(nullptr);
}

}  // namespace OrvexEngine

// The values combine as bits: Bold 1 and Italic 2 give BoldAndItalic 3.
ORVEX_REGISTER(OrvexEngine::FontStyle, kEngineImage, "OrvexEngine", "FontStyle") {
    c.constant("Normal", 0).constant("Bold", 1).constant("Italic", 2).constant("BoldAndItalic", 3);
}
// The fields take 4 + 16 + 16 + 4 + 4 + 4 + 1 = 49 bytes, which alignment rounds up to the 52
// asserted in the header. A field added here must be added to the struct, the assertion and the
// engine's record together.
ORVEX_REGISTER(OrvexEngine::CharacterInfo, kEngineImage, "OrvexEngine", "CharacterInfo") {
    c.field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, uv)).field(ORVEX_FIELD(Public, vert))
     .field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, size)).field(ORVEX_FIELD(Public, style))
     .field(ORVEX_FIELD(Public, flipped));
}
// Position 12, colour 4 and uv0 8 bytes make the asserted 24.
ORVEX_REGISTER(OrvexEngine::UIVertex, kEngineImage, "OrvexEngine", "UIVertex") {
    c.field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, color)).field(ORVEX_FIELD(Public, uv0));
}
ORVEX_REGISTER(OrvexEngine::UICharInfo, kEngineImage, "OrvexEngine", "UICharInfo") {
    c.field(ORVEX_FIELD(Public, cursorPos)).field(ORVEX_FIELD(Public, charWidth));
}
ORVEX_REGISTER(OrvexEngine::UILineInfo, kEngineImage, "OrvexEngine", "UILineInfo") {
    c.field(ORVEX_FIELD(Public, startCharIdx)).field(ORVEX_FIELD(Public, height));
}
// The body is empty because the delegate adds no members of its own; the registration still makes
// the type known to scripts.
ORVEX_REGISTER(OrvexEngine::FontTextureRebuildCallback, kEngineImage, "OrvexEngine", "FontTextureRebuildCallback") {}
// Overloads that C++ tells apart by parameter count each get an entry with their own signature,
// since ORVEX_OVERLOAD picks exactly one of them.
ORVEX_REGISTER(OrvexEngine::Font, kEngineImage, "OrvexEngine", "Font") {
    c.field(ORVEX_FIELD(Private, m_FontTextureRebuildCallback))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"name"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_CreateFont), {"_font", "name"})
     .method(ORVEX_STATIC_METHOD(Public, MaxVertexCountForString), {"str"})
     .method(ORVEX_METHOD(Public, add_textureRebuildCallback), {"value"})
     .method(ORVEX_METHOD(Public, remove_textureRebuildCallback), {"value"})
     .property("material", ORVEX_METHOD(Public, get_material), ORVEX_METHOD(Public, set_material))
     .method(ORVEX_METHOD(Public, HasCharacter), {"c"})
     .property("fontNames", ORVEX_METHOD(Public, get_fontNames), ORVEX_METHOD(Public, set_fontNames))
     .property("characterInfo", ORVEX_METHOD(Public, get_characterInfo), ORVEX_METHOD(Public, set_characterInfo))
     .method(ORVEX_OVERLOAD(Public, RequestCharactersInTexture, void(const ScriptRef<ScriptString>&, int32_t, OrvexEngine::FontStyle)),
             {"characters", "size", "style"})
     .method(ORVEX_OVERLOAD(Public, RequestCharactersInTexture, void(const ScriptRef<ScriptString>&, int32_t)),
             {"characters", "size"})
     .method(ORVEX_OVERLOAD(Public, RequestCharactersInTexture, void(const ScriptRef<ScriptString>&)), {"characters"})
     .method(ORVEX_OVERLOAD(Public, GetCharacterInfo, bool(char16_t, OrvexEngine::CharacterInfo&, int32_t, OrvexEngine::FontStyle)),
             {"ch", "info", "size", "style"})
     .method(ORVEX_OVERLOAD(Public, GetCharacterInfo, bool(char16_t, OrvexEngine::CharacterInfo&, int32_t)), {"ch", "info", "size"})
     .method(ORVEX_OVERLOAD(Public, GetCharacterInfo, bool(char16_t, OrvexEngine::CharacterInfo&)), {"ch", "info"})
     .property("dynamic", ORVEX_METHOD(Public, get_dynamic), kNoAccessor)
     .property("textureRebuildCallback", ORVEX_METHOD(Public, get_textureRebuildCallback),
               ORVEX_METHOD(Public, set_textureRebuildCallback))
     .method(ORVEX_STATIC_METHOD(Private, InvokeFontTextureRebuildCallback_Internal), {"font"});
}
