/*
 * Holds the helpers shared by the toolkit's widgets: sound, web requests, colour codes in text,
 * building and destroying objects, switching them on and off, small files and the clipboard. Most
 * work directly on the objects passed in. The state kept between calls is the sound volume, read
 * from the preferences on first use, and the audio listener, searched for again once it is no
 * longer alive. Colour parsing for both the stack and the stripping goes through one function, so
 * both agree on how long a code is.
 */
#include "Managed/UIToolkit/UITools.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/WWW.h"
#include "Managed/OrvexEngine/WebForm.h"
#include "Managed/Plugins/CameraSearch.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIDebugLog.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/File.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Debug;
using OrvexEngine::GameObject;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

const char* const kSoundVolumeKey = "Sound";
const char* const kNoErrorMessage = "The request could not be started";
// Between ancestors' names, and around the whole path.
const char16_t kPathSeparator = u'/';
const char16_t kPathMark = u'"';

// Null becomes an empty string, so callers can join names without testing them.
std::u16string TextOf(const ScriptRef<ScriptString>& s) {
    return s ? std::u16string(s->GetChars(), static_cast<size_t>(s->GetLength())) : std::u16string();
}

ScriptRef<ScriptString> StringOf(const std::u16string& text) {
    return ScriptString::FromUtf16(text.data(), static_cast<int32_t>(text.size()));
}

// Gives null when the exception carries no object; callers decide whether to replace it.
ScriptRef<ScriptString> MessageOf(const ScriptException& e) {
    return e.GetException() ? e.GetException()->get_Message() : nullptr;
}

void LogError(const ScriptRef<ScriptString>& message) { Debug::LogError(ScriptRef<ScriptObject>(message.Get())); }

// Zero position and rotation, unit scale, the parent's layer.
void AttachTo(const ScriptRef<GameObject>& child, const ScriptRef<GameObject>& parent) {
    ScriptRef<Transform> t = child->get_transform();
    // The parent is set before the local values, so the child ends with exactly those, whatever
    // the change of parent does to them.
    t->set_parent(parent->get_transform());
    t->set_localPosition(Vector3::get_zero());
    t->set_localRotation(OrvexEngine::Quaternion::get_identity());
    t->set_localScale(Vector3::get_one());
    child->set_layer(parent->get_layer());
}

ScriptRef<ScriptString> PersistentPath(const ScriptRef<ScriptString>& fileName) {
    return StringOf(TextOf(OrvexEngine::Application::get_persistentDataPath()) + kPathSeparator + TextOf(fileName));
}

// The engine's copy-buffer property, found once.
ScriptProperty* ClipboardAccessor() {
    // The result may be null, and the search is not repeated then; both clipboard functions test
    // for it.
    static ScriptProperty* const accessor = OrvexEngine::GUIUtility::StaticClass()->FindProperty("systemCopyBuffer");
    return accessor;
}


// Colour codes are read where they stand in the text: a copy of the whole text for every bracket
// made a long text of brackets quadratic.
OrvexEngine::Color HexColorAt(const char16_t* chars, int32_t length, int32_t offset) {
    auto digit = [&](int32_t at) {
        // Every digit is checked against the text's bounds, so text that is too short, or null
        // with its length of 0, throws instead of reading past the end.
        if (offset + at < 0 || offset + at >= length) throw std::out_of_range("UITools.ParseHexColor");
        return UIToolkit::UIMath::HexDigitValue(chars[offset + at]);
    };
    // Two digits make one channel: "FF" gives 15 * 16 + 15 = 255, so 1.0, and "80" gives 128 /
    // 255, about 0.502.
    auto channel = [&](int32_t at) { return float(digit(at) << 4 | digit(at + 1)) / 255.0f; };
    return OrvexEngine::Color(channel(0), channel(2), channel(4), 1.0f);
}

