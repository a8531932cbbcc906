/* A string table of 256 slots, the most an 8-bit offset reaches: it
   crosses a 256-word page of program memory, so the computed jump must
   carry into PCLATH to reach the later slots.
   expect: a0 = 97
   expect: a1 = 98
   expect: e1 = 0
   expect: b0 = 99
   expect: b1 = 100
   expect: e2 = 0 */
char a0, a1, e1, b0, b1, e2;

getch(off)
char off;
{
	off;
#asm
	mov W, _primary
	call _string_table_
	mov _primary, W
#endasm
}

main()
{
	char *s;
	s = "a-----------------------------------------------------------------------------------------------------------------------------b";
	a0 = getch(s);
	a1 = getch(s + 126);
	e1 = getch(s + 127);
	s = "c-----------------------------------------------------------------------------------------------------------------------------d";
	b0 = getch(s);
	b1 = getch(s + 126);
	e2 = getch(s + 127);
}
