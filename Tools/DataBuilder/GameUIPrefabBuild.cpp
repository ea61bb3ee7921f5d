/*
 * Builds the widgets of the screens' prefabs and remembers what can be checked only once a prefab
 * is complete. Each widget call adds objects and components through the SceneBuild and sets their
 * saved fields, while the called methods, the animated objects and the objects scaled to their
 * size are noted in lists. FitAcross uses the noted animations, so it has to come before Finish,
 * which empties them. Finish checks the notes, and places the clips if no call has failed.
 */
#include <algorithm>
#include <set>
#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISlicedSprite.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// A clip of events alone would end at its last event: a key-free clip keeps its length through a
// still move of a path no prefab has.
constexpr char kHeldPath[] = "#held";

// A curve's keys scaled across the screen's plane, their slopes with them.
void ScaleAcross(Vector3Curve& curve, float scale) {
    for (auto& key : curve.curve.GetKeys())
        for (Vector3f* value : {&key.value, &key.inSlope, &key.outSlope}) *value = Vector3f(value->x * scale, value->y * scale, value->z);
    // The keys were changed in place, so whatever the curve had cached from them must go.
    curve.curve.ResetCaches();
}

// A button's label takes the screens' smallest line, or less where that is more than this share of
// the button's height or the text would not fit this share of its width.
constexpr float kButtonTextShare = 0.6f;
constexpr float kButtonTextWidthShare = 0.85f;

// The width of the text's one line at a line height of one.
float PrintedWidth(UIToolkit::UIFont& font, const char* text) {
    // At a line height of one the width is a plain factor: multiplied by a label's height it gives
    // the width in pixels.
    return font.CalculatePrintedSize(ScriptString::FromUtf8(text), false, UIToolkit::UIFont::SymbolStyle::None).x;
}

// The smallest of three limits. For a button of 200 x 50 the height allows min(36, 50 * 0.6) = 30;
// a text 8 wide at height one allows 200 * 0.85 / 8 = 21.25, so the label gets 21.25.
float FittedButtonText(UIToolkit::UIFont& font, const char* text, const Vector2f& size) {
    const float tallest = std::min(kScreenSmallText, size.y * kButtonTextShare);
    const float width = PrintedWidth(font, text);
    // An empty text has no width to divide by and takes the height's limit.
    return width > 0.0f ? std::min(tallest, size.x * kButtonTextWidthShare / width) : tallest;
}

OrvexEngine::Color Tint(const ColorRGBA32& c) {
    return OrvexEngine::Color(float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255);
}

// Sets the fields that sprites and labels share. The atlas must already have its material, and the
// first field that cannot be set ends the chain with false.
bool SetWidget(UIToolkit::UIWidget& widget, UIToolkit::UIAtlas& atlas, int depth, const ColorRGBA32& tint) {
    return SetSavedReference(widget, "material", atlas.get_material().Get()) && SetSaved(widget, "depth", int32_t(depth)) &&
           SetSaved(widget, "color", Tint(tint));
}

