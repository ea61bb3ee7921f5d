Shader "E" {
Properties { _T ("t", 2D) = "" { TexGen Bogus LightmapMode } _U ("u", Cube) = "gray" { TexGen CubeNormal } _W ("w", 3D) = "black" {} _R ("r", Rect) = "bump" {} _A ("a", Any) = "" {} }
SubShader {
Pass { }
}
}
