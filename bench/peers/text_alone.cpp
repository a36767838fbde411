// Reading and writing the text alone: reads the two number files and writes a line as long
// as a sum of them would be, with nothing computed.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
static std::string Read(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc < 3) return 1;
    const std::string a = Read(argv[1]), b = Read(argv[2]);
    std::cout << (a.size() >= b.size() ? a : b);
    return 0;
}
