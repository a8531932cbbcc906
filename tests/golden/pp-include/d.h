/* Declares d1 and includes nothing, which ends the include chain. */
char d1;
