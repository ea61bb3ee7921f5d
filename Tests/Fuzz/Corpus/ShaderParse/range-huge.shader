Shader "E" {
Properties { _R ("r", Range(-1e39, 1e39)) = 1e39 _N ("n", Float) = -1e400 }
SubShader {
Pass { }
}
}
