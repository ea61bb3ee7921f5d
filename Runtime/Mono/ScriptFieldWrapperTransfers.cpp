// Script fields of the engine wrapper classes (curves, gradients, rect offsets, GUI styles), as
// single fields and as array or list elements. A wrapper keeps the address of its native value;
// that value is what is serialized, through a temporary copy.
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/ScriptFieldOperations.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

// Only type trees see this flag: it goes through TransferGroup, which drops its meta flags for the
// other transfers.
constexpr uint32_t kVectorNodeFlag = 0x200000;

// Members under a node of their own type in a type tree; the other kinds transfer the members.
template <class TransferFunction, class Body>
void TransferGroup(TransferFunction& t, const char* name, const char* type, void* address, uint32_t metaFlags, Body body) {
    // Without a type tree the body runs alone, so a group adds nothing to the binary data and can
    // be nested freely.
    if constexpr (TransferFunction::IsTypeTreeTransfer()) t.BeginTransfer(name, type, address, metaFlags);
    body();
    if constexpr (TransferFunction::IsTypeTreeTransfer()) t.EndTransfer();
}

// A reference described under an explicit type name ("PPtr<Texture2D>").
template <class TransferFunction, class Reference>
void TransferNamedReference(TransferFunction& t, Reference& reference, const char* name, const char* type) {
    // The type tree needs the type name spelled out, so the node is opened by hand around the
    // reference; the other transfers need just the field name.
    if constexpr (TransferFunction::IsTypeTreeTransfer()) {
        t.BeginTransfer(name, type, &reference, 0);
        t.TransferPPtr(reference);
        t.EndTransfer();
    } else {
        t.Transfer(reference, name);
    }
}

// Version 2: "m_Curve" (the keys as one block of 16-byte keyframes), then the two wrap codes.
template <class TransferFunction>
void TransferCurve(AnimationCurve& curve, TransferFunction& t) {
    t.SetVersion(2);
    AnimationCurve::KeyframeContainer& keys = curve.GetKeys();
    // The keys are moved as one raw block, so a type tree can't learn their layout by visiting
    // them. It is spelled out here instead: four floats of 4 bytes, 16 per key. Names, order and
    // sizes have to follow the members of Keyframe, or the tree no longer describes the bytes
    // written below.
    if constexpr (TransferFunction::IsTypeTreeTransfer()) {
        static const char* const kNames[] = {"time", "value", "inSlope", "outSlope"};
        t.BeginTransfer("m_Curve", "vector", &keys, MetaHideInEditor);
        t.BeginArray("Array", "Array", 0);
        t.BeginTransfer("data", "Keyframe", nullptr, 0);
        for (const char* name : kNames) {
            t.BeginTransfer(name, "float", nullptr, 0);
            t.SetCurrentByteSize(4);
            t.EndTransfer();
        }
        t.EndTransfer();
        t.EndArrayTransfer();
        t.EndTransfer();
    } else if constexpr (TransferFunction::IsWriting()) {
        // Three keys take 4 + 3 * 16 = 52 bytes. An empty curve writes the zero count alone, and
        // no data pointer of an empty container is used.
        const uint32_t count = uint32_t(keys.size());
        t.GetCursor().Write(count);
        if (count != 0) t.WriteDirect(keys.data(), count * sizeof(Keyframe));
    } else if constexpr (TransferFunction::IsReading()) {
        const uint32_t count = ReadElementCount(t, sizeof(Keyframe));
        // The container must have its final size before the block is read, since ReadDirect fills
        // count * 16 bytes straight into its storage.
        keys.resize(count);
        if (count != 0) t.ReadDirect(keys.data(), count * sizeof(Keyframe));
    }
    // The codes travel through local copies. When reading, the transfers below overwrite only
    // these copies, so the curve gets its new modes from the setters further down.
    int32_t pre = curve.GetPreInfinityCode();
    int32_t post = curve.GetPostInfinityCode();
    t.Transfer(pre, "m_PreInfinity", MetaHideInEditor);
    t.Transfer(post, "m_PostInfinity", MetaHideInEditor);
    if constexpr (TransferFunction::IsReading()) {
        // Stored codes 0 ping-pong, 1 repeat, 2 clamp, set through the script API's modes.
        auto mode = [](int32_t code) { return code == 0 ? 4 : code == 1 ? 2 : 8; };
        // Any code other than 0 and 1 becomes 8, so a stored 2 and an unknown 7 both end up as
        // clamp.
        curve.SetPreInfinity(mode(pre));
        curve.SetPostInfinity(mode(post));
        curve.DropKeysReadWithoutTime();
    }
}

