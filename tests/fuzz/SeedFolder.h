#pragma once

// The main of a fuzzer's corpus program: its seeds written into the folder given as its only
// argument, one file each, named for what it holds.

#include "Bytes.h"

struct Seed {
    const char* Name;
    Bytes Content;
};

// 0 when every seed is written; 2 for a wrong command line, 1 for a file that cannot be written.
int writeSeedFolder(int argc, char** argv, const std::vector<Seed>& seeds);
