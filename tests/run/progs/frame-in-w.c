/* Found by the differential tester: the address of l1[0] made in
   _primary while _secondary already held l2's value (the address of
   l1[1]); the optimiser dropped the load of _secondary into W for the
   compare as if W held it, and l2 <= l1 came out true.
   l2 = &l1[1] lies above l1 = &l1[0], so the else arm runs: g3 = 1.
   expect: result: 0
   expect: g3 = 1 */
char g3;

f1()
{
	char l1[2];
	char *l2;
	l2 = l1 + 1;
	l1[1] = 1;
	if (l2 <= l1)
		;
	else
		g3 = 1;
	return 0;
}

main()
{
	f1();
	return 0;
}