// Left, right, top, bottom is the stored order. Both a rect offset field of its own and the four
// offsets inside a GUI style pass through here, so a change alters both formats.
template <class TransferFunction>
void TransferOffset(RectOffset& offset, TransferFunction& t) {
    t.Transfer(offset.left, "m_Left");
    t.Transfer(offset.right, "m_Right");
    t.Transfer(offset.top, "m_Top");
    t.Transfer(offset.bottom, "m_Bottom");
}

// One body serves writing, reading, remapping and type trees, which keeps their field order the
// same. The order of the calls is the stored format; a field added or removed here also changes
// StyleWrapper's least read size.
template <class TransferFunction>
void TransferStyle(GUIStyle& style, TransferFunction& t) {
    static const char* const kStateNames[GUIStyle::kStateCount] = {
        "m_Normal", "m_Hover", "m_Active", "m_Focused", "m_OnNormal", "m_OnHover", "m_OnActive", "m_OnFocused"};
    t.Transfer(style.m_Name, "m_Name");
    // The name can have any length, so the stream is padded after it before the fixed-size members
    // begin.
    t.Align();
    // The names are matched to m_States by index, so both have to keep the same order.
    for (int i = 0; i < GUIStyle::kStateCount; ++i) {
        GUIStyleState& state = style.m_States[i];
        TransferGroup(t, kStateNames[i], "GUIStyleState", &state, 0, [&] {
            TransferNamedReference(t, state.m_Background, "m_Background", "PPtr<Texture2D>");
            ColorRGBAf& color = state.m_TextColor;
            TransferGroup(t, "m_TextColor", "ColorRGBA", &color, kVectorNodeFlag, [&] {
                t.Transfer(color.r, "r", MetaHideInEditor);
                t.Transfer(color.g, "g", MetaHideInEditor);
                t.Transfer(color.b, "b", MetaHideInEditor);
                t.Transfer(color.a, "a", MetaHideInEditor);
            });
        });
    }
    // The order of this table is the stored order of the four offsets; each takes 16 bytes.
    const std::pair<RectOffset*, const char*> offsets[] = {
        {&style.m_Border, "m_Border"}, {&style.m_Margin, "m_Margin"}, {&style.m_Padding, "m_Padding"}, {&style.m_Overflow, "m_Overflow"}};
    for (const auto& entry : offsets) {
        RectOffset& rect = *entry.first;
        TransferGroup(t, entry.second, "RectOffset", &rect, 0, [&] { TransferOffset(rect, t); });
    }
    TransferNamedReference(t, style.m_Font, "m_Font", "PPtr<Font>");
    t.Transfer(style.m_FontSize, "m_FontSize");
    t.Transfer(style.m_FontStyle, "m_FontStyle");
    t.Transfer(style.m_Alignment, "m_Alignment");
    t.Transfer(style.m_WordWrap, "m_WordWrap");
    t.Transfer(style.m_RichText, "m_RichText");
    // Word wrap and rich text take one byte each. The padding fills them up to 4 bytes, so that
    // m_TextClipping starts aligned.
    t.Align();
    t.Transfer(style.m_TextClipping, "m_TextClipping");
    t.Transfer(style.m_ImagePosition, "m_ImagePosition");
    Vector2f& offset = style.m_ContentOffset;
    TransferGroup(t, "m_ContentOffset", "Vector2f", &offset, kVectorNodeFlag, [&] {
        t.Transfer(offset.x, "x");
        t.Transfer(offset.y, "y");
    });
    t.Transfer(style.m_FixedWidth, "m_FixedWidth");
    t.Transfer(style.m_FixedHeight, "m_FixedHeight");
    t.Transfer(style.m_StretchWidth, "m_StretchWidth");
    t.Transfer(style.m_StretchHeight, "m_StretchHeight");
    // Pads the two stretch flags in the same way. It also ends the style on an aligned position,
    // where the next array element can start.
    t.Align();
}

