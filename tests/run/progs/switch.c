/* switch with and without default, fall-through, a default that is not
   last, a negative case value (a byte: -1 is 255) and returns from a switch.
   expect: s1 = 10
   expect: s2 = 20
   expect: s3 = 30
   expect: s4 = 40
   expect: cnt = 105
   expect: dm = 2
   expect: dm2 = 7 */
char s1, s2, s3, s4, cnt, dm, dm2;

classify(x)
char x;
{
	switch (x) {
	case 1:
		return 10;
	case 2:
	case 3:
		return 20;
	case -1:
		return 30;
	default:
		return 40;
	}
}

main()
{
	char i;
	s1 = classify(1);
	s2 = classify(3);
	s3 = classify(255);
	s4 = classify(7);
	for (i = 0; i < 6; i++) {
		switch (i) {
		case 0:
			cnt += 1;
		case 1:
			cnt += 2;
			break;
		case 4:
			cnt += 100;
			break;
		}
	}
	switch (cnt) {
	default:
		dm = 1;
		break;
	case 105:
		dm = 2;
	}
	switch (cnt) {
	case 1:
		dm2 = 5;
	default:
		dm2 += 3;
	case 2:
		dm2 += 4;
	}
}
