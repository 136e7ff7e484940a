// Does nothing and exits with status 0, without running any checks.
int main(){}
