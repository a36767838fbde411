// Reading and writing the text alone: reads the two number files and writes a line as long
// as a result of them would be, with nothing computed: the longer text once (a sum), or
// COPIES times (2 for a product).
// Usage: text_alone FILE1 FILE2 [COPIES]
#include <cstdlib>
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
    const int copies = argc > 3 ? std::atoi(argv[3]) : 1;
    const std::string a = Read(argv[1]), b = Read(argv[2]);
    for (int i = 0; i < copies; ++i) std::cout << (a.size() >= b.size() ? a : b);
    return 0;
}