// The native side of each wrapper class: its type name, its default value, its transfer and the
// least bytes it reads.
struct CurveWrapper {
    using Native = AnimationCurve;
    static constexpr const char* kTypeName = "AnimationCurve";
    // False turns RemapReferences into an empty function for this class and removes the Remap of
    // WrapperElements.
    static constexpr bool kHasReferences = false;
    // An empty curve: 4 bytes for the key count and 4 for each of the two wrap codes.
    static constexpr uint32_t kMinimumReadSize = 12;
    static Native Default() { return AnimationCurve(kMemAnimation); }
    template <class T> static void Transfer(Native& value, T& t) { TransferCurve(value, t); }
};
struct GradientWrapper {
    using Native = Gradient;
    static constexpr const char* kTypeName = "GradientNEW";
    static constexpr bool kHasReferences = false;
    // Gradient brings its own Transfer, so this number has to be kept in step with that function
    // rather than with code in this namespace.
    static constexpr uint32_t kMinimumReadSize = 66;
    static Native Default() { return Gradient(); }
    template <class T> static void Transfer(Native& value, T& t) { value.Transfer(t); }
};
struct OffsetWrapper {
    using Native = RectOffset;
    static constexpr const char* kTypeName = "RectOffset";
    static constexpr bool kHasReferences = false;
    static constexpr uint32_t kMinimumReadSize = 16;
    static Native Default() { return RectOffset(); }
    template <class T> static void Transfer(Native& value, T& t) { TransferOffset(value, t); }
};
struct StyleWrapper {
    using Native = GUIStyle;
    static constexpr const char* kTypeName = "GUIStyle";
    static constexpr bool kHasReferences = true;
    // The 4 is the length of an empty name. The 308 adds up with references of 8 bytes: eight
    // states of 8 + 16 make 192, four offsets 64, the font 8, three integers 12, two padded flags
    // 4, two integers 8, the content offset 8, the fixed sizes 8 and the last two padded flags 4.
    static constexpr uint32_t kMinimumReadSize = 4 + 308;
    static Native Default() { return GUIStyle(); }
    template <class T> static void Transfer(Native& value, T& t) { TransferStyle(value, t); }
};

// What single fields and elements share: getting from a managed wrapper to its native value and
// copying that value out or in. The transfers work on the copy, not on the value the wrapper
// points to.
template <class W>
struct Wrapper {
    using Native = typename W::Native;
    static constexpr uint32_t kMinimumReadSize = W::kMinimumReadSize;

