/* One byte beyond the 16C84's RAM: refused when it is assembled.
   expect: stop: does not assemble
   message: RAM overflow */
char big[27];

main()
{
	big[26] = 9;
}
