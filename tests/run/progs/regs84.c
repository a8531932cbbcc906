/* Every register of the 16C84 that a program may name, written and read
   back from C, and the bank after each line. Values stay within the bits
   each register implements; EECON2 is no register and reads 0.
   After a line that reaches bank 1 the next line reads a bank-0 register
   whose bank-1 neighbour holds another value (TMR0 and OPTION_REG, EEADR
   and EECON2), so a bank left selected would show.
   expect: v = 5
   expect: tmr = 77
   expect: pa = 10
   expect: trisa = 10
   expect: opt = 248
   expect: intc = 40
   expect: eadr = 33
   expect: edat = 90
   expect: econ = 4
   expect: econ2 = 0
   expect: after = 77 77 33 33
   expect: comp = 9 137 16 16 15 12 1
   expect: ptr = 134 51 0 6 */
extern char PORTB, TRISB, INTCON, TMR0, OPTION_REG;
extern char PORTA, TRISA, EEDATA, EEADR, EECON1, EECON2;
char v, tmr, pa, trisa, opt, intc, eadr, edat, econ, econ2;
char after[4], comp[7], ptr[4];
char *p;

main()
{
	TRISB = 0;
	PORTB = 5;
	v = PORTB;
	TMR0 = 77;
	EEADR = 33;
	OPTION_REG = 0xF8;
	after[0] = TMR0;
	opt = OPTION_REG;
	after[1] = TMR0;
	TRISB = 0x0F;
	after[2] = EEADR;
	EECON2 = 0x55;
	after[3] = EEADR;
	TRISB = 0;
	tmr = TMR0;
	TRISA = 0;
	PORTA = 0x0A;
	pa = PORTA;
	TRISA = 0x0A;
	trisa = TRISA;
	TRISA = 0x1F;
	INTCON = 0x28;
	intc = INTCON;
	INTCON = 0;
	eadr = EEADR;
	EEDATA = 0x5A;
	edat = EEDATA;
	EECON1 = 4;
	econ = EECON1;
	EECON1 = 0;
	econ2 = EECON2;
	/* Compound assignments and ++/-- on registers of both banks. */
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
	/* Addresses: FSR reaches bank 1. */
	TRISB = 0;
	p = &TRISB;
	ptr[0] = p;
	p = &PORTB;
	*p = 0x33;
	ptr[1] = PORTB;
	p = &TRISB;
	*p = 0xF0;
	*p = *p & 0x0F;
	ptr[2] = TRISB;
	p = &PORTB;
	ptr[3] = p;
}
