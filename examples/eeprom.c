/* A setting kept across power cycles: a boot counter in byte 0 of the
   data EEPROM. Each start reads it, counts this start and writes it back,
   and shows the count on PORTB. A new chip's EEPROM reads 255 in every
   byte, which counts as no start yet.
   zarvo-run starts every run with a blank EEPROM, so the first start
   counts 1 and it lists the byte it changed:
   expect: boots = 1
   expect: eeprom[0] = 1
   expect: result: 1 */
extern char PORTB, TRISB;
char boots;

main()
{
	boots = eeread(0);
	if (boots == 255)
		boots = 0;
	boots++;
	eewrite(0, boots);
	TRISB = 0;
	PORTB = boots;
	return eeread(0);
}
