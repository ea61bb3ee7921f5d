Shader "E" {
Properties { _V ("v", Vector) = (1,2,3,4,5,6) _C ("c", Color) = (1) _E ("e", Vector) = () }
SubShader {
Pass { }
}
}
