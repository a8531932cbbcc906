char a;
