/* char and int arrays through subscripts and pointers.
   expect: ca = 7 4 6 50
   expect: ia = 200 201 99 42
   expect: s1 = 207
   expect: s2 = 4
   expect: s3 = 3
   expect: s4 = 201 */
char ca[4];
int ia[4];
char *cp;
int *ip;
char s1, s2, s3, s4;

main()
{
	char i;
	for (i = 0; i < 4; i++) {
		ca[i] = i * 3;
		ia[i] = 200 + i;
	}
	cp = ca;
	*cp = 7;
	cp++;
	*cp = *cp + 1;
	cp = &ca[3];
	*cp = 50;
	ip = ia;
	ip[2] = 99;
	*(ip + 3) = 42;
	s1 = ca[2] + ia[1];
	s2 = *(ca + 1);
	s3 = cp - ca;
	s4 = *(ip + 1);
}
