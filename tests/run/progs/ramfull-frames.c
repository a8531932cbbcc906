/* RAM at capacity on the 16C84 with a compiled frame: 6 run-time
   registers, 26 bytes of data and main's loop counter fill 33 of its 36
   bytes. The counter's frame byte holds what the software stack would, so
   it counts toward the 4 stack bytes the data must leave free.
   expect: big = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 */
char big[26];

main()
{
	char i;
	for (i = 0; i < 26; i++)
		big[i] = i;
}