// Whether a behaviour on the object registers the method.
bool Hears(GameObject& object, const std::string& method) {
    // Looks through the script behaviours on this one object, inherited methods included; other
    // components and behaviours without an instance are passed over. Children are not searched.
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        auto* behaviour = dynamic_cast<MonoBehaviour*>(object.GetComponentPtrAtIndex(i));
        ScriptObject* instance = behaviour != nullptr ? behaviour->GetInstance() : nullptr;
        if (instance != nullptr && instance->GetClass()->FindMethodInHierarchy(method, -1) != nullptr) return true;
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

// Keeps references to all four, the kit included, so they must outlive this build.
UIPrefabBuild::UIPrefabBuild(SceneBuild& build, BuildObjects& objects, BuildObjectTable& table, const GameUIKit& kit,
                             int firstClipPathID)
    : m_Build(build), m_Objects(objects), m_Table(table), m_Kit(kit), m_FirstClipPathID(firstClipPathID) {}

// Latches the failure for Finish and returns false, so that a bool function can log and leave in
// one statement. Nothing resets the flag: one failed widget fails the whole build.
bool UIPrefabBuild::Failed(const std::string& message) {
    ErrorString(message);
    m_Failed = true;
    return false;
}

GameObject* UIPrefabBuild::Root(const char* name, int layer, bool active) {
    GameObject* root = m_Build.AddGameObject(name, Vector3f(0, 0, 0), layer);
    if (root == nullptr) {
        // Only marks the failure here, without a message of its own; Finish still returns false.
        m_Failed = true;
        return nullptr;
    }
    if (!active) root->SetActive(false);
    return root;
}

GameObject* UIPrefabBuild::Node(GameObject& parent, const char* name, const Vector2f& position) {
    // The position is local to the parent, with a depth of 0; drawing order comes from the
    // widgets' `depth` field.
    GameObject* object = m_Build.AddGameObject(name, Vector3f(position.x, position.y, 0), int(parent.GetLayer()), &parent);
    if (object == nullptr) m_Failed = true;
    return object;
}

ScriptRef<UIToolkit::UISprite> UIPrefabBuild::Sprite(GameObject& parent, const char* name, const char* sprite,
                                                     const Vector2f& position, const Vector2f& size, int depth,
                                                     const ColorRGBA32& tint) {
    GameObject* object = Node(parent, name, position);
    return object != nullptr ? SpriteOn(*object, sprite, size, depth, tint) : nullptr;
}

ScriptRef<UIToolkit::UISprite> UIPrefabBuild::SpriteOn(GameObject& object, const char* sprite, const Vector2f& size, int depth,
                                                       const ColorRGBA32& tint) {
    using namespace ORVEX_FILE_ID;
    // Checks the name against the kit's own table, so a misspelled sprite fails while building
    // instead of leaving an empty widget on the screen.
    const GameUISprite* look = FindGameUISprite(sprite);
    if (look == nullptr) {
        Failed(FormatString("The interface kit has no sprite '%s' for '%s'", sprite, object.GetName()));
        return nullptr;
    }
    // The border in the table chooses the class: above 0 the sliced sprite, which keeps the
    // border's size when stretched, otherwise the plain one. Both are held by their base type from
    // here on.
    ScriptRef<UIToolkit::UISprite> widget =
        look->border > 0 ? ScriptRef<UIToolkit::UISprite>(m_Build.AddScript<UIToolkit::UISlicedSprite>(object))
                         : m_Build.AddScript<UIToolkit::UISprite>(object);
    if (!widget || !SetWidget(*widget, *m_Kit.atlas, depth, tint) || !SetSavedReference(*widget, "mAtlas", m_Kit.atlas.Get()) ||
        !SetSavedReference(*widget, "mSpriteName", ScriptString::FromUtf8(sprite).Get())) {
        Failed(FormatString("Could not give '%s' the sprite '%s'", object.GetName(), sprite));
        return nullptr;
    }
    // The widget's size is its scale, so 200 x 50 pixels is a scale of (200, 50, 1). Children
    // would be multiplied by it, so the object is noted and Finish refuses any child below it.
    object.GetTransformPtr()->SetLocalScale(Vector3f(size.x, size.y, 1));
    m_Sized.push_back(&object);
    return widget;
}

float UIPrefabBuild::LineHeight(bool title) const { return float((title ? m_Kit.titleFont : m_Kit.font)->get_size()); }

float UIPrefabBuild::TextWidth(const char* text, float height, bool title) const {
    // A text 5 wide at height one is 180 pixels wide at a height of 36.
    return ORVEX_FILE_ID::PrintedWidth(*(title ? m_Kit.titleFont : m_Kit.font), text) * height;
}

ScriptRef<UIToolkit::UILabel> UIPrefabBuild::Label(GameObject& parent, const char* name, const char* text, const Vector2f& position,
                                                   float height, int depth, bool title) {
    using namespace ORVEX_FILE_ID;
    GameObject* object = Node(parent, name, position);
    // A failed node gives a null label, so the check below covers both cases.
    ScriptRef<UIToolkit::UILabel> label = object != nullptr ? m_Build.AddScript<UIToolkit::UILabel>(*object) : nullptr;
    const ScriptRef<UIToolkit::UIFont>& font = title ? m_Kit.titleFont : m_Kit.font;
    if (!label || !SetWidget(*label, *m_Kit.atlas, depth, ColorRGBA32(255, 255, 255, 255)) ||
        !SetSavedReference(*label, "font", font.Get()) || !SetSavedReference(*label, "text", ScriptString::FromUtf8(text).Get())) {
        Failed(FormatString("Could not make the label '%s'", name));
        return nullptr;
    }
    // The line height is the scale in both directions, which keeps the glyphs' proportions
    // whatever the length of the text.
    object->GetTransformPtr()->SetLocalScale(Vector3f(height, height, 1));
    m_Sized.push_back(object);
    return label;
}

// The button object itself keeps a scale of one, with the sized frame and label as children; that
// is why it can have children and a collider measured in pixels. On failure it returns null but
// leaves what was already added, and the build is marked as failed.
GameObject* UIPrefabBuild::Button(GameObject& parent, const char* name, const char* text, const Vector2f& position,
                                  const Vector2f& size, GameObject* target, const char* method, int depth, float textHeight) {
    GameObject* button = Node(parent, name, position);
    if (button == nullptr) return nullptr;
    using namespace ORVEX_FILE_ID;
    // A given height is still capped by the button's: 40 on a button 50 high becomes 30. It is not
    // fitted to the width, so the caller must see that the text is narrow enough.
    const float lineHeight = textHeight > 0.0f ? std::min(textHeight, size.y * kButtonTextShare) : FittedButtonText(*m_Kit.font, text, size);
    // The label lies one depth above the frame so that it is drawn over it. A null target skips
    // the message and leaves a button that sends nothing.
    if (!Sprite(*button, "Background", Game::Names::kSpriteButton, Vector2f(0, 0), size, depth) ||
        !Label(*button, "Label", text, Vector2f(0, 0), lineHeight, depth + 1) || Collider(*button, size) == nullptr ||
        (target != nullptr && !Message(*button, *target, method)))
        return nullptr;
    return button;
}

bool UIPrefabBuild::Message(GameObject& object, GameObject& target, const char* method) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<UIToolkit::UIButtonMessage> message = m_Build.AddScript<UIToolkit::UIButtonMessage>(object);
    if (!message) return Failed(FormatString("Could not send '%s' from '%s'", method, object.GetName()));
    message->target = ObjectHandle(target);
    message->functionName = ScriptString::FromUtf8(method);
    message->trigger = UIToolkit::UIButtonMessage::Trigger::OnClick;
    // The method is only noted here and checked in Finish, so the target may get its behaviours
    // after the button is made.
    m_Calls.push_back({&target, method});
    return true;
}

