#ifdef VERTEX
void main(){}
#endif