/* Gives if, while, do and for, some with parts left out, separate functions. */
char a, x, i, s;
fif()
{
	if (a) x = 1; else x = 2;
	if (a) x = 3;
}
fwhile()
{
	while (1) ;
}
fdo()
{
	do x++; while (x);
}
fforever()
{
	for (;;) s = 1;
}
fnotest()
{
	for (i = 0; ; i++) s = 2;
}
fnoinc()
{
	for (; i; ) s = 3;
}
