/*
 * Lays out a row or column of items in two passes per direction. Measuring works from the children
 * up and leaves content limits and a stretch sum in the block; placing works from the block down
 * and shares out the given size with those stored values, so a direction has to be measured before
 * it is placed. Both passes are written once and take an Axis that selects the width or the height
 * members. Nested blocks are reached through the same virtual calls as leaves, which makes the
 * passes recurse.
 */
#include "Managed/OrvexEngine/GUILayoutBlock.h"

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <algorithm>
#include <string>

namespace OrvexEngine {

// One direction of the passes: the members it reads and writes, and the edges of offsets along it.
struct GUILayoutBlock::Axis {
    // Chooses the edges and virtual calls in the helpers below, while the member pointers choose
    // the fields.
    bool horizontal;
    float GUILayoutItem::*min;
    float GUILayoutItem::*max;
    int32_t GUILayoutItem::*stretch;
    float GUILayoutBlock::*contentMin;
    float GUILayoutBlock::*contentMax;
    int32_t GUILayoutBlock::*stretchSum;
    // The flag of the other direction's parameters, which keeps this direction's margins inside.
    bool GUILayoutBlock::*keepsMarginsInside;

    int32_t Lead(RectOffset& offset) const { return horizontal ? offset.get_left() : offset.get_top(); }
    int32_t Trail(RectOffset& offset) const { return horizontal ? offset.get_right() : offset.get_bottom(); }
    // Touches only the two edges along this direction, so the height pass leaves the left and
    // right edges that the width pass stored.
    void SetEdges(RectOffset& offset, int32_t lead, int32_t trail) const {
        if (horizontal) {
            offset.set_left(lead);
            offset.set_right(trail);
        } else {
            offset.set_top(lead);
            offset.set_bottom(trail);
        }
    }
    bool Stretches(GUIStyle& style) const { return horizontal ? style.get_stretchWidth() : style.get_stretchHeight(); }
    float Fixed(GUIStyle& style) const { return horizontal ? style.get_fixedWidth() : style.get_fixedHeight(); }
    // A block stacks its children along its own direction and lines them up across it.
    bool Stacks(const GUILayoutBlock& block) const { return block.isVertical != horizontal; }
    void Measure(GUILayoutItem& item) const {
        if (horizontal) item.MeasureWidth();
        else item.MeasureHeight();
    }
    void Place(GUILayoutItem& item, float position, float size) const {
        if (horizontal) item.PlaceHorizontally(position, size);
        else item.PlaceVertically(position, size);
    }
};

}  // namespace OrvexEngine

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

// The initialisers are positional and must follow the field order of Axis. Several pointers share
// a type, so swapping the minimum with the maximum would still compile.
const GUILayoutBlock::Axis kWidth{true, &GUILayoutItem::minWidth, &GUILayoutItem::maxWidth, &GUILayoutItem::stretchWidth,
                                  &GUILayoutBlock::contentMinWidth, &GUILayoutBlock::contentMaxWidth, &GUILayoutBlock::stretchSumX,
                                  &GUILayoutBlock::sizedByHeightParam};
const GUILayoutBlock::Axis kHeight{false, &GUILayoutItem::minHeight, &GUILayoutItem::maxHeight, &GUILayoutItem::stretchHeight,
                                   &GUILayoutBlock::contentMinHeight, &GUILayoutBlock::contentMaxHeight, &GUILayoutBlock::stretchSumY,
                                   &GUILayoutBlock::sizedByWidthParam};

// Compares identity, so a different style with equal values still counts as a real style and its
// padding applies.
bool IsNone(const ScriptRef<GUIStyle>& style) { return style.Object() == GUIStyle::get_none().Object(); }