BoxCollider* UIPrefabBuild::Collider(GameObject& object, const Vector2f& size) {
    BoxCollider* box = m_Build.AddComponent<BoxCollider>(object, kClassBoxCollider);
    if (box == nullptr) {
        m_Failed = true;
        return nullptr;
    }
    // The size is in the object's local units: on an object that is scaled to its widget, it would
    // be multiplied by that scale again.
    box->SetSize(Vector3f(size.x, size.y, 1));
    return box;
}

ScriptRef<UIToolkit::UIPanel> UIPrefabBuild::Panel(GameObject& object) {
    ScriptRef<UIToolkit::UIPanel> panel = m_Build.AddScript<UIToolkit::UIPanel>(object);
    if (!panel) m_Failed = true;
    return panel;
}

bool UIPrefabBuild::Animate(GameObject& object, const std::vector<AnimationClip*>& clips, bool playFirst) {
    if (!AddClipAnimation(m_Build, object, clips, playFirst))
        return Failed(FormatString("Could not animate '%s'", object.GetName()));
    // Noted after success, for FitAcross to find the clips that move an object and for Finish to
    // read their events.
    m_Animated.emplace_back(&object, clips);
    return true;
}

void UIPrefabBuild::FitAcross(GameObject& root, float scale) {
    using namespace ORVEX_FILE_ID;
    if (scale == 1.0f) return;
    Transform& rootTransform = *root.GetTransformPtr();
    // Curves name the object they move by its path below the animated one; for a direct child of
    // the root that path is just its name.
    std::set<std::string> children;
    for (int i = 0; i < rootTransform.GetChildrenCount(); ++i) {
        Transform& child = *rootTransform.GetChild(i);
        children.insert(child.GetGameObject().GetName());
        // With a scale of 0.75, a child at x 100 with a scale of 40 goes to 75 and 30. Deeper
        // objects are left alone, as they inherit the change from the child above them.
        const Vector3f at = child.GetLocalPosition(), size = child.GetLocalScale();
        child.SetLocalPosition(Vector3f(at.x * scale, at.y * scale, at.z));
        child.SetLocalScale(Vector3f(size.x * scale, size.y * scale, size.z));
    }
    // The clips of the root that move its children by name, and the children's own clips.
    std::set<AnimationClip*> fitted;
    // Animations on deeper objects are skipped: their curves are relative to parents that have
    // already been shrunk.
    for (const auto& [object, clips] : m_Animated) {
        const Transform* parent = object->GetTransformPtr()->GetParent();
        const bool child = parent == &rootTransform;
        if (object != &root && !child) continue;
        for (AnimationClip* clip : clips) {
            // A clip may be shared by several objects; the set keeps its keys from being scaled
            // twice.
            if (!fitted.insert(clip).second) continue;
            for (std::vector<Vector3Curve>* curves : {&clip->GetPositionCurves(), &clip->GetScaleCurves()})
                for (Vector3Curve& curve : *curves)
                    if (child ? curve.path.empty() : children.count(curve.path) != 0) ScaleAcross(curve, scale);
        }
    }
}

