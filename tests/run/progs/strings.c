/* Strings read through the string table by an inline-assembler helper:
   a string's value is its offset in the table, and the table's computed
   jump returns the character of an offset. The first string holds an
   apostrophe and a newline; the last is empty.
   expect: c0 = 72
   expect: c1 = 105
   expect: c2 = 39
   expect: c3 = 10
   expect: c4 = 0
   expect: len = 3 */
char c0, c1, c2, c3, c4, len;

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
	s = "Hi'\n";
	c0 = getch(s);
	c1 = getch(s + 1);
	c2 = getch(s + 2);
	c3 = getch(s + 3);
	s = "xyz";
	while (getch(s + len))
		len++;
	c4 = getch("");
}
