/* Declares 41 int locals, l0 to l40, beside eight int parameters; the body touches just l39 and
   a0. */
f(a0, a1, a2, a3, a4, a5, a6, a7)
int a0, a1, a2, a3, a4, a5, a6, a7;
{
	int l0, l1, l2, l3, l4, l5, l6, l7, l8, l9;
	int l10, l11, l12, l13, l14, l15, l16, l17, l18, l19;
	int l20, l21, l22, l23, l24, l25, l26, l27, l28, l29;
	int l30, l31, l32, l33, l34, l35, l36, l37, l38, l39;
	int l40;
	l39 = a0;
}
