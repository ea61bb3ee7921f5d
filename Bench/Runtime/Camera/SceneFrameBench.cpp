// Frame time of a 500-mesh scene drawn headless by a camera through the render manager, against a
// bare loop of GL calls that draws the same geometry with the same shader text on the same context;
// the ratio is the engine's overhead (goal: 1.3 or less on both devices).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Bench/Support/PairedRatio.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Player/PlayerStartup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Support/GfxDeviceSetup.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// 25 * 20 gives the 500 cubes. Both scenes size themselves from these two constants.
constexpr int kColumns = 25, kRows = 20;
// Cubes sit one unit apart, so at half size there is a gap of 0.5 between neighbours and none
// overlap.
constexpr float kCubeScale = 0.5f;

// The shader bodies are shared by the engine's shader text and the bare program, so an edit
// reaches both sides. They carry no version line because each user puts its own in front.
const char* const kVertexES2 =
    "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }";
const char* const kFragmentES2 = "uniform lowp vec4 _Color; void main() { gl_FragColor = _Color; }";
// GLSL ES 3.00 has no attribute keyword and no gl_FragColor, hence the separate pair with in and a
// declared output.
const char* const kVertexES3 =
    "in vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }";
const char* const kFragmentES3 =
    "uniform lowp vec4 _Color; out lowp vec4 _glesFragColor; void main() { _glesFragColor = _Color; }";

// Wraps the same bodies in the engine's shader format, one subprogram for each GLES level. Each
// holds both stages, told apart by the VERTEX and FRAGMENT defines.
std::string ShaderText() {
    const std::string es2 = std::string("#ifdef VERTEX\n") + kVertexES2 + "\n#endif\n#ifdef FRAGMENT\n" + kFragmentES2 + "\n#endif\n";
    // The version directive has to precede everything but comments and white space, so it stands
    // before the first #ifdef.
    const std::string es3 = std::string("#version 300 es\n#ifdef VERTEX\n") + kVertexES3 + "\n#endif\n#ifdef FRAGMENT\n" +
                            kFragmentES3 + "\n#endif\n";
    // The default colour has to match the one BareScene passes to Uniform4f. It also has to stay
    // bright in green, the channel CoveredPixels counts.
    return "Shader \"Bench/Unlit\" { Properties { _Color (\"Color\", Color) = (0, 1, 0, 1) }\n"
           "SubShader { Pass { Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n" + es2 +
           "\" } SubProgram \"gles3 \" { \"!!GLES3\n" + es3 + "\" } } } } }";
}

struct CubeGeometry {
    std::vector<Vector3f> positions;
    std::vector<uint16_t> indices;
};

// A unit cube with a vertex per face corner, as imported meshes come.
CubeGeometry MakeCube() {
    CubeGeometry cube;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            // Index of the face's first corner, read before its four vertices are added: 0, 4, 8
            // and so on up to 20. In total there are 24 vertices and 36 indices, well within 16
            // bits.
            const uint16_t base = uint16_t(cube.positions.size());
            for (auto [u, v] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
                float p[3];
                p[axis] = side;
                // The face lies across the two other axes, taken cyclically: for axis 2, u goes to
                // component 0 and v to component 1.
                p[(axis + 1) % 3] = u;
                p[(axis + 2) % 3] = v;
                cube.positions.push_back(Vector3f(p[0], p[1], p[2]));
            }
            // Splits the face along its 0-2 diagonal. The second face, with base 4, gets 4, 5, 6,
            // 4, 6, 7.
            for (int i : {0, 1, 2, 0, 2, 3}) cube.indices.push_back(uint16_t(base + i));
        }
    return cube;
}

// Both halves are integer divisions, 12 and 10, so index 0 lands at (-12, -10) and index 499 at
// (12, 9). Both scenes place their cubes through this function, which keeps the pictures alike.
Vector3f CubePosition(int index) {
    return Vector3f(float(index % kColumns) - kColumns / 2, float(index / kColumns) - kRows / 2, 0.0f);
}

