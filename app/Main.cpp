#include <cstdio>

int main() {
    std::puts("zandeck");
    return 0;
}
