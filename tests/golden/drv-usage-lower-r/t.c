/* Contains a lone int definition, without any function. */
int x;
