// Runs a target on the files that it is given, with any compiler.

#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "target.h"

int main(int argc, char** argv) {
    for (const char* name : std::span(argv, argc).subspan(1)) {
        std::cerr << name << '\n';
        std::ostringstream input;
        deravidedoz::fuzz::Require(!(input << std::ifstream(name, std::ios::binary).rdbuf()).fail());
        deravidedoz::fuzz::Run(input.view());
    }
}