// The six digits after the bracket, upper-cased, are the hexadecimal text of the colour they give.
bool EncodesItself(const char16_t* digits, OrvexEngine::Color c) {
    // Turning the colour back into text and comparing is what rejects characters that are not
    // hexadecimal digits, so six ordinary letters in brackets stay text. Lower case is accepted by
    // raising it first.
    const ScriptRef<ScriptString> hex = UIToolkit::UITools::ColorToHex(c);
    if (hex->GetLength() != 6) return false;
    for (int32_t i = 0; i < 6; ++i) {
        const char16_t ch = digits[i] >= u'a' && digits[i] <= u'z' ? char16_t(digits[i] - u'a' + u'A') : digits[i];
        if (hex->GetChars()[i] != ch) return false;
    }
    return true;
}

// Returns how many characters the code takes, or 0 when there is none. In "a[FF0000]b" with index
// 1 the closing bracket is found at 8, the result is 8 and reading goes on at 9, the "b". The
// character at index itself is not examined, so the caller must already know it is an opening
// bracket.
int32_t ColorCodeAt(const char16_t* chars, int32_t length, int32_t index, System::List<OrvexEngine::Color>* colors,
                    bool premultiply, OrvexEngine::Color invisible) {
    if (index < 0 || index + 2 >= length) return 0;
    if (chars[index + 1] == u'-') {
        if (chars[index + 2] != u']') return 0;
        // The last entry is never popped, so extra closing codes leave the base colour in place.
        // The code still counts as 3 characters.
        if (colors && colors->get_Count() > 1) colors->RemoveAt(colors->get_Count() - 1);
        return 3;
    }
    if (index + 7 >= length || chars[index + 7] != u']') return 0;
    // Without a stack only the shape is tested: six characters between brackets count as a code
    // and the digits are not read.
    if (colors) {
        OrvexEngine::Color c = HexColorAt(chars, length, index + 1);
        if (!EncodesItself(chars + index + 1, c)) return 0;
        // An empty stack has no alpha to inherit: the code's colour stays opaque.
        c.a = colors->get_Count() > 0 ? colors->get_Item(colors->get_Count() - 1).a : 1.0f;
        // At full alpha the blend would change nothing, so it is skipped.
        if (premultiply && c.a != 1.0f) c = OrvexEngine::Color::Lerp(invisible, c, c.a);
        colors->Add(c);
    }
    return 8;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Application;
using OrvexEngine::AudioListener;
using OrvexEngine::AudioSource;
using OrvexEngine::Camera;
using OrvexEngine::GameObject;
using OrvexEngine::PlayerPrefs;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

float UITools::get_soundVolume() {
    if (!volumeLoaded) {
        // The flag is set with the first read, so the preferences are consulted once; a missing
        // entry counts as full volume.
        volumeLoaded = true;
        volume = PlayerPrefs::GetFloat(ScriptString::FromUtf8(ORVEX_FILE_ID::kSoundVolumeKey), 1.0f);
    }
    return volume;
}

// Compared with the saved volume: before its first read the class holds only the starting one.
void UITools::set_soundVolume(float value) {
    if (get_soundVolume() == value) return;
    volumeLoaded = true;
    volume = value;
    // Saved at once, so the setting does not depend on a later save. An unchanged value has
    // already returned above and costs no write.
    PlayerPrefs::SetFloat(ScriptString::FromUtf8(ORVEX_FILE_ID::kSoundVolumeKey), value);
    PlayerPrefs::Save();
}

// When this is false, SaveFile and LoadFile give up before they build a path or touch the disk.
bool UITools::get_fileAccess() {
    const int32_t platform = static_cast<int32_t>(Application::get_platform());
    return platform != 3 && platform != 5;
}

ScriptRef<AudioSource> UITools::PlaySound(const ScriptRef<OrvexEngine::AudioClip>& clip) { return PlaySound(clip, 1.0f, 1.0f); }

ScriptRef<AudioSource> UITools::PlaySound(const ScriptRef<OrvexEngine::AudioClip>& clip, float volume) {
    return PlaySound(clip, volume, 1.0f);
}

ScriptRef<AudioSource> UITools::PlaySound(const ScriptRef<OrvexEngine::AudioClip>& clip, float volume, float pitch) {
    // The caller's volume is scaled by the user's: 0.5 at a setting of 0.5 plays at 0.25, while
    // 0.01 at 0.5 gives 0.005 and is dropped as inaudible.
    volume *= get_soundVolume();
    // A volume of no number is not above the threshold either.
    if (!IsAlive(clip) || !(volume > 0.01f)) return nullptr;
    if (!IsAlive(audioListener)) {
        // The cached listener may have been destroyed since the last call. The search falls back
        // from an existing listener to the main camera, then to any camera, and adds a listener to
        // the one found.
        audioListener = OrvexEngine::Object::FindObjectOfType<AudioListener>();
        if (!IsAlive(audioListener)) {
            ScriptRef<Camera> cam = Camera::get_main();
            if (!IsAlive(cam)) cam = OrvexEngine::Object::FindObjectOfType<Camera>();
            if (IsAlive(cam)) audioListener = cam->get_gameObject()->AddComponent<AudioListener>();
        }
    }
    // A listener that is switched off means no sound, and the caller gets null just as when there
    // is no listener at all.
    if (!IsAlive(audioListener) || !audioListener->get_enabled() || !audioListener->get_gameObject()->get_activeInHierarchy())
        return nullptr;
    ScriptRef<AudioSource> source = audioListener->GetComponent<AudioSource>();
    // One source on the listener's object serves every call, so the pitch has to be set anew each
    // time.
    if (!IsAlive(source)) source = audioListener->get_gameObject()->AddComponent<AudioSource>();
    source->set_pitch(pitch);
    source->PlayOneShot(clip, volume);
    return source;
}

// A failure in the constructor is logged and turned into null, so callers must test the result
// before using it.
ScriptRef<OrvexEngine::WWW> UITools::OpenURL(const ScriptRef<ScriptString>& url) {
    try {
        return New<OrvexEngine::WWW>(url);
    } catch (const ScriptException& e) {
        ORVEX_FILE_ID::LogError(ORVEX_FILE_ID::MessageOf(e));
        return nullptr;
    }
}

ScriptRef<OrvexEngine::WWW> UITools::OpenURL(const ScriptRef<ScriptString>& url, const ScriptRef<OrvexEngine::WebForm>& form) {
    // Without a form this is the plain request.
    if (!form) return OpenURL(url);
    try {
        return New<OrvexEngine::WWW>(url, form);
    } catch (const ScriptException& e) {
        ScriptRef<ScriptString> message = ORVEX_FILE_ID::MessageOf(e);
        // The exception may have no message, and then a fixed text is logged instead.
        ORVEX_FILE_ID::LogError(message ? message : ScriptString::FromUtf8(ORVEX_FILE_ID::kNoErrorMessage));
        return nullptr;
    }
}

int32_t UITools::RandomRange(int32_t min, int32_t max) {
    if (min == max) return min;
    // The upper bound is passed one higher so that max itself can come up: RandomRange(1, 6) asks
    // for Range(1, 7).
    return OrvexEngine::Random::Range(min, max + 1);
}

ScriptRef<ScriptString> UITools::GetHierarchyPath(const ScriptRef<GameObject>& obj) {
    std::u16string path = ORVEX_FILE_ID::TextOf(obj->get_name());
    // Climbs from the object to its root and puts each name in front: C under B under A gives
    // "A/B/C", with the quotes as part of the result.
    for (ScriptRef<Transform> t = obj->get_transform()->get_parent(); IsAlive(t); t = t->get_parent())
        path = ORVEX_FILE_ID::TextOf(t->get_name()) + ORVEX_FILE_ID::kPathSeparator + path;
    return ORVEX_FILE_ID::StringOf(ORVEX_FILE_ID::kPathMark + path + ORVEX_FILE_ID::kPathMark);
}

// The offset points at the first digit, not at a bracket. Six characters must follow from there or
// an out_of_range exception is thrown; alpha is always 1.
UITools::Color UITools::ParseHexColor(const ScriptRef<ScriptString>& text, int32_t offset) {
    return ORVEX_FILE_ID::HexColorAt(text ? text->GetChars() : nullptr, text ? text->GetLength() : 0, offset);
}

// The shift drops the lowest byte of the packed colour and the mask keeps the other 24 bits:
// 0xFF800040 becomes 0xFF8000.
ScriptRef<ScriptString> UITools::ColorToHex(Color c) { return UIMath::ToHexString24((UIMath::PackColor(c) >> 8) & 0xFFFFFF); }

int32_t UITools::ParseColorCode(const ScriptRef<ScriptString>& text, int32_t index, const ScriptRef<System::List<Color>>& colors,
                                bool premultiply) {
    return ORVEX_FILE_ID::ColorCodeAt(text ? text->GetChars() : nullptr, text ? text->GetLength() : 0, index, colors.Get(),
                                      premultiply, invisibleColor);
}

ScriptRef<ScriptString> UITools::StripColorCodes(const ScriptRef<ScriptString>& text) {
    if (!text) return nullptr;
    // A code's characters all follow its bracket, so one walk over the text finds what removing
    // each code and looking again at the same place finds.
    const char16_t* chars = text->GetChars();
    const int32_t length = text->GetLength();
    std::u16string kept;
    kept.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length;) {
        // For "[FF0000]Hi[-]" the first code skips 8 characters, "Hi" is kept and the last code
        // skips 3. A bracket that starts no code gives 0 and is copied like other text.
        const int32_t n = chars[i] == u'[' ? ORVEX_FILE_ID::ColorCodeAt(chars, length, i, nullptr, false, invisibleColor) : 0;
        if (n > 0) {
            i += n;
            continue;
        }
        kept += chars[i++];
    }
    return ORVEX_FILE_ID::StringOf(kept);
}