    // The wrapper object stores a pointer to its native value at byte offset c.nativeOffset. The
    // result is null for a null wrapper and also for a wrapper whose stored pointer is null, so
    // callers have to test it.
    static Native* NativeOf(const ScriptFieldCommand& c, ScriptObject* wrapper) {
        return wrapper ? *reinterpret_cast<Native**>(reinterpret_cast<char*>(wrapper) + c.nativeOffset) : nullptr;
    }
    // A missing wrapper or native value yields the default, so a null field is written with a
    // complete value and the reader needs no marker for null.
    static Native CopyOut(const ScriptFieldCommand& c, ScriptObject* wrapper) {
        const Native* native = NativeOf(c, wrapper);
        return native ? *native : W::Default();
    }
    // Assigns over the existing native value and leaves the wrapper's pointer as it is. Without a
    // native value nothing is stored.
    static void CopyIn(const ScriptFieldCommand& c, ScriptObject* wrapper, const Native& value) {
        if (Native* native = NativeOf(c, wrapper)) *native = value;
    }
    // The GUI style's references are remapped in place, under the field's meta flags.
    static void RemapReferences(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, Native& value) {
        if constexpr (W::kHasReferences) {
            t.PushMetaFlag(c.metaFlags);
            W::Transfer(value, t);
            t.PopMetaFlag();
        }
    }
    // A type tree records layout, not content, so a default value is walked whatever the field
    // holds. The address is passed on for the outer node only.
    static void DescribeDefault(TypeTreeTransfer& t, const char* name, void* address, uint32_t metaFlags) {
        Native value = W::Default();
        t.BeginTransfer(name, W::kTypeName, address, metaFlags);
        W::Transfer(value, t);
        t.EndTransfer();
    }
};

// The operations on one field of the instance being transferred. Reading and write-back reuse the
// wrapper the field already holds, so other references to that object see the new value.
template <class W>
struct WrapperField : Wrapper<W> {
    using B = Wrapper<W>;
    static ScriptRef<ScriptObject> Load(const ScriptFieldCommand& c, const ScriptFieldRun& r) {
        return LoadReferenceField(r.instance.Owner(), *c.field);
    }
    static ScriptRef<ScriptObject> LoadOrCreate(const ScriptFieldCommand& c, const ScriptFieldRun& r) {
        ScriptRef<ScriptObject> wrapper = Load(c, r);
        if (wrapper) return wrapper;
        wrapper = CreateConstructedObject(c.targetClass);
        // Stored before returning, so the field already holds the object when CopyIn fills it.
        StoreReferenceField(r.instance.Owner(), *c.field, wrapper.Object());
        return wrapper;
    }

    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        // The temporary ScriptRef from Load lives until the end of this statement, which covers
        // the copy; the raw pointer is not kept beyond it.
        typename W::Native value = B::CopyOut(c, Load(c, r).Object());
        W::Transfer(value, t);
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        // The value is read in full before the field is touched, so the number of bytes consumed
        // doesn't depend on what the field holds.
        typename W::Native value = W::Default();
        W::Transfer(value, t);
        B::CopyIn(c, LoadOrCreate(c, r).Object(), value);
    }
    // Without write-back a remap pass changes nothing, so a null field stays null.
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        ScriptRef<ScriptObject> wrapper = Load(c, r);
        if (!wrapper && !t.IsWriteBack()) return;
        typename W::Native value = B::CopyOut(c, wrapper.Object());
        B::RemapReferences(t, c, value);
        // With write-back a null field ends up with a new wrapper: the default value is copied
        // out, remapped and stored. This holds for the classes without references too, as this
        // Remap is not limited to those that have them.
        if (t.IsWriteBack()) B::CopyIn(c, LoadOrCreate(c, r).Object(), value);
    }
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r) {
        B::DescribeDefault(t, c.field->name.c_str(), CommandFieldAddress(c, r), c.metaFlags);
    }
};

// The same operations on the elements of an array or list, which arrive as a slot with an array
// and a count.
template <class W>
struct WrapperElements : Wrapper<W> {
    using B = Wrapper<W>;
    static ScriptRef<ScriptObject> ElementOrCreate(const ScriptFieldCommand& c, ScriptArraySlot& s, int32_t i) {
        ScriptRef<ScriptObject> wrapper = s.array->GetReference(i);
        if (wrapper) return wrapper;
        wrapper = CreateConstructedObject(c.targetClass);
        // Fills the empty element in the array itself, so a later lookup of the same index finds
        // this wrapper.
        s.array->SetReference(i, wrapper);
        return wrapper;
    }

