Shader "E" {
Properties {  }
SubShader {
Pass { Stencil { Ref 256 ReadMask -1 WriteMask 99999999999 Comp Bogus Pass Nonsense Fail IncrSat ZFail DecrWrap } }
}
}