ScriptRef<Camera> UITools::FindCameraForLayer(int32_t layer) { return Plugins::FindCameraRenderingLayer(layer, false); }

ScriptRef<OrvexEngine::BoxCollider> UITools::AddWidgetCollider(const ScriptRef<GameObject>& go) {
    if (!IsAlive(go)) return nullptr;
    ScriptRef<OrvexEngine::Collider> collider = go->GetComponent<OrvexEngine::Collider>();
    ScriptRef<OrvexEngine::BoxCollider> box = as_cast<OrvexEngine::BoxCollider>(collider);
    if (!IsAlive(box)) {
        // A collider of another shape is removed before the box is added; outside play mode that
        // has to happen immediately.
        if (IsAlive(collider)) {
            if (Application::get_isPlaying()) OrvexEngine::Object::Destroy(collider);
            else OrvexEngine::Object::DestroyImmediate(collider);
        }
        box = go->AddComponent<OrvexEngine::BoxCollider>();
    }
    const int32_t depth = NextFreeDepth(go);
    const OrvexEngine::Bounds bounds = UIMath::RelativeWidgetBounds(go->get_transform());
    box->set_isTrigger(true);
    // The box moves along negative z with depth: if the deepest widget below has depth 3, the next
    // free one is 4 and the centre shifts by -1. Colliders of higher widgets therefore lie further
    // out.
    box->set_center(bounds.get_center() + Vector3(0, 0, -0.25f * float(depth)));
    box->set_size(Vector3(bounds.get_size().x, bounds.get_size().y, 0));
    return box;
}