AnimationClip* UIPrefabBuild::Clip(const UIClipRecipe& recipe) {
    using namespace ORVEX_FILE_ID;
    ClipRecipe motion = recipe.motion;
    // Without moves and turns there are no keys to hold the length. Two equal keys at 0 and at
    // `length` do it: an event at 0.5 with a length of 2 gives a clip of 2 seconds.
    if (motion.moves.empty() && motion.turns.empty() && recipe.length > 0)
        motion.moves.push_back({kHeldPath, "m_LocalPosition", {{0, Vector3f(0, 0, 0)}, {recipe.length, Vector3f(0, 0, 0)}}});
    AnimationClip* clip = MakeClip(m_Objects, motion);
    if (clip == nullptr) {
        Failed(FormatString("Could not make the clip '%s'", recipe.motion.name.c_str()));
        return nullptr;
    }
    for (const UIClipEvent& event : recipe.events) {
        AnimationEvent call;
        call.time = event.time;
        // The name is checked in Finish, once it is known from Animate which objects play the
        // clip; the events of a clip that was not passed to Animate go unchecked.
        call.functionName = event.method;
        clip->AddEvent(call);
    }
    // The order of the Clip calls is the order in which path IDs are handed out, so a clip added
    // in between moves the later ones.
    m_Clips.push_back(clip);
    return clip;
}

bool UIPrefabBuild::Finish() {
    using namespace ORVEX_FILE_ID;
    // Adds the clip events to the message calls, so one loop can check both. A clip shared by two
    // objects is checked on each of them.
    for (const auto& [object, clips] : m_Animated)
        for (AnimationClip* clip : clips)
            for (const AnimationEvent& event : clip->GetEvents()) m_Calls.push_back({object, event.functionName});
    m_Animated.clear();
    // Goes on after a failure, so that one run logs all the wrong names and not just the first.
    for (const Call& call : m_Calls)
        if (!Hears(*call.object, call.method))
            Failed(FormatString("No behaviour of '%s' has the method '%s' that is called on it", call.object->GetName(),
                                call.method.c_str()));
    m_Calls.clear();
    // Can be checked only now, since a child may be added long after its parent was given its
    // size.
    for (GameObject* sized : m_Sized)
        if (Transform& transform = *sized->GetTransformPtr(); transform.GetChildrenCount() > 0)
            Failed(FormatString("'%s' takes its widget's size as its scale, and so would its child '%s'", sized->GetName(),
                                transform.GetChild(0)->GetGameObject().GetName()));
    m_Sized.clear();
    // Failures of the earlier widget calls count here too; no clip is placed when there was one.
    if (m_Failed) return false;
    // The clips take consecutive path IDs, the third one m_FirstClipPathID + 2, so the group must
    // leave enough of them free.
    if (!m_Table.AssignConsecutive(m_Clips, LevelSharedAssetsFileName(0), m_FirstClipPathID) ||
        !AddToLevelPreload(m_Table, std::vector<Object*>(m_Clips.begin(), m_Clips.end())))
        return Failed("Could not place the interface's clips");
    m_Clips.clear();
    return true;
}
