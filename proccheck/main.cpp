// Vigilo: tells from "Vigilo.txt" beside it whether any listed program runs.
#include "proccheck/vigilocheck.h"

int main()
{
    return vigilo::run();
}
