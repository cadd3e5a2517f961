// Deliberate undefined behaviour: a signed overflow the compiler cannot see coming (argc).
#include <climits>
#include <cstdio>

int main(int argc, char **)
{
    int wert = INT_MAX - 1;
    wert += argc + 1;
    std::printf("weiter nach dem Ueberlauf: %d\n", wert);
    return 0;
}
