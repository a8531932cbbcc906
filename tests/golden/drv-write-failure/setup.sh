ln -s /dev/full t.s
