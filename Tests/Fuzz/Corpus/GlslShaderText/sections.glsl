uniform vec4 _Color;
#ifdef VERTEX
attribute vec4 _glesVertex;
void main() {
#if 1
 gl_Position = _glesVertex;
#endif
}
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = _Color; }
#endif
