// The bake step: the city's navigation mesh and map picture, remade only when the plan changed, and the road maps.
#include <cstdio>
#include <string>

#include "content/city/city_bake.h"
#include "content/traffic/road_map_files.h"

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
    if (!result.Ok) return 1;
    // The road maps are quick to export and always written, so they never lag behind the plan.
    std::string roads;
    const bool written = Content::Traffic::BakeRoadMaps(folder, &roads);
    std::fprintf(written ? stdout : stderr, "%s\n", roads.c_str());
    return written ? 0 : 1;
}
