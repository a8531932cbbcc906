/* The data EEPROM on the 16F628A, whose EEPROM registers sit in bank 1
   and which has 128 bytes: a counter kept in its last byte, 127, stepped
   three times from blank; byte 100 is never written and reads blank.
   target: 16f628a
   expect: n = 3
   expect: r = 255
   expect: eeprom[127] = 3 */
char n, r, i;

step()
{
	char c;
	c = eeread(127);
	if (c == 255)
		c = 0;
	eewrite(127, c + 1);
	return c + 1;
}

main()
{
	for (i = 0; i < 3; i++)
		n = step();
	r = eeread(100);
}
