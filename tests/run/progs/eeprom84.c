/* The data EEPROM from C on the 16C84: it starts blank (255), keeps what
   is written, and zarvo-run lists the bytes that changed. A write leaves
   INTCON as it was and, when done, EEIF set in EECON1 with WR and WREN
   clear. The last byte (63) is reached too.
   expect: a = 42 7 255 43 1
   expect: intc = 40
   expect: econ = 16
   expect: eeprom[0] = 7
   expect: eeprom[3] = 42
   expect: eeprom[5] = 43
   expect: eeprom[63] = 1
   expect: result: 43 */
extern char INTCON, EECON1;
char a[5], intc, econ;

main()
{
	INTCON = 0x28;
	eewrite(3, 42);
	intc = INTCON;
	INTCON = 0;
	econ = EECON1;
	eewrite(0, 7);
	eewrite(63, 1);
	a[0] = eeread(3);
	a[1] = eeread(0);
	a[2] = eeread(5);
	a[4] = eeread(63);
	return a[3] = eewrite(5, eeread(3) + 1);
}
