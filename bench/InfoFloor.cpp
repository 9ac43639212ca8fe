// The least a program like `dravik-font info` can cost as a whole process: a C++ program that
// links the same FreeType and libpng, opens the font and prints its size.

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: info_floor FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary | std::ios::ate);
    if (!file) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::cout << argv[1] << ": " << file.tellg() << " bytes\n";
    return 0;
}
