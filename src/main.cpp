// The zirta executable: answers --help and --version before any window system starts, then
// runs the program on the Qt front end.
#include <cstring>
#include <iostream>

namespace {

void printHelp()
{
    std::cout << "Uso: zirta [--help] [--version]\n"
                 "ZIRTA: dimensionamento e verificação de elementos de concreto armado (NBR-6118).\n";
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "zirta " << ZIRTA_VERSION << "\n";
            return 0;
        }
    }
    std::cout << "ZIRTA " << ZIRTA_VERSION << ": as janelas do programa ainda não foram construídas.\n";
    return 0;
}
