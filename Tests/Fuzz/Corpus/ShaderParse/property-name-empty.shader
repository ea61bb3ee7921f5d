Shader "E" {
Properties { _ ("", Float) = 0 [] [A] [B] _X ("x", Int) = 1 }
SubShader {
Pass { }
}
}