// Clamp with the lower bound tested first.
float Clamp(float value, float low, float high) { return Mathf::Clamp(value, low, high); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void GUILayoutBlock::ctor() {
    items = New<System::List<ScriptRef<GUILayoutItem>>>();
    // Must exist before the base constructor runs below: that one calls set_style, which reaches
    // this class's ApplyStyle and writes the four edges.
    blockMargin = New<RectOffset>();
    isVertical = true;
    windowID = -1;
    // An empty block keeps these sums and content limits, because Measure returns before resetting
    // them. With no children they influence no placement.
    stretchSumX = stretchSumY = 100;
    contentMinWidth = contentMaxWidth = contentMinHeight = contentMaxHeight = 100.0f;
    // Zero limits stand for "not set": Measure reads a zero maximum as leave to take the size of
    // the content.
    GUILayoutItem::ctor(0, 0, 0, 0, GUIStyle::get_none());
}

void GUILayoutBlock::Add(const ScriptRef<GUILayoutItem>& item) { items->Add(item); }

ScriptRef<GUILayoutItem> GUILayoutBlock::Next() {
    // With three recorded children, three calls after Rewind return items 0, 1 and 2, and a fourth
    // raises. The index moves only on success.
    if (nextIndex >= items->get_Count()) {
        RaiseSystemException("ArgumentException", "Getting control " + std::to_string(nextIndex) + "'s position in a group with only " +
                                                      std::to_string(items->get_Count()) + " controls when doing " +
                                                      std::to_string(Event::get_current()->get_rawType()));
    }
    return items->get_Item(nextIndex++);
}

bool GUILayoutBlock::IsSpace(GUILayoutItem& item) { return item.style.Object() == GUILayoutUtility::get_spaceStyle().Object(); }

void GUILayoutBlock::ApplyStyle(const ScriptRef<GUIStyle>& value) {
    GUILayoutItem::ApplyStyle(value);
    // The edges are copied into the block's own RectOffset instead of sharing the style's object,
    // because Measure overwrites blockMargin for an unstyled block and would otherwise change the
    // style.
    RectOffset& margin = *value->get_margin();
    blockMargin->set_left(margin.get_left());
    blockMargin->set_right(margin.get_right());
    blockMargin->set_top(margin.get_top());
    blockMargin->set_bottom(margin.get_bottom());
}

void GUILayoutBlock::ApplyParams(const Params& parameters) {
    if (!parameters) return;
    // The base applies the limits and stretch weights; the loop below only adds what a block needs
    // beyond that, the spacing and the two flags that Measure consults.
    GUILayoutItem::ApplyParams(parameters);
    for (int32_t i = 0; i < parameters->GetLength(); ++i) {
        const ScriptRef<GUILayoutParam> parameter = parameters->Get(i);
        switch (parameter->kind) {
        case GUILayoutParamKind::fixedWidth:
        case GUILayoutParamKind::minWidth:
        case GUILayoutParamKind::maxWidth: sizedByWidthParam = true; break;
        case GUILayoutParamKind::fixedHeight:
        case GUILayoutParamKind::minHeight:
        case GUILayoutParamKind::maxHeight: sizedByHeightParam = true; break;
        case GUILayoutParamKind::spacing: spacing = float(parameter->IntValue()); break;
        default: break;
        }
    }
}

void GUILayoutBlock::MeasureWidth() { Measure(ORVEX_FILE_ID::kWidth); }
void GUILayoutBlock::MeasureHeight() { Measure(ORVEX_FILE_ID::kHeight); }
void GUILayoutBlock::PlaceHorizontally(float x, float width) { Place(ORVEX_FILE_ID::kWidth, x, width); }
void GUILayoutBlock::PlaceVertically(float y, float height) { Place(ORVEX_FILE_ID::kHeight, y, height); }

// Meant to run once per direction on a freshly built block: it fills in the maximum, so a second
// run would find it set and drop the stretch weight.
void GUILayoutBlock::Measure(const Axis& a) {
    GUIStyle& ownStyle = *style;
    RectOffset& padding = *ownStyle.get_padding();
    float& min = this->*a.min;
    float& max = this->*a.max;
    float& contentMin = this->*a.contentMin;
    float& contentMax = this->*a.contentMax;
    int32_t& stretchSum = this->*a.stretchSum;
    const int32_t count = items->get_Count();
    // An empty block is as large as its padding: edges of 4 and 6 make both limits 10. The stretch
    // weight stays as style and parameters left it.
    if (count == 0) {
        min = max = float(a.Lead(padding) + a.Trail(padding));
        return;
    }
    contentMin = contentMax = 0;
    stretchSum = 0;
    int32_t lead = 0, trail = 0;
    bool first = true;
    if (!a.Stacks(*this)) {
        for (int32_t i = 0; i < count; ++i) {
            GUILayoutItem& child = *items->get_Item(i);
            // Measured before its margin is read, because an unstyled child block may set its own
            // margin while measuring.
            a.Measure(child);
            RectOffset& m = *child.get_margin();
            if (!IsSpace(child)) {
                // Keeps the smallest margin found on each side, the part that all non-space
                // children have in common.
                lead = first ? a.Lead(m) : std::min(a.Lead(m), lead);
                trail = first ? a.Trail(m) : std::min(a.Trail(m), trail);
                first = false;
                // Across a column the children's side margins count; across a row their vertical ones do not.
                const int32_t margins = a.horizontal ? a.Lead(m) + a.Trail(m) : 0;
                contentMin = std::max(child.*a.min + float(margins), contentMin);
                contentMax = std::max(child.*a.max + float(margins), contentMax);
            }
            stretchSum += child.*a.stretch;
        }
        // The common margin is taken out again, as it is accounted for below, either inside the
        // padding or as the block's own margin. Children of 100 with margins 4 and 4 and of 80
        // with margins 10 and 10 give max(108, 100) - 8 = 100.
        if (a.horizontal) {
            contentMin -= float(lead + trail);
            contentMax -= float(lead + trail);
        }
    } else {
        int32_t lastTrail = 0;
        for (int32_t i = 0; i < count; ++i) {
            GUILayoutItem& child = *items->get_Item(i);
            a.Measure(child);
            RectOffset& m = *child.get_margin();
            if (!IsSpace(child)) {
                // Adjoining margins overlap instead of adding up: a trailing 4 followed by a
                // leading 10 leaves a gap of 10. The first control gets no gap, since its leading
                // margin belongs to the edge of the block.
                const int32_t gap = first ? 0 : std::max(lastTrail, a.Lead(m));
                first = false;
                contentMin += child.*a.min + spacing + float(gap);
                contentMax += child.*a.max + spacing + float(gap);
                lastTrail = a.Trail(m);
            } else {
                // A space adds its bare size. It leaves lastTrail alone, so the next control is
                // still compared with the control before the space.
                contentMin += child.*a.min;
                contentMax += child.*a.max;
            }
            stretchSum += child.*a.stretch;
        }
        // Spacing was added once per control but is needed only between them: three controls of 20
        // with spacing 5 and no margins sum to 75, which becomes 70.
        contentMin -= spacing;
        contentMax -= spacing;
        lead = a.Lead(*items->get_Item(0)->get_margin());
        trail = lastTrail;
    }
    float padLead = 0, padTrail = 0;
    // Here margin and padding overlap and the larger wins, so padding 6 with margin 4 gives 6. In
    // the other case the margins move outside the block, where the parent reads them through
    // get_margin.
    if (!ORVEX_FILE_ID::IsNone(style) || this->*a.keepsMarginsInside) {
        padLead = float(std::max(a.Lead(padding), lead));
        padTrail = float(std::max(a.Trail(padding), trail));
    } else {
        a.SetEdges(*blockMargin, lead, trail);
    }
    min = std::max(min, contentMin + padLead + padTrail);
    // A zero maximum means no upper limit was set, so the block takes over its content's maximum
    // and the children's stretch weights. A set maximum makes the block rigid instead.
    if (max == 0.0f) {
        this->*a.stretch += stretchSum + (a.Stretches(ownStyle) ? 1 : 0);
        max = contentMax + padLead + padTrail;
    } else {
        this->*a.stretch = 0;
    }
    max = std::max(max, min);
    // A fixed size in the style comes last and so overrides content, parameters and stretching.
    if (const float fixed = a.Fixed(ownStyle); fixed != 0.0f) {
        min = max = fixed;
        this->*a.stretch = 0;
    }
}

void GUILayoutBlock::Place(const Axis& a, float position, float size) {
    using ORVEX_FILE_ID::Clamp;
    // The qualified calls store this block's own rectangle. Unqualified ones would dispatch back
    // to the override and recurse without end.
    if (a.horizontal) GUILayoutItem::PlaceHorizontally(position, size);
    else GUILayoutItem::PlaceVertically(position, size);
    const int32_t count = items->get_Count();
    if (!a.horizontal && count == 0) return;
    // The rectangle stored above keeps the real position; only the children are placed relative to
    // the block's own origin.
    if (resetsOrigin) position = 0;
    RectOffset& padding = *style->get_padding();
    const bool none = ORVEX_FILE_ID::IsNone(style);
    if (!a.Stacks(*this)) {
        // The rectangle of an unstyled block excludes the common margin, so it is added back
        // before each child's own margins come off. With block margins 4 and 4, position 10 and
        // size 100, a child with margins 10 and 10 starts at 10 - 4 + 10 = 16 and gets 100 + 8 -
        // 20 = 88.
        const float shift = none ? float(a.Lead(*blockMargin)) : 0.0f;
        const float grow = none ? float(a.Lead(*blockMargin) + a.Trail(*blockMargin)) : 0.0f;
        for (int32_t i = 0; i < count; ++i) {
            GUILayoutItem& child = *items->get_Item(i);
            RectOffset& m = *child.get_margin();
            float start, extent;
            if (!none) {
                const float lead = float(std::max(a.Lead(m), a.Lead(padding)));
                start = position + lead;
                extent = size - float(std::max(a.Trail(m), a.Trail(padding))) - lead;
            } else {
                start = position - shift + float(a.Lead(m));
                extent = size + grow - float(a.Lead(m) + a.Trail(m));
            }
            // A child with a stretch weight takes the whole extent, even past its maximum; one
            // without stays within its limits.
            a.Place(child, start, child.*a.stretch != 0 ? extent : Clamp(extent, child.*a.min, child.*a.max));
        }
        return;
    }
    if (!none) {
        int32_t padLead = a.Lead(padding), padTrail = a.Trail(padding);
        if (count > 0) {
            // The same overlap of padding and outer margins as in Measure. An unstyled block skips
            // it, because its outer margins lie outside its rectangle.
            padLead = std::max(padLead, a.Lead(*items->get_Item(0)->get_margin()));
            padTrail = std::max(padTrail, a.Trail(*items->get_Item(count - 1)->get_margin()));
        }
        position += float(padLead);
        size -= float(padTrail + padLead);
    }
    const float contentMin = this->*a.contentMin, contentMax = this->*a.contentMax;
    const int32_t stretchSum = this->*a.stretchSum;
    const float available = size - spacing * float(count - 1);
    float t = 0;
    // Places every child at the same fraction between its limits. With content limits 100 and 200
    // and 150 available, t is 0.5 and a child of 40 to 100 gets 70. Equal limits are skipped, as
    // they would divide by zero.
    if (contentMin != contentMax) t = Clamp((available - contentMin) / (contentMax - contentMin), 0.0f, 1.0f);
    float extra = 0;
    // Room beyond the maximum is split by stretch weight: 260 available against 200 with a sum of
    // 2 gives 30 per unit. A sum of 0 leaves the rest of the room empty.
    if (available > contentMax && stretchSum > 0) extra = (available - contentMax) / float(stretchSum);
    int32_t lastTrail = 0;
    bool first = true;
    for (int32_t i = 0; i < count; ++i) {
        GUILayoutItem& child = *items->get_Item(i);
        const float extent = child.*a.min + (child.*a.max - child.*a.min) * t + extra * float(child.*a.stretch);
        if (!IsSpace(child)) {
            RectOffset& m = *child.get_margin();
            // The first control's leading margin is already covered by the padding or the block's
            // margin, so counting it here would shift the row twice.
            const int32_t lead = first ? 0 : a.Lead(m);
            first = false;
            position += float(std::max(lastTrail, lead));
            lastTrail = a.Trail(m);
        }
        // Only the values handed to the child are rounded. The running position keeps its
        // fraction, so rounding errors do not build up: extents of 10.4 start at 0, 10 and 21.
        a.Place(child, Mathf::Round(position), Mathf::Round(extent));
        position += extent + spacing;
    }
}

ScriptRef<ScriptString> GUILayoutBlock::ToString() {
    const std::string indent(size_t(std::max(debugIndent, 0)), ' ');
    std::string text = indent + ToUtf8(GUILayoutItem::ToString()) + ToUtf8(FormatComponents(" content height {0}"_s, {contentMinHeight})) + " {";
    // The indent is static and shared by all items, so nested children print deeper; it must be
    // lowered by the same amount afterwards.
    debugIndent += 4;
    for (int32_t i = 0; i < items->get_Count(); ++i) text += "\n" + ToUtf8(items->get_Item(i)->ToString());
    text += "\n" + indent + "}";
    debugIndent -= 4;
    return ScriptString::FromUtf8(text);
}

}  // namespace OrvexEngine

