#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2ContactGraph.h"
#include "Runtime/Physics2D/Library/p2Settings.h"
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

using namespace PhysicsTestScenes;

namespace { namespace ORVEX_FILE_ID {

const p2ContactGraph& GraphOf(p2World& world) {
    return world.GetContactManager().m_graph;
}

int ContactCountOf(const p2Body* body) {
    int count = 0;
    for (const p2ContactLink* ce = body->GetContactList(); ce; ce = ce->next)
        ++count;
    return count;
}

// Every body's listed links are its contact list, in order, while they fit; every place names its object.
void ExpectGraphMirrorsLists(p2World& world) {
    const p2ContactGraph& graph = GraphOf(world);
    for (p2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        EXPECT_EQ(graph.GetBody(b->m_graphIndex), b);
        std::vector<std::pair<int32_t, int32_t>> links;
        for (const p2ContactLink* ce = b->GetContactList(); ce; ce = ce->next)
            links.emplace_back(ce->contact->m_graphIndex, ce->other->m_graphIndex);
        const p2ContactGraph::BodyLinks* listed = graph.ListedLinks(b->m_graphIndex);
        if (links.size() > size_t(p2ContactGraph::kListedLinks)) {
            EXPECT_EQ(listed, nullptr);
            continue;
        }
        ASSERT_NE(listed, nullptr);
        ASSERT_EQ(listed->count, int32_t(links.size()));
        for (size_t i = 0; i < links.size(); ++i) {
            EXPECT_EQ(listed->links[i].contact, links[i].first);
            EXPECT_EQ(listed->links[i].other, links[i].second);
        }
    }
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext())
        EXPECT_EQ(graph.GetContact(c->m_graphIndex), c);
}

// Boxes side by side on a dynamic plank, which touches more of them than the graph lists.
constexpr int kPlankLoad = p2ContactGraph::kListedLinks + 5;
constexpr float kPlankHalfWidth = 0.5f * float(kPlankLoad);

std::vector<p2Body*> AddLoadedPlank(p2World& world, p2Body** plank) {
    AddGround(world);
    *plank = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.25f), kPlankHalfWidth, 0.25f);
    std::vector<p2Body*> boxes;
    for (int i = 0; i < kPlankLoad; ++i)
        boxes.push_back(AddBox(world, p2_dynamicBody, p2Vec2(0.5f - kPlankHalfWidth + float(i), 0.9f), 0.4f, 0.4f));
    return boxes;
}

TEST(P2ContactGraph, ListsEachBodysContactsInItsListsOrderThroughOverflowRemovalAndReuse) {
    p2World world(p2Vec2(0.0f, -10.0f));
    p2Body* plank = nullptr;
    std::vector<p2Body*> boxes = AddLoadedPlank(world, &plank);
    RunSteps(world, 60);
    ASSERT_GT(ContactCountOf(plank), p2ContactGraph::kListedLinks);
    ExpectGraphMirrorsLists(world);

    // Down to what the graph lists again, the plank's links are listed from its list.
    for (int i = 0; i < 8; ++i)
        world.DestroyBody(boxes[i]);
    ASSERT_LE(ContactCountOf(plank), p2ContactGraph::kListedLinks);
    ExpectGraphMirrorsLists(world);

    // New bodies take the freed places.
    for (int i = 0; i < 8; ++i)
        AddCircle(world, p2_dynamicBody, p2Vec2(0.5f - kPlankHalfWidth + float(i), 1.5f), 0.4f);
    RunSteps(world, 30);
    ExpectGraphMirrorsLists(world);
}

TEST(P2ContactGraph, TakesAContactOnceASearchAndOnlyWhileItIsEnabledTouchingAndNoSensor) {
    p2World world(p2Vec2(0.0f, -10.0f));
    AddGround(world);
    p2Body* resting = AddBox(world, p2_dynamicBody, p2Vec2(0.0f, 0.5f), 0.5f, 0.5f);
    // Its fat box overlaps the resting box's, its shape does not.
    AddBox(world, p2_dynamicBody, p2Vec2(1.15f, 0.5f), 0.5f, 0.5f);
    p2Body* sensor = AddCircle(world, p2_dynamicBody, p2Vec2(-0.8f, 0.5f), 0.5f);
    sensor->GetFixtureList()->m_isSensor = true;
    world.Step(0.0f, kVelocityIterations, kPositionIterations);
    world.Step(0.0f, kVelocityIterations, kPositionIterations);

    p2ContactGraph& graph = world.GetContactManager().m_graph;
    int touching = 0, apart = 0, sensors = 0;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        graph.BeginSearch();
        const bool mayJoin = c->IsEnabled() && c->IsTouching() && !c->IsSensor();
        EXPECT_EQ(graph.TakeContact(c->m_graphIndex), mayJoin);
        EXPECT_FALSE(graph.TakeContact(c->m_graphIndex));
        touching += mayJoin ? 1 : 0;
        apart += !c->IsTouching() && !c->IsSensor() ? 1 : 0;
        sensors += c->IsSensor() ? 1 : 0;
        if (!mayJoin)
            continue;
        graph.BeginSearch();
        c->m_flags &= ~p2Contact::e_enabledFlag;
        graph.Refresh(c);
        EXPECT_FALSE(graph.TakeContact(c->m_graphIndex));
        c->m_flags |= p2Contact::e_enabledFlag;
        graph.Refresh(c);
        EXPECT_TRUE(graph.TakeContact(c->m_graphIndex));
    }
    EXPECT_GT(touching, 0);
    EXPECT_GT(apart, 0);
    EXPECT_GT(sensors, 0);
    EXPECT_EQ(resting->GetType(), p2_dynamicBody);
}

// The next blocks of this size the allocator hands out hold body places far past any there is.
void LeaveFreedBlocksNamingFarPlaces(size_t size) {
    std::vector<void*> blocks;
    for (int i = 0; i < 7; ++i) {
        blocks.push_back(p2Alloc(size));
        memset(blocks.back(), 0x7f, size);
    }
    for (void* block : blocks)
        p2Free(block);
}

// A ground that each resting box's island takes again makes one search walk more bodies than the
// graph has places for; places grown before the next search must not make it read walks never kept.
TEST(P2ContactGraph, GrowingAfterASearchThatWalkedMoreBodiesThanItsPlacesKeepsTheNextSearchSound) {
    constexpr int kFirstPlaces = 64;
    constexpr int kResting = 40;
    p2World world(p2Vec2(0.0f, -10.0f));
    AddGround(world);
    for (int i = 0; i < kResting; ++i)
        AddBox(world, p2_dynamicBody, p2Vec2(-39.0f + 2.0f * float(i), 0.45f), 0.4f, 0.4f);
    KeepAwake(world);
    RunSteps(world, 30);
    int touching = 0;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext())
        touching += c->IsTouching() ? 1 : 0;
    ASSERT_EQ(touching, kResting);

    // Full places, then one more body grows them.
    int bodies = kResting + 1;
    for (; bodies < kFirstPlaces; ++bodies)
        AddBox(world, p2_staticBody, p2Vec2(-39.0f + float(bodies - kResting), 20.0f), 0.4f, 0.4f);
    LeaveFreedBlocksNamingFarPlaces(size_t(2 * kFirstPlaces) * sizeof(int32_t));
    AddBox(world, p2_staticBody, p2Vec2(30.0f, 20.0f), 0.4f, 0.4f);

    RunSteps(world, 2);
    ExpectGraphMirrorsLists(world);
}

}} // namespace
