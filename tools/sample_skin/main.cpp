// Placeholder until the sample skin writer lands.
int main() { return 0; }
