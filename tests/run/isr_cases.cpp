// Writes a C test program in which a TMR0 interrupt lands at every
// instruction of one iteration of main's work: a loop whose body pushes,
// pops, multiplies, divides, compares, loads and stores through a pointer,
// calls a function with arguments and does arithmetic with W and the flags
// in bank 1. The handler does the same kinds of work on its own globals.
//
// Each trial arms the timer (prescaler 1:8) with a preload `v` and then
// waits `par` cycles (0..7, one bit at a time: each taken branch pair
// costs exactly 1, 2 or 4 cycles more than the other), so the interrupt
// lands 8 * (256 - v) - par cycles plus a constant after the arm: over
// v = 0..255 and par = 0..7 that is every cycle of a 2048-cycle window,
// longer than the body. The arm and the wait are #asm, whose cycles are
// exact; the rest is C, which names INTCON and OPTION_REG. The handler
// clears T0IF and turns its own interrupt off (T0IE), so each trial sees
// exactly one.
// Main checks every result against the hand-computed value and counts the
// wrong ones in `bad`; the handler's sum is checked against the host model
// below.
//
//   isr_cases TARGET   (16c84, 16f84 or 16f628a)
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The handler's function, as the program has it: unsigned bytes.
unsigned hf(unsigned a, unsigned b) {
    return (a * b + a / b - (a < b ? 1 : 0)) & 0xFF;
}

constexpr int trials = 8 * 256;

const char* program = R"(extern char INTCON, OPTION_REG;
char bad, hits, seen, hsum, par, v, w;
char buf[3], *p;

/* 120 + 28 - 4 */
sum3(a, b, c)
char a, b, c;
{
	return a + b - c;
}

hf(a, b)
char a, b;
{
	return a * b + a / b - (a < b);
}

isr()
{
	char t;
	t = hits + 3;
	hsum = hsum + hf(t, 2);
	hits++;
	INTCON &= ~0x24;
}

main()
{
	char x, y, q, r;
	OPTION_REG = 0x82;
	INTCON = 0x80;
	for (par = 0; par < 8; par++) {
		v = 0;
		do {
			seen = hits;
#asm
	movf v_,W
	movwf TMR0
	bcf INTCON,T0IF
	bsf INTCON,T0IE
	btfsc par_,0
	goto $+1
	btfss par_,1
	goto $+3
	goto $+1
	nop
	btfss par_,2
	goto $+4
	goto $+1
	goto $+1
	nop
#endasm
			x = 200;
			y = 7;
			p = buf;
			*p = x * y;
			p[1] = x / y;
			p[2] = x % y;
			q = (x > y) + (y >= x) + (x != y) + (x == 200);
			r = sum3(*p, p[1], p[2]);
#asm
	movlw 0x3C
	bsf STATUS,RP0
	addlw 0x11
	xorlw 0x4D
	bcf STATUS,RP0
	btfss STATUS,Z
	incf bad_,F
	movwf w_
#endasm
			if (buf[0] != 120) bad++;
			if (buf[1] != 28) bad++;
			if (buf[2] != 4) bad++;
			if (q != 3) bad++;
			if (r != 144) bad++;
			if (w != 0) bad++;
			while (hits == seen)
				;
			if (hits != seen + 1) bad++;
		} while (++v);
	}
}
)";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "16c84") && std::strcmp(argv[1], "16f84") &&
                      std::strcmp(argv[1], "16f628a"))) {
        std::fprintf(stderr, "usage: isr_cases 16c84|16f84|16f628a\n");
        return 2;
    }
    unsigned hsum = 0;
    for (int k = 0; k < trials; ++k) hsum = (hsum + hf((k + 3) & 0xFF, 2)) & 0xFF;
    std::printf("/* An interrupt at every instruction of main's loop, %d trials.\n", trials);
    std::printf("   target: %s\n", argv[1]);
    std::printf("   expect: bad = 0\n");
    std::printf("   expect: hits = %d\n", trials & 0xFF);
    std::printf("   expect: hsum = %u\n", hsum);
    std::printf("   expect: buf = 120 28 4\n");
    std::printf("   expect: par = 8 */\n");
    std::fputs(program, stdout);
    return 0;
}