// The access levels here are those told to the script runtime and can be narrower than in C++:
// nextIndex is public in the class but registered as private.
ORVEX_REGISTER(OrvexEngine::GUILayoutBlock, kEngineImage, "OrvexEngine", "GUILayoutBlock") {
    using namespace OrvexEngine;
    c.field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, blockMargin)).field(ORVEX_FIELD(Public, isVertical))
     .field(ORVEX_FIELD(Public, resetsOrigin)).field(ORVEX_FIELD(Public, spacing)).field(ORVEX_FIELD(Public, isWindow))
     .field(ORVEX_FIELD(Public, windowID)).field(ORVEX_FIELD(Private, nextIndex)).field(ORVEX_FIELD(Private, stretchSumX))
     .field(ORVEX_FIELD(Private, stretchSumY)).field(ORVEX_FIELD(Private, sizedByHeightParam)).field(ORVEX_FIELD(Private, sizedByWidthParam))
     .field(ORVEX_FIELD(Protected, contentMinWidth)).field(ORVEX_FIELD(Protected, contentMaxWidth))
     .field(ORVEX_FIELD(Protected, contentMinHeight)).field(ORVEX_FIELD(Protected, contentMaxHeight))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Add), {"item"}).method(ORVEX_METHOD(Public, Rewind)).method(ORVEX_METHOD(Public, Next))
     .method(ORVEX_METHOD(Public, ApplyParams), {"parameters"}).method(ORVEX_METHOD(Protected, ApplyStyle), {"style"})
     .method(ORVEX_METHOD(Public, PlaceVertically), {"y", "height"}).method(ORVEX_METHOD(Public, PlaceHorizontally), {"x", "width"})
     .method(ORVEX_METHOD(Public, MeasureHeight)).method(ORVEX_METHOD(Public, MeasureWidth))
     .property("margin", ORVEX_METHOD(Public, get_margin), Orvex::Script::kNoAccessor)
     .method(ORVEX_METHOD(Public, ToString));
}
