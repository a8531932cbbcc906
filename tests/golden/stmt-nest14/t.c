/* Nests while loops around a single break, fourteen deep in a and fifteen deep in b. The break
   leaves the innermost loop alone. A further loop follows the nest in b. */
char g;
a()
{
	while (g)
		while (g)
			while (g)
				while (g)
					while (g)
						while (g)
							while (g)
								while (g)
									while (g)
										while (g)
											while (g)
												while (g)
													while (g)
														while (g)
															break;
}
b()
{
	while (g)
		while (g)
			while (g)
				while (g)
					while (g)
						while (g)
							while (g)
								while (g)
									while (g)
										while (g)
											while (g)
												while (g)
													while (g)
														while (g)
															while (g)
																break;
	while (g) continue;
}
