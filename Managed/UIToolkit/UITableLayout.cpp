#include "Managed/UIToolkit/UITableLayout.h"

#include <algorithm>
#include <vector>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIGridLayout.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Bounds;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void UITableLayout::ctor() {
    mChildren = New<Children>();
    direction = Direction::Down;
    hideInactive = true;
}

ScriptRef<UITableLayout::Children> UITableLayout::get_children() {
    if (mChildren->get_Count() != 0) return mChildren;
    ScriptRef<Transform> myTrans = get_transform();
    for (int32_t i = 0; i < myTrans->get_childCount(); ++i) {
        ScriptRef<Transform> child = myTrans->GetChild(i);
        if (!IsAlive(child) || !IsAlive(child->get_gameObject())) continue;
        if (hideInactive && !UITools::IsActive(child->get_gameObject())) continue;
        mChildren->Add(child);
    }
    if (sorted)
        mChildren->Sort([](const ScriptRef<Transform>& a, const ScriptRef<Transform>& b) { return UIGridLayout::SortByName(a, b); });
    return mChildren;
}

// Children sit left-aligned in columns as wide as their widest cell and centred in rows as tall
// as their tallest one. Every box starts empty at the origin, so growing it keeps the origin in.
void UITableLayout::RepositionVariableSize(const ScriptRef<Children>& children) {
    const int32_t count = children->get_Count();
    // Columns past the children's count stay empty: a large column count would size the cells by it.
    const int32_t cols = columns > 0 ? std::min(columns, count) : count;
    const int32_t rows = columns > 0 ? count / columns + 1 : 1;
    std::vector<Bounds> cells(size_t(rows) * size_t(cols), Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0)));
    std::vector<Bounds> colBounds(size_t(cols), Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0)));
    std::vector<Bounds> rowBounds(size_t(rows), Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0)));

    int32_t x = 0;
    int32_t y = 0;
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<Transform> t = children->get_Item(i);
        Bounds b = UIMath::RelativeWidgetBounds(t);
        const Vector3 scale = t->get_localScale();
        b.SetMinMax(Vector3::Scale(b.get_min(), scale), Vector3::Scale(b.get_max(), scale));
        cells[size_t(y) * size_t(cols) + size_t(x)] = b;
        colBounds[size_t(x)].Encapsulate(b);
        rowBounds[size_t(y)].Encapsulate(b);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
        }
    }

    x = 0;
    y = 0;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<Transform> t = children->get_Item(i);
        const Bounds& b = cells[size_t(y) * size_t(cols) + size_t(x)];
        const Bounds& col = colBounds[size_t(x)];
        const Bounds& row = rowBounds[size_t(y)];
        Vector3 pos = t->get_localPosition();
        pos.x = xOffset + b.get_extents().x - b.get_center().x + (b.get_min().x - col.get_min().x) + padding.x;
        const float rowCentring = ((b.get_max().y - b.get_min().y) - (row.get_max().y - row.get_min().y)) * 0.5f;
        if (direction == Direction::Down)
            pos.y = -yOffset - b.get_extents().y - b.get_center().y + rowCentring - padding.y;
        else
            pos.y = yOffset + b.get_extents().y - b.get_center().y + rowCentring - padding.y;
        xOffset += col.get_max().x - col.get_min().x + padding.x * 2.0f;
        t->set_localPosition(pos);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
            xOffset = 0.0f;
            yOffset += row.get_size().y + padding.y * 2.0f;
        }
    }
}

void UITableLayout::Reposition() {
    if (!started) {
        repositionNow = true;
        return;
    }
    mChildren->Clear();
    ScriptRef<Children> children = get_children();
    if (children->get_Count() > 0) RepositionVariableSize(children);
    if (IsAlive(mDrag)) {
        mDrag->UpdateScrollbars(true);
        mDrag->RestrictWithinBounds(true);
    } else if (IsAlive(mPanel)) {
        mPanel->ConstrainTargetToBounds(get_transform(), true);
    }
    if (repositionedCallback) repositionedCallback->Invoke();
}

void UITableLayout::Start() {
    started = true;
    if (keepWithinPanel) {
        mPanel = UITools::FindInParents<UIPanel>(get_gameObject());
        mDrag = UITools::FindInParents<UIDraggablePanel>(get_gameObject());
    }
    Reposition();
}

void UITableLayout::Update() {
    if (!repositionNow) return;
    repositionNow = false;
    Reposition();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UITableLayout::Direction, UIToolkit::kUIToolkitImage, "", "Direction") {
    c.nestedIn<UIToolkit::UITableLayout>().constant("Down", 0).constant("Up", 1);
}
ORVEX_REGISTER(UIToolkit::UITableLayout, UIToolkit::kUIToolkitImage, "", "UITableLayout") {
    c.field(ORVEX_FIELD(Public, repositionedCallback))
     .field(ORVEX_FIELD(Private, mPanel)).field(ORVEX_FIELD(Private, mDrag)).field(ORVEX_FIELD(Private, mChildren))
     .field(ORVEX_FIELD(Public, columns)).field(ORVEX_FIELD(Public, direction)).field(ORVEX_FIELD(Public, padding))
     .field(ORVEX_FIELD(Public, sorted)).field(ORVEX_FIELD(Public, hideInactive)).field(ORVEX_FIELD(Public, repositionNow))
     .field(ORVEX_FIELD(Public, keepWithinPanel)).field(ORVEX_FIELD(Private, started))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Public, Reposition))
     .method(ORVEX_METHOD(Public, get_children));
}
