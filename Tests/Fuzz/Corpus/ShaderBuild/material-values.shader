Shader "E" {
Properties {  }
SubShader {
Pass { Material { Diffuse (nan, inf, -inf, 1e39) Shininess -1 Emission [_E] Specular () Bogus (1,1,1,1) } ColorMaterial Bogus Lighting Maybe SeparateSpecular }
}
}
