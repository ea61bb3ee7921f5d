// Class IDs of the engine classes, declared in one place so that a library that does not link
// cannot shift or reuse a number.
#pragma once

enum ClassID : int {
    kClassObject = 0,
    kClassGameObject = 1,
    kClassComponent = 2,
    kClassTransform = 4,
    kClassTimeManager = 5,
    kClassGlobalGameManager = 6,
    kClassBehaviour = 8,
    kClassGameManager = 9,
    kClassEditorExtension = 18,
    kClassMeshRenderer = 23,
    kClassRenderer = 25,
    kClassTexture = 27,
    kClassTexture2D = 28,
    kClassMeshFilter = 33,
    kClassMesh = 43,
    kClassShader = 48,
    kClassRigidbody2D = 50,
    kClassCollider2D = 53,
    kClassRigidbody = 54,
    kClassCollider = 56,
    kClassMeshCollider = 64,
    kClassBoxCollider = 65,
    kClassTagManager = 78,
    kClassRenderTexture = 84,
    kClassCubemap = 89,
    kClassScriptMapper = 94,
    kClassAnimator = 95,
    kClassTextMesh = 102,
    kClassMonoBehaviour = 114,
    kClassMonoScript = 115,
    kClassTexture3D = 117,
    kClassNamedObject = 130,
    kClassResourceManager = 147,
    kClassNetworkManager = 149,
    kClassPreloadData = 150,
    kClassTerrainData = 156,
    kClassWebCamTexture = 158,
    kClassCanvas = 223,
    kClassRectTransform = 224,
};

// One more than the highest class ID the derived-class table covers.
constexpr int kClassIDTableStride = 236;
