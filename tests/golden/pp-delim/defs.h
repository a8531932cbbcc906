/* Sets N to 3 for whatever text follows its inclusion. */
#define N 3
