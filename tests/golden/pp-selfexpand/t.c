/* Defines one macro as itself and two as each other, then uses them. */
#define LOOP LOOP
#define P Q
#define Q P
char LOOP;
char P;
main()
{
	LOOP = 1;
}
