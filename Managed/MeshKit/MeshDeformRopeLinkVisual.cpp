/*
 * Draws a rope as a chain of separate objects, children of the rope's transform, spaced along its
 * curve. Refresh and Redraw both lead to PlaceLinks, which first has RebuildLinks make or reuse
 * the children when the link count no longer fits, then poses each one towards the next point of
 * the curve. The links array and count are shared between these steps and must agree, and Withdraw
 * clears both. Meshes and materials come from a list of templates, taken in turn or at random from
 * a fixed seed.
 */
#include "Managed/MeshKit/MeshDeformRopeLinkVisual.h"

#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/MeshKit/SurplusChildren.h"
#include "Managed/MeshKit/WholeCopies.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::GameObject;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;

void MeshDeformRopeLinkVisual::ctor() {
    templates = New<System::List<ScriptRef<GameObject>>>();
    linkMax = Vector3(0, 0.1f, 0);
    scale = Vector3(1, 1, 1);
    linkScale = 1;
    // The two rotations differ by 90 degrees about x, so neighbouring links sit a quarter turn
    // apart, as in a real chain.
    oddRotation = Vector3(90, -90, 0);
    evenRotation = Vector3(0, -90, 0);
}

void MeshDeformRopeLinkVisual::Refresh(const Rope& rope) { PlaceLinks(rope); }

void MeshDeformRopeLinkVisual::Withdraw(const Rope&) {
    // Entries can be empty or already destroyed, so each is checked before its object is removed.
    if (links)
        for (int32_t i = 0; i < links->GetLength(); ++i)
            if (IsLiveReference(links->Get(i))) DestroyChild(links->Get(i)->get_gameObject());
    links = nullptr;
    // With the count at zero and no array, the next PlaceLinks of a rope with templates builds the
    // chain anew.
    count = 0;
}

void MeshDeformRopeLinkVisual::Redraw(const Rope& rope) { Refresh(rope); }

// In double, as the count of a rope of exactly 10 at the pitch 0.1 is 99.
int32_t MeshDeformRopeLinkVisual::LinkCount(const Rope& rope) {
    // 0.1f is slightly more than 0.1 when widened to double, so a length of 10 divided by it stays
    // just below 100, and only 99 whole links fit.
    const double pitch = static_cast<double>(linkMax.y - linkMin.y) * scale.x * linkScale;
    return WholeCopies(static_cast<double>(rope->ropeLength), pitch);
}

OrvexEngine::Quaternion MeshDeformRopeLinkVisual::LinkPose(float tAhead, float tAt, Vector3& position, const Rope& rope) {
    position = rope->GetPoint(tAt);
    return Quaternion::LookRotation(rope->GetPoint(tAhead) - position, rope->up);
}

void MeshDeformRopeLinkVisual::PlaceLinks(const Rope& rope) {
    // Written back to the field before the count is taken, because the pitch is multiplied by
    // linkScale and a value of 0 would leave no pitch to divide by.
    if (linkScale < 0.1f) linkScale = 0.1f;
    // A chain loaded with a count its links do not hold (none, or fewer or more) is made whole
    // again, where the missing links never came until the count changed.
    const bool templated = templates && templates->get_Count() > 0;
    if (LinkCount(rope) != count || rebuild || (templated && (!links || links->GetLength() != count))) RebuildLinks(rope);
    // This must follow the rebuild: without templates the count is still brought up to date, but
    // the links array may not exist.
    if (!templated) return;
    const Quaternion odd = Quaternion::Euler(oddRotation), even = Quaternion::Euler(evenRotation);
    float t0 = 0;
    for (int32_t i = 0; i < count; ++i) {
        const ScriptRef<Transform> link = links->Get(i);
        if (!IsLiveReference(link)) continue;
        // Each link sits at its own start and looks at the start of the next: of 4 links, the
        // second is at 0.25 and faces 0.5. The last one looks at the rope's end.
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(count);
        Vector3 p;
        const Quaternion q = LinkPose(t1, t0, p, rope);
        t0 = t1;
        link->set_position(p);
        // The alternating rotation stands on the right, so it turns the link within its own axes
        // before the link is aimed along the rope.
        link->set_rotation(q * (i % 2 == 1 ? odd : even));
        link->set_localScale(scale * linkScale);
    }
}

// Needs at least one template. In turn, pick advances before it is used, so from 0 with three
// templates the order is 1, 2, 0. At random, the Min covers a draw of exactly 1, which would give
// an index one past the end.
ScriptRef<OrvexEngine::GameObject> MeshDeformRopeLinkVisual::PickTemplate(int32_t& pick) {
    const int32_t m = templates->get_Count();
    if (randomOrder) pick = OrvexEngine::Mathf::Min(ScriptFloatToInt32(OrvexEngine::Random::get_value() * static_cast<float>(m)), m - 1);
    else pick = (pick + 1) % m;
    return templates->get_Item(pick);
}

