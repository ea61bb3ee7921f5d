Shader "Errors" { SubShader { Pass { LOD 99999999999 } } }
