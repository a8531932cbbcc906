/* Every register of the 16F628A that a program may name and that holds
   what is written to it, written and read back from C, values within the
   bits each implements. TXSTA's TRMT bit reads 1 (the shift register is
   empty); PIR1 is masked to the bit written. The globals lie at 0x20 and
   up, whose bank-1 addresses are other memory: a bank left selected after
   a line would write them elsewhere.
   target: 16f628a
   expect: v = 5
   expect: b0 = 77 10 40 18 52 48 69 120 17 34 48 64 7 1 86 35
   expect: b1 = 248 10 6 128 6 25 12 33 90 4 3 0
   expect: comp = 9 137 16 16 15 12 1
   expect: ptr = 134 51 12 156 */
extern char PORTB, TRISB, INTCON, TMR0, OPTION_REG;
extern char PORTA, TRISA, PIR1, TMR1L, TMR1H, T1CON, TMR2, T2CON;
extern char CCPR1L, CCPR1H, CCP1CON, RCSTA, CMCON, TMR1, CCPR1;
extern char PIE1, PCON, PR2, TXSTA, SPBRG, EEDATA, EEADR, EECON1, EECON2, VRCON;
char v, b0[16], b1[12], comp[7], ptr[4];
char *p;

main()
{
	TRISB = 0;
	PORTB = 5;
	v = PORTB;
	/* Bank 0. */
	TMR0 = 77;
	b0[0] = TMR0;
	CMCON = 7;
	TRISA = 0;
	PORTA = 0x0A;
	b0[1] = PORTA;
	INTCON = 0x28;
	b0[2] = INTCON;
	INTCON = 0;
	TMR1L = 0x12;
	b0[3] = TMR1L;
	TMR1H = 0x34;
	b0[4] = TMR1H;
	T1CON = 0x30;
	b0[5] = T1CON;
	TMR2 = 0x45;
	b0[6] = TMR2;
	T2CON = 0x78;
	b0[7] = T2CON;
	CCPR1L = 0x11;
	b0[8] = CCPR1L;
	CCPR1H = 0x22;
	b0[9] = CCPR1H;
	CCP1CON = 0x30;
	b0[10] = CCP1CON;
	RCSTA = 0x40;
	b0[11] = RCSTA;
	b0[12] = CMCON;
	PIR1 = 1;
	b0[13] = PIR1 & 1;
	PIR1 = 0;
	TMR1 = 0x56;
	b0[14] = TMR1L;
	CCPR1 = 0x23;
	b0[15] = CCPR1L;
	/* Bank 1. */
	OPTION_REG = 0xF8;
	b1[0] = OPTION_REG;
	TRISA = 0x0A;
	b1[1] = TRISA;
	PIE1 = 6;
	b1[2] = PIE1;
	PIE1 = 0;
	PR2 = 0x80;
	b1[3] = PR2;
	TXSTA = 4;
	b1[4] = TXSTA;
	SPBRG = 25;
	b1[5] = SPBRG;
	VRCON = 0x0C;
	b1[6] = VRCON;
	EEADR = 33;
	b1[7] = EEADR;
	EEDATA = 0x5A;
	b1[8] = EEDATA;
	EECON1 = 4;
	b1[9] = EECON1;
	EECON1 = 0;
	PCON = 3;
	b1[10] = PCON;
	b1[11] = EECON2;
	/* Compound assignments and ++/--. */
	PORTB = 5;
	PORTB += 3;
	PORTB++;
	comp[0] = PORTB;
	PORTB |= 0x80;
	comp[1] = PORTB;
	TRISB = 0x10;
	comp[2] = TRISB++;
	comp[3] = --TRISB;
	TRISB--;
	comp[4] = TRISB;
	TRISB ^= 3;
	comp[5] = TRISB;
	comp[6] = (TRISB & 7) - (TRISB >> 2);
	/* Addresses. */
	TRISB = 0;
	p = &TRISB;
	ptr[0] = p;
	p = &PORTB;
	*p = 0x33;
	ptr[1] = PORTB;
	p = &VRCON;
	*p = *p & 0x0F;
	ptr[2] = VRCON;
	ptr[3] = &EECON1;
}
