/* A break leaves the nearest loop or switch; continue passes through a switch to its loop. */
char a, b;
main()
{
	while (a) {
		for (b = 0; b; b++) {
			if (a) break;
			continue;
		}
		do {
			switch (a) {
			case 1:
				continue;
			case 2:
				break;
			}
			if (b) break;
		} while (b);
		break;
	}
	switch (b) {
	case 3:
		while (a) break;
		break;
	}
}
