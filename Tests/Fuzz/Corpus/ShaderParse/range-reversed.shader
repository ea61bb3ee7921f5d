Shader "E" {
Properties { _R ("r", Range(1, 0)) = 2 }
SubShader {
Pass { }
}
}