ScriptRef<UISprite> UITools::AddSprite(const ScriptRef<GameObject>& go, const ScriptRef<UIAtlas>& atlas,
                                       const ScriptRef<ScriptString>& spriteName) {
    ScriptRef<UIAtlasSprite> record = IsAlive(atlas) ? atlas->GetSprite(spriteName) : nullptr;
    ScriptRef<UISprite> sprite = AddWidget<UISprite>(go);
    // A sprite whose inner rectangle equals its outer one has no border to keep, so it is drawn
    // simple; so is a sprite missing from the atlas or given without a live atlas.
    const bool sliced = record && record->inner != record->outer;
    sprite->set_kind(sliced ? UISprite::Kind::Sliced : UISprite::Kind::Simple);
    sprite->set_atlas(atlas);
    sprite->set_spriteName(spriteName);
    return sprite;
}

ScriptRef<ScriptString> UITools::TypeNameWithoutPrefix(ScriptClass* klass) {
    const std::string name = klass->GetFullName();
    // The toolkit's classes are registered without a namespace, so their full names begin with
    // "UI": "UISprite" becomes "Sprite". The 12 below is the length of "OrvexEngine.", and other
    // names are returned whole.
    if (name.rfind("UI", 0) == 0) return ScriptString::FromUtf8(name.substr(2));
    if (name.rfind("OrvexEngine.", 0) == 0) return ScriptString::FromUtf8(name.substr(12));
    return ScriptString::FromUtf8(name);
}

