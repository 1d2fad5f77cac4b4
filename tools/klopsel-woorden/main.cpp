#include "woordcontrole.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumenten(argv + 1, argv + argc);
    // The reviewed exceptions are copied beside the tool when it is built.
    std::error_code fout;
    const std::filesystem::path zelf = std::filesystem::canonical("/proc/self/exe", fout);
    const std::string uitzonderingen = (zelf.parent_path() / "uitzonderingen.txt").string();
    return klopselwoorden::voerUit(argumenten, std::cout, std::cerr, uitzonderingen);
}
