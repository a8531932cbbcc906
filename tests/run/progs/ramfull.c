/* RAM at capacity on the 16C84: 6 run-time registers, 26 bytes of data
   and the 4 stack bytes that must stay free fill its 36 bytes.
   expect: big = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 9 */
char big[26];

main()
{
	big[25] = 9;
	big[24] = 1;
}