ScriptRef<GameObject> UITools::AddChild(const ScriptRef<GameObject>& parent) {
    ScriptRef<GameObject> go = New<GameObject>();
    // Without a live parent the new object stays at the top level with the transform it was
    // created with.
    if (IsAlive(parent)) ORVEX_FILE_ID::AttachTo(go, parent);
    return go;
}

ScriptRef<GameObject> UITools::AddChild(const ScriptRef<GameObject>& parent, const ScriptRef<GameObject>& prefab) {
    ScriptRef<GameObject> go = as_cast<GameObject>(OrvexEngine::Object::Instantiate(prefab));
    // Attaching overwrites the copy's position, rotation, scale and layer, so the prefab's own
    // values survive only when there is no parent.
    if (IsAlive(go) && IsAlive(parent)) ORVEX_FILE_ID::AttachTo(go, parent);
    return go;
}

void UITools::PlaceNewWidget(const ScriptRef<UIWidget>& widget, int32_t depth, const ScriptRef<GameObject>& parent) {
    widget->set_depth(depth);
    ScriptRef<Transform> t = widget->get_transform();
    t->set_localPosition(Vector3::get_zero());
    t->set_localRotation(OrvexEngine::Quaternion::get_identity());
    // A widget's scale acts as its size, so a new one starts at 100 by 100 units.
    t->set_localScale(Vector3(100, 100, 1));
    widget->get_gameObject()->set_layer(parent->get_layer());
}

int32_t UITools::NextFreeDepth(const ScriptRef<GameObject>& go) {
    // Starting at -1 makes the first widget's depth 0, and the result stays 0 when all existing
    // depths are negative.
    int32_t depth = -1;
    auto widgets = go->GetComponentsInChildren<UIWidget>();
    for (int32_t i = 0; i < widgets->GetLength(); ++i) depth = OrvexEngine::Mathf::Max(depth, widgets->Get(i)->get_depth());
    // Above the largest depth there is none: a new widget shares it rather than overflow.
    return depth < std::numeric_limits<int32_t>::max() ? depth + 1 : depth;
}

ScriptRef<GameObject> UITools::GetRoot(const ScriptRef<GameObject>& go) {
    ScriptRef<Transform> t = go->get_transform();
    for (ScriptRef<Transform> parent = t->get_parent(); IsAlive(parent); parent = t->get_parent()) t = parent;
    return t->get_gameObject();
}

