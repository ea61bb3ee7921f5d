// The path layers that shift their followed spline onto the first spline's first knot.
#include <gtest/gtest.h>

#include <functional>

#include "Managed/MeshKit/MeshDeformSplineMeshLayer.h"
#include "Managed/MeshKit/MeshDeformSplineMeshScatterLayer.h"
#include "Managed/MeshKit/MeshDeformSplineObjectLayer.h"
#include "Managed/MeshKit/MeshDeformSplineSequenceLayer.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Managed/MeshKit/PieceFixture.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using namespace MeshKit;

class SplineAlignmentTest : public PieceFixture {
protected:
    // Each path layer over one 3-vertex piece, aligned, following spline 1.
    std::vector<std::function<void()>> Layers() {
        return {
            [&] {
                Follow(AddBehaviour<MeshDeformSplineObjectLayer>(m_Scene, *object))->middleObject = PieceObject("middle", PieceMesh(3, 1));
            },
            [&] { Follow(AddBehaviour<MeshDeformSplineMeshLayer>(m_Scene, *object))->middleMesh = PieceMesh(3, 1); },
            [&] {
                Follow(AddBehaviour<MeshDeformSplineSequenceLayer>(m_Scene, *object))
                    ->sources->Add(Entry(PieceObject("piece", PieceMesh(3, 1)), MeshDeformPlacement::Start));
            },
            [&] {
                const auto scatter = Follow(AddBehaviour<MeshDeformSplineMeshScatterLayer>(m_Scene, *object));
                scatter->mesh = PieceMesh(3, 1);
                scatter->count = 1;
                scatter->speed = 0;
            },
        };
    }
    template <class Layer> ScriptRef<Layer> Follow(const ScriptRef<Layer>& layer) {
        layer->pathShape = pathShape;
        layer->pathSplineIndex = 1;
        layer->alignToFirstSpline = true;
        if constexpr (requires { layer->axis; }) layer->axis = 2;
        current = layer;
        return layer;
    }
    ScriptRef<MeshDeformLayer> current;
};

// A first spline without knots raised the list's index error at every build of an aligned layer
// following another spline; it is reported and the layer skipped, and builds once it has a knot.
TEST_F(SplineAlignmentTest, AFirstSplineWithoutKnotsIsReportedAndTheLayerSkipped) {
    const auto layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        pathShape->splines->Clear();
        pathShape->splines->Add(New<MeshDeformSpline>());
        pathShape->splines->Add(StraightSpline(Vector3(5, 0, 0), Vector3(5, 0, 10)));
        layers[i]();
        builder->dirty = true;
        OrvexTest::LogCapture log;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << i;
        EXPECT_EQ(builder->mesh->get_vertexCount(), 0) << i;
        EXPECT_TRUE(Logged(log, "no knot to align to")) << i;
        pathShape->splines->get_Item(0)->AddPoint(Vector3(0, 0, 0), Vector3(0, 0, -1), Vector3(0, 0, 1));
        builder->dirty = true;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { builder->Rebuild(); }), "") << i;
        ASSERT_EQ(builder->mesh->get_vertexCount(), 3) << i;
        EXPECT_NEAR((*builder->mesh->get_vertices())[0].x, 0, 1e-3f) << i;
        OrvexEngine::Object::DestroyImmediate(current);
    }
}

}}  // namespace ::ORVEX_FILE_ID
