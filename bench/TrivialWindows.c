/* The floor of a Windows console program started under Wine: it prints one line and ends,
 * static like the companion, loading nothing but what every program loads. */
#include <stdio.h>

int main(void)
{
    puts("FONT.DAT: 2915 bytes");
    return 0;
}