// The engine side: a camera, a material and 500 renderers, each with a mesh of its own.
struct EngineScene {
    // Set at the end of Build. GetBench takes the view for the bare scene from it.
    Camera* camera = nullptr;
    void Build(const CubeGeometry& cube) {
        RenderSettings* settings = static_cast<RenderSettings*>(Object::Produce(kClassRenderSettings, 0, kMemDefault, kCreateDefault));
        settings->Reset();
        SetManagerPtrInContext(kRenderSettingsIndex, settings);
        // Covers the whole back buffer, as the viewport in BareScene does.
        GetRenderManager().SetWindowRect(Rectf(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize));
        // One material for all the renderers, matching the single program of the bare side.
        Material* material = Material::CreateMaterialFromShaderText(ShaderText(), 0);
        for (int i = 0; i < kColumns * kRows; ++i) {
            Mesh& mesh = *static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemGeometry, kCreateDefault));
            mesh.Reset();
            mesh.FinishLoad(kAwakeFromInstantiate);
            // Each mesh gets the same cube but remains a separate object, the counterpart of
            // BareScene's buffer pair per cube.
            mesh.SetVertices(cube.positions.data(), cube.positions.size());
            mesh.SetSubMeshCount(1);
            mesh.SetIndices(cube.indices.data(), cube.indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
            GameObject& object = *CreateGameObject("Cube", "Transform", "MeshRenderer", nullptr);
            object.GetTransformPtr()->SetLocalPosition(CubePosition(i));
            object.GetTransformPtr()->SetLocalScale(Vector3f(kCubeScale, kCubeScale, kCubeScale));
            auto& renderer = *static_cast<MeshRenderer*>(object.QueryComponentExactClassID(kClassMeshRenderer));
            renderer.SetMaterial(material, 0);
            renderer.SetSharedMesh(&mesh);
        }
        GameObject& object = *CreateGameObject("Camera", "Transform", "Camera", nullptr);
        // Thirty units in front of the grid, which lies in the plane z = 0.
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -30));
        camera = static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
        camera->SetClearFlags(kClearSolidColor);
        // The same opaque black that BareScene clears to, so the covered pixels can be compared.
        camera->SetBackgroundColor(ColorRGBAf(0, 0, 0, 1));
    }
    void DrawFrame() {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        // Renderers are brought up to date before the cameras draw them.
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderCameras();
        device.EndFrame();
        // Waits until GL has carried out all the commands, so the timing covers the drawing and
        // not only the queuing. The bare frame ends with the same wait.
        gGL.Finish();
    }
};

GLuint CompileShader(GLenum kind, const char* version, const char* stage, const char* body) {
    const GLuint shader = gGL.CreateShader(kind);
    // GL joins the strings in this order, so the version line, empty for ES2, has to come first.
    // Passing null for the lengths means each string ends at its terminator.
    const char* parts[3] = {version, stage, body};
    gGL.ShaderSource(shader, 3, parts, nullptr);
    gGL.CompileShader(shader);
    return shader;
}

// The bare side: one GL buffer pair per cube and the shader's program, drawn with nothing between.
struct BareScene {
    GLuint program = 0;
    // -1 is what GL returns for a name it does not find in the program.
    GLint mvpLocation = -1, colorLocation = -1, vertexLocation = -1;
    std::vector<GLuint> vertexBuffers, indexBuffers;
    GLsizei indexCount = 0;
    Matrix4x4f worldToClip;