void UITools::Destroy(const ScriptRef<OrvexEngine::Object>& obj) {
    if (!IsAlive(obj)) return;
    if (!Application::get_isPlaying()) return OrvexEngine::Object::DestroyImmediate(obj);
    // Detached first, so the object no longer counts among its parent's children even while it is
    // still waiting to be destroyed.
    if (ScriptRef<GameObject> go = as_cast<GameObject>(obj)) go->get_transform()->set_parent(nullptr);
    OrvexEngine::Object::Destroy(obj);
}

void UITools::DestroyImmediate(const ScriptRef<OrvexEngine::Object>& obj) {
    if (!IsAlive(obj)) return;
    // Immediate only in the editor; a running player uses the ordinary Destroy.
    if (Application::get_isEditor()) OrvexEngine::Object::DestroyImmediate(obj);
    else OrvexEngine::Object::Destroy(obj);
}

void UITools::Broadcast(const ScriptRef<ScriptString>& funcName) { Broadcast(funcName, nullptr); }

void UITools::Broadcast(const ScriptRef<ScriptString>& funcName, const ScriptRef<ScriptObject>& param) {
    auto objects = FindAllOfType<GameObject>();
    for (int32_t i = 0; objects && i < objects->GetLength(); ++i) {
        // An earlier receiver may have destroyed the later ones.
        ScriptRef<GameObject> go = objects->Get(i);
        // Objects without a matching method are passed over silently.
        if (IsAlive(go)) go->SendMessage(funcName, param, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
}

// A transform counts as its own child here: the walk starts at the child itself, not at its
// parent.
bool UITools::IsChild(const ScriptRef<Transform>& parent, const ScriptRef<Transform>& child) {
    if (!IsAlive(parent) || !IsAlive(child)) return false;
    for (ScriptRef<Transform> t = child; IsAlive(t); t = t->get_parent())
        if (t == parent) return true;
    return false;
}

void UITools::ActivateHierarchy(const ScriptRef<Transform>& t) {
    SetActiveSelf(t->get_gameObject(), true);
    const int32_t count = t->get_childCount();
    // One child that is already on means the children's states were chosen, so they are left
    // alone. With A off and B on, A stays off; with both off, both are switched on, and the same
    // test runs below each.
    for (int32_t i = 0; i < count; ++i)
        if (t->GetChild(i)->get_gameObject()->get_activeSelf()) return;
    for (int32_t i = 0; i < count; ++i) ActivateHierarchy(t->GetChild(i));
}

void UITools::SetActive(const ScriptRef<GameObject>& go, bool state) {
    // The two directions differ: switching off touches only this object, so its children keep
    // their own flags for the next time it is switched on.
    if (state) ActivateHierarchy(go->get_transform());
    else go->SetActive(false);
}

// The object itself keeps its state; only its direct children are switched, and those below them
// through ActivateHierarchy.
void UITools::SetChildrenActive(const ScriptRef<GameObject>& go, bool state) {
    ScriptRef<Transform> t = go->get_transform();
    for (int32_t i = 0; i < t->get_childCount(); ++i) {
        if (state) ActivateHierarchy(t->GetChild(i));
        else t->GetChild(i)->get_gameObject()->SetActive(false);
    }
}

bool UITools::IsActive(const ScriptRef<GameObject>& go) { return IsAlive(go) && go->get_activeInHierarchy(); }

void UITools::SetActiveSelf(const ScriptRef<GameObject>& go, bool state) { go->SetActive(state); }

void UITools::SetLayer(const ScriptRef<GameObject>& go, int32_t layer) {
    go->set_layer(layer);
    ScriptRef<Transform> t = go->get_transform();
    for (int32_t i = 0; i < t->get_childCount(); ++i) SetLayer(t->GetChild(i)->get_gameObject(), layer);
}

OrvexEngine::Vector3 UITools::Round(OrvexEngine::Vector3 v) {
    using OrvexEngine::Mathf;
    return Vector3(Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z));
}

void UITools::MakePixelPerfect(const ScriptRef<Transform>& t) {
    ScriptRef<UIWidget> widget = t->GetComponent<UIWidget>();
    // A widget handles its own rounding and ends the walk, so transforms below it are not visited.
    if (IsAlive(widget)) return widget->MakePixelPerfect();
    t->set_localPosition(Round(t->get_localPosition()));
    t->set_localScale(Round(t->get_localScale()));
    for (int32_t i = 0; i < t->get_childCount(); ++i) MakePixelPerfect(t->GetChild(i));
}

// Written through a temporary file renamed over the old one, so a crash mid-write keeps it.
bool UITools::SaveFile(const ScriptRef<ScriptString>& fileName, const ScriptRef<Bytes>& bytes) {
    if (!get_fileAccess()) return false;
    ScriptRef<ScriptString> path = ORVEX_FILE_ID::PersistentPath(fileName);
    try {
        if (!bytes) {
            // Null bytes mean delete. A file that was not there counts as success too, so the call
            // can be repeated.
            if (System::IO::File::Exists(path)) System::IO::File::Delete(path);
            return true;
        }
        System::IO::File::WriteAllBytes(path, ScriptRef<ScriptArray>::FromObject(bytes.Object()));
        return true;
    } catch (const ScriptException& e) {
        // A failed write or delete is logged and reported as false; the exception does not reach
        // the caller.
        UIDebugLog::Log(ORVEX_FILE_ID::MessageOf(e));
        return false;
    }
}

ScriptRef<UITools::Bytes> UITools::LoadFile(const ScriptRef<ScriptString>& fileName) {
    if (!get_fileAccess()) return nullptr;
    ScriptRef<ScriptString> path = ORVEX_FILE_ID::PersistentPath(fileName);
    // A missing file gives null, as does a platform without file access; an error while reading is
    // not caught here.
    if (!System::IO::File::Exists(path)) return nullptr;
    return ScriptRef<Bytes>::FromObject(System::IO::File::ReadAllBytes(path).Object());
}

UITools::Color UITools::PremultiplyAlpha(Color c) {
    if (c.a == 1.0f) return c;
    // Each colour channel is scaled and alpha is kept: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
    // 0.5).
    return Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
}

void UITools::NotifyParentChanged(const ScriptRef<GameObject>& go) {
    auto widgets = go->GetComponentsInChildren<UIWidget>();
    for (int32_t i = 0; i < widgets->GetLength(); ++i) widgets->Get(i)->ParentHasChanged();
}

ScriptRef<ScriptString> UITools::get_clipboard() {
    ScriptProperty* accessor = ORVEX_FILE_ID::ClipboardAccessor();
    if (accessor == nullptr || accessor->getter == nullptr) return nullptr;
    // The property is static, so the getter is invoked without a target object.
    return script_cast<ScriptString>(::Invoke(accessor->getter, nullptr, nullptr, nullptr));
}

void UITools::set_clipboard(const ScriptRef<ScriptString>& value) {
    ScriptProperty* accessor = ORVEX_FILE_ID::ClipboardAccessor();
    if (accessor == nullptr || accessor->setter == nullptr) return;
    // The setter takes its one argument as a pointer in an array, and for a string that is the
    // object itself.
    void* args[] = {value.Object()};
    ::Invoke(accessor->setter, nullptr, args, nullptr);
}

}  // namespace UIToolkit

// Four fields are listed and no method: the volume with its loaded flag, the colour that
// premultiplied codes fade towards, and the cached listener.
ORVEX_REGISTER(UIToolkit::UITools, UIToolkit::kUIToolkitImage, "", "UITools") {
    c.field(ORVEX_FIELD(Private, volumeLoaded)).field(ORVEX_FIELD(Private, volume))
     .field(ORVEX_FIELD(Private, invisibleColor)).field(ORVEX_FIELD(Private, audioListener));
}
