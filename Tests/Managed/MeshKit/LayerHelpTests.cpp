/*
 * Checks that the OpenHelp of each listed component opens a page of its own, and only while
 * MeshDeformHelp::documentationAddress is set. The same calls run twice, first without an address
 * and then with one, and the headless device's list of opened URLs shows what came of them. Both
 * the address and that list outlive a single call, so the test clears or resets them around its
 * steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformSplineMeshLayer.h"
#include "Managed/MeshKit/MeshDeformSplineMeshScatterLayer.h"
#include "Managed/MeshKit/MeshDeformSplineObjectLayer.h"
#include "Managed/MeshKit/MeshDeformSplineSequenceLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceFollower.h"
#include "Managed/MeshKit/MeshDeformSurfaceMeshLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceMeshScatterLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceObjectLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceObjectScatterLayer.h"
#include "Managed/MeshKit/MeshDeformSurfaceSequenceLayer.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using namespace MeshKit;

class LayerHelpTest : public testing::Test {
protected:
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(LayerHelpTest, EachLayerOpensItsOwnPageOnlyUnderAnAddressThatIsSet) {
    GameObject& object = m_Scene.Make("helped");
    // Each capture adds its component while the vector is being built, so all ten sit on one
    // object before the first help is asked for.
    const std::vector<std::function<void()>> helps = {
        [&, l = AddBehaviour<MeshDeformSplineObjectLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSplineMeshLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSplineSequenceLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSurfaceObjectLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSurfaceMeshLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSurfaceSequenceLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSurfaceObjectScatterLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSurfaceMeshScatterLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSplineMeshScatterLayer>(m_Scene, object)] { l->OpenHelp(); },
        [&, l = AddBehaviour<MeshDeformSurfaceFollower>(m_Scene, object)] { l->OpenHelp(); },
    };
    // A reference to the device's own list: calls to OpenHelp show up in it, and clear() empties
    // the device's record.
    std::vector<std::string>& opened = GetDevice().Model().openedURLs;
    opened.clear();
    for (const auto& help : helps) help();
    EXPECT_TRUE(opened.empty());
    MeshDeformHelp::documentationAddress = "http://127.0.0.1/kit/"_s;
    for (const auto& help : helps) help();
    // Reset before the ASSERT below, which leaves the test when it fails and would otherwise carry
    // the address into later tests.
    MeshDeformHelp::documentationAddress = nullptr;
    ASSERT_EQ(opened.size(), helps.size());
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    for (const std::string& address : opened) EXPECT_EQ(address.rfind("http://127.0.0.1/kit/", 0), 0u) << address;
    // A set drops duplicates, so equal sizes mean that no two components share a page.
    EXPECT_EQ(std::set<std::string>(opened.begin(), opened.end()).size(), helps.size());
    opened.clear();
}

}}  // namespace ::ORVEX_FILE_ID