    // Needs a current context, and takes the camera's matrix once, so the camera must not move
    // afterwards if both sides are to show the same view.
    void Build(const CubeGeometry& cube, const Matrix4x4f& cameraWorldToClip) {
        worldToClip = cameraWorldToClip;
        // Picks the shader pair that suits the context, in the same two variants that ShaderText
        // offers the engine.
        const bool es3 = OrvexGetContextAPILevel(OrvexTest::TestContext()) == 3;
        const char* version = es3 ? "#version 300 es\n" : "";
        program = gGL.CreateProgram();
        gGL.AttachShader(program, CompileShader(GL_VERTEX_SHADER, version, "#define VERTEX\n", es3 ? kVertexES3 : kVertexES2));
        gGL.AttachShader(program, CompileShader(GL_FRAGMENT_SHADER, version, "#define FRAGMENT\n", es3 ? kFragmentES3 : kFragmentES2));
        gGL.LinkProgram(program);
        mvpLocation = gGL.GetUniformLocation(program, "glstate_matrix_mvp");
        colorLocation = gGL.GetUniformLocation(program, "_Color");
        vertexLocation = gGL.GetAttribLocation(program, "_glesVertex");
        indexCount = GLsizei(cube.indices.size());
        vertexBuffers.resize(kColumns * kRows);
        indexBuffers.resize(kColumns * kRows);
        gGL.GenBuffers(GLsizei(vertexBuffers.size()), vertexBuffers.data());
        gGL.GenBuffers(GLsizei(indexBuffers.size()), indexBuffers.data());
        // Each pair holds identical data, but keeping them apart makes the draw loop rebind
        // buffers for each cube instead of reusing one binding.
        for (size_t i = 0; i < vertexBuffers.size(); ++i) {
            gGL.BindBuffer(GL_ARRAY_BUFFER, vertexBuffers[i]);
            gGL.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(cube.positions.size() * sizeof(Vector3f)), cube.positions.data(), GL_STATIC_DRAW);
            gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffers[i]);
            gGL.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(cube.indices.size() * sizeof(uint16_t)), cube.indices.data(), GL_STATIC_DRAW);
        }
    }
    // Raw GL calls change state without going through the device, so they are bracketed by its
    // external rendering calls. The frame sets its own target, viewport, clear colour and depth
    // test instead of counting on what the engine's frame left.
    void DrawFrame() {
        GfxDevice& device = GetGfxDevice();
        device.BeginExternalRendering();
        gGL.BindFramebuffer(GL_FRAMEBUFFER, OrvexTest::TestBackBufferFramebuffer());
        gGL.Viewport(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize);
        gGL.ClearColor(0, 0, 0, 1);
        gGL.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gGL.Enable(GL_DEPTH_TEST);
        gGL.UseProgram(program);
        gGL.Uniform4f(colorLocation, 0, 1, 0, 1);
        gGL.EnableVertexAttribArray(GLuint(vertexLocation));
        for (size_t i = 0; i < vertexBuffers.size(); ++i) {
            // Model to clip: the camera's matrix times the cube's scale and translation.
            const Vector3f p = CubePosition(int(i));
            float mvp[16];
            for (int r = 0; r < 4; ++r) {
                // GL matrices are stored by column, so row r of column c is at c * 4 + r. Scaling
                // the cube multiplies the first three columns by 0.5.
                for (int c = 0; c < 3; ++c) mvp[c * 4 + r] = worldToClip.Get(r, c) * kCubeScale;
                // The last column is the camera's matrix applied to the cube's centre. For cube 0,
                // at (-12, -10, 0), row r is -12 * m(r,0) - 10 * m(r,1) + m(r,3).
                mvp[12 + r] = worldToClip.Get(r, 0) * p.x + worldToClip.Get(r, 1) * p.y + worldToClip.Get(r, 2) * p.z +
                              worldToClip.Get(r, 3);
            }
            gGL.UniformMatrix4fv(mvpLocation, 1, GL_FALSE, mvp);
            gGL.BindBuffer(GL_ARRAY_BUFFER, vertexBuffers[i]);
            // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so it has to follow the
            // bind and be repeated for each cube. The null pointer means offset 0 in that buffer.
            gGL.VertexAttribPointer(GLuint(vertexLocation), 3, GL_FLOAT, GL_FALSE, sizeof(Vector3f), nullptr);
            gGL.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffers[i]);
            gGL.DrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
        }
        // Leaves no enabled vertex array behind for the device when it takes over again.
        gGL.DisableVertexAttribArray(GLuint(vertexLocation));
        gGL.Finish();
        device.EndExternalRendering();
    }
};

