# a.s leads back to a.c through a symbolic link, b.s is a second name of
# b.c; c.s is an older output of c.c, which is replaced as usual.
ln -s a.c a.s
ln b.c b.s
echo old > c.s
