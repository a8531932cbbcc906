; gpasm source
	list	p=16f84
	include	<p16f84.inc>
	org	0
start	movlw	1
	goto	start
	end
