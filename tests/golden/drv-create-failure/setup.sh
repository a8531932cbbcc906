mkdir t.s