    static void Write(BinaryWriteTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        // A null array is written as count 0, just like an empty one, so the data doesn't tell
        // them apart. Null elements still count and are written as defaults.
        const uint32_t count = s.array ? uint32_t(s.count) : 0;
        t.GetCursor().Write(count);
        for (uint32_t i = 0; i < count; ++i) {
            typename W::Native value = B::CopyOut(c, s.array->GetReference(int32_t(i)).Object());
            W::Transfer(value, t);
        }
    }
    static void Read(BinaryReadTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s) {
        const uint32_t count = ReadElementCount(t, W::kMinimumReadSize);
        // All elements are read into native values first; the slot is prepared and its managed
        // array filled only afterwards.
        std::vector<typename W::Native> values(count, W::Default());
        for (auto& value : values) W::Transfer(value, t);
        PrepareSlotForRead(c, s, int32_t(count));
        // The slot may have no array even after it was prepared. The values are then dropped, but
        // their bytes are already consumed, so the next field is read from the right position.
        for (uint32_t i = 0; s.array && i < count; ++i) B::CopyIn(c, ElementOrCreate(c, s, int32_t(i)).Object(), values[i]);
    }
    static void Remap(ReferenceRemapTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun&, ScriptArraySlot& s)
        requires W::kHasReferences
    {
        for (int32_t i = 0; s.array && i < s.count; ++i) {
            ScriptRef<ScriptObject> wrapper = s.array->GetReference(i);
            if (!wrapper && !t.IsWriteBack()) continue;
            typename W::Native value = B::CopyOut(c, wrapper.Object());
            B::RemapReferences(t, c, value);
            if (t.IsWriteBack()) B::CopyIn(c, ElementOrCreate(c, s, i).Object(), value);
        }
    }
    // Describes a single "data" element whatever the count, the same vector, Array, data nesting
    // that TransferCurve builds for its keys.
    static void Describe(TypeTreeTransfer& t, const ScriptFieldCommand& c, ScriptFieldRun& r, ScriptArraySlot&) {
        t.BeginTransfer(c.field->name.c_str(), "vector", CommandFieldAddress(c, r), c.metaFlags);
        t.BeginArray("Array", "Array", 0);
        B::DescribeDefault(t, "data", nullptr, 0);
        t.EndArrayTransfer();
        t.EndTransfer();
    }
};

// The one place that ties a row to its wrapper class; a new class needs a case here to be found by
// all three functions below. The chosen type is handed to the generic lambda as an explicit
// template argument. Other rows give an empty Result, which is 0 for the least read size.
template <template <class> class Row, class Result, class Get>
Result ForWrapperRow(ScriptFieldRow row, Get get) {
    switch (row) {
        case ScriptFieldRow::AnimationCurve: return get.template operator()<Row<CurveWrapper>>();
        case ScriptFieldRow::Gradient: return get.template operator()<Row<GradientWrapper>>();
        case ScriptFieldRow::RectOffset: return get.template operator()<Row<OffsetWrapper>>();
        case ScriptFieldRow::GUIStyle: return get.template operator()<Row<StyleWrapper>>();
        default: return Result{};
    }
}

}}  // namespace ::ORVEX_FILE_ID

ScriptFieldOperation GetWrapperFieldOperation(ScriptFieldRow row, uint16_t kind) {
    using namespace ORVEX_FILE_ID;
    return ForWrapperRow<WrapperField, ScriptFieldOperation>(row, [kind]<class R>() { return OperationOf<R>(kind); });
}

ScriptFieldElementOperation GetWrapperElementOperation(ScriptFieldRow row, uint16_t kind) {
    using namespace ORVEX_FILE_ID;
    return ForWrapperRow<WrapperElements, ScriptFieldElementOperation>(row,
                                                                     [kind]<class R>() { return ElementOperationOf<R>(kind); });
}

uint32_t GetWrapperMinimumReadSize(ScriptFieldRow row) {
    using namespace ORVEX_FILE_ID;
    // The constant comes from the shared base, so WrapperField would give the same number.
    return ForWrapperRow<WrapperElements, uint32_t>(row, []<class R>() { return uint32_t(R::kMinimumReadSize); });
}