// Works in two passes: the first fills the links array from existing children and creates what is
// lacking, the second gives every child its mesh and material from the repeatable sequence.
// Templates picked in the first pass are therefore provisional.
void MeshDeformRopeLinkVisual::RebuildLinks(const Rope& rope) {
    rebuild = false;
    count = LinkCount(rope);
    const ScriptRef<Transform> own = rope->get_transform();
    DestroyChildrenFrom(own, count);
    if (!templates || templates->get_Count() == 0) return;
    links = ScriptArrayOf<ScriptRef<Transform>>::Create(count);
    const int32_t children = own->get_childCount();
    int32_t pick = 0;
    for (int32_t j = 0; j < count; ++j) {
        // Existing children are taken as links by index alone, whatever they are, so the rope's
        // transform should hold nothing else.
        if (j < children) {
            if (children >= count) own->GetChild(j)->get_gameObject()->SetActiveRecursively(true);
            links->Set(j, own->GetChild(j));
            continue;
        }
        const ScriptRef<GameObject> source = PickTemplate(pick);
        // The entry stays empty when the template is gone; PlaceLinks and Withdraw both skip such
        // entries.
        if (!IsLiveReference(source)) continue;
        const ScriptRef<GameObject> link = New<GameObject>("RopeLink"_s);
        const ScriptRef<OrvexEngine::MeshRenderer> renderer = link->AddComponent<OrvexEngine::MeshRenderer>();
        link->AddComponent<OrvexEngine::MeshFilter>()->set_sharedMesh(MeshDeformUtility::GetSharedMesh(source));
        const ScriptRef<OrvexEngine::MeshRenderer> sourceRenderer = source->GetComponent<OrvexEngine::MeshRenderer>();
        if (sourceRenderer) renderer->set_sharedMaterial(sourceRenderer->get_sharedMaterial());
        // As a child of the rope, the link is found and reused by the next rebuild.
        link->get_transform()->set_parent(own);
        links->Set(j, link->get_transform());
    }
    // The same seed and templates give the chain the same sequence every time.
    OrvexEngine::Random::set_seed(seed);
    // Restarts the order for templates taken in turn, as the seed does for random ones.
    pick = 0;
    // The second bound is needed because the first pass may have created fewer children than count
    // when a template was gone.
    for (int32_t j = 0; j < count && j < own->get_childCount(); ++j) {
        const ScriptRef<GameObject> source = PickTemplate(pick);
        // The pick is already spent at this point, so a missing template does not shift the
        // sequence for the links after it.
        if (!IsLiveReference(source)) continue;
        const ScriptRef<GameObject> child = own->GetChild(j)->get_gameObject();
        const ScriptRef<OrvexEngine::MeshFilter> filter = child->GetComponent<OrvexEngine::MeshFilter>();
        if (filter) filter->set_sharedMesh(MeshDeformUtility::GetSharedMesh(source));
        const ScriptRef<OrvexEngine::MeshRenderer> renderer = child->GetComponent<OrvexEngine::MeshRenderer>();
        const ScriptRef<OrvexEngine::MeshRenderer> sourceRenderer = source->GetComponent<OrvexEngine::MeshRenderer>();
        if (renderer && sourceRenderer) renderer->set_sharedMaterial(sourceRenderer->get_sharedMaterial());
    }
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeLinkVisual, MeshKit::kMeshKitImage, "", "MeshDeformRopeLinkVisual") {
    c.field(ORVEX_FIELD(Public, templates)).field(ORVEX_FIELD(Public, links)).field(ORVEX_FIELD(Public, linkMin))
     .field(ORVEX_FIELD(Public, linkMax)).field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, offset))
     .field(ORVEX_FIELD(Public, randomOrder)).field(ORVEX_FIELD(Public, linkScale)).field(ORVEX_FIELD(Public, oddRotation))
     .field(ORVEX_FIELD(Public, evenRotation)).field(ORVEX_FIELD(Public, seed)).field(ORVEX_FIELD(Public, count))
     .field(ORVEX_FIELD(Public, rebuild)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Refresh), {"rope"})
     .method(ORVEX_METHOD(Public, Redraw), {"rope"}).method(ORVEX_METHOD(Public, PlaceLinks), {"rope"})
     .method(ORVEX_METHOD(Public, RebuildLinks), {"rope"}).method(ORVEX_METHOD(Public, LinkPose), {"tAhead", "tAt", "position", "rope"});
}
