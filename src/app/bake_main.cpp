// The bake step: the city's navigation mesh and map picture, remade only when the plan changed.
#include <cstdio>
#include <string>

#include "content/city/city_bake.h"

int main(int argc, char** argv) {
    std::string folder = "baked";
    bool force = false;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (arg == "--force")
            force = true;
        else if (arg == "--out" && i + 1 < argc)
            folder = argv[++i];
        else {
            std::fprintf(stderr, "usage: skywarden-bake [--out FOLDER] [--force]\n");
            return 2;
        }
    }
    Content::City::BakeResult result = Content::City::BakeCity(folder, force);
    std::fprintf(result.Ok ? stdout : stderr, "%s\n", result.Message.c_str());
    return result.Ok ? 0 : 1;
}
