// Does nothing and exits with status 0; no media is played.
int main(){}