// Lit pixels of the back buffer: both sides must draw the same picture for the ratio to mean anything.
int CoveredPixels() {
    constexpr int kSize = OrvexTest::kBackBufferSize;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, OrvexTest::TestBackBufferFramebuffer());
    // Rows are packed with no padding whatever alignment was set before, so the data fits the size
    // * size * 4 buffer exactly.
    gGL.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gGL.ReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int covered = 0;
    // Starts at 1 to step through the green bytes only. Cubes are full green on black, so a value
    // above 128 marks a covered pixel, and each comparison adds 0 or 1.
    for (size_t i = 1; i < rgba.size(); i += 4) covered += rgba[i] > 128;
    return covered;
}

struct Bench {
    EngineScene engine;
    BareScene bare;
    // Stays false if any startup step fails; the benchmark then reports an error instead of
    // drawing.
    bool ready = false;
    int enginePixels = 0, barePixels = 0;
};

// Set up once for the process, as the player would: the engine first, then the device. The engine
// stays until the process ends; its home folder is removed then.
Bench& GetBench() {
    // Declared ahead of the bench, because the initializer below already needs its path.
    static const OrvexTest::TemporaryFolder home;
    static Bench* bench = [] {
        auto* made = new Bench;
        ThreadInitializeMemory();
        // Set before the GL context comes up, so that Mesa keeps its shader cache in the temporary
        // folder.
        setenv("MESA_SHADER_CACHE_DIR", home.Join("mesa").c_str(), 1);
        SetDeviceHomeFolder(home.Path());
        InitRuntime();
        CreatePersistentManager();
        // The steps run left to right and stop at the first failure, so graphics initialization is
        // not tried without a device.
        if (!InitializeEngine() || !OrvexTest::StartGfxDevice() || !InitializeEngineGraphics()) return made;
        InitializeBuiltinTextures();
        const CubeGeometry cube = MakeCube();
        made->engine.Build(cube);
        made->engine.DrawFrame();
        made->bare.Build(cube, made->engine.camera->GetWorldToClipMatrix());
        made->engine.DrawFrame();
        // Both sides draw into the same back buffer, so each count is taken straight after that
        // side's own frame, before the other overwrites it.
        made->enginePixels = CoveredPixels();
        made->bare.DrawFrame();
        made->barePixels = CoveredPixels();
        made->ready = true;
        return made;
    }();
    return *bench;
}

// Engine and bare frames alternate, so both of a pair see the same machine load.
void BM_Scene500Meshes(benchmark::State& state) {
    Bench& bench = GetBench();
    if (!bench.ready) {
        state.SkipWithError("no GL context or device");
        return;
    }
    OrvexBench::PairedRatio ratio;
    for (auto _ : state) {
        const double engine = OrvexBench::SecondsOf([&] { bench.engine.DrawFrame(); });
        // The engine's frame is the measured side and the bare one the reference: 1.3 means the
        // engine takes 30 percent longer.
        ratio.Add(engine, OrvexBench::SecondsOf([&] { bench.bare.DrawFrame(); }));
    }
    const double frames = double(state.iterations());
    state.counters["engine_ms"] = 1e3 * ratio.MeasuredSeconds() / frames;
    state.counters["bare_ms"] = 1e3 * ratio.ReferenceSeconds() / frames;
    ratio.Report(state, "engine_to_bare");
    state.counters["meshes"] = kColumns * kRows;
    // The two counts are reported, not compared here, so a difference in the pictures shows only
    // when these counters are read side by side.
    state.counters["engine_pixels"] = bench.enginePixels;
    state.counters["bare_pixels"] = bench.barePixels;
}
// The unit applies to the benchmark's own time column, which covers both frames of a pair;
// engine_ms and bare_ms give them separately.
BENCHMARK(BM_Scene500Meshes)->Unit(benchmark::kMillisecond);

}}  // namespace ::ORVEX_FILE_ID
