/* Presses: counts the presses of a button on RA0 (high while pressed)
   and keeps the count in byte 0 of the data EEPROM, shown on PORTB. A
   press counts when RA0 is still high after the contact has had time to
   settle (settle() waits some milliseconds, longer than the bounce), and
   the next one only after it has been let go. At start the count is read
   back from the EEPROM (255, a blank byte, reads as none). */
extern char PORTA, PORTB, TRISB;
char presses;

settle()
{
	char i, j;
	for (i = 0; i < 10; i++)
		for (j = 0; j < 100; j++)
			;
}

main()
{
	TRISB = 0;
	presses = eeread(0);
	if (presses == 255)
		presses = 0;
	PORTB = presses;
	while (1) {
		while ((PORTA & 1) == 0)
			;
		settle();
		if (PORTA & 1) {
			presses++;
			eewrite(0, presses);
			PORTB = presses;
			while (PORTA & 1)
				;
			settle();
		}
	}
}
