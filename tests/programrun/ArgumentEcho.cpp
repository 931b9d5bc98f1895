// The other side of the program-start tests: prints its working directory
// and then each argument it received in brackets, one a line, on standard
// output, "echo" on standard error, and exits with its number of arguments.
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    std::printf("%s\n", std::filesystem::current_path().string().c_str());
    for (int i = 1; i < argc; ++i) {
        std::printf("[%s]\n", argv[i]);
    }
    std::fprintf(stderr, "echo\n");
    return argc - 1;
}
