#include <gtest/gtest.h>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Platform/ProceduralKit/ProceduralPackage.h"

namespace { namespace ORVEX_FILE_ID {

ProceduralPackage TwoGraphPackage() {
    ProceduralPackage package;
    ProceduralGraph graph;
    graph.name = "tiles";
    graph.inputs.push_back({10, "$outputsize", kPkInputInteger2, 0, 11, {3, 3, 0, 0}});
    graph.inputs.push_back({11, "$randomseed", kPkInputInteger1, 0, 1000, {7, 0, 0, 0}});
    ProceduralNode checker;
    checker.kind = kNodeChecker;
    checker.cells = 2;
    graph.nodes.push_back(checker);
    ProceduralNode noise;
    noise.kind = kNodeNoise;
    graph.nodes.push_back(noise);
    ProceduralNode blend;
    blend.kind = kNodeBlend;
    blend.sources[0] = 0;
    blend.sources[1] = 1;
    graph.nodes.push_back(blend);
    graph.outputs.push_back({20, 1, 0});
    graph.outputs.push_back({21, 2, 2});
    package.graphs.push_back(graph);
    graph.name = "plain";
    package.graphs.push_back(graph);
    return package;
}

TEST(ProceduralPackage, WritesAndReadsBackEveryField) {
    const ProceduralPackage written = TwoGraphPackage();
    const std::vector<uint8_t> bytes = WriteProceduralPackage(written);
    ProceduralPackage read;
    std::string error;
    ASSERT_TRUE(ReadProceduralPackage(bytes.data(), bytes.size(), read, &error)) << error;
    ASSERT_EQ(read.graphs.size(), 2u);
    EXPECT_EQ(read.graphs[1].name, "plain");
    ASSERT_EQ(read.graphs[0].inputs.size(), 2u);
    EXPECT_EQ(read.graphs[0].inputs[0].name, "$outputsize");
    EXPECT_EQ(read.graphs[0].inputs[0].type, kPkInputInteger2);
    EXPECT_EQ(read.graphs[0].inputs[1].value[0], 7.0f);
    EXPECT_EQ(read.graphs[0].nodes[2].sources[1], 1u);
    EXPECT_EQ(read.graphs[0].outputs[1].uid, 21u);
    EXPECT_EQ(WriteProceduralPackage(read), bytes);
}

TEST(ProceduralPackage, RefusesEveryTruncation) {
    const std::vector<uint8_t> bytes = WriteProceduralPackage(TwoGraphPackage());
    ProceduralPackage read;
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(ReadProceduralPackage(bytes.data(), length, read, nullptr)) << length;
}

TEST(ProceduralPackage, RefusesInconsistentGraphs) {
    struct Case {
        const char* what;
        void (*spoil)(ProceduralGraph&);
    };
    const Case cases[] = {
        {"unknown node kind", [](ProceduralGraph& g) { g.nodes[0].kind = kNodeKindCount; }},
        {"blend of a later node", [](ProceduralGraph& g) { g.nodes[2].sources[1] = 2; }},
        {"source on a leaf node", [](ProceduralGraph& g) { g.nodes[0].sources[0] = 1; }},
        {"output of a missing node", [](ProceduralGraph& g) { g.outputs[0].node = 3; }},
        {"input index out of range", [](ProceduralGraph& g) { g.nodes[0].input = 2; }},
        {"unknown input type", [](ProceduralGraph& g) { g.inputs[0].type = 6; }},
        {"image node on a value input", [](ProceduralGraph& g) {
             g.nodes[0].kind = kNodeImage;
             g.nodes[0].input = 0;
         }},
        {"graph without nodes", [](ProceduralGraph& g) {
             g.nodes.clear();
             g.outputs.clear();
         }},
    };
    for (const Case& c : cases) {
        ProceduralPackage package = TwoGraphPackage();
        c.spoil(package.graphs[0]);
        const std::vector<uint8_t> bytes = WriteProceduralPackage(package);
        ProceduralPackage read;
        std::string error;
        EXPECT_FALSE(ReadProceduralPackage(bytes.data(), bytes.size(), read, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(ProceduralPackage, RefusesForeignBytes) {
    std::vector<uint8_t> bytes = WriteProceduralPackage(TwoGraphPackage());
    ProceduralPackage read;
    bytes.push_back(0);
    EXPECT_FALSE(ReadProceduralPackage(bytes.data(), bytes.size(), read, nullptr));
    bytes.pop_back();
    bytes[0] = 'X';
    EXPECT_FALSE(ReadProceduralPackage(bytes.data(), bytes.size(), read, nullptr));
}

}}  // namespace ::ORVEX_FILE_ID
